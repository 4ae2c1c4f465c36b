#pragma once

#include <string>

#include "lumo/ui/components/ChosenEquip.h"

namespace lumo::ui::displays::baoshi {

// The gem inlay page's view of the chosen equipment.
class EquipXiangQianData : public components::ChosenEquip {
public:
    std::string className() const override { return "lumo.ui.displays.baoshi::EquipXiangQianData"; }
};

}
