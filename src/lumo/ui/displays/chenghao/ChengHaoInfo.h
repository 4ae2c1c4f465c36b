#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::chenghao {

// One achievement title as the title views show it: the table's record with what the crew
// holds of it.
class ChengHaoInfo : public runtime::Object {
public:
    std::string className() const override { return "lumo.ui.displays.chenghao::ChengHaoInfo"; }

    int32_t id = 0;
    int32_t level = 0;
    std::string desc;
    bool available = false;
    bool owen = false;
    std::string iconName;
    std::string chenghaoName;
    std::string addRate;
    int32_t lastLevel = 0;
    std::string type;
    int32_t baseId = 0;
    runtime::Value levelNeed;
    double lastUpdateTime = std::nan("");
    double left = std::nan("");
    std::string isTimeLimit;
};

}
