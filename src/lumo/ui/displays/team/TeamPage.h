#pragma once

#include "lumo/ui/displays/UIWindow.h"

namespace lumo::ui::displays::team {

class TeamPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::TeamPage";
    std::string className() const override { return NAME; }

    // Redraws the member cards (after a card switched between its two faces).
    void updateTeamCell() { ++_cellUpdates; }
    int32_t cellUpdateCount() const { return _cellUpdates; }

private:
    int32_t _cellUpdates = 0;
};

}
