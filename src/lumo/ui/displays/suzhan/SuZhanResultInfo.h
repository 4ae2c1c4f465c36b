#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::suzhan {

// One fight of a sweep as the sweep window lists it.
class SuZhanResultInfo : public runtime::Object {
public:
    std::string className() const override { return "lumo.ui.displays.suzhan::SuZhanResultInfo"; }

    int32_t exp = 0;
    int32_t yinbi = 0;
    int32_t itemid = 0;
    int32_t quantity = 0;
    int32_t index = 0;
    // The crew members' experience (`RoleExpGain` records).
    runtime::Value duiYuanExp = runtime::Value::newArray();
};

}
