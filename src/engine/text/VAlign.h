/*
 * Names the three vertical alignments as plain strings and checks, by exact case-sensitive
 * comparison, whether a name is one of them.
 */
#pragma once

#include <string_view>

namespace engine::text {

// Vertical alignment names.
class VAlign {
public:
    VAlign() = delete;

    static constexpr const char* TOP = "top";
    static constexpr const char* CENTER = "center";
    static constexpr const char* BOTTOM = "bottom";

    static bool isValid(std::string_view align) { return align == TOP || align == CENTER || align == BOTTOM; }
};

}
