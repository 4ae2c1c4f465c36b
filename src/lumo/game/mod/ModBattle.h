/*
 * Declares the receiver for battle replies as a stateless IBattleListener, whose callbacks feed a
 * manager in the data center.
 */
#pragma once

#include "lumo/net/client/listeners/IBattleListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* Since no battle state is stored in this class, a new reply needs both an override here and a
   manager method to hand it to. */
class ModBattle : public runtime::Object, public net::client::listeners::IBattleListener {
public:
    std::string className() const override { return "lumo.game.mod::ModBattle"; }

    void onOpenResult(const runtime::Ref<lumo::net::data::battle::BattleOpenInfo>& record) override;
    void onShowGate(const runtime::Ref<lumo::net::data::battle::BattleGateInfo>& record) override;
    /* Called for a failed battle; the method itself conveys the failure, and the record adds the
       details. */
    void onBattleFail(const runtime::Ref<lumo::net::data::battle::BattleResult>& record) override;
    void onShowYestodayBuff(const runtime::Ref<lumo::net::data::battle::BattleYestodayBuff>& record) override;
    void onShowNodeBuff(const runtime::Ref<lumo::net::data::battle::BattleNodeBuff>& record) override;
    void onPaiHang(const runtime::Ref<lumo::net::data::battle::BattlePaiHang>& record) override;
    void onShowNodePrize(const runtime::Ref<lumo::net::data::battle::BattleNodePrize>& record) override;
    void onShowPaihangPrize(const runtime::Ref<lumo::net::data::battle::BattlePaihangPrize>& record) override;};

}
