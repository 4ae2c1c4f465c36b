#include "lumo/net/client/handlers/LevelPrizeProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::LevelPrizeGainRes;
using lumo::net::data::huodong::LevelPrizeQueryRes;

LevelPrizeProcessor::LevelPrizeProcessor()
    : AbstractProcessor(ModuleCodes::MOD_LEVELPRIZE)
{
}

void LevelPrizeProcessor::onInit()
{
    registerAction(ACT_QUERY, &LevelPrizeProcessor::handleQueryResult);
    registerAction(ACT_GAIN_PRIZE, &LevelPrizeProcessor::handleGainPrizeResult);
    registerAction(ACT_VIP_LIBAO_QUERY, &LevelPrizeProcessor::handleQueryVipLibaoResult);
    registerAction(ACT_BUY_VIP_LIBAO, &LevelPrizeProcessor::handleBuyVipLibaoResult);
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
    sendFields(ACT_BUY_VIP_LIBAO, {{"level", level}});
}

void LevelPrizeProcessor::handleQueryResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<LevelPrizeQueryRes>(data);
    if (auto target = listener)
        target->onQueryResult(record);
}

void LevelPrizeProcessor::handleGainPrizeResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<LevelPrizeGainRes>(data);
    if (auto target = listener)
        target->onGainResult(record);
}

void LevelPrizeProcessor::handleQueryVipLibaoResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<LevelPrizeQueryRes>(data);
    if (auto target = listener)
        target->onQueryVipLibaoResult(record);
}

void LevelPrizeProcessor::handleBuyVipLibaoResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<LevelPrizeGainRes>(data);
    if (auto target = listener)
        target->onBuyVipLibaoResult(record);
}

}
