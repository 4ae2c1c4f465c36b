#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::secretshop {

class LianyuedaoDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.secretshop::LianyuedaoDataManager";
    std::string className() const override { return NAME; }
    // Opens the secret shop; its page opens on the reply.
    virtual void requestOpenMystery();
    void onOpenMystery(const runtime::Value& record);
    runtime::Value mysteryData;
    int32_t receivedAt = 0;
};

}
