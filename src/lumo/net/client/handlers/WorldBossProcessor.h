/*
 * Declares the world boss requests and the action codes they share with the reply table. Requests
 * return void, and data comes back through IWorldBossListener, partly under codes that are never
 * sent from this class.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The world boss module: the boss cell, attacks, live and final rankings, prizes and the summary.
class WorldBossProcessor : public ModuleProcessor<listeners::IWorldBossListener> {
public:
    static constexpr int32_t ACT_OPEN_PANEL = 1;
    static constexpr int32_t ACT_ENTER_FIGHT = 2;
    static constexpr int32_t ACT_FIGHT = 3;
    // Received only, and distinct from ACT_FIGHT, the code an attack is sent under.
    static constexpr int32_t ACT_SHOW_DAMAGE = 4;
    static constexpr int32_t ACT_SHOW_PAIHANG = 5;
    static constexpr int32_t ACT_FIGHT_PRIZE = 6;
    static constexpr int32_t ACT_PAIHANG_PRIZE = 7;
    static constexpr int32_t ACT_LEAVE = 8;
    static constexpr int32_t ACT_ACTIVE_PAIHANG = 9;
    static constexpr int32_t ACT_SHOW_SUMMARY = 10;
    static constexpr int32_t ACT_TUOGUAN = 11;

    WorldBossProcessor();

    std::string className() const override { return "lumo.net.client.handlers::WorldBossProcessor"; }
    void onInit() override;

    // Takes a string type like requestFight, so the action code is what separates the two
    // messages.
    void requestTuoguan(const std::string& type);
    void requestOpen();
    void requestEnterFight();
    void requestFight(const std::string& type);
    void requestShowPaihang();
    void requestGainPaihangPrize();
    void requestLeave();

};

}
