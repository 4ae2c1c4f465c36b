#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::idea::activity {

class ActivityDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.idea.activity::ActivityDataManager";
    std::string className() const override { return NAME; }

};

}
