#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/Value.h"

namespace lumo::ui::components {

// How an item id is drawn as an icon: its icon kind, the attribute mark of an engraving's
// code and the grade of a grade letter. One table each, read by the layered rows and the icon
// cells alike.
class IconKinds {
public:
    IconKinds() = delete;

    // Icon kinds. FACE (a bare face picture by face id) is never derived from an item id;
    // callers ask for it. Kinds 6 to 9 and above 15 draw nothing.
    static constexpr int32_t EQUIPMENT = 0;
    static constexpr int32_t SKILL = 1;
    static constexpr int32_t ROLE = 2;
    static constexpr int32_t FACE = 3;
    static constexpr int32_t OTHER = 4;
    static constexpr int32_t GIFT_PACK = 5;
    static constexpr int32_t SOUL = 10;
    static constexpr int32_t EQUIPMENT_FRAGMENT = 11;
    static constexpr int32_t SPIRIT = 12;
    static constexpr int32_t STONE = 13;
    static constexpr int32_t ENGRAVING = 14;
    static constexpr int32_t ENGRAVING_FRAGMENT = 15;

    // Ids drawn as currency whatever kind the caller names.
    static constexpr int32_t SILVER_ID = -2;
    static constexpr int32_t GOLD_ID = -1;

    struct Kind {
        std::string_view typeName; // an item type name of ItemType
        int32_t kind;
    };
    struct AttributeMark {
        std::string_view code; // an engraving's attribute code
        std::string_view texture;
    };
    struct Grade {
        std::string_view letter;
        int32_t grade;
    };

    // In the order they are tested.
    static std::span<const Kind> kinds();
    static std::span<const AttributeMark> attributeMarks();
    static std::span<const Grade> grades();

    // OTHER for a type name outside the table, and for none.
    static int32_t kindOfType(std::string_view typeName);
    static int32_t kindOfItem(int32_t itemId);
    // A code outside the table names its own texture.
    static std::string attributeMark(std::string_view code);
    // 1 to 4 for "A" to "D"; 0 for any other letter, which names no background.
    static int32_t gradeOfLetter(std::string_view letter);

    // The crew member's static record (the crew data manager's role table), null when none.
    static runtime::Value crewRecord(int32_t crewId);
    // A record field as the text a texture name is built from ("" for a missing field).
    static std::string field(const runtime::Value& record, const char* key);
};

}
