/*
 * Declares the listener for world boss replies, each handler having a record type of its own.
 */
#pragma once

#include "lumo/net/client/listeners/IWorldBossListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* Because the record types differ from handler to handler, binding a reply to the wrong handler
   shows up as a type mismatch. */
class ModWorldBoss : public runtime::Object, public net::client::listeners::IWorldBossListener {
public:
    std::string className() const override { return "lumo.game.mod::ModWorldBoss"; }

    void onOpenResult(const runtime::Ref<lumo::net::data::worldboss::WorldBossOpenInfo>& record) override;
    void onEnterFight(const runtime::Ref<lumo::net::data::worldboss::WorldBossPlayerInfo>& record) override;
    void onPlayerFight(const runtime::Ref<lumo::net::data::worldboss::WorldBossAttackInfo>& record) override;
    /* The active ranking and the ranking of onPaiHang are separate record types and take separate
       routes, so a change to one does not carry over to the other. */
    void onActivePaiHang(const runtime::Ref<lumo::net::data::worldboss::WorldBossActivePaiHang>& record) override;
    void onPaiHang(const runtime::Ref<lumo::net::data::worldboss::WorldBossPaiHang>& record) override;
    void onShowFightPrize(const runtime::Ref<lumo::net::data::worldboss::WorldBossFightPrize>& record) override;
    void onShowPaihangPrize(const runtime::Ref<lumo::net::data::worldboss::WorldBossPaihangPrize>& record) override;
    void onShowSummary(const runtime::Ref<lumo::net::data::worldboss::WorldBossSummary>& record) override;};

}
