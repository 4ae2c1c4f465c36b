/*
 * Declares the action codes of the battle module and the calls that send them. Replies come back
 * through the listener type named in the base class template argument, so the request methods all
 * return void.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The trial tower module: gates, bonuses, fights, rankings and prizes.
class BattleProcessor : public ModuleProcessor<listeners::IBattleListener> {
public:
    // These numbers identify the messages, so they have to agree with the peer; renaming a
    // constant is harmless, renumbering it is not.
    static constexpr int32_t ACT_OPEN_BATTLE = 1;
    static constexpr int32_t ACT_SHOW_GATE = 2;
    static constexpr int32_t ACT_SELECT_YESTADAY_BUFF = 3;
    static constexpr int32_t ACT_SELECT_NODE_BUFF = 4;
    static constexpr int32_t ACT_FIGHT = 5;
    static constexpr int32_t ACT_SHOW_PAIHANG = 6;
    static constexpr int32_t ACT_SHOW_NODE_PRIZE = 7;
    static constexpr int32_t ACT_GAIN_NODE_PRIZE = 8;
    static constexpr int32_t ACT_PAIHANG_PRIZE = 9;

    BattleProcessor();

    std::string className() const override { return "lumo.net.client.handlers::BattleProcessor"; }
    void onInit() override;

    void requestOpen();
    void requestShowGate();
    void requestSelectYestodayBuff(const std::string& type);
    void requestSeleteNodeBuff(int32_t select);
    // Callers that leave out skip get false, which makes the fight page use 1 as its round count.
    void requestFight(int32_t mobIndex, bool skip = false);
    void requestShowPaihang(int32_t players);
    void requestGainNodePrize();
    void requestGainPaihangPrize();

};

}
