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
    // Asks for the month's sign-in state; its module is not on the client yet, so nothing is sent.
    virtual void requestOpen() { ++requests; }
    int32_t requests = 0;

};

}
