#pragma once

#include "lumo/ui/displays/equip/EquipStrengthSheet.h"

namespace lumo::ui::displays::equip {

// Page "02010202": the piece's attribute and level before and after the strengthening just
// made, the next level's preview and cost; strengthens again, or automatically from VIP 3.
class EquipStrengthResultPage : public EquipStrengthSheet {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipStrengthResultPage";
    static constexpr const char* VIP_NOTICE = "达到VIP3可享受此功能。";

    EquipStrengthResultPage();
    std::string className() const override { return NAME; }

    // Redraws from the manager's chosen piece and last result; a redraw never enables a
    // button again, but lets the continue button take a tap again.
    void refreshData();
    bool waiting() const { return _waiting; }

protected:
    Numbers numbers() const override;
    void onStrength() override;
    void onAuto() override;

private:
    // A continue step is in flight: further taps wait for the next redraw.
    bool _waiting = false;
};

}
