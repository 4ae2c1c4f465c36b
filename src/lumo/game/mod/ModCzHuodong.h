/*
 * Declares one listener for several activities: cz, consume rebate and ranking, month card, and
 * invitation codes. Grouping them follows ICzHuodongListener; the activities share no state in
 * this class.
 */
#pragma once

#include "lumo/net/client/listeners/ICzHuodongListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModCzHuodong : public runtime::Object, public net::client::listeners::ICzHuodongListener {
public:
    std::string className() const override { return "lumo.game.mod::ModCzHuodong"; }

    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::cz::CzHuodongQueryRes>& record) override;
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::cz::CzHuodongGainRes>& record) override;
    void onQueryConsumeHuodongRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongQueryRes>& record) override;
    /* One of three callbacks taking ConsumeHuodongGainRes, along with onGainConsumeRankPrizeRes
       and onGainInvPrize. A new field in that record becomes visible to all three. */
    void onGainGainConsumeAmountPrizeRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& record) override;
    void onQueryConsumeRankListRes(const runtime::Ref<lumo::net::data::huodong::ConsumeRankList>& record) override;
    void onGainConsumeRankPrizeRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& record) override;
    void onQueryMonthCardHuodongRes(const runtime::Ref<lumo::net::data::huodong::MonthCardHuodongQueryRes>& record) override;
    void onGainGainMonthCardPrizeRes(const runtime::Ref<lumo::net::data::huodong::MonthCardHuodongGainRes>& record) override;
    void onQueryInvPrize(const runtime::Ref<lumo::net::data::huodong::InvPrizeQueryRes>& record) override;
    /* The query side has its own InvPrizeQueryRes type, but the gain side borrows the consume one. */
    void onGainInvPrize(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& record) override;};

}
