#include "lumo/ui/data/SkillDataManager.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/ProbData.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/rows/SkillRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using namespace lumo::net::data::player;
using lumo::common::dat::DatTool;
using runtime::Value;
using support::By;
using support::Dir;
using support::SortKey;
using SkillRow = rows::SkillRow;

namespace {

constexpr const char* SKILL_LOG = "SkillDataManager";

constexpr SortKey BAG_ORDER[] = { { "apt" }, { "name", By::Text }, { "teamMember", By::Number, Dir::Down },
    { "level", By::Number, Dir::Down } };
// The order toggle and the filter setting turn the number keys together.
constexpr SortKey SELECT_ORDER[] = { { "apt", By::Number, Dir::Up, true }, { "name", By::Text },
    { "level", By::Number, Dir::Up, true }, { "teamMember", By::Number, Dir::Up, true } };
constexpr SortKey LEVEL_UP_ORDER[] = { { "apt", By::Number, Dir::Up, true }, { "name", By::Text }, { "level" },
    { "teamMember" } };
// Engraving grades are letters: the number key puts them after any number, in letter order.
constexpr SortKey TABEN_ORDER[] = { { "apt" }, { "name", By::Text }, { "skillPos" } };

// A fragment makes the engraving whose id is the fragment's moved up by this much.
constexpr int32_t FRAGMENT_TO_ENGRAVING = 14000000;

// The list filter setting of the skill lists.
constexpr size_t SKILL_RANK = 4;

// An entry a list builder leaves out: the debug trace its index, the log why.
void skipEntry(size_t index, const std::string& why)
{
    lumo::common::Debug::qeTrace(std::to_string(index) + "------");
    support::logSkipped(SKILL_LOG, "entry " + std::to_string(index) + " left out: " + why);
}

// The record a reply hands over; null, with a log line naming the reply, when it has none.
template <class T>
runtime::Ref<T> replyRecord(const Value& value, std::string_view reply)
{
    auto record = value.as<T>();
    if (!record)
        support::logSkipped(SKILL_LOG, std::string(reply) + " without its record: left out");
    return record;
}

// A text of a table record; empty for anything that is no string.
std::string stringOf(const Value& value)
{
    return value.isString() ? value.asString() : std::string();
}

// The effect of a skill at a level: its level-1 effect and the growth of each level above.
double skillEffect(const Value& record, int32_t level)
{
    return support::tableNumber(record, "base") + (level - 1) * support::tableNumber(record, "add");
}

Value uidValue(const ItemData& item)
{
    return item.uid ? Value(*item.uid) : Value::null();
}

// What one list build reads of a skill's "Skill" record, read once however many skills share
// an id: the list runs over the whole bag on every redraw.
class SkillTables {
public:
    struct Entry {
        Value record;
        Value name;
        Value apt;
        std::optional<std::string> skillType;
        const char* typeName = "";
        bool wholeCrew = false;
        double base = 0;
        double add = 0;
        // A whole-crew skill's effect text by level, made once for the rows that share it.
        mutable std::unordered_map<int32_t, Value> crewTexts;
    };

    const Entry& operator()(int32_t itemId)
    {
        auto [it, fresh] = mEntries.try_emplace(itemId);
        if (fresh)
            read(it->second, itemId);
        return it->second;
    }

private:
    static void read(Entry& entry, int32_t itemId)
    {
        entry.record = support::skillRecord(itemId);
        const Value& record = entry.record;
        if (!record.isObject())
            return;
        const Value& kindValue = record["skillType"];
        std::string_view kind = kindValue.isString() ? std::string_view(kindValue.asString()) : std::string_view();
        bool attribute = kind == "ADD_ATTR" || kind == "ADD_ALL";
        entry.name = record["name"];
        entry.apt = record["aptitude"];
        if (!attribute) {
            entry.skillType = "qiang";
        } else {
            const Value& type = record["type"];
            for (const auto& [name, text] : SkillDataManager::SKILL_TYPE_TEXTS) {
                if (type.isString() && type.asString() == name)
                    entry.skillType = std::string(text);
            }
        }
        entry.typeName = attribute ? "%" : (kind == "ATTACK_ALL" ? "群体攻击" : "单体攻击");
        entry.wholeCrew = kind == "ADD_ALL";
        entry.base = support::tableNumber(record, "base");
        entry.add = support::tableNumber(record, "add");
    }

    std::unordered_map<int32_t, Entry> mEntries;
};

// The view row of one owned skill with what its record gives.
Value skillRow(
    const runtime::Ref<SkillData>& item, const SkillTables::Entry& read, int32_t poolid, support::MemberNames& names)
{
    const SkillData& skill = *item;
    double effect = read.base + (skill.level - 1) * read.add;
    auto row = net::data::makeRecord<SkillRow>();
    row->skill_id = skill.itemid;
    row->name = read.name;
    row->level = skill.level;
    row->price = skill.shenjia;
    row->content = item;
    row->apt = read.apt;
    row->skillType = read.skillType;
    row->skillTypeName = read.typeName;
    if (read.wholeCrew) {
        auto [text, fresh] = read.crewTexts.try_emplace(skill.level);
        if (fresh)
            text->second = Value("(全体)" + runtime::ecma::numberToString(effect));
        row->attr = text->second;
    } else {
        row->attr = effect;
    }
    row->poolid = poolid;
    row->uid = skill.uid;
    row->teamMember = skill.teamMember;
    row->memberPos = skill.memberPos;
    row->teamMemberName = names(skill.teamMember);
    return Value(std::move(row));
}

runtime::Ref<SkillBagData> skillBagOf(const Value& data)
{
    return data.as<SkillBagData>();
}

// The skills of a bag that a filtered list shows, as rows, each with its table record;
// `keep` decides on a skill that has one.
template <class Keep>
void filteredSkillRows(const SkillBagData& bag, int32_t poolid, Keep&& keep, support::RowSort& rows)
{
    const size_t count = bag.skills.size();
    SkillTables tables;
    support::MemberNames names;
    for (size_t i = 0; i < count; ++i) {
        const auto& skill = bag.skills[i];
        if (!skill) {
            support::logSkipped(SKILL_LOG, "skill entry " + std::to_string(i) + " is no skill record");
            continue;
        }
        const auto& read = tables(skill->itemid);
        if (!read.record.isObject()) {
            support::logSkipped(SKILL_LOG, "skill " + std::to_string(skill->itemid) + " has no \"Skill\" record");
            continue;
        }
        if (keep(*skill, read.record))
            rows.add(skillRow(skill, read, poolid, names));
    }
}

bool lookupMatch(const SkillData& skill, int32_t itemId, int32_t maxLevel, int32_t teamMember)
{
    return skill.itemid == itemId && skill.quantity > 0 && skill.level <= maxLevel && skill.teamMember == teamMember;
}

// ---- engravings and fragments

// Whether an engraving of grade letter `apt` is on the grade tab `aptType` (-1: every grade).
bool onGradeTab(int32_t aptType, const Value& apt)
{
    if (aptType == -1)
        return true;
    if (aptType < 0 || static_cast<size_t>(aptType) >= SkillDataManager::TAB_GRADES.size())
        return false;
    return apt.isString() && apt.asString() == SkillDataManager::TAB_GRADES[static_cast<size_t>(aptType)];
}

// The row fields an engraving and a fragment take from their definition.
Value definedRow(const Value& definition)
{
    return support::makeRow({
        { "skill_id", definition["skillId"] },
        { "name", definition["name"] },
        { "skillName", definition["skillName"] },
        { "desc", definition["desc"] },
        { "apt", definition["aptitude"] },
        { "type", definition["type"] },
        { "value", definition["value"] },
    });
}

Value engravingRow(const ItemData& item, const Value& definition, const Value& atlas, int32_t poolid)
{
    Value row = definedRow(definition);
    row.set("atlas", atlas);
    row.set("poolid", poolid);
    row.set("uid", uidValue(item));
    row.set("skillPos", item.skillPos);
    return row;
}

// Walks one of the bag's engraving lists: entries that `wanted` passes and that have a "TuoBen"
// definition become rows by `rowOf` (undefined: left out); entries that are no record or have
// no definition are left out with a log line. The rows come sorted.
template <class T, class Wanted, class RowOf>
SkillDataManager::Rows definedRows(const net::data::RecordList<T>& list, Wanted&& wanted, RowOf&& rowOf, int32_t recordOffset = 0)
{
    Value definitions = DatTool::getDatObj("TuoBen", Value("tuoBen"));
    runtime::ValueArray rows;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        const auto& entry = list[i];
        if (!entry) {
            skipEntry(i, "no item record");
            continue;
        }
        if (!wanted(*entry))
            continue;
        const std::string id = std::to_string(int64_t(entry->itemid) + recordOffset);
        Value definition = definitions.isObject() ? definitions[id] : Value();
        if (!definition.isObject()) {
            skipEntry(i, "item " + id + " has no \"TuoBen\" definition");
            continue;
        }
        Value row = rowOf(*entry, definition);
        if (!row.isUndefined())
            rows.push_back(std::move(row));
    }
    support::sortRows(rows, TABEN_ORDER);
    return support::collectionOf(std::move(rows));
}

template <class Keep>
SkillDataManager::Rows engravingRows(const Value& data, const Value& atlas, int32_t poolid, Keep&& keep)
{
    auto bag = skillBagOf(data);
    if (!bag)
        return support::collectionOf({});
    return definedRows(bag->tuobens, [](const ItemData&) { return true; },
        [&](const ItemData& item, const Value& definition) {
            Value row = engravingRow(item, definition, atlas, poolid);
            return keep(item, definition) ? row : Value();
        });
}

}

// ---- requests

void SkillDataManager::requestOpenBag()
{
    _bag.request();
}

void SkillDataManager::requestChangeSkill(int32_t teamMember, int32_t skillPos, const std::string& uid)
{
    support::send([&](net::client::VQClient& client) { client.modTeam()->requestChangeSkill(teamMember, skillPos, uid); });
}

void SkillDataManager::requestLevelUp(int32_t teamMember, int32_t memberPos, const std::string& uid, const Value& consumes)
{
    // The consumed skills leave the bag: the bag asked for after the reply must not be an
    // answer already on its way.
    _bag.changed();
    support::send([&](net::client::VQClient& client) {
        client.modSkill()->requestLevelUp(teamMember, memberPos, uid, consumes);
    });
}

void SkillDataManager::requestLevelUpProb(
    int32_t teamMember, int32_t memberPos, const std::string& uid, const Value& consumes)
{
    support::send([&](net::client::VQClient& client) {
        client.modSkill()->requestLevelUpProb(teamMember, memberPos, uid, consumes);
    });
}

// ---- replies

void SkillDataManager::onLevelUpProb(const Value& prob)
{
    if (replyRecord<ProbData>(prob, "a comprehension chance"))
        support::push(ClientDataType::SKILL_THINK_PRO_DATA, prob);
}

void SkillDataManager::onCanjuanNumChange(int32_t num)
{
    _canjuan_num = num;
    support::push(ClientDataType::CAN_JUAN_NUM, num);
}

void SkillDataManager::onSkillInfo(const Value& skillValue)
{
    auto skill = replyRecord<SkillData>(skillValue, "a skill update");
    if (!skill)
        return;
    bool gone = skill->quantity == -1;
    auto mark = gone ? support::Mark::Remove : support::Mark::Put;
    auto missing = gone ? support::WhenMissing::Skip : support::WhenMissing::Append;
    if (support::Stored<SkillBagData> bag { ClientDataType::SKILL_BAG_DATA }) {
        support::editFirst(bag->skills, [&](const SkillData& held) { return held.uid == skill->uid; }, skill, mark,
            missing);
        bag.push();
        if (auto panel = std::dynamic_pointer_cast<displays::skill::SkillInfoPanel>(
                lumo::common::Constants::currentSkillInfoPanel)) {
            Value skills = Value::newArray();
            for (const auto& held : bag->skills)
                skills.push(Value(held));
            panel->updateTabenData(skills);
        }
    }
    support::editTeamMemberSkills(skill, mark, missing, SKILL_LOG);
}

void SkillDataManager::onLevelUp(const Value& skillValue)
{
    auto skill = replyRecord<SkillData>(skillValue, "a comprehension result");
    if (!skill) {
        // Nothing to show, but the consumed skills may be gone all the same.
        requestOpenBag();
        return;
    }
    support::push(ClientDataType::SKILL_DATA, skillValue);
    onSkillInfo(skillValue);
    thinkResultSkill = skill;
    Value shown = support::fieldOf(selectThinkSkill, "skill_id");
    _effectSet.play(KEY_CANWU, shown.isUndefined() ? Value::null() : shown,
        runtime::bind(this, &SkillDataManager::oneEffectStopHandler), [this] { effectloadok(); },
        support::CelebrationSlot::AfterStop::KeepCleared);
    requestOpenBag();
}

void SkillDataManager::effectloadok()
{
    _effectSet.start(0);
}

void SkillDataManager::oneEffectStopHandler(int32_t)
{
    support::store(ClientDataType::SKILL_LEVEL_UP_DATA, thinkResultSkill ? Value(thinkResultSkill) : Value::null());
    if (auto hub = support::hub(); hub && hub->ui())
        hub->ui()->swapPage("02010303");
    // The slot keeps the set once it is cleared.
    if (const auto& set = _effectSet.effectSet())
        set->clear();
}

void SkillDataManager::updateLevelUpSkill(const Value& skillValue)
{
    auto skill = skillValue.as<SkillData>();
    if (!skill)
        return;
    if (selectThinkSkill.isObject() && skill->uid && selectThinkSkill["uid"].isString()
        && selectThinkSkill["uid"].asString() == *skill->uid) {
        selectThinkSkill.set("level", skill->level);
        selectThinkSkill.set("price", skill->shenjia);
        selectThinkSkill.set("attr", skillEffect(support::skillRecord(skill->itemid), skill->level));
    }
    support::Stored<SkillBagData> bag(ClientDataType::SKILL_BAG_DATA);
    if (!bag) {
        support::logSkipped(SKILL_LOG, "a comprehension result with no skill bag stored; no bag is pushed");
        return;
    }
    support::editFirst(bag->skills, [&](const SkillData& held) { return held.uid == skill->uid; }, skill,
        support::Mark::Put, support::WhenMissing::Skip);
    bag.push();
}

// ---- look-ups

SkillDataManager::SkillRef SkillDataManager::getSkillData(int32_t itemId, int32_t maxLevel, int32_t teamMember) const
{
    support::Stored<SkillBagData> bag(ClientDataType::SKILL_BAG_DATA);
    if (!bag)
        return nullptr;
    auto found = support::findFirst(
        bag->skills, [&](const SkillData& skill) { return lookupMatch(skill, itemId, maxLevel, teamMember); });
    return found == bag->skills.end() ? nullptr : *found;
}

SkillDataManager::SkillList SkillDataManager::getSkillDataCountWidthMinLossForPlayer(
    int32_t itemId, int32_t maxLevel, int32_t teamMember) const
{
    SkillList list;
    support::Stored<SkillBagData> bag(ClientDataType::SKILL_BAG_DATA);
    if (!bag)
        return list;
    for (const auto& skill : bag->skills) {
        if (skill && lookupMatch(*skill, itemId, maxLevel, teamMember))
            list.push_back(skill);
    }
    // Equal levels keep their bag order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->level < b->level; });
    return list;
}

SkillDataManager::SkillRef SkillDataManager::getSkillDataWidthMinLossForPlayer(
    int32_t itemId, int32_t maxLevel, int32_t teamMember) const
{
    auto list = getSkillDataCountWidthMinLossForPlayer(itemId, maxLevel, teamMember);
    return list.empty() ? nullptr : list.front();
}

bool SkillDataManager::isSkillGot(int32_t itemId, int32_t maxLevel) const
{
    support::Stored<SkillBagData> bag(ClientDataType::SKILL_BAG_DATA);
    return bag && support::findFirst(bag->skills, [&](const SkillData& skill) {
        return skill.itemid == itemId && skill.quantity > 0 && skill.level <= maxLevel;
    }) != bag->skills.end();
}

bool SkillDataManager::isBuffSkill(int32_t skillId)
{
    Value record = support::skillRecord(skillId);
    return record.isObject() && stringOf(record["skillType"]) == "ADD_ATTR";
}

bool SkillDataManager::isTaBenGot(int32_t itemId) const
{
    support::Stored<SkillBagData> bag(ClientDataType::SKILL_BAG_DATA);
    return bag && support::findFirst(bag->tuobens, [&](const ItemData& item) {
        return item.itemid == itemId && item.quantity > 0;
    }) != bag->tuobens.end();
}

// ---- skill lists

SkillDataManager::Rows SkillDataManager::getSkillBagListData(const Value& data, const Value&, int32_t poolid)
{
    auto bag = skillBagOf(data);
    if (!bag)
        return support::collectionOf({});
    const size_t count = bag->skills.size();
    support::RowSort rows(BAG_ORDER, count);
    SkillTables tables;
    support::MemberNames names;
    for (size_t i = 0; i < count; ++i) {
        const auto& skill = bag->skills[i];
        if (!skill) {
            skipEntry(i, "no skill record");
            continue;
        }
        const auto& read = tables(skill->itemid);
        if (!read.record.isObject()) {
            skipEntry(i, "skill " + std::to_string(skill->itemid) + " has no \"Skill\" record");
            continue;
        }
        rows.add(skillRow(skill, read, poolid, names));
    }
    return support::collectionOf(rows.take());
}

SkillDataManager::Rows SkillDataManager::getSkillSelectListData(
    const Value& data, const Value&, int32_t poolid, bool useFilter, bool order)
{
    auto bag = skillBagOf(data);
    if (!bag)
        return support::collectionOf({});
    const auto* setting = support::listRank(SKILL_RANK);
    std::optional<std::string> chosen = selectSkill ? selectSkill->uid : std::nullopt;
    support::RowSort rows(SELECT_ORDER, bag->skills.size());
    filteredSkillRows(*bag, poolid, [&](const SkillData& skill, const Value& record) {
        if (useFilter && !support::gradeShown(setting, record["aptitude"].toNumber()))
            return false;
        return !(selectSkill && skill.uid == chosen);
    }, rows);
    return support::collectionOf(rows.take(support::sharedFlip(order, useFilter, setting)));
}

SkillDataManager::Rows SkillDataManager::getSkillLevelUpListData(
    const std::string& uid, const Value& data, int32_t poolid, bool order)
{
    auto bag = skillBagOf(data);
    if (!bag)
        return support::collectionOf({});
    const auto* setting = support::listRank(SKILL_RANK);
    support::RowSort rows(LEVEL_UP_ORDER, bag->skills.size());
    filteredSkillRows(*bag, poolid, [&](const SkillData& skill, const Value& record) {
        return support::gradeShown(setting, record["aptitude"].toNumber()) && !(skill.uid && *skill.uid == uid);
    }, rows);
    return support::collectionOf(rows.take(support::sharedFlip(order, true, setting)));
}

// ---- engraving and fragment lists

SkillDataManager::Rows SkillDataManager::getTaBenBagListData(
    const Value& data, const Value& atlas, int32_t poolid, int32_t aptType)
{
    return engravingRows(data, atlas, poolid,
        [&](const ItemData&, const Value& definition) { return onGradeTab(aptType, definition["aptitude"]); });
}

SkillDataManager::Rows SkillDataManager::getTaBenBagListDataBySkillID(
    const Value& data, const Value& atlas, int32_t poolid, int32_t skillId)
{
    return engravingRows(data, atlas, poolid,
        [&](const ItemData&, const Value& definition) { return definition["skillId"].toNumber() == skillId; });
}

SkillDataManager::Rows SkillDataManager::getUnequipedTaBenBagListDataBySkillID(
    const Value& data, const Value& atlas, int32_t poolid, int32_t skillId)
{
    return engravingRows(data, atlas, poolid, [&](const ItemData& item, const Value& definition) {
        return definition["skillId"].toNumber() == skillId && item.skillPos == -1;
    });
}

SkillDataManager::Rows SkillDataManager::getTabenBagListDataByID(
    const Value& data, const Value& atlas, int32_t poolid, int32_t itemid)
{
    auto bag = skillBagOf(data);
    if (!bag)
        return support::collectionOf({});
    return definedRows(bag->tuobens, [&](const ItemData& item) { return item.itemid == itemid; },
        [&](const ItemData& item, const Value& definition) { return engravingRow(item, definition, atlas, poolid); });
}

SkillDataManager::Rows SkillDataManager::getTaBenSuiPianBagListData(
    const Value& data, const Value&, int32_t poolid, int32_t aptType)
{
    auto bag = skillBagOf(data);
    if (!bag)
        return support::collectionOf({});
    return definedRows(bag->suiPians, [](const SimpleItemData&) { return true; },
        [&](const SimpleItemData& stack, const Value& definition) {
            if (!onGradeTab(aptType, definition["aptitude"]))
                return Value();
            Value row = definedRow(definition);
            row.set("quantity", stack.quantity);
            row.set("itemid", stack.itemid);
            row.set("poolid", poolid);
            return row;
        },
        FRAGMENT_TO_ENGRAVING);
}

// ---- engraving and fragment updates

void SkillDataManager::updateTaBenData(const Value& itemValue)
{
    auto item = replyRecord<ItemData>(itemValue, "an engraving update");
    if (!item)
        return;
    if (support::Stored<SkillBagData> bag { ClientDataType::SKILL_BAG_DATA }) {
        support::editFirst(bag->tuobens, [&](const ItemData& held) { return held.uid == item->uid; }, item,
            item->quantity == 0 ? support::Mark::Remove : support::Mark::Put, support::WhenMissing::Append);
        bag.push();
    }
    // An engraving is fitted to a skill, not to an equipment slot: written into the holder's
    // equipment by its slot it would take the place of the piece there. Its state on the skill
    // comes with the skill's own update.
    if (item->teamMember != -1)
        support::logSkipped(SKILL_LOG, "an engraving update leaves the line-up's equipment as it is");
}

void SkillDataManager::updateSuiPianData(const Value& itemValue)
{
    support::replyArrived();
    auto stack = replyRecord<SimpleItemData>(itemValue, "a fragment update");
    if (!stack)
        return;
    if (stack->quantity < 0) {
        support::logSkipped(SKILL_LOG, "a fragment update with a count below 0: left out");
        return;
    }
    support::Stored<SkillBagData> bag(ClientDataType::SKILL_BAG_DATA);
    if (!bag)
        return;
    auto& stacks = bag->suiPians;
    auto found = support::findFirst(stacks, [&](const SimpleItemData& held) { return held.itemid == stack->itemid; });
    if (found == stacks.end())
        stacks.push_back(stack);
    else if (stack->quantity == 0)
        stacks.erase(found);
    else
        (*found)->quantity = stack->quantity;
    bag.push();
}

}
