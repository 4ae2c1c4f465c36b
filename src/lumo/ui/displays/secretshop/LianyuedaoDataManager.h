#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::secretshop {

// The secret shop's controller: its three requests, the last shop state with the moment it
// arrived, the page it opens, and the page's list rows.
class LianyuedaoDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.secretshop::LianyuedaoDataManager";
    std::string className() const override { return NAME; }

    // Opens the secret shop; its page opens on the reply.
    virtual void requestOpenMystery();
    virtual void requestRefreshMystery();
    virtual void requestGainMystery(int32_t id);
    // A shop state (the open reply or one the server pushes): kept, stamped, the page shown.
    void onOpenMystery(const runtime::Value& record);
    // One row per good, as copies: the page's rows never write into the stored state.
    runtime::Ref<toolkit::data::ListCollection> getShenMiShangDaiListData(const runtime::Ref<net::data::mystery::MysteryData>& data,
        int32_t poolid, const runtime::Ref<engine::textures::TextureAtlas>& atlas);

    // The refresh token and the engraving drawings the shop sells for.
    const int32_t lingpaiId = 24000091;
    const int32_t tuzhiId = 24000090;
    // getTimer() when the last state arrived; the countdown counts from it.
    int32_t arenTime = 0;
    runtime::Ref<net::data::mystery::MysteryData> data;
};

}
