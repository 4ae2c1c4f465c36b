/*
 * Gives the blend factors fixed string names, so a misspelled constant stops the build where a
 * misspelled literal would compile. The values are plain C strings: compare their text, as
 * comparing two pointers tests only the addresses.
 */
#pragma once

namespace runtime::gpu {

// Blend factor names of GpuContext::setBlendFactors.
class GpuContextBlendFactor {
public:
    static constexpr const char* ONE = "one";
    static constexpr const char* ZERO = "zero";
    static constexpr const char* SOURCE_ALPHA = "sourceAlpha";
    static constexpr const char* ONE_MINUS_SOURCE_ALPHA = "oneMinusSourceAlpha";
    static constexpr const char* SOURCE_COLOR = "sourceColor";
    static constexpr const char* ONE_MINUS_SOURCE_COLOR = "oneMinusSourceColor";
    static constexpr const char* DESTINATION_ALPHA = "destinationAlpha";
    static constexpr const char* ONE_MINUS_DESTINATION_ALPHA = "oneMinusDestinationAlpha";
    static constexpr const char* DESTINATION_COLOR = "destinationColor";
    static constexpr const char* ONE_MINUS_DESTINATION_COLOR = "oneMinusDestinationColor";
};

}
