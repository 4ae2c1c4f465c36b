#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::qiyu::luoxu {

class LuoXuManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.luoxu::LuoXuManager";
    std::string className() const override { return NAME; }
    void onPaiHang(const runtime::Value& record);
    void showPrize(int32_t type, const runtime::Value& prize, bool now);
    // The raid fight is over: its playback stops where it stands and the kept prize shows.
    void showPrizeNow();
    int32_t prizeType = 0;
    runtime::Value prize;
    // Prizes shown at once; a kept one waits for its page.
    int32_t prizesShown = 0;
};

}
