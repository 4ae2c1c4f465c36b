/*
 * Handles two parallel features, level prizes and VIP packs, each with a query and a claim or
 * purchase. Both use the same pair of record types, so only the action code and the listener
 * method keep their replies apart.
 */
#include "lumo/net/client/handlers/LevelPrizeProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IlevelPrizeListener.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::LevelPrizeGainRes;
using lumo::net::data::huodong::LevelPrizeQueryRes;

LevelPrizeProcessor::LevelPrizeProcessor()
    : ModuleProcessor(ModuleCodes::MOD_LEVELPRIZE)
{
}

void LevelPrizeProcessor::onInit()
{
    reply<LevelPrizeQueryRes>(ACT_QUERY, &listeners::IlevelPrizeListener::onQueryResult);
    reply<LevelPrizeGainRes>(ACT_GAIN_PRIZE, &listeners::IlevelPrizeListener::onGainResult);
    // Since the record types repeat those above, pairing a code with the wrong listener method
    // here would compile and deliver VIP data as level prizes.
    reply<LevelPrizeQueryRes>(ACT_VIP_LIBAO_QUERY, &listeners::IlevelPrizeListener::onQueryVipLibaoResult);
    reply<LevelPrizeGainRes>(ACT_BUY_VIP_LIBAO, &listeners::IlevelPrizeListener::onBuyVipLibaoResult);
}

void LevelPrizeProcessor::requestQuery()
{
    sendFields(ACT_QUERY);
}

void LevelPrizeProcessor::requestGainPrize(int32_t level)
{
    sendFields(ACT_GAIN_PRIZE, {{"level", level}});
}

void LevelPrizeProcessor::requestVipLibaoQuery()
{
    sendFields(ACT_VIP_LIBAO_QUERY);
}

void LevelPrizeProcessor::requestBuyVipLibao(int32_t level)
{
    // The field is named "level" as in requestGainPrize; the action code alone marks it as a
    // purchase.
    sendFields(ACT_BUY_VIP_LIBAO, {{"level", level}});
}

}
