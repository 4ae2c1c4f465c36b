#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the recharge activity module.
class ICzHuodongListener {
public:
    virtual ~ICzHuodongListener() = default;

    virtual void onQueryResult(const runtime::Ref<lumo::net::data::huodong::cz::CzHuodongQueryRes>& data) = 0;
    virtual void onGainResult(const runtime::Ref<lumo::net::data::huodong::cz::CzHuodongGainRes>& data) = 0;
    virtual void onQueryConsumeHuodongRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongQueryRes>& data) = 0;
    virtual void onGainGainConsumeAmountPrizeRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& data) = 0;
    virtual void onQueryConsumeRankListRes(const runtime::Ref<lumo::net::data::huodong::ConsumeRankList>& data) = 0;
    virtual void onGainConsumeRankPrizeRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& data) = 0;
    virtual void onQueryMonthCardHuodongRes(const runtime::Ref<lumo::net::data::huodong::MonthCardHuodongQueryRes>& data) = 0;
    virtual void onGainGainMonthCardPrizeRes(const runtime::Ref<lumo::net::data::huodong::MonthCardHuodongGainRes>& data) = 0;
    virtual void onQueryInvPrize(const runtime::Ref<lumo::net::data::huodong::InvPrizeQueryRes>& data) = 0;
    virtual void onGainInvPrize(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& data) = 0;
};

}
