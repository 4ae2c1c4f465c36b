/*
 * Declares a listener with no fields of its own, so it holds no state between replies.
 */
#pragma once

#include "lumo/idea/fb/IFBListener.h"
#include "runtime/Object.h"

namespace lumo::idea::fb {

// The dungeon module's listener: hands every reply to the dungeon data manager.
class ModFB : public runtime::Object, public IFBListener {
public:
    std::string className() const override { return "lumo.idea.fb::ModFB"; }

    void onUpdateAll(const runtime::Ref<protocol::FBData>& data) override;
    void onQuerySubFBResult(const runtime::Ref<protocol::FBSubData>& data) override;
    // This and onBuyTimes have empty bodies. They are overridden because the interface declares
    // them pure, and the class could not be instantiated without them.
    void onRandomEvent(const protocol::GainEventRes& data) override;
    void onBuyTimes(const runtime::Ref<protocol::FBTimesRes>& data) override;
    void onUpdateMission(const runtime::Ref<protocol::FBSubMission>& data) override;
};

}
