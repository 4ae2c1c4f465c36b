/*
 * Builds runtime values from nested braces, so that a test can state a whole reply as one
 * expression; each call makes a new object or array of its own.
 */
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "runtime/Value.h"

// Decoded-reply values written inline: obj({{"a", 1}, {"b", arr({1, 2})}}).
namespace records_test {

inline runtime::Value obj(std::initializer_list<std::pair<std::string_view, runtime::Value>> entries = {})
{
    runtime::Value o = runtime::Value::newObject();
    for (const auto& [key, value] : entries)
        o.set(key, value);
    return o;
}

inline runtime::Value arr(std::initializer_list<runtime::Value> items = {})
{
    return runtime::Value::newArray(runtime::ValueArray(items));
}

}
