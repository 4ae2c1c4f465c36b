#pragma once

#include <array>
#include <string_view>

#include "runtime/Value.h"

namespace lumo::ui::components::listRender {

// What an engraving's grade letter decides wherever engravings and fragments are shown.
struct EngravingGrade {
    std::string_view letter;
    std::string_view aptIcon;    // quality badge of the shared icon atlas
    std::string_view blueprints; // blueprints one engraving trades for
    int32_t fragmentsNeeded;     // fragments that make one engraving
    std::string_view slotBg;     // its background in a skill's engraving slot
};
inline constexpr std::array<EngravingGrade, 4> ENGRAVING_GRADES { {
    { "A", "icon_apt_1", "1250", 10, "taben_s_bg" },
    { "B", "icon_apt_2", "500", 10, "taben_a_bg" },
    { "C", "icon_apt_3", "50", 5, "taben_b_bg" },
    { "D", "icon_apt_4", "0", 1, "taben_c_bg" },
} };

// What an engraving's effect kind decides: its badge and the label of its description line
// (with a colon when the panel is built, without when a refresh redraws it).
struct EngravingType {
    std::string_view type;
    std::string_view badge;
    std::string_view builtLabel;
    std::string_view label;
};
inline constexpr std::array<EngravingType, 9> ENGRAVING_TYPES { {
    { "STRENGTH", "keying_enhance_icon", "增强:", "增强" },
    { "TRIGGER", "keying_trigger_icon", "触发:", "触发" },
    { "BSK", "keying_crit_icon", "暴击:", "暴击" },
    { "VOLLEY", "keying_aoe_icon", "群伤:", "群伤" },
    { "ATK", "keying_attack_icon", "攻击:", "攻击" },
    { "DEF", "keying_defence_icon", "防御:", "防御" },
    { "HP", "keying_hp_icon", "生命:", "生命" },
    { "BSKHURT", "keying_violent_icon", "暴伤:", "暴伤" },
    { "MP", "keying_mp_icon", "气力:", "气力" },
} };

// Null for a letter or kind outside the tables.
inline const EngravingGrade* engravingGrade(const runtime::Value& letter)
{
    if (!letter.isString())
        return nullptr;
    for (const auto& grade : ENGRAVING_GRADES) {
        if (grade.letter == letter.asString())
            return &grade;
    }
    return nullptr;
}
inline const EngravingType* engravingType(const runtime::Value& type)
{
    if (!type.isString())
        return nullptr;
    for (const auto& entry : ENGRAVING_TYPES) {
        if (entry.type == type.asString())
            return &entry;
    }
    return nullptr;
}

}
