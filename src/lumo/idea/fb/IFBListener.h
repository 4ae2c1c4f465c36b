/*
 * Gives the dungeon module's replies typed callbacks, so the code that receives them need not know
 * who handles them.
 */
#pragma once

#include "runtime/Object.h"
#include "lumo/Forward.h"

namespace lumo::idea::fb {

// Receives the replies of the dungeon module.
class IFBListener {
public:
    virtual ~IFBListener() = default;
    virtual void onUpdateAll(const runtime::Ref<protocol::FBData>& data) = 0;
    virtual void onQuerySubFBResult(const runtime::Ref<protocol::FBSubData>& data) = 0;
    // Passed as a plain reference, unlike the other callbacks, whose Ref can be null.
    virtual void onRandomEvent(const protocol::GainEventRes& data) = 0;
    virtual void onBuyTimes(const runtime::Ref<protocol::FBTimesRes>& data) = 0;
    virtual void onUpdateMission(const runtime::Ref<protocol::FBSubMission>& data) = 0;
};

}
