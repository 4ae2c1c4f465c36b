#pragma once

namespace lumo::skills {

// Centre points of the caster and of the enemy in the skills' clip space.
class SkillConstants {
public:
    SkillConstants() = delete;

    static constexpr double ROLE_CENTER_X = 235;
    static constexpr double ROLE_CENTER_Y = 245;
    static constexpr double ENEMY_CENTER_X = 245;
    static constexpr double ENEMY_CENTER_Y = 245;
};

}
