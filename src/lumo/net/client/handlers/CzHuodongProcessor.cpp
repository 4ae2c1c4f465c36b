/*
 * Sends the recharge, spending, month card and invitation messages and routes their replies to
 * ICzHuodongListener. onInit ties each reply code to a data class and a listener method, and the
 * requests put their arguments into named fields. Several codes share a data class, and two even
 * share a listener method, so the pairing in onInit is what gives a reply its meaning. Results
 * come only through the listener.
 */
#include "lumo/net/client/handlers/CzHuodongProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/ICzHuodongListener.h"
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
    : ModuleProcessor(ModuleCodes::MOD_CZHUODONG)
{
}

void CzHuodongProcessor::onInit()
{
    reply<CzHuodongQueryRes>(ACT_QUERY, &listeners::ICzHuodongListener::onQueryResult);
    reply<CzHuodongGainRes>(ACT_GAIN, &listeners::ICzHuodongListener::onGainResult);
    reply<ConsumeHuodongQueryRes>(ACT_QUERY_CONSUME_HUODONG, &listeners::ICzHuodongListener::onQueryConsumeHuodongRes);
    // ConsumeHuodongGainRes serves three codes: this one, the ranking prize and the invitation
    // prize. A change to that class therefore affects all three listener methods.
    reply<ConsumeHuodongGainRes>(ACT_GAIN_CONSUME_AMOUNT_PRIZE, &listeners::ICzHuodongListener::onGainGainConsumeAmountPrizeRes);
    reply<ConsumeRankList>(ACT_QUERY_CONSUME_RANK_LIST, &listeners::ICzHuodongListener::onQueryConsumeRankListRes);
    reply<ConsumeHuodongGainRes>(ACT_GAIN_CONSUME_RANK_PRIZE, &listeners::ICzHuodongListener::onGainConsumeRankPrizeRes);
    reply<MonthCardHuodongQueryRes>(ACT_QUERY_MONTH_CARD_HUODONG, &listeners::ICzHuodongListener::onQueryMonthCardHuodongRes);
    // Buying a month card answers with the same class and the same listener method as the month
    // card query, so a purchase is handled like a fresh query result. The listener cannot tell
    // from the method called which request led to it.
    reply<MonthCardHuodongQueryRes>(ACT_QUERY_MONTH_CARD_BUY, &listeners::ICzHuodongListener::onQueryMonthCardHuodongRes);
    reply<MonthCardHuodongGainRes>(ACT_GAIN_MONTH_CARD_PRIZE, &listeners::ICzHuodongListener::onGainGainMonthCardPrizeRes);
    reply<InvPrizeQueryRes>(ACT_INV_PRIZE_QUERY, &listeners::ICzHuodongListener::onQueryInvPrize);
    reply<ConsumeHuodongGainRes>(ACT_INV_PRIZE_GAIN, &listeners::ICzHuodongListener::onGainInvPrize);
}

void CzHuodongProcessor::requestOpenCZHDWindow(bool isQueryResource)
{
    sendFields(ACT_QUERY, {{"isQueryResource", isQueryResource}});
}

// huoDongId comes in as a number but is sent as decimal text, so 7 goes out as "7", while index
// stays numeric. Dropping std::to_string would change the type of that field in the message.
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

// Sent under a code named as a query, but this is the purchase; it differs from
// requestOpenMonthCardHuodong by its code and by the amount field.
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

// index is passed on unchecked, so its valid range is not enforced on this side.
void CzHuodongProcessor::requestGainInvPrize(int32_t index)
{
    sendFields(ACT_INV_PRIZE_GAIN, {{"index", index}});
}

// The id is sent as text, exactly as given, even when it is empty.
void CzHuodongProcessor::requestSetInvId(const std::string& invid)
{
    sendFields(ACT_INV_SET_INVID, {{"invid", invid}});
}

}
