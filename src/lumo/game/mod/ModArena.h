/*
 * Declares the object that receives arena and open-world replies through IArenaListener. Each
 * callback takes a single reference-held record, and two of the record types serve two callbacks
 * apiece, so the method that is called, not the type, tells those replies apart.
 */
#pragma once

#include "lumo/net/client/listeners/IArenaListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModArena : public runtime::Object, public net::client::listeners::IArenaListener {
public:
    std::string className() const override { return "lumo.game.mod::ModArena"; }

    void onArenaPanel(const runtime::Ref<lumo::net::data::arena::ArenaPanel>& record) override;
    void onArenaScore(const runtime::Ref<lumo::net::data::arena::ArenaScore>& record) override;
    void onArenaFightResult(const runtime::Ref<lumo::net::data::arena::ArenaFightResult>& record) override;
    /* Takes the same ArenaScore type as onArenaScore, so the compiler cannot notice if a caller
       mixes the two up. */
    void onArenaPrizePanel(const runtime::Ref<lumo::net::data::arena::ArenaScore>& record) override;
    void onArenaGainPrizeResult(const runtime::Ref<lumo::net::data::arena::ArenaPrize>& record) override;
    void onArenaGainTzfResult(const runtime::Ref<lumo::net::data::arena::ArenaChallenge>& record) override;
    void onArenaQueryBuyYiZhiResult(const runtime::Ref<lumo::net::data::arena::BuyYiZhiRes>& record) override;
    /* Shares ArenaPanel with onArenaPanel, so a change to that record's fields affects both
       callbacks. */
    void onOpenWorldPlayers(const runtime::Ref<lumo::net::data::arena::ArenaPanel>& record) override;
    void onOpenWorldReports(const runtime::Ref<lumo::net::data::arena::ReportList>& record) override;
    void onOpenWorldReport(const runtime::Ref<lumo::net::data::fight::FightReport>& record) override;
    void onOpenWorldStatus(const runtime::Ref<lumo::net::data::arena::Attributes>& record) override;
    void onGainWorldPrizeRes(const runtime::Ref<lumo::net::data::arena::WorldPrizeRes>& record) override;};

}
