/*
 * Gives each report round its own scheduler, numbered by its place in the report, all sharing the
 * base's container, cells and resources.
 */
#include "lumo/ui/displays/family/familyFight/FFBattle.h"

#include "lumo/ui/displays/family/familyFight/FFBattleOneRound.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportRound.h"

namespace lumo::ui::displays::family::familyFight {

FFBattle::FFBattle(const FFRounds& rounds, runtime::Ref<engine::display::DisplayObjectContainer> layer,
    skills::battle::CellGrid cellsOf)
    : Battle(std::move(layer), std::move(cellsOf))
{
    // A null record gets a scheduler too, which keeps the numbers aligned.
    for (size_t i = 0; i < rounds.size(); ++i)
        addRound(runtime::make<FFBattleOneRound>(static_cast<int32_t>(i), rounds[i], roundOverBinding(), container(), cells(), battleRes()));
}

}
