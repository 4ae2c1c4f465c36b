#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::pop {
class TiLiAddPopWindow;
}

namespace lumo::idea::fb {

namespace protocol {
class FBData;
class FBSubData;
class FBSubMission;
}

// The dungeons' controller: sends the module's requests, keeps the last list and the last
// missions, opens "9901" and "9902", builds the mission rows and patches a fought mission.
class FBDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.idea.fb::FBDataManager";
    static constexpr const char* CLEARED_TRACE = "通关!";
    std::string className() const override { return NAME; }

    // The data centre's one instance; null before the hub.
    static FBDataManager* current();

    virtual void requestOpenFB();
    void requestSubFB(int32_t fbId);
    void resetSubFB(int32_t fbId);
    // Goes out only while the player has stamina; else the stamina pop-up opens.
    void requestFight(int32_t fbId, int32_t missionId, int32_t stares);

    void receiveFBResult(const runtime::Ref<protocol::FBData>& data);
    void receiveSubFBResult(const runtime::Ref<protocol::FBSubData>& data);
    void onUpdateMission(const runtime::Ref<protocol::FBSubMission>& data);
    void onRandomEvent(const runtime::Value&) {}

    // The header, the missions with stars and the next one, the return row. Without kept
    // missions or a table record it is the return row alone, so the player can still leave.
    runtime::ValueArray getFBSubListData(int32_t fbId, const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        int32_t poolid = 0) const;

    runtime::Ref<protocol::FBData> fbData;
    runtime::Ref<protocol::FBSubData> fbSubData;
    int32_t selectMission = -1;
    int32_t selectExtendMission = -1;
    runtime::WeakRef<ui::displays::pop::TiLiAddPopWindow> tiliPop;
};

// The gold a reset costs: the base price and the n-th reset's extra, n = resets used + 1.
int32_t fbResetPrice(const runtime::Value& record, int32_t reTimes);
// A mission's fights are used up: at least one fought and no fewer than the daily limit.
bool fbMissionUsedUp(int32_t challengeTimes, int32_t challenge);

}
