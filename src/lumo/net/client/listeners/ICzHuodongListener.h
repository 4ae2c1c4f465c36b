#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/net/data/huodong/ConsumeHuodongGainRes.h"
#include "lumo/net/data/huodong/ConsumeHuodongQueryRes.h"
#include "lumo/net/data/huodong/ConsumeRankList.h"
#include "lumo/net/data/huodong/InvPrizeQueryRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongGainRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongQueryRes.h"
#include "lumo/net/data/huodong/cz/CzHuodongGainRes.h"
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "runtime/Object.h"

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
