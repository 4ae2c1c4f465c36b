/*
 * Turns equipment records and table values into list rows and detail views, and carries a
 * strengthening from its result through the effect to the result page or the next automatic step.
 * List builders work on the bag passed in, while server updates are written to the stored bag and
 * to the team member's equipment. The chosen row, selectEquip, feeds the refine, recast and inlay
 * views and supplies the old level for the strengthen effect, so it must be set before those run.
 * Strengthening and merging share the one effect slot, _effectSet.
 */
#include "lumo/ui/data/EquipDataManager.h"

#include <unordered_map>

#include <algorithm>
#include <cmath>
#include <limits>

#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/EquipSellRes.h"
#include "lumo/net/data/player/FragmentBagData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/rows/EquipRow.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/baoshi/EquipXiangQianData.h"
#include "lumo/ui/displays/chongzhu/EquipChongZhuData.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/equip/EquipStrengthResultPage.h"
#include "lumo/ui/displays/equip/EquipStrengthenWindow.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianData.h"
#include "lumo/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/utils/Timing.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using namespace lumo::net::data::player;
using lumo::common::dat::DatTool;
using displays::equip::EquipStrengthenWindow;
using support::By;
using support::Dir;
using support::SortKey;
using runtime::Value;
using EquipRow = rows::EquipRow;

namespace {

constexpr const char* EQUIP_LOG = "EquipDataManager";
// An equipment fragment id plus this is the id of the equipment it makes.
constexpr int32_t FRAGMENT_OFFSET = 9000000;
// The refine view names no stage above this one.
constexpr int32_t MAX_REFINE_LEVEL = 10;
constexpr int32_t EFFECT_STRENGTH = 5;
constexpr int32_t EFFECT_EQUIP_MERGE = 16;

// The three kinds: their name, their column of the refine bonuses and their refine material.
struct EquipKind {
    const char* name;
    const char* refineKey;
    const char* material;
};
// The position is the kind number that getEquipType returns, and the columns of STRENGTH_MULTI are
// read with the same number, so the order must not change.
constexpr EquipKind EQUIP_KINDS[] = {
    { "attack", "wuQi", "jingtie" },
    { "define", "fangJu", "sijing" },
    { "hp", "shiPin", "lingmu" },
};

const EquipKind* kindAt(int32_t kind)
{
    // getEquipType can return -1 or a number above 2, so the range is checked before the array is
    // indexed.
    return kind >= 0 && kind < 3 ? &EQUIP_KINDS[kind] : nullptr;
}

const EquipKind* kindNamed(const std::string& name)
{
    for (const auto& kind : EQUIP_KINDS) {
        if (name == kind.name)
            return &kind;
    }
    return nullptr;
}

// The refine tables keep one column per refinable grade.
const char* gradeColumn(int32_t grade)
{
    // Other grades have no column, which the callers take as no refine bonus and no required
    // progress.
    return grade == 1 ? "A" : grade == 2 ? "B" : nullptr;
}

Value equipRecord(int32_t equipId)
{
    return DatTool::getDatObj("ZhuangBei", Value(equipId));
}

Value etcRow(const char* name)
{
    return DatTool::getDatObj("Etc", Value(name));
}

// The entry of a list-like table value at an index: a list's element or an object's member
// named by the index's decimal text.
Value entryAt(const Value& table, int32_t index)
{
    if (table.isArray())
        return index >= 0 && static_cast<size_t>(index) < table.length() ? table[static_cast<size_t>(index)] : Value();
    if (table.isObject())
        return table[std::to_string(index)];
    return Value();
}

// The plain attribute of a piece: its base plus the strengthen share, and the refine share.
double baseAttr(const Value& record, int32_t strength)
{
    // Strength counts from 1, where a piece has just its base: base 100 and add 8 give 100 at
    // strength 1 and 100 + 4 * 8 = 132 at strength 5.
    return support::tableNumber(record, "base") + (strength - 1) * support::tableNumber(record, "add");
}

// The refine bonus per level of a piece's kind and grade.
double refineAdd(int32_t itemId, int32_t grade)
{
    const char* name = EquipDataManager::getEquipTypeName(itemId);
    return EquipDataManager::getAddValue(name ? name : "", grade);
}

double refineShare(const EquipData& equip, double add)
{
    // Dividing by 10.0 keeps the fraction: strength 25, refine level 2 and a bonus of 4 give 2.5 *
    // 2 * 4 = 20.
    return equip.jingLianLevel <= 0 ? 0 : (equip.strength / 10.0) * equip.jingLianLevel * add;
}

double refineShare(const EquipData& equip, int32_t grade)
{
    // The level is tested here as well, so an unrefined piece costs no table look-up.
    return equip.jingLianLevel <= 0 ? 0 : refineShare(equip, refineAdd(equip.itemid, grade));
}

// What one list build reads of the tables, read once however many pieces share an id: the
// piece's record and its refine bonus per level.
class ListTables {
public:
    // What is kept for one item id; these values depend on the id alone, while strength, refine
    // level and recasts differ from piece to piece.
    struct Entry {
        Value record;
        int32_t grade = 0;
        double refineAdd = 0;
        double base = 0;
        double add = 0;
    };

    // The returned reference stays valid while more ids are read, because an unordered_map does
    // not move its elements when it grows.
    const Entry& operator()(int32_t itemId)
    {
        // try_emplace inserts an empty entry for a new id and reports it as fresh, so the tables
        // are read just on the first piece with that id.
        auto [it, fresh] = mEntries.try_emplace(itemId);
        if (fresh) {
            it->second.record = equipRecord(itemId);
            // An id without a record gets grade 0, for which the refine bonus is 0 too.
            it->second.grade = it->second.record.isObject() ? it->second.record["aptitude"].toInt32() : 0;
            it->second.refineAdd = refineAdd(itemId, it->second.grade);
            it->second.base = support::tableNumber(it->second.record, "base");
            it->second.add = support::tableNumber(it->second.record, "add");
        }
        return it->second;
    }

private:
    std::unordered_map<int32_t, Entry> mEntries;
};

double recastShare(const EquipData& equip)
{
    double sum = 0;
    for (const auto& recast : equip.recasts) {
        if (recast)
            sum += recast->addValue;
    }
    return sum;
}

// The row every equipment list shows for a piece.
runtime::Ref<EquipRow> equipRow(
    const runtime::Ref<EquipData>& item, const Value& record, int32_t poolid, double attr, const std::string& holderName)
{
    const EquipData& equip = *item;
    const char* typeName = EquipDataManager::getEquipTypeName(equip.itemid);
    auto row = net::data::makeRecord<EquipRow>();
    // A piece whose id is not in the table still gets a row, with name and grade left at their
    // defaults.
    if (record.isObject()) {
        row->name = record["name"];
        row->apt = record["aptitude"];
    }
    row->level = equip.strength;
    row->price = equip.shenjia;
    row->attr = attr;
    if (typeName)
        row->attrType = typeName;
    row->poolid = poolid;
    row->uid = equip.uid;
    row->teamMember = equip.teamMember;
    row->memberPos = equip.memberPos;
    row->jingLianLevel = equip.jingLianLevel;
    row->teamMemberName = holderName;
    // The row keeps hold of the record it was built from, so a user of the row can reach fields
    // that are not copied.
    row->content = item;
    row->equip_id = equip.itemid;
    return row;
}

runtime::Ref<EquipBagData> equipBagOf(const Value& bag)
{
    return bag.as<EquipBagData>();
}

bool sameKind(int32_t type, int32_t itemId)
{
    // Type -1 stands for all kinds.
    return type == -1 || EquipDataManager::getEquipType(itemId) == type;
}

}

// ---- requests

void EquipDataManager::requestOpenBag()
{
    support::refreshBag(support::Bag::Equip);
}

void EquipDataManager::requestOpenFragmentBag()
{
    support::send([](net::client::VQClient& client) { client.modEquip()->requestOpenFragmentBag(); },
        support::Indicator {});
}

void EquipDataManager::requestSellEquip(const Value& uids)
{
    support::send([&](net::client::VQClient& client) { client.modEquip()->requestSellEquip(uids); });
}

void EquipDataManager::requestStrength(int32_t teamMember, int32_t memberPos, const std::string& uid)
{
    support::send([&](net::client::VQClient& client) { client.modEquip()->requestStrength(teamMember, memberPos, uid); });
}

void EquipDataManager::requestEquipJingLian(const Value& request)
{
    support::send([&](net::client::VQClient& client) { client.modEquip()->requestEquipJingLian(request); });
}

void EquipDataManager::requestChangeEquip(int32_t teamMember, int32_t equipPos, const std::string& uid)
{
    support::send([&](net::client::VQClient& client) { client.modTeam()->requestChangeEquip(teamMember, equipPos, uid); });
}

// ---- kinds and look-ups

int32_t EquipDataManager::getEquipType(int32_t itemId)
{
    // The ten-thousands digit of the id holds the kind, counted from 1: 9123456 / 10000 is 912,
    // its last digit 2, less 1 gives 1, "define". A digit of 0 gives -1, which kindAt rejects.
    return (itemId / 10000) % 10 - 1;
}

const char* EquipDataManager::getEquipTypeName(int32_t itemId)
{
    const EquipKind* kind = kindAt(getEquipType(itemId));
    return kind ? kind->name : nullptr;
}

double EquipDataManager::getAddValue(const std::string& attrType, int32_t grade)
{
    // The grade is settled before any table is read; then the path goes from the Etc row to the
    // bonuses, the kind's column and the grade's column.
    const char* column = gradeColumn(grade);
    if (!column)
        return 0;
    Value adds = etcRow("ZhuangBei_jingLian");
    adds = adds.isObject() ? adds["jingLianAdd"] : Value();
    if (const EquipKind* kind = kindNamed(attrType); kind && adds.isObject())
        adds = adds[kind->refineKey];
    return support::tableNumber(adds, column);
}

std::optional<double> EquipDataManager::strengthPrice(int32_t level, int32_t grade, int32_t kind)
{
    // Both indexes are checked before STRENGTH_MULTI is read; the grade of -1 that
    // onStrengthResult passes without a chosen piece ends here.
    if (grade < 0 || grade >= static_cast<int32_t>(STRENGTH_MULTI.size()) || !kindAt(kind))
        return std::nullopt;
    double base = entryAt(etcRow("ZhuangBei_strength"), level).toNumber();
    // A level whose entry is not a finite number has no price, so callers can tell "not known"
    // from a price of 0.
    if (!std::isfinite(base))
        return std::nullopt;
    return base * STRENGTH_MULTI[static_cast<size_t>(grade)][static_cast<size_t>(kind)];
}

std::optional<int32_t> EquipDataManager::strengthCost(int32_t level, int32_t grade, int32_t kind)
{
    auto price = strengthPrice(level, grade, kind);
    if (!price)
        return std::nullopt;
    // Fractions are cut off, so 1250.8 costs 1250. The clamp comes before the cast because
    // converting a double outside the int32 range is undefined.
    return static_cast<int32_t>(std::clamp(std::trunc(*price), -2147483648.0, 2147483647.0));
}

runtime::Ref<EquipData> EquipDataManager::getEquipDataByItemId(int32_t itemId, int32_t maxStrength, int32_t teamMember) const
{
    support::Stored<EquipBagData> bag(ClientDataType::EQUIP_BAG_DATA);
    if (!bag)
        return nullptr;
    // The first match in bag order wins, and maxStrength itself still counts as a match.
    auto found = support::findFirst(bag->equips, [&](const EquipData& e) {
        return e.itemid == itemId && e.strength <= maxStrength && e.teamMember == teamMember;
    });
    return found == bag->equips.end() ? nullptr : *found;
}

int32_t EquipDataManager::getEquipCountByItemId(int32_t itemId, int32_t maxStrength, int32_t teamMember) const
{
    auto equip = getEquipDataByItemId(itemId, maxStrength, teamMember);
    // This is the quantity of the one record found, not a sum over all matching pieces.
    return equip ? equip->quantity : 0;
}

runtime::Ref<EquipData> EquipDataManager::getEquipDataByItemIdWidthMinLossForPlayer(
    int32_t itemId, int32_t maxLevel, int32_t teamMember) const
{
    support::Stored<EquipBagData> bag(ClientDataType::EQUIP_BAG_DATA);
    if (!bag)
        return nullptr;
    runtime::Ref<EquipData> best;
    for (const auto& e : bag->equips) {
        if (!e || e->itemid != itemId || e->strength > maxLevel || e->teamMember != teamMember)
            continue;
        // The least developed piece is preferred: lowest strength first, then lowest refine level,
        // and the earlier one on a full tie. Of strength 3 refine 0, strength 1 refine 4 and
        // strength 1 refine 2, the last is returned.
        if (!best || e->strength < best->strength
            || (e->strength == best->strength && e->jingLianLevel < best->jingLianLevel))
            best = e;
    }
    return best;
}

// ---- stored equipment

void EquipDataManager::updateEquipData(const Value& item)
{
    auto equip = item.as<EquipData>();
    if (!equip) {
        support::logSkipped(EQUIP_LOG, "an equipment update without an equipment record");
        return;
    }
    // The stored bag and the team member's equipment are edited separately. Without a stored bag
    // the first step is skipped and the second still runs.
    if (support::Stored<EquipBagData> bag { ClientDataType::EQUIP_BAG_DATA }) {
        // The uid identifies the piece, since several pieces can share an item id; one not yet
        // held is appended.
        support::editFirst(bag->equips, [&](const EquipData& held) { return held.uid == equip->uid; }, equip,
            support::Mark::Put, support::WhenMissing::Append);
        bag.store();
    }
    support::editTeamMemberEquips(equip, support::Mark::Put, support::WhenMissing::Append, EQUIP_LOG);
}

void EquipDataManager::onSellEquip(const Value& res)
{
    auto sold = res.as<EquipSellRes>();
    // A reply that is no sale record is announced with an amount of 0.
    if (support::hub())
        support::hub()->addSystemNotice("共获得苏兰：" + std::to_string(sold ? sold->yinbi : 0));
    // The sold pieces are not taken out of the stored bag here; asking for the bag again brings
    // the new contents.
    requestOpenBag();
}

double EquipDataManager::attrBaseShare(const Value& record, int32_t strength)
{
    return baseAttr(record, strength);
}

double EquipDataManager::attrRefineShare(const EquipData& equip, int32_t grade)
{
    return refineShare(equip, grade);
}

double EquipDataManager::attrRecastShare(const EquipData& equip)
{
    return recastShare(equip);
}

// ---- lists

runtime::Ref<toolkit::data::ListCollection> EquipDataManager::getEquipBagDataList(
    const Value& bagValue, const Value&, int32_t poolid, int32_t type, int32_t mode, bool autoSelect)
{
    static constexpr SortKey ORDER[] = { { "apt" }, { "name", By::Text }, { "level", By::Number, Dir::Down },
        { "teamMember", By::Number, Dir::Down } };
    // Forgetting the last result ends a run of strengthenings: the next result then does not write
    // an older one into the chosen row.
    strengthResult = nullptr;
    auto bag = equipBagOf(bagValue);
    if (!bag)
        return support::collectionOf({});
    // Rows are collected in the sorter and come out in order from take(), so nothing may rely on
    // their order before that.
    support::RowSort sort(ORDER, bag->equips.size());
    ListTables tables;
    support::MemberNames names;
    for (const auto& equip : bag->equips) {
        // Mode 3 lists just the pieces whose teamMember is -1.
        if (!equip || !sameKind(type, equip->itemid) || (mode == 3 && equip->teamMember != -1))
            continue;
        const auto& read = tables(equip->itemid);
        const Value& record = read.record;
        int32_t grade = read.grade;
        // Grades 1 and 2 are the ones with a refine column, and mode 2 lists no others.
        bool refinable = grade == 1 || grade == 2;
        if (mode == 2 && !refinable)
            continue;
        // The same sum as baseAttr and refineShare, written out on the cached numbers; a change to
        // either formula has to be made here too. Base 100, add 8, strength 11, refine level 2,
        // bonus 5 and recasts of 6 give 100 + 80 + 11 + 6 = 197.
        double attr = read.base + (equip->strength - 1) * read.add + refineShare(*equip, read.refineAdd) + recastShare(*equip);
        auto row = equipRow(equip, record, poolid, attr, names(equip->teamMember));
        row->stones = equip->stones;
        row->currJingLianValue = equip->currJingLianValue;
        row->recasts = equip->recasts;
        // This is the mode of the list, not the position of the row.
        row->index = mode;
        sort.add(Value(std::move(row)));
    }
    runtime::ValueArray rows = sort.take();
    // Turning the finished list round reverses all sort keys at once.
    if (mode == 3)
        std::reverse(rows.begin(), rows.end());
    if (autoSelect) {
        int selected = 0;
        for (auto& value : rows) {
            // At most ten rows are preselected, counted from the top of the order just made.
            if (selected == 10)
                break;
            // The unchecked cast relies on the loop above, which puts nothing but EquipRow
            // instances into the list.
            auto& row = static_cast<EquipRow&>(*value.instance());
            int32_t grade = row.apt.toInt32();
            // Pieces of grade 1 or 2 and those of kind 2, "hp", are passed over and do not count
            // towards the ten.
            if (grade == 1 || grade == 2 || getEquipType(row.equip_id) == 2)
                continue;
            row.itemSelected = true;
            ++selected;
        }
    }
    return support::collectionOf(std::move(rows));
}

runtime::Ref<toolkit::data::ListCollection> EquipDataManager::getEquipSelectListData(
    const Value& bagValue, const Value&, int32_t poolid, int32_t type, bool useFilter, bool reverse)
{
    static constexpr SortKey ORDER[] = { { "apt", By::Number, Dir::Up, true }, { "name", By::Text },
        { "level", By::Number, Dir::Up, true }, { "teamMember", By::Number, Dir::Up, true } };
    auto bag = equipBagOf(bagValue);
    if (!bag)
        return support::collectionOf({});
    // Settings are numbered one above the type so that -1 fits: -1 reads entry 0 and type 2 reads
    // entry 3. Without the filter the setting stays null.
    const auto* setting = useFilter ? support::listRank(static_cast<size_t>(std::max(type + 1, 0))) : nullptr;
    Value chosenUid = selectEquip.isObject() ? selectEquip["uid"] : Value();
    runtime::ValueArray rows;
    for (const auto& equip : bag->equips) {
        if (!equip || !sameKind(type, equip->itemid))
            continue;
        // The piece already chosen is left out of the choice. It is compared by uid, so another
        // piece with the same item id stays in the list.
        if (chosenUid.isString() && equip->uid && *equip->uid == chosenUid.asString())
            continue;
        Value record = equipRecord(equip->itemid);
        int32_t grade = record.isObject() ? record["aptitude"].toInt32() : 0;
        // The grade filter is applied to a single kind; with type -1 all grades are listed.
        if (type != -1 && !support::gradeShown(setting, grade))
            continue;
        // Base, strengthen and refine share make up this number, which is cut to an integer when
        // the row is made.
        double attr = baseAttr(record, equip->strength) + refineShare(*equip, grade);
        rows.push_back(
            Value(equipRow(equip, record, poolid, runtime::ecma::toInt32(attr), support::memberName(equip->teamMember))));
    }
    support::sortRows(rows, ORDER, support::sharedFlip(reverse, useFilter, setting));
    return support::collectionOf(std::move(rows));
}

runtime::Ref<toolkit::data::ListCollection> EquipDataManager::getEquipSellList(
    const Value& bagValue, const Value&, int32_t poolid, int32_t type)
{
    static constexpr SortKey ORDER[] = { { "apt", By::Number, Dir::Down }, { "level" }, { "teamMember" },
        { "name", By::Text } };
    // As in the bag list, a new list ends the run of strengthen results.
    strengthResult = nullptr;
    auto bag = equipBagOf(bagValue);
    if (!bag)
        return support::collectionOf({});
    runtime::ValueArray rows;
    for (const auto& equip : bag->equips) {
        if (!equip || !sameKind(type, equip->itemid))
            continue;
        Value record = equipRecord(equip->itemid);
        int32_t grade = record.isObject() ? record["aptitude"].toInt32() : 0;
        double attr = baseAttr(record, equip->strength) + refineShare(*equip, grade);
        rows.push_back(Value(equipRow(equip, record, poolid, attr, support::memberName(equip->teamMember))));
    }
    support::sortRows(rows, ORDER);
    return support::collectionOf(std::move(rows));
}

runtime::Ref<toolkit::data::ListCollection> EquipDataManager::getEquipFragmentList(const Value& bagValue, int32_t poolid)
{
    auto bag = bagValue.as<FragmentBagData>();
    if (!bag)
        return support::collectionOf({});
    Value needs = etcRow("ZhuangBei_fragment");
    runtime::ValueArray rows;
    for (const auto& frag : bag->fragments) {
        if (!frag)
            continue;
        int32_t equipId = frag->id + FRAGMENT_OFFSET;
        Value record = equipRecord(equipId);
        // The number needed is stored under the fragment's own id, not under the id of the
        // equipment it makes.
        double need = needs.isObject() ? needs[std::to_string(frag->id)].toNumber() : NAN;
        // NaN marks a missing entry; it is replaced by 0 so that the row shows nothing left to
        // collect instead of a broken number.
        if (std::isnan(need)) {
            support::logSkipped(EQUIP_LOG, "no fragment count for fragment " + std::to_string(frag->id));
            need = 0;
        }
        // The offset leaves the ten-thousands digit unchanged, so the fragment and its equipment
        // have the same kind.
        const char* typeName = getEquipTypeName(equipId);
        // leftCount stops at 0 when there are more fragments than needed: a need of 20 with 14
        // held leaves 6, with 25 held it leaves 0.
        rows.push_back(support::makeRow({
            { "name", record.isObject() ? record["name"] : Value() },
            { "count", frag->count },
            { "leftCount", std::max(0.0, need - frag->count) },
            { "apt", record.isObject() ? record["aptitude"] : Value() },
            { "attr", support::tableNumber(record, "base") },
            { "attrType", typeName ? Value(typeName) : Value::null() },
            { "poolid", poolid },
            { "equip_id", equipId },
            { "id", frag->id },
        }));
    }
    return support::collectionOf(std::move(rows));
}

// ---- strengthening

void EquipDataManager::onStrengthResult(const Value& resValue)
{
    // Cleared before anything else, above all before the indicator is hidden: checkAutoStep takes
    // a pending step without an indicator for a failed one.
    _autoStepPending = false;
    auto res = resValue.as<EquipData>();
    if (!res) {
        support::logSkipped(EQUIP_LOG, "a strengthen result without an equipment record");
        // Without a record the next step cannot be judged, so the automatic mode ends here.
        EquipStrengthenWindow::autoStrengthObj = Value::null();
        common::Loading::hideLoading();
        return;
    }
    // On a second result for the same piece the chosen row is first moved up to the previous
    // result, so the gain computed below covers one step. A row at level 10 gets result 11, gain
    // 1; when 12 arrives, the row is set to 11 and the gain is 1 again. Hence this must come
    // before strengthResult is replaced.
    if (strengthResult && strengthResult->uid == res->uid)
        updateLevelUpEquip(strengthResult);
    updateEquipData(resValue);
    strengthResult = res;

    Value& autoObj = EquipStrengthenWindow::autoStrengthObj;
    // Decides whether the automatic mode goes on after this result. Clearing the object here makes
    // the effect end on the result page instead of sending another request.
    if (!autoObj.isNullish()) {
        int32_t grade = selectEquip.isObject() ? selectEquip["apt"].toInt32() : -1;
        int32_t kind = getEquipType(selectEquip.isObject() ? selectEquip["equip_id"].toInt32() : 0);
        auto cost = strengthCost(res->strength, grade, kind);
        const auto& player = support::center() ? support::center()->player : nullptr;
        // Strength may reach three times the player's level, so at level 20 the automatic mode
        // stops at 60. Without a player the cap is 0 and it stops at once.
        int32_t cap = player ? 3 * player->level : 0;
        double silver = player ? player->yinbi : NAN;
        // The comparison is negated so that NaN, used when there is no player, also counts as too
        // little silver.
        if (!cost || res->strength >= cap || !(silver >= *cost))
            autoObj = Value::null();
    }

    int32_t before = selectEquip.isObject() ? selectEquip["level"].toInt32() : 0;
    Value data = support::makeRow({ { "equipId", res->itemid }, { "level", res->strength - before } });
    // Captured by value because the effect finishes later, when the shared object may already have
    // changed.
    bool automatic = !autoObj.isNullish();
    _effectSet.play(EFFECT_STRENGTH, data, runtime::bind(this, [this, automatic](int32_t index) {
        if (automatic)
            oneEffectStopAuto(index);
        else
            oneEffectStopHandler(index);
    }));
    common::Loading::hideLoading();
}

void EquipDataManager::updateLevelUpEquip(const runtime::Ref<EquipData>& item)
{
    if (!item || !selectEquip.isObject())
        return;
    Value record = equipRecord(selectEquip["equip_id"].toInt32());
    // Only what a strengthening alters is written; name, grade, uid and refine level of the chosen
    // row stay.
    selectEquip.set("level", item->strength);
    selectEquip.set("price", item->shenjia);
    selectEquip.set("attr", baseAttr(record, item->strength));
}

void EquipDataManager::effectloadok()
{
    _effectSet.start(0);
}

void EquipDataManager::oneEffectStopHandler(int32_t)
{
    if (auto hub = support::hub(); hub && hub->ui()) {
        // The page is swapped before it is looked up, so that a result page brought up by the swap
        // can be refreshed.
        hub->ui()->swapPage("02010202");
        if (auto page = hub->getUiFromStage<displays::equip::EquipStrengthResultPage>())
            page->refreshData();
    }
    _effectSet.clear();
}

void EquipDataManager::oneEffectStopAuto(int32_t)
{
    const Value& autoObj = EquipStrengthenWindow::autoStrengthObj;
    // The automatic mode may have been ended while the effect was playing; the step then finishes
    // like a single strengthening.
    if (!autoObj.isObject()) {
        oneEffectStopHandler(0);
        return;
    }
    // Sends the next step for the same piece. Its reply enters onStrengthResult, which plays the
    // effect and leads back here, so the loop runs until the object is cleared.
    requestStrength(autoObj["teamMember"].toInt32(), autoObj["memberPos"].toInt32(), autoObj["uid"].toString());
    _effectSet.clear();
    if (auto hub = support::hub()) {
        if (auto page = hub->getUiFromStage<displays::equip::EquipStrengthResultPage>())
            page->refreshData();
        if (auto window = hub->getUiFromStage<EquipStrengthenWindow>())
            window->refreshData();
    }
    // The indicator must be up before the watch starts, because its absence is what the watch
    // reads as a step without a result.
    common::Loading::showLoading(10, "");
    watchAutoStep();
}

// A step whose result never comes (an error reply, a transport failure, the indicator's
// time-out) hides the indicator without a result: the automatic mode ends there.
void EquipDataManager::watchAutoStep()
{
    _autoStepPending = true;
    // An earlier timer is dropped first, so no more than one watch runs across the steps.
    if (_autoWatch)
        runtime::utils::clearInterval(_autoWatch);
    _autoWatch = runtime::utils::setInterval(this, &EquipDataManager::checkAutoStep, 100);
}

void EquipDataManager::checkAutoStep()
{
    // While the step is pending and the indicator is up, the timer keeps polling. Otherwise the
    // watch ends: either the result has cleared the flag, or the indicator went away without one.
    if (_autoStepPending && common::Loading::isLoading())
        return;
    if (_autoStepPending) {
        support::logSkipped(EQUIP_LOG, "the automatic strengthen step got no result; the automatic mode ends");
        EquipStrengthenWindow::autoStrengthObj = Value::null();
        _autoStepPending = false;
    }
    // The id is set back to 0 so that watchAutoStep does not clear a timer that is already gone.
    runtime::utils::clearInterval(_autoWatch);
    _autoWatch = 0;
}

// ---- refining, forging and inlay

void EquipDataManager::getJingLianEquipData()
{
    equipJLData = getEquipJinglianData();
}

namespace {

// What every view of a chosen piece of equipment takes from its row: which piece it is,
// its name, grade and strengthening level, and who wears it.
template <class T>
void fillPiece(T& data, const Value& row)
{
    data.equipid = row["equip_id"].toInt32();
    data.equipName = row["name"].isNullish() ? "" : row["name"].toString();
    data.pinJi = row["apt"].toInt32();
    data.uid = row["uid"].isNullish() ? "" : row["uid"].toString();
    data.memberPos = row["memberPos"].toInt32();
    data.teamMember = row["teamMember"].toInt32();
    data.qianhuaLevel = row["level"].toInt32();
}

}

runtime::Ref<EquipJingLianData> EquipDataManager::getEquipJinglianData()
{
    auto data = runtime::make<EquipJingLianData>();
    const Value& row = selectEquip;
    // Without a chosen piece the caller gets an object with default values, not null.
    if (!row.isObject()) {
        support::logSkipped(EQUIP_LOG, "no chosen equipment for the refine view");
        return data;
    }
    fillPiece(*data, row);
    data->curStage = row["jingLianLevel"].toInt32();
    data->curJindu = row["currJingLianValue"].toInt32();
    // At stage 4 the next is 5; at stage 10 it stays 10, so the required progress is still read
    // from an existing stage.
    data->nextStage = data->curStage < MAX_REFINE_LEVEL ? data->curStage + 1 : MAX_REFINE_LEVEL;

    Value refine = etcRow("ZhuangBei_jingLian");
    Value req = refine.isObject() ? refine["jingLianReq"] : Value();
    Value need = req.isObject() ? req[std::to_string(data->nextStage)] : Value();
    const char* column = gradeColumn(data->pinJi);
    // The progress required for the next stage, in the column of the piece's grade; 0 when the
    // grade has no column or the table has no such stage.
    data->maxJindu = column && need.isObject() ? need[column].toInt32() : 0;

    // The materials are read from the tables once and kept; an empty list is read again on the
    // next call.
    if (!_jinglianItems.isArray() || _jinglianItems.length() == 0)
        _jinglianItems = Value::newArray(DatTool::getAllJingLianId());
    // The attribute name picks the kind and with it the one material type that is accepted. An
    // unknown name leaves the list of materials empty.
    const EquipKind* kind = kindNamed(row["attrType"].isString() ? row["attrType"].asString() : "");
    for (const auto& material : _jinglianItems.asArray()) {
        if (!kind || !material.isObject())
            continue;
        const Value& spec = material["spec"];
        if (!spec.isObject() || spec["type"].toString() != kind->material)
            continue;
        auto item = runtime::make<displays::equip::jinglian::JingLianCaiLiaoData>();
        item->itemid = material["itemid"].toInt32();
        // A material without parameters is still listed, with a gain of 0.
        item->addJindu = spec["params"].isObject() ? spec["params"]["value"].toInt32() : 0;
        data->items.push_back(item);
    }
    return data;
}

namespace {

// Common part of the recast and inlay views; a row that is not an object yields a view with
// default values.
template <class T>
runtime::Ref<T> viewOf(const Value& row)
{
    auto data = runtime::make<T>();
    if (!row.isObject())
        return data;
    fillPiece(*data, row);
    data->attr = row["attr"].toInt32();
    data->attrType = row["attrType"].isNullish() ? "" : row["attrType"].toString();
    // Stones are taken over only as an array, so otherwise the view keeps its own default.
    if (row.has("stones") && row["stones"].isArray())
        data->stones = row["stones"];
    return data;
}

}

void EquipDataManager::getEquipChongZhuData()
{
    equipChongZhuData = viewOf<EquipChongZhuData>(selectEquip);
    // Recasts belong to this view alone, so they are added after the common part.
    if (selectEquip.isObject() && selectEquip["recasts"].isArray())
        equipChongZhuData->recasts = selectEquip["recasts"];
}

void EquipDataManager::getEquipXiangQianInfo()
{
    equipXiangQianData = viewOf<EquipXiangQianData>(selectEquip);
}

void EquipDataManager::onReslutJingLIian(const Value& res)
{
    int32_t level = res.isObject() ? res["jingLianLevel"].toInt32() : 0;
    // The pop-up appears just when the stage has risen above the one held in the refine view: from
    // 3, a reply with 4 opens it, while a reply with 3 only brought progress. The held view must
    // therefore not be refreshed before this test.
    if (equipJLData && equipJLData->curStage < level)
        common::VQPopUpManager::addPopUp(runtime::make<displays::equip::jinglian::JingLianReslutPopWindow>(res), true);
    // The result is passed on in either case, so that a gain in progress is shown too.
    support::push(ClientDataType::EQUIP_JINGLIAN, res);
}

// ---- fragments and merging

void EquipDataManager::onOpenFragmentBag(const Value& bag)
{
    support::push(ClientDataType::EQUIP_FRAGMENT_BAG_DATA, bag);
}

void EquipDataManager::onUpdateFragmentInfo(const Value& fragValue)
{
    auto frag = fragValue.as<SoulData>();
    support::Stored<FragmentBagData> bag(ClientDataType::EQUIP_FRAGMENT_BAG_DATA);
    if (!bag || !frag) {
        if (!frag)
            support::logSkipped(EQUIP_LOG, "a fragment update without a fragment record");
        return;
    }
    auto& stacks = bag->fragments;
    auto found = support::findFirst(stacks, [&](const SoulData& held) { return held.id == frag->id; });
    if (found != stacks.end()) {
        // A falling count is taken as fragments spent on a merge. From 30 held, an update to 10
        // plays the merge effect, while one to 35 just replaces the stack.
        if (frag->count < (*found)->count) {
            // Set before the effect starts, because onHechengOver reads it to know what was made.
            selectFragment = frag;
            playMerge(frag->id + FRAGMENT_OFFSET);
        }
        // Used-up stacks are removed, so the fragment list has no row with a count of 0.
        if (frag->count <= 0)
            stacks.erase(found);
        else
            *found = frag;
    } else {
        stacks.push_back(frag);
    }
    bag.push();
}

void EquipDataManager::showMergeMV(int32_t equipId)
{
    _equipId = equipId;
    playMerge(equipId);
}

void EquipDataManager::playMerge(int32_t equipId)
{
    // The effect gets the id of the finished equipment, not of the fragment; onHechengOver runs
    // when it ends.
    _effectSet.play(EFFECT_EQUIP_MERGE, support::makeRow({ { "equipId", equipId } }),
        runtime::bind(this, &EquipDataManager::onHechengOver));
}

void EquipDataManager::onHechengOver(int32_t)
{
    _effectSet.clear();
    // If no merge has recorded a fragment, the effect ends without a panel.
    if (!selectFragment)
        return;
    // This record is made just for the panel and is not added to the bag. Strength 1 makes its
    // strengthen share 0, so it stands for a new piece.
    auto equip = runtime::make<EquipData>();
    equip->itemid = selectFragment->id + FRAGMENT_OFFSET;
    equip->strength = 1;
    common::VQPopUpManager::addPopUp(runtime::make<displays::equip::EquipInfoPanel>(equip, 2, "合成成功"), true);
}

}
