#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::team {

class TeamPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::TeamPage";
    std::string className() const override { return NAME; }

    // Redraws the member cards (after a card switched between its two faces).
    void updateTeamCell() { ++_cellUpdates; }
    int32_t cellUpdateCount() const { return _cellUpdates; }
    // Shows the member or slot at that line-up position.
    virtual void selectRole(int32_t position) { selectedPosition = position; }
    int32_t selectedPosition = -1;

private:
    int32_t _cellUpdates = 0;
};

}
