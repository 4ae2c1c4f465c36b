/*
 * Declares the campaign requests together with the action codes that sending and receiving share.
 * A request and the registration of its reply use the same constant, so changing a number moves
 * both at once on this side. The request methods return void, and results come back through the
 * listener interface.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The campaign module: chapters, missions, meals, resets, random events, stamina and quick battles.
class QuestProcessor : public ModuleProcessor<listeners::IQuestListener> {
public:
    static constexpr int32_t ACT_OPEN = 1;
    static constexpr int32_t ACT_UPDATE_CHAPTER = 2;
    static constexpr int32_t ACT_UPDATE_MISSION = 3;
    static constexpr int32_t ACT_FIGHT = 4;
    static constexpr int32_t ACT_EAT = 5;
    // Used in this class for incoming messages alone.
    static constexpr int32_t ACT_RAND_EVENT = 6;
    static constexpr int32_t ACT_REFRESH_MISSION = 7;
    static constexpr int32_t ACT_BUY_TILI = 8;
    static constexpr int32_t ACT_QUERY_BUY_TILI = 9;
    static constexpr int32_t ACT_SWEEP_MISSION = 10;
    static constexpr int32_t ACT_SWEEP_CD = 11;

    QuestProcessor();

    // Written out by hand, so renaming the class or its namespace does not change the returned
    // text.
    std::string className() const override { return "lumo.net.client.handlers::QuestProcessor"; }
    void onInit() override;

    void requestOpen();
    void requestUpdateChapter(int32_t chapter);
    void requestUpdateMission(int32_t chapter, int32_t mission);
    void requestFight(int32_t chapter, int32_t mission);
    void requestEat(int32_t chapter);
    void requestRefreshMission(int32_t chapter, int32_t mission);
    void requestBuyTili();
    void requestQueryBuyTili();
    void requestSweepMission(int32_t chapter, int32_t mission);
    void requestKillSweepCd();

};

}
