/*
 * Turns an item id into the look of its action button and into what the button does, through two
 * separate tables. Each is read from the top, the first test that holds wins, and a fixed default
 * answers when none does. A new kind of item may need a row in both, since neither table consults
 * the other.
 */
#include "lumo/ui/displays/bag/ItemKinds.h"

#include <iterator>
#include <string_view>

#include "lumo/common/enum/ItemType.h"

namespace lumo::ui::displays::bag {

using lumo::common::enum_::ItemType;

namespace {

// An id of no kind becomes empty text, because a string_view must not be made from a null pointer.
// Comparing views also compares the letters and not the addresses.
std::string_view kindOf(int32_t itemid)
{
    const char* kind = ItemType::getItemTypeByItemid(itemid);
    return kind ? kind : "";
}

bool teShu(int32_t id) { return kindOf(id) == ItemType::TeShu; }

// The plain teShu row must stay below the four rows that add a second test to it; above them it
// would take the boxes, keys and scrolls as well.
struct KindRow {
    bool (*test)(int32_t id);
    ItemKind kind;
};
constexpr const char* OPEN_UP = "btn_open_upSkin";
constexpr const char* OPEN_DOWN = "btn_open_downSkin";
constexpr const char* OPEN_CAPTION = "text_kaiqi";
// The odd capitals of two skins are the atlas's own names.
const KindRow KINDS[] = {
    { [](int32_t id) { return kindOf(id) == ItemType::LiBao; }, { "gift pack", OPEN_UP, OPEN_DOWN, false, OPEN_CAPTION } },
    { [](int32_t id) { return teShu(id) && ItemType::isItemABaoXiang(id); }, { "box", OPEN_UP, OPEN_DOWN, false, OPEN_CAPTION } },
    { [](int32_t id) { return teShu(id) && ItemType::isItemAYaoShi(id); }, { "key", OPEN_UP, OPEN_DOWN, false, OPEN_CAPTION } },
    { [](int32_t id) { return teShu(id) && ItemType::isItemAChuanChengJuan(id); },
        { "inheritance scroll", "btn_chuancheng_upSKin", "btn_chuancheng_downSKin", false, "text_chuancheng" } },
    { [](int32_t id) { return teShu(id) && ItemType::isItemAXiuLian(id); },
        { "practice scroll", "btn_xiulian_upSKin", "btn_xiulian_downSkin", false, "text_xiulian" } },
    { teShu, { "special item", "btn_use_upSkin", "btn_use_downSkin", false, "text_shiyong" } },
    { [](int32_t id) { return kindOf(id) == ItemType::FuZhu; }, { "aid", nullptr, nullptr, true, nullptr } },
};
constexpr ItemKind OTHER { "other", nullptr, nullptr, false, nullptr };

struct ActRow {
    bool (*test)(int32_t id);
    ItemAct act;
};
const ActRow ACTS[] = {
    { isExpCard, ItemAct::ExpCard },
    { [](int32_t id) { return ItemType::isItemAChuanChengJuan(id) || ItemType::isItemAXiuLian(id); }, ItemAct::Cultivate },
    { [](int32_t id) { return ItemType::isItemARenameTeam(id); }, ItemAct::Rename },
    { [](int32_t id) { return ItemType::isItemAJingLian(id); }, ItemAct::Cultivate },
};

// The experience cards, 24000081 to 24000087.
constexpr int32_t EXP_CARD_FIRST = 24000081;
constexpr int32_t EXP_CARD_LAST = 24000087;

}

// The reference points into constant tables, so callers may keep it.
const ItemKind& itemKindOf(int32_t itemid)
{
    for (const auto& row : KINDS) {
        if (row.test(itemid))
            return row.kind;
    }
    return OTHER;
}

ItemAct itemActOf(int32_t itemid, bool expCards)
{
    for (const auto& row : ACTS) {
        // 24000081 gives ExpCard when expCards is true. When it is false, this row is passed over
        // and the later tests decide, with Use as the last resort.
        if (row.act == ItemAct::ExpCard && !expCards)
            continue;
        if (row.test(itemid))
            return row.act;
    }
    return ItemAct::Use;
}

bool isExpCard(int32_t itemid) { return itemid >= EXP_CARD_FIRST && itemid <= EXP_CARD_LAST; }

bool isGiftPack(int32_t itemid) { return kindOf(itemid) == ItemType::LiBao; }

// Asks ItemType directly, without the teShu test that the box and key rows of KINDS add.
bool opensTen(int32_t itemid) { return ItemType::isItemABaoXiang(itemid) || ItemType::isItemAYaoShi(itemid); }

}
