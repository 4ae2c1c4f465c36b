#include "lumo/net/client/handlers/CzHuodongProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/huodong/ConsumeHuodongGainRes.h"
#include "lumo/net/data/huodong/ConsumeHuodongQueryRes.h"
#include "lumo/net/data/huodong/ConsumeRankList.h"
#include "lumo/net/data/huodong/cz/CzHuodongGainRes.h"
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "lumo/net/data/huodong/InvPrizeQueryRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongGainRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongQueryRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::ConsumeHuodongGainRes;
using lumo::net::data::huodong::ConsumeHuodongQueryRes;
using lumo::net::data::huodong::ConsumeRankList;
using lumo::net::data::huodong::cz::CzHuodongGainRes;
using lumo::net::data::huodong::cz::CzHuodongQueryRes;
using lumo::net::data::huodong::InvPrizeQueryRes;
using lumo::net::data::huodong::MonthCardHuodongGainRes;
using lumo::net::data::huodong::MonthCardHuodongQueryRes;

CzHuodongProcessor::CzHuodongProcessor()
    : AbstractProcessor(ModuleCodes::MOD_CZHUODONG)
{
}

void CzHuodongProcessor::onInit()
{
    registerAction(ACT_QUERY, &CzHuodongProcessor::handleQueryResult);
    registerAction(ACT_GAIN, &CzHuodongProcessor::handleGainResult);
    registerAction(ACT_QUERY_CONSUME_HUODONG, &CzHuodongProcessor::handleQueryConsumeHuodong);
    registerAction(ACT_GAIN_CONSUME_AMOUNT_PRIZE, &CzHuodongProcessor::handleGainConsumeAmountPrize);
    registerAction(ACT_QUERY_CONSUME_RANK_LIST, &CzHuodongProcessor::handleQueryConsumeRankList);
    registerAction(ACT_GAIN_CONSUME_RANK_PRIZE, &CzHuodongProcessor::handleGainConsumeRankPrize);
    registerAction(ACT_QUERY_MONTH_CARD_HUODONG, &CzHuodongProcessor::handleQueryMonthCardHuodong);
    registerAction(ACT_QUERY_MONTH_CARD_BUY, &CzHuodongProcessor::handleQueryMonthCardHuodong);
    registerAction(ACT_GAIN_MONTH_CARD_PRIZE, &CzHuodongProcessor::handleGainMonthCardPrize);
    registerAction(ACT_INV_PRIZE_QUERY, &CzHuodongProcessor::handleQueryInvPrize);
    registerAction(ACT_INV_PRIZE_GAIN, &CzHuodongProcessor::handleGainInvPrize);
}

void CzHuodongProcessor::requestOpenCZHDWindow(bool isQueryResource)
{
    sendFields(ACT_QUERY, {{"isQueryResource", isQueryResource}});
}

void CzHuodongProcessor::requestOpenCZHDGain(int32_t index, const std::string& type, int32_t huoDongId)
{
    sendFields(ACT_GAIN, {{"index", index}, {"type", type}, {"huoDongId", std::to_string(huoDongId)}});
}

void CzHuodongProcessor::requestOpenConsumeHuodong()
{
    sendFields(ACT_QUERY_CONSUME_HUODONG);
}

void CzHuodongProcessor::requestGainConsumeAmountPrize(int32_t amount)
{
    sendFields(ACT_GAIN_CONSUME_AMOUNT_PRIZE, {{"amount", amount}});
}

void CzHuodongProcessor::requestOpenMonthCardHuodong()
{
    sendFields(ACT_QUERY_MONTH_CARD_HUODONG);
}

void CzHuodongProcessor::requestBuyMonthCardHuodong(int32_t amount)
{
    sendFields(ACT_QUERY_MONTH_CARD_BUY, {{"amount", amount}});
}

void CzHuodongProcessor::requestGainMonthCardPrize(int32_t amount)
{
    sendFields(ACT_GAIN_MONTH_CARD_PRIZE, {{"amount", amount}});
}

void CzHuodongProcessor::requestOpenInvPrize()
{
    sendFields(ACT_INV_PRIZE_QUERY);
}

void CzHuodongProcessor::requestGainInvPrize(int32_t index)
{
    sendFields(ACT_INV_PRIZE_GAIN, {{"index", index}});
}

void CzHuodongProcessor::requestSetInvId(const std::string& invid)
{
    sendFields(ACT_INV_SET_INVID, {{"invid", invid}});
}

void CzHuodongProcessor::handleQueryResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CzHuodongQueryRes>(data);
    if (auto target = listener)
        target->onQueryResult(record);
}

void CzHuodongProcessor::handleGainResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CzHuodongGainRes>(data);
    if (auto target = listener)
        target->onGainResult(record);
}

void CzHuodongProcessor::handleQueryConsumeHuodong(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ConsumeHuodongQueryRes>(data);
    if (auto target = listener)
        target->onQueryConsumeHuodongRes(record);
}

void CzHuodongProcessor::handleGainConsumeAmountPrize(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ConsumeHuodongGainRes>(data);
    if (auto target = listener)
        target->onGainGainConsumeAmountPrizeRes(record);
}

void CzHuodongProcessor::handleQueryConsumeRankList(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ConsumeRankList>(data);
    if (auto target = listener)
        target->onQueryConsumeRankListRes(record);
}

void CzHuodongProcessor::handleGainConsumeRankPrize(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ConsumeHuodongGainRes>(data);
    if (auto target = listener)
        target->onGainConsumeRankPrizeRes(record);
}

void CzHuodongProcessor::handleQueryMonthCardHuodong(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<MonthCardHuodongQueryRes>(data);
    if (auto target = listener)
        target->onQueryMonthCardHuodongRes(record);
}

void CzHuodongProcessor::handleGainMonthCardPrize(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<MonthCardHuodongGainRes>(data);
    if (auto target = listener)
        target->onGainGainMonthCardPrizeRes(record);
}

void CzHuodongProcessor::handleQueryInvPrize(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<InvPrizeQueryRes>(data);
    if (auto target = listener)
        target->onQueryInvPrize(record);
}

void CzHuodongProcessor::handleGainInvPrize(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ConsumeHuodongGainRes>(data);
    if (auto target = listener)
        target->onGainInvPrize(record);
}

}
