#pragma once

// Builds a runtime object value from its members in order, for tables of serialiser cases.

#include <initializer_list>
#include <utility>

#include "runtime/Value.h"

namespace testing_support {

inline runtime::Value object(std::initializer_list<std::pair<const char*, runtime::Value>> members)
{
    runtime::Value o = runtime::Value::newObject();
    for (const auto& [k, v] : members)
        o.set(k, v);
    return o;
}

}
