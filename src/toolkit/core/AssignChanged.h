#pragma once

#include <concepts>
#include <utility>

namespace toolkit::core {

// Stores `value` in `field` unless the two are equal; true when it stored. A value that has no
// equality (a function) always counts as a change.
template <class T, class V>
bool assignChanged(T& field, V&& value)
{
    if constexpr (requires { { field == value } -> std::convertible_to<bool>; }) {
        if (field == value)
            return false;
    }
    field = std::forward<V>(value);
    return true;
}

}
