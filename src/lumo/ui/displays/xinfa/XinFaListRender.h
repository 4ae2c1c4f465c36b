#pragma once

#include "lumo/ui/components/VQListRender.h"

namespace lumo::ui::displays::xinfa {

// A row of the mind-method list: a tap chooses the row for the upgrade window.
class XinFaListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.xinfa::XinFaListRender";
    XinFaListRender() : VQListRender(true) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override { _data = data; }
    using VQListRender::setData;

    // Stores the row in the mind-method manager's `selectXinFa` and opens the upgrade window.
    void choose();

protected:
    void onTouch(engine::events::TouchEvent& event) override;
};

}
