/*
 * Names the triangle faces as compile-time strings, with a name of its own for no face.
 */
#pragma once

namespace runtime::gpu {

// Faces of GpuContext::setCulling.
class GpuContextTriangleFace {
public:
    static constexpr const char* BACK = "back";
    static constexpr const char* FRONT = "front";
    static constexpr const char* FRONT_AND_BACK = "frontAndBack";
    static constexpr const char* NONE = "none";
};

}
