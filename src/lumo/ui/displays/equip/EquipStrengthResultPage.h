#pragma once

#include "lumo/ui/displays/UIWindow.h"

namespace lumo::ui::displays::equip {

class EquipStrengthResultPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipStrengthResultPage";
    std::string className() const override { return NAME; }
};

}
