#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::fight {

// The fight page (page code "07"); the UI shell hands it the report with an empty key.
class FightPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.fight::FightPage";
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override
    {
        if (key.empty())
            report = data;
    }

    runtime::Value report;
};

}
