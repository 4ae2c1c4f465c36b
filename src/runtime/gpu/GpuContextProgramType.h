#pragma once

namespace runtime::gpu {

// Program kinds of the program constant setters.
class GpuContextProgramType {
public:
    static constexpr const char* VERTEX = "vertex";
    static constexpr const char* FRAGMENT = "fragment";
};

}
