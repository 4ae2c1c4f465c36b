#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace lumo::ui::displays::qiyu::tanbao {

// One configured prize of the dice board. For prizes that are no items `itemid` and `type`
// hold the same negative type code.
class TanBaoItemInfo : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.tanbao::TanBaoItemInfo";
    std::string className() const override { return NAME; }

    int32_t index = 0;
    int32_t itemid = 0;
    int32_t count = 0;
    int32_t level = 0;
    int32_t type = 0;
};

}
