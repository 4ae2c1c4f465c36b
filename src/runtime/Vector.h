#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace runtime {

// The platform's typed vector: a shared list of one element type. Held as a Value
// instance, so copies of the Value share it like arrays.
template <class T>
class Vector : public Object {
public:
    Vector() = default;
    explicit Vector(std::vector<T> values) : items(std::move(values)) {}

    std::string className() const override
    {
        if constexpr (std::is_same_v<T, int32_t>)
            return "__AS3__.vec::Vector.<int>";
        else if constexpr (std::is_same_v<T, uint32_t>)
            return "__AS3__.vec::Vector.<uint>";
        else if constexpr (std::is_same_v<T, double>)
            return "__AS3__.vec::Vector.<Number>";
        else
            return "__AS3__.vec::Vector.<Object>";
    }

    std::vector<T> items;
};

using VectorInt = Vector<int32_t>;
using VectorUint = Vector<uint32_t>;
using VectorNumber = Vector<double>;
using VectorObject = Vector<Value>;

}
