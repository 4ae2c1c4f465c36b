#pragma once

#include "lumo/skills/Battle.h"

namespace lumo::ui::displays::family::familyFight {

class FFFightReportRound;

// A guild battle report played back on the fight's playback, one guild round scheduler per round.
class FFBattle : public skills::Battle {
public:
    using FFRounds = std::vector<runtime::Ref<FFFightReportRound>>;

    FFBattle(const FFRounds& rounds, runtime::Ref<engine::display::DisplayObjectContainer> container,
        skills::battle::CellGrid cells);

    std::string className() const override { return "lumo.ui.displays.family.familyFight::FFBattle"; }
};

}
