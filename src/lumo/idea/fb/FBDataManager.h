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
    // Opens the dungeon instances; their module is not on the client yet, so nothing is sent.
    virtual void requestOpenFB() { ++requests; }
    int32_t requests = 0;

};

}
