#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::idea::fb {

class FBDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.idea.fb::FBDataManager";
    std::string className() const override { return NAME; }

};

}
