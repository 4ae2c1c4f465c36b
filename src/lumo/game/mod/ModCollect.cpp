/*
 * Accepts the three kinds of collection reply and writes each to the trace. The records are
 * neither stored nor forwarded, so these callbacks change no game state.
 */
#include "lumo/game/mod/ModCollect.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/player/CollectData.h"

namespace lumo::game::mod {

// The trace label is what distinguishes the three replies in the log, since they share the
// CollectData type.
void ModCollect::onRoleCollections(const runtime::Ref<lumo::net::data::player::CollectData>& record)
{
    trace("ModCollect.onRoleCollections ", record);
}

void ModCollect::onSkillCollections(const runtime::Ref<lumo::net::data::player::CollectData>& record)
{
    trace("ModCollect.onSkillCollections ", record);
}

void ModCollect::onEquipCollections(const runtime::Ref<lumo::net::data::player::CollectData>& record)
{
    trace("ModCollect.onEquipCollections ", record);
}

}
