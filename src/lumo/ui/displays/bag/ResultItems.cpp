/*
 * Turns an item id into the name and description a result row shows, and supplies the layer list
 * those rows share. Currency names come first, then a table record, and the item's kind decides
 * whether the texts sit in the record itself or under its `info`. The layer list does not depend
 * on the item.
 */
#include "lumo/ui/displays/bag/ResultItems.h"

#include <string_view>

#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/data/support/Rows.h"

namespace lumo::ui::displays::bag {

namespace {

struct Currency {
    int32_t itemid;
    const char* name;
};
constexpr Currency CURRENCIES[] = { { -2, "苏兰" }, { -1, "元宝" } };

// Kinds whose own record carries the name; the others keep it in their `info`.
constexpr std::string_view NAMED_KINDS[] = { lumo::common::enum_::ItemType::Skill, lumo::common::enum_::ItemType::ZhuangBei,
    lumo::common::enum_::ItemType::Stone };

}

ResultItem resultItem(int32_t itemid)
{
    using lumo::common::enum_::ItemType;
    // Currencies return before any table lookup: -1 gives 元宝 with an empty description.
    for (const auto& c : CURRENCIES) {
        if (itemid == c.itemid)
            return { c.name, {} };
    }
    const char* kind = ItemType::getItemTypeByItemid(itemid);
    // A string_view must not be built from a null pointer, so a null kind becomes an empty one.
    const std::string_view kindName = kind ? kind : "";
    runtime::Value record = kindName == ItemType::Stone
        ? lumo::common::dat::DatTool::getDatObj("Stone", runtime::Value("items"))[std::to_string(itemid)]
        : lumo::common::dat::DatTool::getItemObj(itemid);
    bool own = false;
    for (auto k : NAMED_KINDS)
        own = own || kindName == k;
    const runtime::Value& texts = own ? record : record["info"];
    return { data::support::textOf(texts["name"]), data::support::textOf(texts["desc"]) };
}

const std::vector<std::string>& resultRowLayers()
{
    using components::VQLayerElementRender;
    // Built on the first call; later calls return a reference to the same list.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list { VQLayerElementRender::LAYER_GAME_ICON, VQLayerElementRender::LAYER_ITEM_BG };
        for (int32_t i = 0; i < 10; ++i)
            list.push_back(VQLayerElementRender::getLayerIconNameByIndex(i));
        list.push_back(VQLayerElementRender::LAYER_TEXT);
        return list;
    }();
    return names;
}

}
