#pragma once

#include <cstdint>

namespace lumo::skills::base {

// Which side casts: team 1 on the left, team 2 on the right.
class SkillDirection {
public:
    SkillDirection() = delete;

    static constexpr int32_t LEFT = 1;
    static constexpr int32_t RIGHT = 2;
};

}
