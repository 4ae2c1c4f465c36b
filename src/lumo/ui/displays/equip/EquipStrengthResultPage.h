#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::equip {

class EquipStrengthResultPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipStrengthResultPage";
    std::string className() const override { return NAME; }

    // Redraws from the equipment data manager's chosen piece and last result.
    void refreshData() { ++_refreshes; }
    int32_t refreshCount() const { return _refreshes; }

private:
    int32_t _refreshes = 0;
};

}
