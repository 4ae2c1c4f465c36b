#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::family::familyFight {

class FFFightPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.familyFight::FFFightPage";
    std::string className() const override { return NAME; }
};

}
