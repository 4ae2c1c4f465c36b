#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::equip {

class EquipSellPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipSellPage";
    std::string className() const override { return NAME; }
};

}
