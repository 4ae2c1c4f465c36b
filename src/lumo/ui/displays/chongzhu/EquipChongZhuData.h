#pragma once

#include <string>

#include "lumo/ui/components/ChosenEquip.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::chongzhu {

// The forging page's view of the chosen equipment, with its recast choices.
class EquipChongZhuData : public components::ChosenEquip {
public:
    std::string className() const override { return "lumo.ui.displays.chongzhu::EquipChongZhuData"; }
    runtime::Value recasts = runtime::Value::newArray();
};

}
