#pragma once

namespace runtime::gpu {

// Usage hints of the buffer factories.
class GpuBufferUsage {
public:
    static constexpr const char* STATIC_DRAW = "staticDraw";
    static constexpr const char* DYNAMIC_DRAW = "dynamicDraw";
};

}
