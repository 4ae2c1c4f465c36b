/*
 * Forwards the dice activity's replies to the interface, tracing each one first. Open, query, die
 * and gain each have their own TANBAO key and record type, so key and type must be changed
 * together.
 */
#include "lumo/game/mod/ModDie.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/Die.h"
#include "lumo/net/data/huodong/DieGain.h"
#include "lumo/net/data/huodong/DieOpenRes.h"
#include "lumo/net/data/huodong/DieRes.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

void ModDie::onOpenResult(const runtime::Ref<lumo::net::data::huodong::DieOpenRes>& record)
{
    trace("ModDie.onOpenResult ", record);
    hub()->sendDataToUI(ClientDataType::TANBAO_OPEN, record);
}

// The plain Die record is sent as TANBAO_REQUEST, while the outcome in DieRes goes out separately
// as TANBAO_DIE.
void ModDie::onQueryResult(const runtime::Ref<lumo::net::data::huodong::Die>& record)
{
    trace("ModDie.onQueryResult ", record);
    hub()->sendDataToUI(ClientDataType::TANBAO_REQUEST, record);
}

void ModDie::onDieResult(const runtime::Ref<lumo::net::data::huodong::DieRes>& record)
{
    trace("ModDie.onDieResult ", record);
    hub()->sendDataToUI(ClientDataType::TANBAO_DIE, record);
}

// Nothing is added to the player's data here; the gain is only reported to the interface.
void ModDie::onGainResult(const runtime::Ref<lumo::net::data::huodong::DieGain>& record)
{
    trace("ModDie.onGainResult ", record);
    hub()->sendDataToUI(ClientDataType::TANBAO_GAIN, record);
}

}
