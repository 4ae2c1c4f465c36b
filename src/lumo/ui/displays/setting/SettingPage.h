#pragma once

#include "lumo/ui/displays/UIWindow.h"

namespace lumo::ui::displays::setting {

class SettingPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.setting::SettingPage";
    std::string className() const override { return NAME; }
};

}
