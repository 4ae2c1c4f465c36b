/*
 * Holds the profile names as compile-time strings, usable without an instance of the class.
 */
#pragma once

namespace runtime::gpu {

// Profiles of GpuStage::requestGpuContext.
class GpuContextProfile {
public:
    static constexpr const char* BASELINE = "baseline";
    static constexpr const char* BASELINE_CONSTRAINED = "baselineConstrained";
    static constexpr const char* BASELINE_EXTENDED = "baselineExtended";
};

}
