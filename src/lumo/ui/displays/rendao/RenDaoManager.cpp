/*
 * Joins owned shells and table ids with their "Spirit" rows to make display records, then filters,
 * sorts and cuts these into the collections the shell lists show. The stored panel reply is the
 * shared source for owned shells: the list methods read it on each call, while the update methods
 * edit it and store it again. A list handed out earlier therefore does not follow a later edit and
 * has to be asked for again. The level-up list also depends on `shengji_item`, which the page
 * switch writes before it swaps pages.
 */
#include "lumo/ui/displays/rendao/RenDaoManager.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "lumo/common/dat/DatTool.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::player::SpiritData;
using lumo::net::data::player::SpiritPanelData;
using runtime::Value;

namespace lumo::ui::displays::rendao {

namespace support = lumo::ui::data::support;

namespace {

constexpr std::string_view MANAGER_LOG = "RenDaoManager";

// The attribute key of a "Spirit" row gives the record's kind and icon keys: the plain form
// for lists of owned shells, the "_white" form for a record built from an item id.
struct AttributeKey {
    // Compared with the row's whole text, so the order of the halves counts: "ATK;DEF" is found,
    // "DEF;ATK" is not.
    std::string_view attrType;
    std::string_view icon;
    std::string_view whiteIcon;
};

constexpr AttributeKey ATTRIBUTE_KEYS[] = {
    { "REDUCE", "gedang", "gedang" },
    { "REFLECT", "pozhao", "pozhao" },
    { "HIT", "mingzhong", "mingzhong" },
    { "UNTI_BSK", "fangbao", "fangbao" },
    { "BSK", "baoji", "baoji" },
    { "AVD", "shanbi", "shanbi" },
    { "MP", "mp", "mp_white" },
    { "ATK", "attack", "attack_white" },
    { "HP", "hp", "hp_white" },
    { "DEF", "define", "define_white" },
    { "ATK;DEF", "attack;define", "attack_white;define_white" },
    { "ATK;HP", "attack;hp", "attack_white;hp_white" },
    { "ATK;MP", "attack;mp", "attack_white;mp_white" },
    { "DEF;HP", "define;hp", "define_white;hp_white" },
    { "DEF;MP", "define;mp", "define_white;mp_white" },
    { "HP;MP", "hp;mp", "hp_white;mp_white" },
};

// Codes rise as the grade falls, so an upward sort on the code puts grade A first and a downward
// sort puts it last.
struct GradeLetter {
    std::string_view letter;
    int32_t apt;
};
constexpr GradeLetter GRADES[] = { { "A", 1 }, { "B", 2 }, { "C", 3 } };
// Taken by any text other than the three letters above, an empty one included.
constexpr int32_t OTHER_GRADE = 4;

// The shells that lead the owned and exchange lists.
constexpr int32_t SPECIAL_FIRST = 26000031;
// Both ends belong to the range, which makes seven ids.
constexpr int32_t SPECIAL_LAST = 26000037;
struct Placement {
    int32_t itemid;
    size_t index;
};
// Positions count from 0 in the list as it stands when the row is met. A special shell met later
// goes in front and moves these entries back by one.
constexpr Placement EXCHANGE_PLACEMENTS[] = { { 26000042, 4 }, { 26000043, 5 } };

constexpr size_t ROW_WIDTH = 4;

// Owned list: grade A first, name, level as decimal text downward (9 before 10), then the
// wearer's name as a number (the bag's empty name is 0, so bag shells come before worn ones).
constexpr support::SortKey OWNED_ORDER[] = {
    { "apt" },
    { "name", support::By::Text },
    { "levelText", support::By::Text, support::Dir::Down },
    { "zhuangbeizhe" },
};
// Level-up material: grade D first, name, then level upward.
constexpr support::SortKey MATERIAL_ORDER[] = {
    { "apt", support::By::Number, support::Dir::Down },
    { "name", support::By::Text },
    { "level" },
};

Value items() { return lumo::common::dat::DatTool::getDatObj("Spirit", Value("items")); }

// The comparison is exact: "B" gives 2, while "b" or an empty text falls through to 4.
int32_t gradeOf(const Value& aptitude)
{
    const std::string letter = support::textOf(aptitude);
    for (const auto& g : GRADES) {
        if (letter == g.letter)
            return g.apt;
    }
    return OTHER_GRADE;
}

bool isSpecial(int32_t itemid) { return itemid >= SPECIAL_FIRST && itemid <= SPECIAL_LAST; }

// "10;20" gives 10 and 20: the first pass cuts at position 2 and moves the start to 3, the second
// finds no separator, takes the rest and stops. The result has at least one entry, since an empty
// text still passes through the loop once; a trailing separator adds an entry made from empty
// text.
std::vector<int32_t> splitInts(const Value& value)
{
    std::vector<int32_t> out;
    const std::string text = support::textOf(value);
    size_t start = 0;
    while (true) {
        const size_t end = text.find(';', start);
        out.push_back(Value(text.substr(start, end == std::string::npos ? std::string::npos : end - start)).toInt32());
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

// Name, grade, price, kind, icon keys and attribute values of a table row.
void fillFromRow(RenDaoItem& item, const Value& row, bool whiteIcons)
{
    item.name = support::textOf(row["name"]);
    item.apt = gradeOf(row["aptitude"]);
    item.jingqi = row["souleCount"].toInt32();
    const std::string attrType = support::textOf(row["attrType"]);
    // A starting value for keys the table lacks: no key counts as one attribute, an unknown key as
    // two with empty icon keys. A match below replaces it, so "ATK" ends at 0 and "ATK;HP" at 1.
    item.spiritType = attrType.empty() ? 0 : 1;
    item.attType.clear();
    for (const auto& key : ATTRIBUTE_KEYS) {
        if (attrType == key.attrType) {
            item.spiritType = key.attrType.find(';') == std::string_view::npos ? 0 : 1;
            item.attType = whiteIcons ? key.whiteIcon : key.icon;
            break;
        }
    }
    // The kind decides which pair of fields is written, single numbers or lists. The other pair
    // keeps what the record already had, so readers must look at `spiritType` first.
    if (item.spiritType == 0) {
        item.addAttribute = row["add"].toInt32();
        item.base = row["base"].toInt32();
    } else {
        item.addAttributes = splitInts(row["add"]);
        item.bases = splitInts(row["base"]);
    }
}

// Describes a shell nobody owns yet: the count and level are fixed at 1, and the wearer, slot and
// uid stay at the defaults of a new record.
runtime::Ref<RenDaoItem> rowRecord(int32_t itemid, const Value& row, int32_t poolid, const RenDaoManager::Atlas& atlas,
    bool whiteIcons)
{
    auto item = runtime::make<RenDaoItem>();
    item->itemid = itemid;
    item->poolid = poolid;
    item->count = 1;
    item->level = 1;
    fillFromRow(*item, row, whiteIcons);
    item->atlas = atlas;
    return item;
}

runtime::Ref<SpiritPanelData> storedPanel() { return support::stored(ClientDataType::OPEN_RENDAO_PAGE); }

// Cuts records into rows of four; a last, partly filled row is kept, an empty one is not.
runtime::ValueArray rowsOfFour(const std::vector<runtime::Ref<RenDaoItem>>& records)
{
    runtime::ValueArray rows;
    runtime::ValueArray row;
    for (const auto& record : records) {
        row.push_back(Value(record));
        // Nine records give rows of 4, 4 and 1. Eight give two full rows, and the check after the
        // loop then adds nothing.
        if (row.size() == ROW_WIDTH) {
            rows.push_back(Value::newArray(std::move(row)));
            // The array was moved from just above, so it gets a fresh value before the next record
            // is pushed.
            row = {};
        }
    }
    if (!row.empty())
        rows.push_back(Value::newArray(std::move(row)));
    return rows;
}

// The records in the order of a key table, read from each record once.
std::vector<runtime::Ref<RenDaoItem>> sorted(std::vector<runtime::Ref<RenDaoItem>> records,
    std::span<const support::SortKey> order)
{
    // The sort works on small key rows instead of the records. Each key row carries its record's
    // index in "at", which leads back to the record once the keys are in order.
    runtime::ValueArray keys;
    keys.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& r = *records[i];
        // The level goes in twice because the two orders differ: the owned list compares it as
        // text, the material list as a number.
        keys.push_back(support::makeRow({ { "apt", r.apt }, { "name", r.name }, { "level", r.level },
            { "levelText", std::to_string(r.level) }, { "zhuangbeizhe", r.zhuangbeizhe }, { "at", int32_t(i) } }));
    }
    support::sortRows(keys, order);
    // If the sorted keys carry "at" values 2, 0, 1, the result is the third record, then the
    // first, then the second.
    std::vector<runtime::Ref<RenDaoItem>> out;
    out.reserve(records.size());
    for (const auto& key : keys)
        out.push_back(records[size_t(key["at"].toInt32())]);
    return out;
}

}

// The pointer is borrowed from the data centre, which owns the manager; callers test it for null
// before use.
RenDaoManager* RenDaoManager::current()
{
    const auto& center = support::center();
    return center ? center->rendaoData.get() : nullptr;
}

int32_t RenDaoManager::getRenDaototalCount() const
{
    auto panel = storedPanel();
    if (!panel)
        return 0;
    // Counts entries, not their `quantity`, so a stack in one entry adds 1. A `teamMember` of -1
    // marks a shell nobody wears.
    return int32_t(std::count_if(panel->spirits.begin(), panel->spirits.end(),
        [](const auto& s) { return s && s->teamMember == -1; }));
}

runtime::Ref<RenDaoItem> RenDaoManager::getRenDaoItemBySpiritData(const SpiritData& spirit, int32_t poolid,
    const Atlas& atlas)
{
    const Value row = items()[std::to_string(spirit.itemid)];
    // A missing row is logged but does not end the work: an empty object stands in for it below,
    // so the shell still shows up in the lists.
    if (!row.isObject())
        support::logSkipped(MANAGER_LOG, "shell " + std::to_string(spirit.itemid) + " has no \"Spirit\" row");
    auto item = runtime::make<RenDaoItem>();
    item->itemid = spirit.itemid;
    item->poolid = poolid;
    item->count = spirit.quantity;
    // Owned shells take the plain icon keys, whereas a record made from an item id takes the
    // "_white" ones.
    fillFromRow(*item, row.isObject() ? row : Value::newObject(), false);
    item->level = spirit.level;
    item->exp = spirit.exp;
    // Bag shells keep an empty name here, which the owned order relies on to put them before worn
    // ones of the same grade, name and level.
    item->zhuangbeizhe = spirit.teamMember != -1 ? support::memberName(spirit.teamMember) : std::string();
    item->teamMember = spirit.teamMember;
    item->memberPos = spirit.memberPos;
    // A missing uid becomes empty text, the same substitute the level-up list uses when it
    // compares uids.
    item->uid = spirit.uid.value_or(std::string());
    // The "sell" entry maps a grade letter to experience, so it is looked up with the letter of
    // the row and not with the numeric code in `apt`.
    const Value sell = lumo::common::dat::DatTool::getDatObj("Spirit", Value("common"))["sell"];
    item->addExp = sell[support::textOf(row["aptitude"])].toInt32();
    item->atlas = atlas;
    return item;
}

runtime::Ref<RenDaoItem> RenDaoManager::getRenDaoItemByItemId(int32_t itemid, int32_t poolid, const Atlas& atlas)
{
    const Value all = items();
    if (!all.isObject())
        return nullptr;
    // Table keys are text, so each is turned into a number and compared until one fits. A fitting
    // key whose value is not an object is passed over, and the result is null if no other fits.
    for (const auto& [key, row] : all.asObject().entries()) {
        if (Value(key).toInt32() == itemid && row.isObject())
            return rowRecord(itemid, row, poolid, atlas, true);
    }
    return nullptr;
}

RenDaoManager::Rows RenDaoManager::getRenDaoItemListData(int32_t poolid) const
{
    auto panel = storedPanel();
    if (!panel)
        return support::collectionOf({});
    std::vector<runtime::Ref<RenDaoItem>> records;
    // Walks from the back so that the reply's last entry becomes the first cell. Null entries are
    // left out before the cut and leave no gap in a row.
    for (auto it = panel->spirits.rbegin(); it != panel->spirits.rend(); ++it) {
        if (*it)
            records.push_back(getRenDaoItemBySpiritData(**it, poolid, nullptr));
    }
    return support::collectionOf(rowsOfFour(records));
}

RenDaoManager::Rows RenDaoManager::getOwenRenDaoItems(int32_t poolid, const Atlas& atlas) const
{
    auto panel = storedPanel();
    if (!panel)
        return support::collectionOf({});
    std::vector<runtime::Ref<RenDaoItem>> records;
    for (const auto& spirit : panel->spirits) {
        if (spirit)
            records.push_back(getRenDaoItemBySpiritData(*spirit, poolid, atlas));
    }
    runtime::ValueArray list;
    for (const auto& record : sorted(std::move(records), OWNED_ORDER)) {
        // Each special shell goes to the very front, so these end up in the reverse of their
        // sorted order: if X sorts before Y, the list starts with Y, X. The others keep the sorted
        // order behind them.
        if (isSpecial(record->itemid))
            list.insert(list.begin(), Value(record));
        else
            list.push_back(Value(record));
    }
    return support::collectionOf(std::move(list));
}

RenDaoManager::Rows RenDaoManager::getRenDaoItemsByCanDuiHuan(int32_t poolid, const Atlas& atlas) const
{
    const Value all = items();
    runtime::ValueArray list;
    if (!all.isObject())
        return support::collectionOf({});
    // Without settings this is false, and shells with two attributes are then left out of the
    // exchange list.
    const bool twoAttributes = game::GlobalVars::setting && game::GlobalVars::setting->multiTypeRD;
    for (const auto& [key, row] : all.asObject().entries()) {
        // A price below 1 means the row is not offered for soul points, and an "invisible" of 1
        // hides it whatever its price.
        if (!row.isObject() || row["souleCount"].toInt32() < 1 || row["invisible"].toInt32() == 1)
            continue;
        if (!twoAttributes && support::textOf(row["attrType"]).find(';') != std::string::npos)
            continue;
        const int32_t itemid = Value(key).toInt32();
        auto record = rowRecord(itemid, row, poolid, atlas, false);
        record->jingqi = row["souleCount"].toInt32();
        // Rows come in table order, so of two special shells the one met later stands first.
        if (isSpecial(itemid)) {
            list.insert(list.begin(), Value(record));
            continue;
        }
        auto placed = std::find_if(std::begin(EXCHANGE_PLACEMENTS), std::end(EXCHANGE_PLACEMENTS),
            [&](const Placement& p) { return p.itemid == itemid; });
        // The index must lie inside the list. With ten entries, 26000042 goes in at index 4 and
        // pushes the rest back; with three it is appended and lands at index 3.
        if (placed != std::end(EXCHANGE_PLACEMENTS) && placed->index < list.size())
            list.insert(list.begin() + std::ptrdiff_t(placed->index), Value(record));
        else
            list.push_back(Value(record));
    }
    return support::collectionOf(std::move(list));
}

RenDaoManager::Rows RenDaoManager::getRenDaoShengJiListData(int32_t poolid) const
{
    auto panel = storedPanel();
    // Without a shell to raise there is nothing to exclude or feed, so the list is empty even if
    // the bag is full.
    if (!panel || !shengji_item)
        return support::collectionOf({});
    std::vector<runtime::Ref<RenDaoItem>> records;
    for (const auto& spirit : panel->spirits) {
        // Leaves out worn shells and the shell being raised, so that it cannot be offered as its
        // own material. Uids are compared because several shells may share an item id.
        if (spirit && spirit->teamMember == -1 && spirit->uid.value_or(std::string()) != shengji_item->uid)
            records.push_back(getRenDaoItemBySpiritData(*spirit, poolid, nullptr));
    }
    return support::collectionOf(rowsOfFour(sorted(std::move(records), MATERIAL_ORDER)));
}

// Grade A against grade B compares 1 with 2 and gives -1; two shells of the same grade give 0
// whatever their names or levels.
int RenDaoManager::compare(const RenDaoItem& a, const RenDaoItem& b)
{
    return a.apt < b.apt ? -1 : (a.apt > b.apt ? 1 : 0);
}

void RenDaoManager::onUpdateSpiritInfo(const runtime::Ref<SpiritData>& spirit)
{
    if (!spirit)
        return;
    const bool gone = spirit->quantity == -1;
    // The two choices go together: a removal that finds no entry is skipped, so a shell that is
    // gone is not added back, while a change to an unknown shell appends it as new.
    const auto mark = gone ? support::Mark::Remove : support::Mark::Put;
    const auto missing = gone ? support::WhenMissing::Skip : support::WhenMissing::Append;
    support::Stored<SpiritPanelData> panel(ClientDataType::OPEN_RENDAO_PAGE);
    if (panel) {
        const auto uid = spirit->uid;
        // Matches by uid, since shells with the same item id are separate entries. Two missing
        // uids also compare equal.
        support::editFirst(panel->spirits, [&](const SpiritData& held) { return held.uid == uid; }, spirit, mark, missing);
        panel.store();
    }
    // Stands outside the check above, so the wearer's slots are updated even when no panel reply
    // is stored.
    support::editTeamMemberSpirits(spirit, mark, missing, MANAGER_LOG);
}

// Works on the panel reply alone: the wearer's slot list is left untouched and `quantity` is not
// looked at.
void RenDaoManager::deleteOpenRenDaoRes(const runtime::Ref<SpiritData>& spirit)
{
    support::Stored<SpiritPanelData> panel(ClientDataType::OPEN_RENDAO_PAGE);
    if (!spirit || !panel)
        return;
    const auto uid = spirit->uid;
    support::editFirst(panel->spirits, [&](const SpiritData& held) { return held.uid == uid; }, spirit,
        support::Mark::Remove, support::WhenMissing::Skip);
    panel.store();
}

// A null item is stored as it is, and the level-up list is then empty.
void RenDaoManager::switchRenDaoShengJiPage(const runtime::Ref<RenDaoItem>& item, const std::string& from)
{
    enterType = from;
    // New arrays replace the old ones instead of clearing them, so picks made for the previous
    // shell do not carry over and a holder of the old arrays keeps its contents.
    shengji_item_arr = std::make_shared<std::vector<std::string>>();
    shengji_apt_arr = std::make_shared<std::vector<int32_t>>();
    shengji_item = item;
    // With no hub or no interface the values above are still set, but the page stays as it is.
    if (support::hub() && support::hub()->ui())
        support::hub()->ui()->swapPage("0504");
}

}
