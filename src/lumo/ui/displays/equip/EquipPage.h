#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::equip {

class EquipPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipPage";
    std::string className() const override { return NAME; }
};

}
