#pragma once

namespace engine::filters {

// Where a filter's output goes relative to the object it filters.
class FragmentFilterMode {
public:
    FragmentFilterMode() = delete;

    // The output first, the object over it.
    static constexpr const char* BELOW = "below";
    // The output alone.
    static constexpr const char* REPLACE = "replace";
    // The object first, the output over it.
    static constexpr const char* ABOVE = "above";
};

}
