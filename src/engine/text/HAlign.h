/*
 * Supplies the horizontal alignment names and the check TextField::setHAlign makes; contents are
 * compared exactly, so "Left" is refused.
 */
#pragma once

#include <string_view>

namespace engine::text {

// Horizontal alignment names.
class HAlign {
public:
    HAlign() = delete;

    static constexpr const char* LEFT = "left";
    static constexpr const char* CENTER = "center";
    static constexpr const char* RIGHT = "right";

    static bool isValid(std::string_view align) { return align == LEFT || align == CENTER || align == RIGHT; }
};

}
