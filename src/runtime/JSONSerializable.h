#pragma once

#include "runtime/Value.h"

namespace runtime {

// A class instance that JSON::stringify writes as the value it returns (the platform's
// toJSON hook). Instances without it are written as "{}".
class JSONSerializable {
public:
    virtual ~JSONSerializable() = default;
    virtual Value toJSON() const = 0;
};

}
