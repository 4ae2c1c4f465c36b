/*
 * Declares the arena module's action codes and request methods. It adds no fields of its own to
 * ModuleProcessor, so results are not kept here: a caller must take them from the IArenaListener
 * callbacks as they come in.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The arena module: the ranked arena and the cross-server arena.
class ArenaProcessor : public ModuleProcessor<listeners::IArenaListener> {
public:
    // The codes form two runs, 1 to 8 for the ranked arena and 21 to 28 for the cross-server one.
    // The gap is part of the numbering, so the constants must keep their explicit values.
    static constexpr int32_t ACT_OPEN_ARENA = 1;
    static constexpr int32_t ACT_UPDATE_SCORE = 2;
    static constexpr int32_t ACT_FIGHT = 3;
    static constexpr int32_t ACT_OPEN_PRIZE = 4;
    static constexpr int32_t ACT_GAIN_PRIZE = 5;
    static constexpr int32_t ACT_GAIN_TZF = 6;
    static constexpr int32_t ACT_BUY_YIZHI = 7;
    static constexpr int32_t ACT_QUERY_BUY_YIZHI = 8;
    static constexpr int32_t ACT_OPEN_WORLD_PLAYERS = 21;
    static constexpr int32_t ACT_OPEN_WORLD_REPORTS = 22;
    // Differs from the code above by a single letter: 22 asks for the list and 23 for one report.
    static constexpr int32_t ACT_OPEN_WORLD_REPORT = 23;
    static constexpr int32_t ACT_OPEN_WORLD_STATUS = 24;
    static constexpr int32_t ACT_WORLD_FIGHT = 25;
    static constexpr int32_t ACT_VIEW_TEAM = 26;
    static constexpr int32_t ACT_WORLD_ENCOURAGE = 27;
    static constexpr int32_t ACT_WORLD_GAIN_PRIZE = 28;

    ArenaProcessor();

    std::string className() const override { return "lumo.net.client.handlers::ArenaProcessor"; }
    void onInit() override;

    void requestOpen();
    void requestUpdateScore();
    void requestQueryWorldStatus();
    // Both ids are plain int32_t values, so swapping them compiles without complaint. The server
    // id comes first, as in requestViewTeam.
    void requestFight(int32_t serverid, int32_t playerid);
    void requestOpenPrize();
    void requestUseItem(int32_t itemid, const runtime::Value& data = runtime::Value(nullptr));
    void requestGainPrize(int32_t prizeId);
    void requestBuyYiZhi();
    void requestQueryBuyYiZhi();
    void requestQueryWorldPlayers();
    void requestQueryWorldReports();
    void requestQueryWorldReport(int32_t reportId);
    void requestWorldFight(int32_t rank);
    void requestViewTeam(int32_t serverId, int32_t playerId);
    void requestEncourage(int32_t attr, int32_t type);
    void requestWorldGainPrize(int32_t prizeId);

};

}
