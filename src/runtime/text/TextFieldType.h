/*
 * Names the two values that TextField::setType accepts.
 */
#pragma once

namespace runtime::text {

class TextFieldType {
public:
    static constexpr const char* DYNAMIC = "dynamic";
    static constexpr const char* INPUT = "input";
};

}
