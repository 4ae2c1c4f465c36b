#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::pop {
class ChongZhiPopWindow;
}

namespace lumo::ui::data {

class VipDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::VipDataManager";
    std::string className() const override { return NAME; }
    void onUserChargeResult(const runtime::Value& record);
    void onFirstChargeResult(const runtime::Value& record);
    void onFirstChargeYuanbao(const runtime::Value& record);
    // The recharge window it has open, or null.
    runtime::Ref<ui::displays::pop::ChongZhiPopWindow> chongzhiPop;
};

}
