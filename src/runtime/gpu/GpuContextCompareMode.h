/*
 * Names the depth comparisons as compile-time strings; telling two of them apart takes a
 * comparison of the text, not of the pointers.
 */
#pragma once

namespace runtime::gpu {

// Depth compare modes of GpuContext::setDepthTest.
class GpuContextCompareMode {
public:
    static constexpr const char* ALWAYS = "always";
    static constexpr const char* EQUAL = "equal";
    static constexpr const char* GREATER = "greater";
    static constexpr const char* GREATER_EQUAL = "greaterEqual";
    static constexpr const char* LESS = "less";
    static constexpr const char* LESS_EQUAL = "lessEqual";
    static constexpr const char* NEVER = "never";
    static constexpr const char* NOT_EQUAL = "notEqual";
};

}
