#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the arena module.
class IArenaListener {
public:
    virtual ~IArenaListener() = default;

    virtual void onArenaPanel(const runtime::Ref<lumo::net::data::arena::ArenaPanel>& data) = 0;
    virtual void onArenaScore(const runtime::Ref<lumo::net::data::arena::ArenaScore>& data) = 0;
    virtual void onArenaFightResult(const runtime::Ref<lumo::net::data::arena::ArenaFightResult>& data) = 0;
    virtual void onArenaPrizePanel(const runtime::Ref<lumo::net::data::arena::ArenaScore>& data) = 0;
    virtual void onArenaGainPrizeResult(const runtime::Ref<lumo::net::data::arena::ArenaPrize>& data) = 0;
    virtual void onArenaGainTzfResult(const runtime::Ref<lumo::net::data::arena::ArenaChallenge>& data) = 0;
    virtual void onArenaQueryBuyYiZhiResult(const runtime::Ref<lumo::net::data::arena::BuyYiZhiRes>& data) = 0;
    virtual void onOpenWorldPlayers(const runtime::Ref<lumo::net::data::arena::ArenaPanel>& data) = 0;
    virtual void onOpenWorldReports(const runtime::Ref<lumo::net::data::arena::ReportList>& data) = 0;
    virtual void onOpenWorldReport(const runtime::Ref<lumo::net::data::fight::FightReport>& data) = 0;
    virtual void onOpenWorldStatus(const runtime::Ref<lumo::net::data::arena::Attributes>& data) = 0;
    virtual void onGainWorldPrizeRes(const runtime::Ref<lumo::net::data::arena::WorldPrizeRes>& data) = 0;
};

}
