#pragma once

#include "runtime/Value.h"

// Reads every value, as a consumer of a whole decoded reply or table does; what it returns
// only keeps the compiler from dropping the reads.
inline size_t walkValue(const runtime::Value& v)
{
    using runtime::Value;
    size_t seen = 1;
    switch (v.type()) {
    case Value::Type::Array:
        for (const Value& item : v.asArray())
            seen += walkValue(item);
        break;
    case Value::Type::Object:
        for (const auto& [key, member] : v.asObject().entries())
            seen += key.size() + walkValue(member);
        break;
    case Value::Type::String:
        seen += v.asString().size();
        break;
    default:
        seen += static_cast<size_t>(v.toNumber() != 0);
    }
    return seen;
}
