#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Item names by item kind. Each kind has one record it is named after (a soul its role, an
// equipment fragment its equipment, a skill fragment its skill, a gem its "Stone" row, a skill
// or equipment its own item row); the words after that name differ between the screens, so
// every caller states its own:
//
//     itemName(id, { { ItemType::Soul, "的魂魄" }, { ItemType::ZhuangBeiSuiPian, "碎片" } });
//
// A kind the caller does not list reads the `name` of the item row's `info`; a missing record
// reads "" before the words.
namespace lumo::ui::data::support {

struct ItemKindWords {
    const char* kind;
    const char* words = "";
};

std::string itemName(int32_t itemId, std::initializer_list<ItemKindWords> kinds);

}
