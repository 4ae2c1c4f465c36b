/*
 * Answers questions about gems from the "Stone" table and the stored gem bag, and turns both bags
 * and equipment into rows for the gem lists. Lookups report missing data through an empty value,
 * null, -1, 0 or a default icon, so callers must know which applies. The list builders put the
 * atlas and pool id into each row for the renderer. The manager also follows the level-up pop-up
 * it opened, until the next reply.
 */
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"
#include "lumo/ui/common/VQPopUpManager.h"

#include <algorithm>
#include <cstdlib>

#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/net/data/player/StoneBagData.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/baoshi/EquipXiangQianData.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::baoshi {

using game::dataCenter::ClientDataType;
using lumo::common::dat::DatTool;
using runtime::Value;

// Looked up by the first column, which must stay unique because attrOf returns the first match.
// Colours do repeat: HP and BSK share stone_hongse.
const GemStoneDataManger::Attr GemStoneDataManger::ATTRS[10] = {
    { "HP", "hp+", "hong", "stone_hongse", "hp_white", "血+{0}%" },
    { "ATK", "attack+", "zi", "stone_zise", "attack_white", "攻+{0}%" },
    { "DEF", "define+", "huang", "stone_huangse", "define_white", "防+{0}%" },
    { "MP", "mp+", "lan", "stone_lanse", "mp_white", "气+{0}%" },
    { "BSK", "baoji", "hong", "stone_hongse", "baoji", "暴击+{0}%" },
    { "UNTI_BSK", "fangbao", "zi", "stone_zise", "fangbao", "防爆+{0}%" },
    { "AVD", "shanbi", "lan", "stone_lanse", "shanbi", "闪避+{0}%" },
    { "HIT", "mingzhong", "lv", "stone_lvse", "mingzhong", "命中+{0}%" },
    { "REDUCE", "gedang", "huang", "stone_huangse", "gedang", "格挡+{0}%" },
    { "REFLECT", "pozhao", "lv", "stone_lvse", "pozhao", "破招+{0}%" },
};

const GemStoneDataManger::Attr* GemStoneDataManger::attrOf(std::string_view key)
{
    for (const auto& attr : ATTRS) {
        if (key == attr.key)
            return &attr;
    }
    return nullptr;
}

// The level is the last two decimal digits of the id: 27010001 gives "01" and so 1, while an id
// ending in 10 gives 10. An id of one or two digits is read whole.
int32_t GemStoneDataManger::levelOf(int32_t stoneId)
{
    std::string text = std::to_string(stoneId);
    if (text.size() > 2)
        text = text.substr(text.size() - 2);
    return std::atoi(text.c_str());
}

// Gives an empty value when the table has no `items` object, so callers test isObject before
// reading fields.
Value GemStoneDataManger::stoneRecord(int32_t stoneId)
{
    Value items = DatTool::getDatObj("Stone", Value("items"));
    return items.isObject() ? items[std::to_string(stoneId)] : Value();
}

// Falls back to "hp+" when the record is absent, its `attrType` is not a string or the key is
// unknown.
std::string GemStoneDataManger::getAttrType(int32_t stoneId)
{
    Value record = stoneRecord(stoneId);
    const Attr* attr = record.isObject() && record["attrType"].isString() ? attrOf(record["attrType"].toString()) : nullptr;
    return attr ? attr->gemIcon : "hp+";
}

// Returns the strength a piece needs before the slot opens, or -1 where the table gives none. With
// -1, getbaoshiStats treats the slot as open for any strength of 0 or more.
int32_t GemStoneDataManger::getEquipQhLevel(int32_t slot)
{
    Value opening = DatTool::getDatObj("Stone", Value("equip"));
    if (!opening.isObject() && !opening.isArray())
        return -1;
    // The table may be an array indexed by slot, which needs the range check, or an object keyed
    // by the slot's decimal text.
    Value level = opening.isArray() ? (slot >= 0 && size_t(slot) < opening.length() ? opening[size_t(slot)] : Value())
                                    : opening[std::to_string(slot)];
    return level.isNullish() ? -1 : level.toInt32();
}

// The table maps each gem level to the strength it requires, and the highest level within reach
// wins. If levels 1, 2 and 3 required 0, 10 and 20, a strength of 15 would give 2. The whole table
// is scanned, so its order does not matter; -1 means no level is reachable.
int32_t GemStoneDataManger::getStoneMaxLevelByQhLevle(int32_t strength)
{
    Value levels = DatTool::getDatObj("Stone", Value("level"));
    if (!levels.isObject())
        return -1;
    int32_t best = -1;
    for (const auto& [key, value] : levels.asObject().entries()) {
        int32_t level = std::atoi(key.c_str());
        if (value.toInt32() <= strength && level > best)
            best = level;
    }
    return best;
}

// The first entry with this id decides the count; quantities of further entries are not added. No
// stored bag counts as 0.
int32_t GemStoneDataManger::getStoneCountByStoneid(int32_t stoneId)
{
    auto bag = data::support::stored(ClientDataType::BAOSHI_OPEN_RES);
    if (!bag)
        return 0;
    for (const auto& item : bag->items) {
        if (item && item->itemid == stoneId)
            return item->quantity;
    }
    return 0;
}

// Makes one row per entry of `stones`, its position being the slot. A null record or a `stones`
// that is no array yields an empty collection, not null.
runtime::Ref<toolkit::data::ListCollection> GemStoneDataManger::getbaoshiStats(
    const runtime::Ref<EquipXiangQianData>& record, const Value& atlas, int32_t poolid) const
{
    runtime::ValueArray rows;
    if (record && record->stones.isArray()) {
        for (size_t i = 0; i < record->stones.length(); ++i) {
            const int32_t slot = static_cast<int32_t>(i);
            // The slot starts as locked or empty, then a gem overrides either. With an opening
            // level of 10, strength 9 gives SLOT_LOCKED and strength 10 gives 0.
            int32_t itemid = record->qianhuaLevel < getEquipQhLevel(slot) ? SLOT_LOCKED : 0;
            // A gem stays shown even where the piece fell below the slot's opening level.
            if (int32_t entry = record->stones[i].toInt32(); entry > GEM_ID_FLOOR)
                itemid = entry;
            rows.push_back(data::support::makeRow({ { "index", slot }, { "atlas", atlas }, { "poolid", poolid },
                { "qianhuaLevel", record->qianhuaLevel }, { "attr", record->attr }, { "attrType", record->attrType },
                { "equipid", record->equipid }, { "uid", record->uid }, { "itemid", itemid } }));
        }
    }
    return data::support::collectionOf(std::move(rows));
}

// Null bag entries are skipped, and a null bag yields an empty collection. `lv` is worked out here
// so that the sort can compare it.
runtime::Ref<toolkit::data::ListCollection> GemStoneDataManger::getStoneInfo(
    const runtime::Ref<net::data::player::StoneBagData>& bag, const Value& atlas, int32_t poolid, bool sort) const
{
    runtime::ValueArray rows;
    if (bag) {
        for (const auto& item : bag->items) {
            if (!item)
                continue;
            rows.push_back(data::support::makeRow({ { "atlas", atlas }, { "poolid", poolid }, { "itemid", item->itemid },
                { "quantity", item->quantity }, { "lv", levelOf(item->itemid) } }));
        }
    }
    // A stable sort keeps gems of equal level in bag order. The comparison must stay a strict `>`,
    // since `>=` would break the ordering std::stable_sort requires.
    if (sort)
        std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) { return a["lv"].toInt32() > b["lv"].toInt32(); });
    return data::support::collectionOf(std::move(rows));
}

// Remembers the new window for updateStoneLevelUpPop; opening another one replaces it as the
// receiver of the next reply.
void GemStoneDataManger::showGemstoneLevelupPop(const Value& info)
{
    auto pop = runtime::make<GemstoneLevelUpPopWindow>(info);
    _stoneLeveupPop = pop;
    common::VQPopUpManager::addPopUp(pop, true);
}

// A closed pop-up is gone: the reply neither reaches it nor closes it a second time.
void GemStoneDataManger::updateStoneLevelUpPop(const Value& record)
{
    // The stage test is needed besides the lock, because a removed window can still be held by
    // someone else.
    if (auto pop = _stoneLeveupPop.lock(); pop && pop->stage())
        pop->updateView(record);
    // Cleared after every reply, so a window receives at most one update and later replies do
    // nothing until another is opened.
    _stoneLeveupPop.reset();
}

}
