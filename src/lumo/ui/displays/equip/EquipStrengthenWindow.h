#pragma once

#include "lumo/ui/displays/equip/EquipStrengthSheet.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::equip {

// Page "02010201": strengthens the chosen piece once or, from VIP 3, automatically; shows its
// level and attribute now and after one more level, and what that level costs.
class EquipStrengthenWindow : public EquipStrengthSheet {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipStrengthenWindow";
    static constexpr const char* VIP_NOTICE = "达到VIP3可享受此功能!";

    // {teamMember, memberPos, uid} of the piece strengthened automatically; null when the
    // automatic mode is off. Only the equipment data manager ends a run.
    static inline runtime::Value autoStrengthObj = runtime::Value::null();

    EquipStrengthenWindow();
    std::string className() const override { return NAME; }

    // Redraws after an automatic step: the badge shows the level just reached.
    void refreshData();

protected:
    Numbers numbers() const override;
    void onStrength() override;
    void onAuto() override;
};

}
