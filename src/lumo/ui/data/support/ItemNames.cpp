/*
 * Builds an item's name from its kind: the kind must be among those the caller lists, and kRecords
 * then tells which record holds the name. For fragments, the lookup first turns the item id into
 * the id of the thing they belong to. A kind missing from either list falls back to the item's own
 * row.
 */
#include "lumo/ui/data/support/ItemNames.h"

#include <cstring>

#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"

namespace lumo::ui::data::support {

using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {

// Gives an empty value while the role table is not there, which nameOf turns into an empty text.
Value roleRecord(int32_t roleId)
{
    const auto& data = center();
    if (!data || !data->roleData || !data->roleData->roleDats.isObject())
        return {};
    return data->roleData->roleDats[std::to_string(roleId)];
}

Value stoneRecord(int32_t id)
{
    const Value items = DatTool::getDatObj(ItemType::Stone, Value("items"));
    return items.isObject() ? items[std::to_string(id)] : Value();
}

struct KindRecord {
    const char* kind;
    Value (*record)(int32_t id);
};

const KindRecord kRecords[] = {
    { ItemType::Soul, [](int32_t id) { return roleRecord(ItemType::getSouldByFragment(id)); } },
    { ItemType::ZhuangBeiSuiPian, [](int32_t id) { return DatTool::getItemObj(ItemType::getEquipIdByFragment(id)); } },
    { ItemType::CanJuan, [](int32_t id) { return skillRecord(ItemType::getSkillIdFromCanjuanId(id)); } },
    { ItemType::Stone, stoneRecord },
    { ItemType::Skill, DatTool::getItemObj },
    { ItemType::ZhuangBei, DatTool::getItemObj },
};

std::string nameOf(const Value& record) { return record.isObject() ? textOf(record["name"]) : ""; }

}

std::string itemName(int32_t itemId, std::initializer_list<ItemKindWords> kinds)
{
    const char* kind = ItemType::getItemTypeByItemid(itemId);
    if (kind) {
        for (const auto& listed : kinds) {
            // Kinds are C strings, so they are compared by text; equal kinds need not share a
            // pointer.
            if (std::strcmp(kind, listed.kind) != 0)
                continue;
            // With the words "碎片", a record named "A" gives "A碎片", and a missing record gives "碎片"
            // alone.
            for (const auto& known : kRecords)
                if (std::strcmp(kind, known.kind) == 0)
                    return nameOf(known.record(itemId)) + listed.words;
        }
    }
    const Value record = DatTool::getItemObj(itemId);
    return record.isObject() ? nameOf(record["info"]) : "";
}

}
