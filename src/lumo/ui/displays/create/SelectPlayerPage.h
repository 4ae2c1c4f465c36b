#pragma once

#include "lumo/ui/displays/UIWindow.h"

namespace lumo::ui::displays::create {

class SelectPlayerPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.create::SelectPlayerPage";
    std::string className() const override { return NAME; }
};

}
