#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::chenghao {

class ChengHaoManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chenghao::ChengHaoManager";
    std::string className() const override { return NAME; }
    void showChengHaoUpGrade(const runtime::Value& record);
};

}
