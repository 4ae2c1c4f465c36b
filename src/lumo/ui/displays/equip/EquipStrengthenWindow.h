#pragma once

#include "lumo/ui/components/UIWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::equip {

class EquipStrengthenWindow : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipStrengthenWindow";
    std::string className() const override { return NAME; }

    // {teamMember, memberPos, uid} of the piece strengthened automatically; null when the
    // automatic mode is off.
    static inline runtime::Value autoStrengthObj = runtime::Value::null();

    // Redraws from the equipment data manager's chosen piece and last result.
    void refreshData() { ++_refreshes; }
    int32_t refreshCount() const { return _refreshes; }

private:
    int32_t _refreshes = 0;
};

}
