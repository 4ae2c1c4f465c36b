/*
 * Turns a prize's item id into its kind and answers a tap with either a system notice or a popup
 * window. The work is one chain of cases in show; the helpers above it read nested table data so
 * that a missing table, key or name ends as an empty value instead of a failed lookup. Gift packs
 * first have their contents gathered into item records, from the prize's own description or from
 * the pack table, and the window gets that list.
 */
#include "lumo/ui/displays/reward/PrizeItemDetails.h"

#include <algorithm>
#include <string>

#include "engine/textures/TextureAtlas.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::reward {

using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {

// Crew grade letters by `apt`.
const char* const kGrades[] = { "", "A", "B", "C", "D" };

// Gives an undefined value for a non-object or an absent key, so calls can be nested: a missing
// table yields undefined, and looking a name up in that yields undefined again.
Value prizeEntry(const Value& map, const std::string& key)
{
    return map.isObject() && map.asObject().has(key) ? map[key] : Value();
}

Value tuoBenEntry(int32_t id) { return prizeEntry(DatTool::getDatObj("TuoBen", Value("tuoBen")), std::to_string(id)); }

// A nullish name becomes empty text, so a notice then shows just its fixed words.
std::string text(const Value& v) { return v.isNullish() ? "" : v.toString(); }

// Without a game handler instance the line is dropped silently; show still reports true for it.
void prizeNotice(const std::string& line)
{
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->addSystemNotice(line);
}

Value itemData(int32_t itemid, int32_t quantity)
{
    auto item = runtime::make<net::data::player::ItemData>();
    item->itemid = itemid;
    item->quantity = quantity;
    return Value(item);
}

// A window already on the stage is not added a second time, and a null one is ignored.
void showWindow(const runtime::Ref<components::VQToolkitControl>& window)
{
    if (window && !window->inStage)
        common::VQPopUpManager::addPopUp(window, true);
}

// Undefined until both the control center and its role data exist, so the soul and role cases have
// to cope with an empty crew record.
Value roleDats()
{
    auto data = components::VQToolkitControl::center();
    return data && data->roleData ? data->roleData->roleDats : Value();
}

}

// The description wins as soon as its extra carries a non-empty name. Its list is then final even
// when empty, with no fallback to the table. The two sources spell their fields differently:
// itemid and quantity in the description, id and count in the table.
Value PrizeItemDetails::giftPackItems(int32_t itemId, const Value& description)
{
    auto list = Value::newArray();
    Value extra = description.isObject() ? prizeEntry(description, "extra") : Value();
    if (extra.isObject() && prizeEntry(extra, "name").toBoolean()) {
        Value items = prizeEntry(extra, "items");
        if (items.isArray()) {
            for (auto& entry : items.asArray())
                list.push(itemData(prizeEntry(entry, "itemid").toInt32(), prizeEntry(entry, "quantity").toInt32()));
        }
        return list;
    }
    return packContents(lumo::common::VQUtil::getFromObject(DatTool::getDatObj("LiBao", Value(itemId)),
                            Value::newArray({ Value("spec"), Value("params") })),
        true);
}

// Money becomes pseudo items with negative ids, -2 for point and -1 for cash, placed after the
// real items. Two items with point 500 and cash 20 give four entries, the last being id -1 with
// quantity 20; with withGold false the list ends at the third.
Value PrizeItemDetails::packContents(const Value& params, bool withGold)
{
    auto list = Value::newArray();
    if (!params.isObject())
        return list;
    Value items = prizeEntry(params, "items");
    if (items.isArray()) {
        for (auto& entry : items.asArray())
            list.push(itemData(prizeEntry(entry, "id").toInt32(), prizeEntry(entry, "count").toInt32()));
    }
    Value money = prizeEntry(params, "money");
    if (money.isObject()) {
        // A missing amount converts to NaN, which fails the comparison just as zero does, so
        // neither adds an entry.
        if (prizeEntry(money, "point").toNumber() > 0)
            list.push(itemData(-2, prizeEntry(money, "point").toInt32()));
        if (withGold && prizeEntry(money, "cash").toNumber() > 0)
            list.push(itemData(-1, prizeEntry(money, "cash").toInt32()));
    }
    return list;
}

bool PrizeItemDetails::show(int32_t itemId, int32_t count, const Variant& variant)
{
    const char* kindName = ItemType::getItemTypeByItemid(itemId);
    std::string kind = kindName ? kindName : "";
    // An id whose kind is not listed leaves here, before finish exists, so the closing step does
    // not run for it. The names are compared as text, not as pointers.
    if (!variant.kinds.empty()
        && std::none_of(variant.kinds.begin(), variant.kinds.end(), [&](const char* k) { return kind == k; }))
        return false;
    // Runs the optional closing step after the notice or window and passes the result through, so
    // a case that returns through it with false still closes.
    auto finish = [&](bool shown) {
        if (variant.closing)
            variant.closing();
        return shown;
    };
    if (kind == ItemType::YinBi) {
        prizeNotice(std::to_string(count) + "苏兰");
    } else if (kind == ItemType::YuanBao) {
        prizeNotice(std::to_string(count) + "元宝");
    } else if (kind == ItemType::Taben) {
        prizeNotice(text(prizeEntry(tuoBenEntry(itemId), "name")));
    } else if (kind == ItemType::TaBenSuiPian) {
        // The fragment has no name lookup of its own: adding 14000000 to its id gives the id of
        // the whole engraving, whose name is shown with the suffix.
        prizeNotice(text(prizeEntry(tuoBenEntry(itemId + 14000000), "name")) + " 碎片");
    } else if (kind == ItemType::ZhuangBei) {
        auto equip = runtime::make<net::data::player::EquipData>();
        equip->itemid = itemId;
        equip->strength = 1;
        showWindow(runtime::make<equip::EquipInfoPanel>(equip, 3, ""));
    } else if (kind == ItemType::Skill) {
        auto skill = runtime::make<net::data::player::SkillData>();
        skill->itemid = itemId;
        skill->level = 1;
        showWindow(runtime::make<skill::SkillInfoPanel>(skill, 101, "技能信息", Value::null(), true, true));
    } else if (kind == ItemType::FuZhu || kind == ItemType::TeShu) {
        auto wrapper = Value::newObject();
        wrapper.set("itemData", itemData(itemId, 1));
        showWindow(runtime::make<bag::ItemInfoWindow>(wrapper, "物品信息", true));
    } else if (kind == ItemType::ZhuangBeiSuiPian) {
        // Two ids are in play: the name comes from the equipment at the fragment's id plus
        // 9000000, while the number needed is keyed by the fragment's own id. A missing number
        // reads as 0.
        Value equip = DatTool::getDatObj("ZhuangBei", Value(itemId + 9000000));
        int32_t needed = prizeEntry(DatTool::getDatObj("Etc", Value("ZhuangBei_fragment")), std::to_string(itemId)).toInt32();
        prizeNotice(text(prizeEntry(equip, "name")) + "的碎片，集齐" + std::to_string(needed) + "可合成");
    } else if (kind == ItemType::Soul) {
        // A soul's id is its crew member's id plus 1000000, so the offset is taken off to find the
        // name and grade.
        Value crew = lumo::common::VQUtil::getFromObject(roleDats(), Value::newArray({ Value(itemId - 1000000) }));
        int32_t apt = prizeEntry(crew, "apt").toInt32();
        // The range check keeps the table index valid. An apt of 2 gives "B" and looks up the
        // number of souls under that letter; 0 or anything outside 0 to 4 gives an empty key.
        const char* grade = apt >= 0 && apt < 5 ? kGrades[apt] : "";
        uint32_t needed = runtime::ecma::toUint32(prizeEntry(DatTool::getDatObj("Role", Value("RoleRecruit")), grade).toNumber());
        prizeNotice(text(prizeEntry(crew, "name")) + "的灵魂,集齐" + std::to_string(needed) + "可合成");
    } else if (kind == ItemType::Role) {
        // A crew member at level 1 with its record's attributes; a prize is no member of the
        // player's, so the panel only informs.
        Value crew = lumo::common::VQUtil::getFromObject(roleDats(), Value::newArray({ Value(itemId) }));
        auto role = runtime::make<net::data::player::RoleData>();
        role->role_id = itemId;
        role->level = 1;
        role->exp = 0;
        // Attributes absent from the crew record become 0, so an unknown id still opens a panel.
        role->total_attr->atk = prizeEntry(crew, "atk").toInt32();
        role->total_attr->def = prizeEntry(crew, "def").toInt32();
        role->total_attr->hp = prizeEntry(crew, "hp").toInt32();
        role->total_attr->mp = prizeEntry(crew, "mp").toInt32();
        showWindow(runtime::make<team::RoleInfoPanel>(role, nullptr, 1));
    } else if (kind == ItemType::Spirit) {
        runtime::Ref<rendao::RenDaoItem> shell;
        // Both branches yield the same kind of shell for the window; the first wraps a fresh level
        // 1 record, the second goes by item id and also takes the variant's atlas.
        if (variant.spiritAsOwned) {
            auto spirit = runtime::make<net::data::player::SpiritData>();
            spirit->itemid = itemId;
            spirit->level = 1;
            spirit->exp = 0;
            shell = rendao::RenDaoManager::getRenDaoItemBySpiritData(*spirit, variant.poolId, nullptr);
        } else {
            shell = rendao::RenDaoManager::getRenDaoItemByItemId(itemId, variant.poolId, variant.atlas);
        }
        // No shell means nothing to show: the result is false, but the closing step still runs.
        if (!shell)
            return finish(false);
        showWindow(runtime::make<rendao::RenDaoInfoPopWindow>(shell, "weihuode"));
    } else if (kind == ItemType::Stone) {
        Value entry = prizeEntry(DatTool::getDatObj("Stone", Value("items")), std::to_string(itemId));
        // A stone the table lacks ends the routine at once, without its closing step.
        if (entry.isNullish())
            return false;
        prizeNotice(text(prizeEntry(entry, "name")));
    } else if (kind == ItemType::LiBao) {
        // The pack's type changes just the name handed to the window; the contents are gathered
        // the same way for both.
        const char* windowKind = ItemType::isDongTaiLiBao(itemId) ? "dongtailibao" : "libao";
        showWindow(runtime::make<bag::LiBaoInfoWindow>(giftPackItems(itemId, variant.giftPack), windowKind));
    } else {
        // Also reached when the id has no known kind, since a null kind name was turned into empty
        // text.
        return finish(false);
    }
    return finish(true);
}

}
