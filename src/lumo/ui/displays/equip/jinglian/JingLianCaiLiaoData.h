#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::equip::jinglian {

// One refine material and the progress one piece of it adds.
class JingLianCaiLiaoData : public runtime::Object {
public:
    std::string className() const override { return "lumo.ui.displays.equip.jinglian::JingLianCaiLiaoData"; }
    int32_t itemid = 0;
    int32_t addJindu = 0;
};

}
