#pragma once

#include "lumo/ui/displays/UIWindow.h"

namespace lumo::ui::displays::login {

class RegisterPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.login::RegisterPage";
    std::string className() const override { return NAME; }
};

}
