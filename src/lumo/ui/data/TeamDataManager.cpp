/*
 * Answers questions about the stored line-up, applies the server's team replies to it and builds
 * rows and texts for the team views. The line-up is read through storedTeam(), and reply handlers
 * edit that record and then store or push it. A member's list index, its teamMember field and the
 * teamMember of its equips and skills are meant to agree. Achievement titles use a separate table
 * cache that must be filled before their sums are taken. Activating a substitute slot goes from a
 * confirmation window through a stock check to the request, whose reply closes or refreshes the
 * window.
 */
#include "lumo/ui/data/TeamDataManager.h"

#include <algorithm>
#include <cmath>

#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/RearrangeTeamRes.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfo.h"
#include "lumo/ui/displays/pop/ShowTeamPopWindow.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/subTeam/BuyItemPopWindow.h"
#include "lumo/ui/displays/subTeam/NoticePopWindow2.h"
#include "lumo/ui/displays/team/TeamPage.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using namespace lumo::net::data::player;
using lumo::common::dat::DatTool;
using runtime::Value;
using displays::chenghao::ChengHaoInfo;
using net::data::RecordList;

namespace {

constexpr const char* TEAM_LOG = "TeamDataManager";

// Names of the attributes a combination raises.
struct AttrName {
    const char* attr;
    const char* name;
};
// The names go straight into the text getCombineString builds; an attribute without an entry here
// is shown with no name.
constexpr AttrName BONUS_ATTR_NAMES[] = { { "HP", "生命" }, { "MP", "气力" }, { "ATK", "攻击力" }, { "DEF", "防御" } };

// The chance a slot activates with, from the first slot each text covers.
struct Chance {
    int32_t fromSlot;
    const char* text;
};
// Must stay sorted from the highest fromSlot down, because chanceText takes the first entry that
// fits; with the 0 entry in front, slot 3 would be promised 100%.
constexpr Chance ACTIVATION_CHANCES[] = {
    { 3, "有一定几率可以激活。" },
    { 1, "有较高几率可以激活。" },
    { 0, "100%可以激活。" },
};

// Takes a zero-based slot: 4 stops at the entry for 3, 2 falls through to the entry for 1, and 0
// reaches the last one.
const char* chanceText(int32_t slot)
{
    for (const auto& chance : ACTIVATION_CHANCES) {
        if (slot >= chance.fromSlot)
            return chance.text;
    }
    // Reached just for a negative slot, which gets the text of the last entry.
    return ACTIVATION_CHANCES[std::size(ACTIVATION_CHANCES) - 1].text;
}

support::Stored<TeamRes> storedTeam()
{
    return support::Stored<TeamRes>(ClientDataType::TEAM_RES);
}

// Null means no line-up is stored. The pointer leads into the stored record rather than to a copy,
// so a caller that changes a member through it changes the line-up itself.
RecordList<TeamMember>* membersOf(const support::Stored<TeamRes>& team)
{
    return team && team->team ? &team->team->members : nullptr;
}

Value roleRecord(int32_t roleId)
{
    Value roles = DatTool::getDatObj("Role", Value("Role"));
    return roles.isObject() ? roles[std::to_string(roleId)] : Value();
}

// The table may hold the slots as an object keyed by the slot's text or as an array indexed by it;
// both forms are accepted. A slot outside the array gives an empty Value, so callers test
// isObject() before reading fields.
Value formationAdd(int32_t slot)
{
    Value adds = DatTool::getDatObj("Formation", Value("formationAdds"));
    return adds.isObject() ? adds[std::to_string(slot)] : (adds.isArray() && slot >= 0 && static_cast<size_t>(slot) < adds.length() ? adds[static_cast<size_t>(slot)] : Value());
}

// The index in the result is the substitute slot, so entries are converted one for one and none is
// dropped. A line-up without a formation gives an empty list.
std::vector<int32_t> formStatesOf(const support::Stored<TeamRes>& team)
{
    std::vector<int32_t> states;
    if (!team || !team->formation || !team->formation->formStates)
        return states;
    for (const auto& state : *team->formation->formStates)
        states.push_back(state.toInt32());
    return states;
}

// A shallow copy, so the fields a builder adds never reach the data table's cached record.
Value copyOf(const Value& record)
{
    // Nested objects stay shared with the table, so callers may set top-level fields on the copy
    // but must not change anything deeper. A record that is not an object yields an empty object.
    Value copy = Value::newObject();
    if (record.isObject())
        copy.asObject().entries() = record.asObject().entries();
    return copy;
}

// Uses the runtime's number formatting, because std::to_string would put six decimals into the
// texts.
std::string numberText(double v)
{
    return Value(v).toString();
}

}

// ---- requests and replies

void TeamDataManager::requestRearrangeTeam(const Value& roleIds)
{
    support::send([&](net::client::VQClient& client) { client.modTeam()->requestRearrangeTeam(roleIds); });
}

void TeamDataManager::requestShowTeam(int32_t serverid, int32_t playerid)
{
    support::send([&](net::client::VQClient& client) { client.modTeam()->requestShowTeam(serverid, playerid); });
}

// Rebuilds the member list in the order of the role ids in the reply. The members themselves are
// reused, so their equips, skills and role data move along with them; a member whose role the
// reply does not name is left out of the new list.
void TeamDataManager::onRearrangeTeam(const Value& resValue)
{
    common::Loading::hideLoading();
    auto res = resValue.as<RearrangeTeamRes>();
    auto team = storedTeam();
    if (!res || !team || !team->team) {
        support::logSkipped(TEAM_LOG, "a rearrangement without its reply or a stored line-up");
        return;
    }
    RecordList<TeamMember> ordered;
    // Counts the roles found, not the ids read, so positions have no gaps: for ids 7, 9, 4 with 9
    // missing from the line-up, 7 gets position 0 and 4 gets position 1. updateMemberData relies
    // on this when it uses a position as an index.
    int32_t position = 0;
    for (const auto& id : res->role_list ? *res->role_list : runtime::ValueArray {}) {
        auto found = support::findFirst(team->team->members,
            [&](const TeamMember& m) { return m.role && m.role->role_id == id.toInt32(); });
        if (found == team->team->members.end()) {
            support::logSkipped(TEAM_LOG, "rearranged role " + id.toString() + " is not in the line-up");
            continue;
        }
        auto member = *found;
        // The position is repeated on each equip and skill of the member, so all of them have to
        // follow the move.
        member->teamMember = position;
        for (auto& equip : member->equips) {
            if (equip)
                equip->teamMember = position;
        }
        for (auto& skill : member->skills) {
            if (skill)
                skill->teamMember = position;
        }
        ordered.push_back(member);
        ++position;
    }
    team->team->members = std::move(ordered);
    team.store();
    // Stored bag records carry crew positions as well, and the old ones no longer hold after the
    // move, so both bags are emptied instead of being corrected item by item.
    support::store(ClientDataType::SKILL_BAG_DATA, nullptr);
    support::store(ClientDataType::EQUIP_BAG_DATA, nullptr);
    // Comes after the stores, so that whatever the page reads is already the new order.
    if (auto hub = support::hub(); hub && hub->ui())
        hub->ui()->swapPage("02");
}

// A missing reply and a crew without members are handled alike: no window opens and the player
// gets a notice instead.
void TeamDataManager::onShowTeam(const Value& teamValue)
{
    auto team = teamValue.as<TeamData>();
    if (team && !team->members.empty()) {
        common::VQPopUpManager::addPopUp(runtime::make<displays::pop::ShowTeamPopWindow>(team), true);
        return;
    }
    if (auto hub = support::hub())
        hub->addSystemNotice("战船中没有船员");
}

// Replaces the whole member at its position, or appends it when the position lies past the end:
// with three members, position 1 replaces the second and position 3 adds a fourth.
void TeamDataManager::updateMemberData(const Value& memberValue)
{
    auto member = memberValue.as<TeamMember>();
    if (!member) {
        support::logSkipped(TEAM_LOG, "a member update without a member record");
        return;
    }
    // Has to precede the size_t casts below: -1 would turn into a huge index, pass for a position
    // past the end and be appended.
    if (member->teamMember < 0) {
        support::logSkipped(TEAM_LOG, "a member update for position " + std::to_string(member->teamMember));
        return;
    }
    if (auto team = storedTeam(); team && team->team) {
        auto& members = team->team->members;
        if (static_cast<size_t>(member->teamMember) < members.size())
            members[static_cast<size_t>(member->teamMember)] = member;
        else
            members.push_back(member);
        team.store();
    }
    // Done even when no line-up is stored, since whoever uses the single member record does not
    // depend on the list.
    support::push(ClientDataType::TEAM_MEMBER_DATA, memberValue);
    if (auto panel = std::dynamic_pointer_cast<displays::skill::SkillInfoPanel>(lumo::common::Constants::currentSkillInfoPanel)) {
        // The panel takes a script array, so the typed skill list is wrapped entry by entry.
        Value skills = Value::newArray();
        for (const auto& skill : member->skills)
            skills.push(Value(skill));
        panel->updateTabenData(skills);
    }
}

// Finds the member by role id, not by position, and exchanges just its role record; equips, skills
// and position stay as they are. A role outside the line-up changes nothing.
void TeamDataManager::updateMemberByRoleData(const Value& roleValue)
{
    auto role = roleValue.as<RoleData>();
    auto team = storedTeam();
    auto* members = membersOf(team);
    if (!role || !members)
        return;
    auto found = support::findFirst(*members,
        [&](const TeamMember& m) { return m.role && m.role->role_id == role->role_id; });
    if (found == members->end())
        return;
    (*found)->role = role;
    // Pushes the complete member, not the role alone, because TEAM_MEMBER_DATA holds a TeamMember,
    // as in updateMemberData.
    support::push(ClientDataType::TEAM_MEMBER_DATA, Value(*found));
    team.store();
}

// ---- look-ups

int32_t TeamDataManager::teamCount() const
{
    // No stored line-up counts as 0, the same as an empty one.
    const auto* members = membersOf(storedTeam());
    return members ? static_cast<int32_t>(members->size()) : 0;
}

bool TeamDataManager::isInTeam(int32_t roleId) const
{
    auto ids = getRoleIdInTeam();
    return std::find(ids.begin(), ids.end(), roleId) != ids.end();
}

// Compares against the raw slot states, which hold a role id just when the slot is occupied;
// getSubTeamAddValue treats values up to 100 as no role, so pass a real role id here.
bool TeamDataManager::isInSubTeam(int32_t roleId) const
{
    auto states = formStatesOf(storedTeam());
    return std::find(states.begin(), states.end(), roleId) != states.end();
}

// Skips empty entries and members without a role, so the result can be shorter than teamCount()
// and an index in it is not a crew position.
std::vector<int32_t> TeamDataManager::getRoleIdInTeam() const
{
    std::vector<int32_t> ids;
    auto team = storedTeam();
    if (const auto* members = membersOf(team)) {
        for (const auto& m : *members) {
            if (m && m->role)
                ids.push_back(m->role->role_id);
        }
    }
    return ids;
}

// Returns 0 for a role that is not in the line-up.
int32_t TeamDataManager::getMemeberLevel(int32_t roleId) const
{
    auto team = storedTeam();
    if (const auto* members = membersOf(team)) {
        for (const auto& m : *members) {
            if (m && m->role && m->role->role_id == roleId)
                return m->role->level;
        }
    }
    return 0;
}

// Matches the member's teamMember field instead of indexing the list. The name comes from the Role
// table, as the member record supplies just the id; an unoccupied position or a role without a
// table name gives an empty string.
std::string TeamDataManager::getMemberName(int32_t position) const
{
    auto team = storedTeam();
    if (const auto* members = membersOf(team)) {
        for (const auto& m : *members) {
            if (!m || m->teamMember != position || !m->role)
                continue;
            Value record = roleRecord(m->role->role_id);
            return record.isObject() && !record["name"].isNullish() ? record["name"].toString() : std::string();
        }
    }
    return {};
}

// The apt value belongs to the role's table record, so each role id in the line-up is looked up
// there until one matches.
bool TeamDataManager::hasPlayer(int32_t apt) const
{
    for (int32_t id : getRoleIdInTeam()) {
        Value record = roleRecord(id);
        if (record.isObject() && record["apt"].toNumber() == apt)
            return true;
    }
    return false;
}

// ---- view builders

runtime::ValueArray TeamDataManager::getTileListData(const RecordList<TeamMember>& members, bool fill) const
{
    // Without fill there is one row per list entry. With fill the player's team_limit sets the
    // number: a limit of 6 with 4 members gives 4 member rows and 2 "open" rows, while a limit of
    // 3 shows just the first 3 members.
    size_t count = members.size();
    if (fill) {
        const auto& center = support::center();
        Value limit = center && center->playerDat.isObject() ? center->playerDat["team_limit"] : Value();
        // Clamped before the cast, since a negative limit turned into size_t would make reserve
        // ask for an enormous list.
        count = static_cast<size_t>(std::max(0, limit.toInt32()));
    }
    runtime::ValueArray rows;
    rows.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if (i < members.size() && members[i]) {
            const auto& member = members[i];
            rows.push_back(support::makeRow({ { "role_id", member->role ? member->role->role_id : 0 },
                { "content", Value(member) }, { "exp", member->role ? member->role->exp : 0 } }));
        } else {
            // Also used for an empty entry within the list, so a row's index still equals its
            // position.
            rows.push_back(support::makeRow({ { "content", support::makeRow({ { "type", "open" } }) } }));
        }
    }
    return rows;
}

// Member heads come first, then the title row, then the substitute row if asked for. The last two
// are present even when teamValue holds no team.
runtime::Ref<toolkit::data::ListCollection> TeamDataManager::getRoleHeadListData(
    const Value& teamValue, int32_t poolid, bool withSubTeam) const
{
    runtime::ValueArray rows;
    if (auto team = teamValue.as<TeamData>()) {
        for (const auto& m : team->members) {
            if (m && m->role)
                rows.push_back(support::makeRow({ { "role_id", m->role->role_id }, { "poolid", poolid }, { "type", "full" } }));
        }
    }
    // The icon atlas can still be unset, in which case the row carries a null image rather than
    // failing.
    auto icon = [](const char* name) {
        auto& atlas = GameUI::atlas_icon;
        return atlas ? Value(atlas->getTexture(name)) : Value::null();
    };
    rows.push_back(support::makeRow({ { "type", "chenghao" }, { "bgImage", icon("icon_chenghao") } }));
    if (withSubTeam)
        rows.push_back(support::makeRow({ { "type", "subTeam" }, { "bgImage", icon("icon_bu") } }));
    return support::collectionOf(std::move(rows));
}

// Expects a percentage, not a fraction: "HP" with 10 gives "，生命提高10%". The leading comma lets the
// result be appended to a sentence already begun.
std::string TeamDataManager::getCombineString(const std::string& attr, double percent)
{
    std::string name;
    for (const auto& entry : BONUS_ATTR_NAMES) {
        if (attr == entry.attr)
            name = entry.name;
    }
    return "，" + name + "提高" + numberText(percent) + "%";
}

// Refreshes the player's own team page, and does nothing unless that page is on the stage.
void TeamDataManager::switchTeamView()
{
    if (auto hub = support::hub()) {
        if (auto page = hub->getUiFromStage<displays::team::TeamPage>())
            page->updateTeamCell();
    }
}

// Counterpart of switchTeamView for the window that onShowTeam opens.
void TeamDataManager::switchOtherTeamView()
{
    if (auto window = common::VQPopUpManager::getPopUpByClassName<displays::pop::ShowTeamPopWindow>())
        window->updateTeamCell();
}

// ---- achievement titles

const Value& TeamDataManager::chengHaoTable()
{
    // Built on first use and then kept; callers get a reference to the cached array, so they must
    // not alter its records.
    if (chengHaoDatInfo.isArray())
        return chengHaoDatInfo;
    // Made an array before the loop, so that even a result without entries counts as built and is
    // not looked up again.
    chengHaoDatInfo = Value::newArray();
    for (int32_t id : CHENG_HAO_IDS) {
        Value record = DatTool::getDatObj("ChengJiu", Value(id));
        if (!record.isObject())
            continue;
        // The id is added to a copy because getOneChengHaoInfoByID searches by this field and the
        // data table itself has to stay unchanged.
        Value entry = copyOf(record);
        entry.set("chengjiuid", id);
        chengHaoDatInfo.push(entry);
    }
    return chengHaoDatInfo;
}

namespace {

runtime::Ref<ChengJiuInfo> heldTitle(const RecordList<ChengJiuInfo>& held, int32_t id)
{
    for (const auto& c : held) {
        if (c && c->id == id)
            return c;
    }
    return nullptr;
}

}

// Lists one entry per title in the table, held or not. Table data fills the descriptive fields,
// and the held record, if there is one, adds level, availability and times. Calling this also
// fills the cache the two methods below depend on.
std::vector<runtime::Ref<ChengHaoInfo>> TeamDataManager::getChengHaoInfo(const RecordList<ChengJiuInfo>& chengJiu)
{
    std::vector<runtime::Ref<ChengHaoInfo>> list;
    for (const auto& record : chengHaoTable().asArray()) {
        auto info = runtime::make<ChengHaoInfo>();
        int32_t id = record["chengjiuid"].toInt32();
        info->id = id;
        // Stays as the raw table text for a title not held; a held one replaces it below with the
        // amount for its level.
        info->addRate = support::textOf(record["addRate"]);
        if (auto held = heldTitle(chengJiu, id)) {
            info->level = held->level;
            info->available = held->available;
            info->lastLevel = held->lastLevel;
            info->lastUpdateTime = held->lastUpdateTime;
            info->left = held->left;
            info->owen = true;
            double rate = record["addRate"].toNumber();
            // A rate of 1 or more is a flat amount and a smaller one is a fraction: 20 at level 3
            // shows "60", and 0.05 at level 3 shows "15%".
            info->addRate = rate >= 1 ? numberText(rate * held->level) : numberText(rate * 100 * held->level) + "%";
        }
        info->desc = support::textOf(record["desc"]);
        info->iconName = record["icon"].isObject() ? support::textOf(record["icon"]["texture"]) : std::string();
        info->chenghaoName = support::textOf(record["name"]);
        info->type = support::textOf(record["needType"]);
        info->baseId = record["baseId"].toInt32();
        info->levelNeed = record["levelNeed"];
        info->isTimeLimit = support::textOf(record["isTimeLimit"]);
        list.push_back(info);
    }
    return list;
}

// Searches the cache without building it, so it returns null until chengHaoTable() has run.
Value TeamDataManager::getOneChengHaoInfoByID(const Value& id) const
{
    if (!chengHaoDatInfo.isArray())
        return Value::null();
    for (const auto& record : chengHaoDatInfo.asArray()) {
        // Loose comparison lets the id be given as a number or as its text.
        if (record["chengjiuid"].looseEquals(id))
            return record;
    }
    return Value::null();
}

// Adds up the available titles in two passes: first each title's own rate times level, then a
// bonus for titles that build on another. With a base title of rate 20 at level 3 and a title of
// rate 0.05 at level 2 resting on it, the first pass gives 60 and the second adds 0.1 * 60 = 6,
// making 66. It needs the title cache; without it no record is found and the sum is 0.
int32_t TeamDataManager::getZongQiShi(const RecordList<ChengJiuInfo>& chengJiu) const
{
    int32_t total = 0;
    // The fraction is cut after each addition, not once at the end, so adding 1.5 twice gives 2
    // and not 3. Collecting in a double would change the totals.
    auto add = [&](double amount) { total = runtime::ecma::toInt32(total + amount); };
    for (const auto& c : chengJiu) {
        if (!c || !c->available)
            continue;
        Value rec = getOneChengHaoInfoByID(Value(c->id));
        if (rec.isObject())
            add(rec["addRate"].toNumber() * c->level);
    }
    for (const auto& c : chengJiu) {
        if (!c || !c->available)
            continue;
        Value rec = getOneChengHaoInfoByID(Value(c->id));
        int32_t baseId = rec.isObject() ? rec["baseId"].toInt32() : 0;
        // A baseId of 0 marks a title that builds on no other, and a title without a cached record
        // is treated the same way.
        if (baseId == 0)
            continue;
        Value base = getOneChengHaoInfoByID(Value(baseId));
        if (!base.isObject())
            continue;
        // The base's level comes from the player's held titles, so a base that is not held
        // contributes nothing.
        for (const auto& e : chengJiu) {
            if (e && e->id == baseId)
                add(rec["addRate"].toNumber() * c->level * (base["addRate"].toNumber() * e->level));
        }
    }
    return total;
}

// ---- substitute formation

int32_t TeamDataManager::tearsItemId()
{
    // An id below 1000, or NaN, fails this test and the default item is used.
    double id = DatTool::getDatObj("Formation", Value("itemId")).toNumber();
    return id >= 1000 ? runtime::ecma::toInt32(id) : DEFAULT_TEARS_ITEM;
}

// Asks for confirmation before a slot is activated. The cost in the message comes from eatItemNum,
// while canJiHuo checks the cost in the Formation table, so a change to one has to be made in the
// other too.
void TeamDataManager::showSubTeamPop(int32_t pos, int32_t poolid)
{
    if (pos < 0 || static_cast<size_t>(pos) >= eatItemNum.size()) {
        support::logSkipped(TEAM_LOG, "no activation cost for substitute slot " + std::to_string(pos));
        return;
    }
    int32_t item = tearsItemId();
    // Slots count from 0 in code and from 1 on screen: pos 0 is shown as place 1, with the 100%
    // text.
    std::string message = "激活第" + std::to_string(pos + 1) + "位需要消耗守护之泪"
        + std::to_string(eatItemNum[static_cast<size_t>(pos)]) + "个，" + chanceText(pos) + "是否确认激活？";
    // The stock is checked when the player confirms, not when the window opens, as it may have
    // changed by then. Both values are captured by copy because this method has returned by that
    // time.
    auto onOk = runtime::bind(this, [this, pos, poolid] {
        if (canJiHuo(pos, poolid))
            support::send([pos](net::client::VQClient& client) { client.modTeam()->requestActivityFormation(pos); });
    });
    auto window = runtime::make<displays::subTeam::NoticePopWindow2>("提示", message, onOk, false, item, poolid);
    // Remembered so that the reply can refresh this very window; the handle has to be locked
    // before use, as the window may be gone.
    exitPopUpPnl2_ = window;
    common::VQPopUpManager::addPopUp(window, true);
}

// More than a test: when the item runs short it closes the confirmation and opens the purchase
// window before returning false, so call it just when the player really wants to activate.
bool TeamDataManager::canJiHuo(int32_t pos, int32_t poolid)
{
    Value add = formationAdd(pos);
    if (!add.isObject()) {
        support::logSkipped(TEAM_LOG, "no activation cost in the table for substitute slot " + std::to_string(pos));
        return false;
    }
    int32_t item = tearsItemId();
    int32_t need = add["costItem"].toInt32();
    const auto& center = support::center();
    // Without bag data the player counts as owning none, which leads to the purchase window unless
    // the cost is 0.
    int32_t owned = center && center->bagData ? center->bagData->getItemCount(item) : 0;
    if (owned >= need)
        return true;
    if (center && center->cashShopData)
        center->cashShopData->showBuyResult = false;
    // The confirmation goes first, so that the purchase window does not open on top of it, and the
    // handle is dropped along with it.
    common::VQPopUpManager::removePopUpByClassName<displays::subTeam::NoticePopWindow2>();
    exitPopUpPnl2_.reset();
    // Stays null when the shop does not list the item; the purchase window is opened all the same
    // and receives the null entry.
    Value shopItem = Value::null();
    if (center && center->cashShopData) {
        for (const auto& entry : center->cashShopData->getCashItems("daoju")) {
            if (entry["itemid"].toInt32() == item) {
                shopItem = entry;
                break;
            }
        }
    }
    Value data = support::makeRow({ { "poolid", poolid }, { "itemData", shopItem } });
    // Hands over the full cost, not the shortfall: with a cost of 10 and 4 owned, the window gets
    // 10.
    common::VQPopUpManager::addPopUp(runtime::make<displays::subTeam::BuyItemPopWindow>(data, need), true);
    return false;
}

// Any value but 0 means success and closes the confirmation. On 0 the window stays open and
// updates its number, so the player can try again.
void TeamDataManager::onActivityFormationSucc(int32_t succ)
{
    if (succ != 0) {
        common::VQPopUpManager::removePopUpByClassName<displays::subTeam::NoticePopWindow2>();
        exitPopUpPnl2_.reset();
    } else if (auto window = exitPopUpPnl2_.lock()) {
        window->updateNum();
    }
}

// Exchanges the whole formation instead of merging it, so the new record has to carry the state of
// every slot. The crew members are left alone.
void TeamDataManager::onUpdataSubTeam(const Value& formationValue)
{
    auto formation = formationValue.as<FormationData>();
    auto team = storedTeam();
    if (!formation || !team) {
        support::logSkipped(TEAM_LOG, "a formation update without its record or a stored line-up");
        return;
    }
    team->formation = formation;
    team.push();
}

// Builds one bonus row per occupied slot. The bonus depends on the slot and the name on the role:
// states 0, 1, 205 give a single row with role 205 and the bonus of slot 2.
runtime::Ref<toolkit::data::ListCollection> TeamDataManager::getSubTeamAddValue(const Value& atlas) const
{
    runtime::ValueArray rows;
    auto states = formStatesOf(storedTeam());
    for (size_t i = 0; i < states.size(); ++i) {
        // Values up to 100 are slot states without a role; larger ones are role ids.
        if (states[i] <= 100)
            continue;
        Value add = formationAdd(static_cast<int32_t>(i));
        if (!add.isObject()) {
            support::logSkipped(TEAM_LOG, "no bonus in the table for substitute slot " + std::to_string(i));
            continue;
        }
        // A role without a table record still gets its row, with an empty name, because the bonus
        // applies to the slot.
        Value role = roleRecord(states[i]);
        rows.push_back(support::makeRow({ { "roleid", states[i] },
            { "name", role.isObject() && !role["name"].isNullish() ? role["name"] : Value("") },
            { "attrType", add["attType"] }, { "attrValue", add["value"] }, { "atlas", atlas } }));
    }
    return support::collectionOf(std::move(rows));
}

}
