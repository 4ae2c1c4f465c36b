#pragma once

#include <string>

#include "lumo/idea/fb/IFBListener.h"
#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/ModuleProcessor.h"

namespace lumo::idea::fb {

// The dungeon module: the list, a dungeon's missions, fights, the push after a fight, resets.
class FBProcessor : public net::client::ModuleProcessor<IFBListener> {
public:
    static constexpr int32_t ACT_OPEN = 1;
    static constexpr int32_t ACT_QUERY = 2;
    // Request only: the fight comes back as a fight report and the push of action 4.
    static constexpr int32_t ACT_FIGHT = 3;
    static constexpr int32_t ACT_UPDATE_MISSION = 4;
    static constexpr int32_t ACT_RESET = 5;
    static constexpr const char* RESET_TRACE = "重置返回";

    FBProcessor() : ModuleProcessor(net::client::ModuleCodes::MOD_FB) {}

    std::string className() const override { return "lumo.idea.fb::FBProcessor"; }
    void onInit() override;

    void requestOpen();
    void requestQuery(int32_t fbId);
    void requestReset(int32_t fbId);
    void requestFight(int32_t chapter, int32_t mission);

private:
    void handleReset(int32_t act, const runtime::Value& data);
};

}
