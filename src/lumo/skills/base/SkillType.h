/*
 * Names the skill kinds as plain integers and strings, so they compare directly with what
 * skillType() returns.
 */
#pragma once

#include <cstdint>

namespace lumo::skills::base {

// The numeric kinds of skill animation, and the kind texts of the skill data tables.
class SkillType {
public:
    SkillType() = delete;

    // BattleOneRound tests the literals 3 and 4, so these values must not be renumbered; there 3
    // fills a whole team's slots, 4 is a buff and other kinds take one target.
    static constexpr int32_t TYPE_ERROR = 0;
    static constexpr int32_t TYPE_SMART = 1;
    static constexpr int32_t TYPE_FULLSCREEN_DAN = 2;
    static constexpr int32_t TYPE_FULLSCREEN_QUN = 3;
    static constexpr int32_t TYPE_BUFF = 4;

    static constexpr const char* ATTACK_ONE = "ATTACK_ONE";
    static constexpr const char* ATTACK_ALL = "ATTACK_ALL";
    static constexpr const char* ADD_ATTR = "ADD_ATTR";
    static constexpr const char* BUFF_MP = "MP";
    static constexpr const char* BUFF_DEF = "DEF";
    static constexpr const char* BUFF_ATK = "ATK";
    static constexpr const char* BUFF_HP = "HP";
    static constexpr const char* ADD_ALL = "ADD_ALL";
};

}
