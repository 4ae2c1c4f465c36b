/*
 * Distributes the replies of several recharge and spending activities. The cz query and gain
 * replies go to the czylData manager; consume rebate, month card and invitation replies go
 * straight to the interface, each under its own key; the consume ranking replies are only traced.
 * When following a reply, first check which of these routes its callback takes.
 */
#include "lumo/game/mod/ModCzHuodong.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/huodong/ConsumeHuodongGainRes.h"
#include "lumo/net/data/huodong/ConsumeHuodongQueryRes.h"
#include "lumo/net/data/huodong/ConsumeRankList.h"
#include "lumo/net/data/huodong/InvPrizeQueryRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongGainRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongQueryRes.h"
#include "lumo/net/data/huodong/cz/CzHuodongGainRes.h"
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "lumo/ui/data/CzylDataManager.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

// Goes through the manager and sends no UI message from here, so screens for this activity depend
// on what czylData does with the record.
void ModCzHuodong::onQueryResult(const runtime::Ref<lumo::net::data::huodong::cz::CzHuodongQueryRes>& record)
{
    trace("ModCzHuodong.onQueryResult ", record);
    center()->czylData->receiveCZYLResult(record);
}

// Uses a different manager method from the query, so a gain is not mistaken for a full refresh.
void ModCzHuodong::onGainResult(const runtime::Ref<lumo::net::data::huodong::cz::CzHuodongGainRes>& record)
{
    trace("ModCzHuodong.onGainResult ", record);
    center()->czylData->receiveCZYLGainResult(record);
}

// Query and gain replies use a pair of keys, CONSUME_REBATE_QUERY and CONSUME_REBATE_GAIN, with a
// different record type for each.
void ModCzHuodong::onQueryConsumeHuodongRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongQueryRes>& record)
{
    trace("ModCzHuodong.onQueryConsumeHuodongRes ", record);
    hub()->sendDataToUI(ClientDataType::CONSUME_REBATE_QUERY, record);
}

// The doubled Gain is part of the interface's method name, and the override must repeat it.
void ModCzHuodong::onGainGainConsumeAmountPrizeRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& record)
{
    trace("ModCzHuodong.onGainGainConsumeAmountPrizeRes ", record);
    hub()->sendDataToUI(ClientDataType::CONSUME_REBATE_GAIN, record);
}

// The ranking is written to the trace and goes no further, so its arrival has no effect on the
// interface or the data center.
void ModCzHuodong::onQueryConsumeRankListRes(const runtime::Ref<lumo::net::data::huodong::ConsumeRankList>& record)
{
    trace("ModCzHuodong.onQueryConsumeRankListRes ", record);
}

// Receives the same type as the rebate gain but sends no message, so CONSUME_REBATE_GAIN handlers
// do not see ranking prizes.
void ModCzHuodong::onGainConsumeRankPrizeRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& record)
{
    trace("ModCzHuodong.onGainConsumeRankPrizeRes ", record);
}

// Follows the same query and gain pairing as the rebate, with month card keys and types.
void ModCzHuodong::onQueryMonthCardHuodongRes(const runtime::Ref<lumo::net::data::huodong::MonthCardHuodongQueryRes>& record)
{
    trace("ModCzHuodong.onQueryMonthCardHuodongRes ", record);
    hub()->sendDataToUI(ClientDataType::MONTH_CARD_QUERY, record);
}

void ModCzHuodong::onGainGainMonthCardPrizeRes(const runtime::Ref<lumo::net::data::huodong::MonthCardHuodongGainRes>& record)
{
    trace("ModCzHuodong.onGainGainMonthCardPrizeRes ", record);
    hub()->sendDataToUI(ClientDataType::MONTH_CARD_GAIN, record);
}

void ModCzHuodong::onQueryInvPrize(const runtime::Ref<lumo::net::data::huodong::InvPrizeQueryRes>& record)
{
    trace("ModCzHuodong.onQueryInvPrize ", record);
    hub()->sendDataToUI(ClientDataType::INVITATION_CODE_QUERY, record);
}

// Reuses ConsumeHuodongGainRes, the type also sent as CONSUME_REBATE_GAIN. The
// INVITATION_CODE_GAIN key is what keeps an invitation prize from being handled as a spending
// rebate.
void ModCzHuodong::onGainInvPrize(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& record)
{
    trace("ModCzHuodong.onGainInvPrize ", record);
    hub()->sendDataToUI(ClientDataType::INVITATION_CODE_GAIN, record);
}

}
