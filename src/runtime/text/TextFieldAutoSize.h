/*
 * Names the four values setAutoSize accepts, so callers need not spell them out.
 */
#pragma once

namespace runtime::text {

class TextFieldAutoSize {
public:
    static constexpr const char* NONE = "none";
    static constexpr const char* LEFT = "left";
    static constexpr const char* CENTER = "center";
    static constexpr const char* RIGHT = "right";
};

}
