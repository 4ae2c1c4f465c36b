#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::baoshi {

class GemStoneDataManger : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.baoshi::GemStoneDataManger";
    std::string className() const override { return NAME; }
    void updateStoneLevelUpPop(const runtime::Value& record);
};

}
