#pragma once

#include "lumo/ui/displays/UIWindow.h"

namespace lumo::ui::displays::war {

class WarPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.war::WarPage";
    std::string className() const override { return NAME; }
};

}
