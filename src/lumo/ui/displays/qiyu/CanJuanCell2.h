#pragma once

#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace lumo::ui::displays::qiyu {

// The fight hub's page of up to six fragment skills.
class CanJuanCell2 : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::CanJuanCell2";
    // The descriptor type of a fragment page.
    static constexpr const char* TYPE = "canjuan";
    std::string className() const override { return NAME; }

    // The page's descriptor: its number and its skills.
    void updateData(const runtime::Value& descriptor) { _descriptor = descriptor; }
    const runtime::Value& descriptor() const { return _descriptor; }

private:
    runtime::Value _descriptor;
};

}
