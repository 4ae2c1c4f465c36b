#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::data {

// The recharge-rebate event: its state as the server last sent it, and whether the floating
// prize button of the shell shows.
class CzylDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::CzylDataManager";
    std::string className() const override { return NAME; }
    void requestOpenCZYLWindow(bool isQueryResource);
    void receiveCZYLResult(const runtime::Value& record);
    void requestCZYLGains(int32_t index, const std::string& type, int32_t huoDongId);
    void receiveCZYLGainResult(const runtime::Value& record);
    // What a claim gave, in the gift-pack window; nothing for a refused claim.
    void showGainWindow(const runtime::Value& record);
    void openCZYLWindow();
    void removePop();
    // The rebate window's rows: the "total" title, the period, the total rows, the "every"
    // title, the every rows, the description; none without the event's content.
    runtime::Ref<toolkit::data::ListCollection> getCZYLRenderListData(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        int32_t poolid);
    // The claim state of a row of the section ("total" or "every"); 0 when none is given.
    int32_t isLingJiang(const std::string& kind, int32_t index) const;

    static constexpr int32_t LV = 5;
    // The prizes of the row whose claim is on its way.
    std::vector<runtime::Ref<displays::chongzhiyouli::CZYLItemInfo>> currItems;
    runtime::Ref<displays::chongzhiyouli::ChongZhiYouLiPopWindow> pop;

    // The state held (with the event's content once it came) and the last one received.
    runtime::Ref<net::data::huodong::cz::CzHuodongQueryRes> res;
    runtime::Ref<net::data::huodong::cz::CzHuodongQueryRes> newRes;
    // The floating prize button was tapped; the window opens when the state arrives.
    bool gameUIClickbtn = false;
    bool czylOpen = false;
    // The next state replaces `res` (the event changed).
    bool erciUpdate = false;
};

}
