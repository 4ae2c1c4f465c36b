#pragma once

#include <cstdint>

namespace lumo::ui::displays::bag {

// What an item's action button shows in a bag row and in the item window, by item kind; the
// first entry whose test holds decides.
struct ItemKind {
    const char* name;
    // The bag row's caption picture (up, down); null leaves the plain skins.
    const char* rowIcon;
    const char* rowDownIcon;
    // The bag row hides its button.
    bool rowHidden;
    // The item window's caption picture; null: the window offers no action.
    const char* windowCaption;
};
const ItemKind& itemKindOf(int32_t itemid);

// Where the scrolls and the refining material take the player: crew cultivation.
constexpr const char* CULTIVATION_PAGE = "0101";

// What pressing the action does, by item, tested in order.
enum class ItemAct { ExpCard, Cultivate, Rename, Use };
// `expCards`: the bag row also knows the experience cards (the item window uses them).
ItemAct itemActOf(int32_t itemid, bool expCards);

bool isExpCard(int32_t itemid);
bool isGiftPack(int32_t itemid);
// A box or a key: the items that open ten at once.
bool opensTen(int32_t itemid);

}
