/*
 * Holds the two render mode names as compile-time strings.
 */
#pragma once

namespace runtime::gpu {

// Render modes of GpuStage::requestGpuContext.
class GpuContextRenderMode {
public:
    static constexpr const char* AUTO = "auto";
    static constexpr const char* SOFTWARE = "software";
};

}
