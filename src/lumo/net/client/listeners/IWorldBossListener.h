/*
 * Callback interface with one pure virtual method per kind of reply, so a class must override all
 * eight before it can be instantiated. Each method receives its record through a const reference
 * to a shared Ref. A handler that needs the record after it returns copies the Ref, which shares
 * the record instead of duplicating it.
 */
#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the world boss module.
class IWorldBossListener {
public:
    virtual ~IWorldBossListener() = default;

    virtual void onOpenResult(const runtime::Ref<lumo::net::data::worldboss::WorldBossOpenInfo>& data) = 0;
    virtual void onEnterFight(const runtime::Ref<lumo::net::data::worldboss::WorldBossPlayerInfo>& data) = 0;
    virtual void onPlayerFight(const runtime::Ref<lumo::net::data::worldboss::WorldBossAttackInfo>& data) = 0;
    virtual void onActivePaiHang(const runtime::Ref<lumo::net::data::worldboss::WorldBossActivePaiHang>& data) = 0;
    virtual void onPaiHang(const runtime::Ref<lumo::net::data::worldboss::WorldBossPaiHang>& data) = 0;
    virtual void onShowFightPrize(const runtime::Ref<lumo::net::data::worldboss::WorldBossFightPrize>& data) = 0;
    virtual void onShowPaihangPrize(const runtime::Ref<lumo::net::data::worldboss::WorldBossPaihangPrize>& data) = 0;
    virtual void onShowSummary(const runtime::Ref<lumo::net::data::worldboss::WorldBossSummary>& data) = 0;
};

}
