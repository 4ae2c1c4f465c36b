#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the trial tower module.
class IBattleListener {
public:
    virtual ~IBattleListener() = default;

    virtual void onOpenResult(const runtime::Ref<lumo::net::data::battle::BattleOpenInfo>& data) = 0;
    virtual void onShowGate(const runtime::Ref<lumo::net::data::battle::BattleGateInfo>& data) = 0;
    virtual void onBattleFail(const runtime::Ref<lumo::net::data::battle::BattleResult>& data) = 0;
    virtual void onShowYestodayBuff(const runtime::Ref<lumo::net::data::battle::BattleYestodayBuff>& data) = 0;
    virtual void onShowNodeBuff(const runtime::Ref<lumo::net::data::battle::BattleNodeBuff>& data) = 0;
    virtual void onPaiHang(const runtime::Ref<lumo::net::data::battle::BattlePaiHang>& data) = 0;
    virtual void onShowNodePrize(const runtime::Ref<lumo::net::data::battle::BattleNodePrize>& data) = 0;
    virtual void onShowPaihangPrize(const runtime::Ref<lumo::net::data::battle::BattlePaihangPrize>& data) = 0;
};

}
