/*
 * Sends the spirit module's requests and hands its replies to ISpiritListener as typed records.
 * Each request here has a reply entry in onInit under the same action code. The table also covers
 * codes that no request sends, so listener methods can run without a preceding call through this
 * class.
 */
#include "lumo/net/client/handlers/SpiritProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/ISpiritListener.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritExchangeRes.h"
#include "lumo/net/data/player/SpiritLearnRes.h"
#include "lumo/net/data/player/SpiritMultiLearnRes.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/SpiritSoulRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::SpiritData;
using lumo::net::data::player::SpiritExchangeRes;
using lumo::net::data::player::SpiritLearnRes;
using lumo::net::data::player::SpiritMultiLearnRes;
using lumo::net::data::player::SpiritPanelData;
using lumo::net::data::player::SpiritSoulRes;

SpiritProcessor::SpiritProcessor()
    : ModuleProcessor(ModuleCodes::MOD_SPIRIT)
{
}

void SpiritProcessor::onInit()
{
    reply<SpiritPanelData>(ACTION_OPEN, &listeners::ISpiritListener::onOpen);
    // The only entry here with an explicit NoData mode, so a level-up reply without data is
    // treated differently from the others. SkillProcessor picks NullRecord for its level-up, so
    // the two settings should not be copied across.
    reply<SpiritData>(ACTION_LEVELUP, &listeners::ISpiritListener::onLevelUp, NoData::NullIfFalsy);
    reply<SpiritSoulRes>(ACTION_QUERY_SOUL, &listeners::ISpiritListener::onQuerySoulRes);
    reply<SpiritExchangeRes>(ACTION_EXCHANGE, &listeners::ISpiritListener::onExchangeSpiritRes);
    reply<SpiritLearnRes>(ACTION_LEARN, &listeners::ISpiritListener::onSpiritLearnRes);
    // Has no request method here; requestLearnSpirit sends ACTION_LEARN, whose result type is
    // SpiritLearnRes.
    reply<SpiritMultiLearnRes>(ACTION_MULTI_LEARN, &listeners::ISpiritListener::onSpiritMultiLearnRes);
    // Fills the same SpiritData class as a level-up but calls another method, which lets listeners
    // tell an update from a level-up result.
    reply<SpiritData>(ACTION_UPDATE_SPIRIT_INFO, &listeners::ISpiritListener::onUpdateSpiritInfo);
}

void SpiritProcessor::requestOpenPanel()
{
    sendFields(ACTION_OPEN);
}

// Both uid and consumes are passed on unchecked, and the result is reported to onLevelUp.
void SpiritProcessor::requestLevelUp(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes)
{
    sendFields(ACTION_LEVELUP,
        {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}, {"consumes", consumes}});
}

void SpiritProcessor::requestQuerySoul()
{
    sendFields(ACTION_QUERY_SOUL);
}

void SpiritProcessor::requestExchangeSpirit(int32_t itemid)
{
    sendFields(ACTION_EXCHANGE, {{"itemid", itemid}});
}

void SpiritProcessor::requestLearnSpirit(int32_t type)
{
    sendFields(ACTION_LEARN, {{"type", type}});
}

}
