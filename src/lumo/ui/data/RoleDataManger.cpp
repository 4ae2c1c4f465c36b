/*
 * Keeps the stored role bag in step with role updates and builds the crew lists that the pages
 * show. Outgoing requests are handed to the client's team and role modules, and updates come back
 * through onUpdateRoleInfo, which refreshes the selection, the bag and the line-up in that order.
 * The lists join two sources: the members in the bag, and the fixed records in roleDats, looked up
 * by role id for name and grade. roleDats therefore has to be set before a list is built, since
 * members without a record are left out.
 */
#include "lumo/ui/data/RoleDataManger.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/sound/SoundPlayer.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/client/handlers/RoleProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/FuseRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/RoleTransRes.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/SoulRecruitRes.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/RoleDataMangerShared.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/VQUiType.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/skill/SkillPage.h"
#include "lumo/ui/displays/team/RoleCard.h"
#include "lumo/ui/displays/team/RoleGetView.h"
#include "lumo/ui/displays/team/RonghePopWindow.h"
#include "runtime/Bind.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using namespace lumo::net::data::player;
using net::client::VQClient;
using runtime::Ref;
using runtime::Value;
using support::By;
using support::Dir;
using support::SortKey;
using CrewRow = rows::CrewRow;
using rolemanager::ROLE_LOG;
using rolemanager::roleBagOf;

namespace {

// Line-up positions past this many have no locked position shown after them.
constexpr int32_t HEAD_STRIP_LOCK_LIMIT = 7;
// The grades a training list keeps, from this level on.
constexpr int32_t TRAINING_MIN_LEVEL = 40;
constexpr int32_t TRAINING_MAX_GRADE = 2;

// Without a team manager the list is empty, so the callers treat nobody as being in the line-up.
std::vector<int32_t> lineUpIds()
{
    const auto& team = rolemanager::teamManager();
    return team ? team->getRoleIdInTeam() : std::vector<int32_t> {};
}

bool contains(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Gives null when the icon atlas is not set, so a strip row can still be built without its image.
Value iconTexture(const char* name)
{
    const auto& atlas = GameUI::atlas_icon;
    return atlas ? Value(atlas->getTexture(name)) : Value::null();
}

// The row of a crew choice list: the member with its record's name and grade.
Ref<CrewRow> crewRow(const Ref<RoleData>& role, const Value& record, const Value& atlas, int32_t poolid)
{
    // The caller must have checked that record is an object. inTeam, selected and enableXuYuan are
    // not set here; getXuYuanRoleData fills them in afterwards. The member itself travels along as
    // content.
    auto row = net::data::makeRecord<CrewRow>();
    row->exp = role->exp;
    row->role_id = role->role_id;
    row->name = record["name"];
    row->poolid = poolid;
    row->level = role->level;
    row->price = role->shenjia;
    row->quality = record["apt"];
    row->content = role;
    row->cengci = role->cengci;
    row->atlas = atlas;
    return row;
}

}

// ---- requests

void RoleDataManger::requestOpenBag()
{
    support::refreshBag(support::Bag::Role);
}

void RoleDataManger::requestChangeRole(int32_t teamMember, int32_t roleId)
{
    // The arguments are captured by value, as in the requests below, so the closure does not
    // depend on this call's variables.
    support::send([=](VQClient& client) { client.modTeam()->requestChangeRole(teamMember, roleId); });
}

void RoleDataManger::requestRoleTrain(int32_t roleId, int32_t type, int32_t cnt)
{
    support::send([=](VQClient& client) { client.modRole()->requestRoleTrain(roleId, type, cnt); });
}

void RoleDataManger::requestRoleTrainConfirm(int32_t roleId)
{
    support::send([=](VQClient& client) { client.modRole()->requestRoleTrainConfirm(roleId); });
}

void RoleDataManger::requestSoulRecruit(int32_t soulId)
{
    support::send([=](VQClient& client) { client.modRole()->requestSoulRecruit(soulId); });
}

void RoleDataManger::requestRoleTransExp(int32_t fromId, int32_t toId, int32_t item)
{
    support::send([=](VQClient& client) { client.modRole()->requestRoleTransExp(fromId, toId, item); });
}

void RoleDataManger::requestSoulBreakThrough(int32_t roleId)
{
    support::send([=](VQClient& client) { client.modRole()->requestSoulBreakThrough(roleId); });
}

// ---- role bag

Value RoleDataManger::roleRecord(int32_t roleId) const
{
    // A table that is not loaded and a role that is not in it give the same undefined value, so
    // callers need a single isObject() test. Keys are the decimal text of the id: role 12 is
    // looked up as "12".
    if (!roleDats.isObject())
        return Value();
    const Value& record = roleDats[std::to_string(roleId)];
    return record.isObject() ? record : Value();
}

Ref<RoleData> RoleDataManger::getRoleInBag(const Value& roleId, const Value& bagValue) const
{
    auto bag = roleBagOf(bagValue);
    if (!bag)
        return nullptr;
    for (const auto& role : bag->roles) {
        // The comparison is loose because roleId arrives as a Value and need not hold the same
        // kind of number as the record.
        if (role && roleId.looseEquals(Value(role->role_id)))
            return role;
    }
    return nullptr;
}

void RoleDataManger::updateRoleInfoInBag(const Ref<RoleData>& role)
{
    support::Stored<RoleBagData> bag(rolemanager::BAG_KEY);
    if (!bag || !role)
        return;
    // The id is copied out so that the match does not depend on role, which is itself handed to
    // the edit as the new entry.
    int32_t id = role->role_id;
    // A member with the same id is replaced and an unknown one is appended, so one method serves
    // both updates and newly gained members.
    support::editFirst(bag->roles, [id](const RoleData& held) { return held.role_id == id; }, role, support::Mark::Put,
        support::WhenMissing::Append);
    bag.store();
}

void RoleDataManger::deleteRoleInBag(int32_t roleId)
{
    support::Stored<RoleBagData> bag(rolemanager::BAG_KEY);
    if (!bag)
        return;
    // An id that is not in the bag leaves the list as it was; the bag is stored again in either
    // case.
    support::editFirst(bag->roles, [roleId](const RoleData& held) { return held.role_id == roleId; }, Ref<RoleData>(),
        support::Mark::Remove, support::WhenMissing::Skip);
    bag.store();
}

void RoleDataManger::onUpdateRoleInfo(const Value& roleValue)
{
    auto role = roleValue.as<RoleData>();
    if (!role) {
        support::logSkipped(ROLE_LOG, "a role update without a role record");
        return;
    }
    // The selection is brought up to date before the push, so whatever reacts to ROLE_SINGLE_DATA
    // finds the new values in selectRole. The bag and the line-up follow after the push.
    if (!selectRole.isNullish() && support::fieldOf(selectRole, "role_id").looseEquals(Value(role->role_id))) {
        rolemanager::setField(selectRole, "total_attr", Value(role->total_attr));
        // selectRole can be a list row or a RoleData. Rows from getRolesInBag carry the potential
        // under "qianli", a RoleData under "potential", so the presence of the first key decides
        // which field is written.
        bool isRow = selectRole.isObject() && selectRole.has("qianli");
        rolemanager::setField(selectRole, isRow ? "qianli" : "potential", role->potential);
        support::push(ClientDataType::ROLE_SINGLE_DATA, roleValue);
    }
    // Runs for each valid update, selected or not; the line-up then gets the same record so that
    // it agrees with the bag.
    updateRoleInfoInBag(role);
    if (const auto& team = rolemanager::teamManager())
        team->updateMemberByRoleData(roleValue);
}

// ---- crew lists

Ref<toolkit::data::ListCollection> RoleDataManger::getRolesInBag(
    const Value& bagValue, const Value& atlas, int32_t poolid, bool feast, bool training) const
{
    // Highest level first; quality decides between members of equal level.
    static constexpr SortKey ORDER[] = { { "level", By::Number, Dir::Down }, { "quality" } };
    auto bag = roleBagOf(bagValue);
    // Without a bag the caller gets an empty collection and not null, so a page can bind the
    // result directly. The other bag lists do the same.
    if (!bag)
        return support::collectionOf({});
    auto inTeam = lineUpIds();
    runtime::ValueArray rows;
    for (const auto& r : bag->roles) {
        if (!r)
            continue;
        Value rec = roleRecord(r->role_id);
        if (!rec.isObject()) {
            support::logSkipped(ROLE_LOG, "crew member " + std::to_string(r->role_id) + " has no Role record");
            continue;
        }
        int32_t quality = rec["apt"].toInt32();
        // In training mode a member needs level 40 or more and grade 1 or 2. Level 40 with grade 2
        // stays; level 39 with grade 1 and level 60 with grade 3 are dropped.
        if (training && !(r->level >= TRAINING_MIN_LEVEL && (quality == 1 || quality == TRAINING_MAX_GRADE)))
            continue;
        // Some keys differ from the member's fields: price is shenjia, qianli is potential, and
        // quality is the record's apt. onUpdateRoleInfo relies on the qianli key to recognise
        // these rows. The member is reachable under both content and role.
        rows.push_back(support::makeRow({ { "role_id", r->role_id }, { "level", r->level },
            { "total_attr", Value(r->total_attr) }, { "exp", r->exp }, { "cengci", r->cengci },
            { "potentialOfTea", r->potentialOfTea }, { "biguan_level", r->biguan_level }, { "isRealm", r->isRealm },
            { "realm_Num", r->realm_Num }, { "realm_Lv", r->realm_Lv }, { "cur_realm", Value(r->cur_realm) },
            { "next_realm", Value(r->next_realm) }, { "grow_realm", Value(r->grow_realm) },
            { "limit_realm", Value(r->limit_realm) }, { "isRealmBtnStatus", r->isRealmBtnStatus },
            { "name", rec["name"] }, { "quality", rec["apt"] }, { "price", r->shenjia }, { "qianli", r->potential },
            { "totalPotentialOfTea", r->totalPotentialOfTea() }, { "inTeam", contains(inTeam, r->role_id) },
            { "poolid", poolid }, { "atlas", atlas }, { "iskaorou", feast }, { "isxiulian", training },
            { "content", Value(r) }, { "role", Value(r) } }));
    }
    support::sortRows(rows, ORDER);
    return support::collectionOf(std::move(rows));
}

Ref<toolkit::data::ListCollection> RoleDataManger::getRoleNotInTeamData(const Value& bagValue, const Value& atlas,
    int32_t poolid, bool useFilter, bool flip, int32_t minLevel, bool skipSelected, bool withSubTeam) const
{
    // Grade decides first here and level second, the reverse of getRolesInBag.
    static constexpr SortKey ORDER[] = { { "quality", By::Number, Dir::Up, true }, { "level", By::Number, Dir::Up, true } };
    auto bag = roleBagOf(bagValue);
    if (!bag)
        return support::collectionOf({});
    const auto* setting = support::listRank(0);
    auto inTeam = lineUpIds();
    const auto& team = rolemanager::teamManager();
    // Stays undefined when nothing is selected, so skipSelected then has no role id to match.
    Value selectedId = selectRole.isNullish() ? Value() : support::fieldOf(selectRole, "role_id");
    support::RowSort rows(ORDER, bag->roles.size());
    for (const auto& r : bag->roles) {
        if (!r || contains(inTeam, r->role_id))
            continue;
        // Members of the substitute formation are left out unless withSubTeam asks for them.
        // Without a team manager this test is passed over.
        if (!withSubTeam && team && team->isInSubTeam(r->role_id))
            continue;
        Value rec = roleRecord(r->role_id);
        if (!rec.isObject()) {
            support::logSkipped(ROLE_LOG, "crew member " + std::to_string(r->role_id) + " has no Role record");
            continue;
        }
        // The grade setting is consulted only when useFilter is on; otherwise each grade is let
        // through.
        if (useFilter && !support::gradeShown(setting, rec["apt"].toNumber()))
            continue;
        if (skipSelected && selectedId.looseEquals(Value(r->role_id)))
            continue;
        // minLevel is itself excluded: with 10, level 10 is dropped and level 11 stays. The
        // default 0 keeps members from level 1 up.
        if (r->level <= minLevel)
            continue;
        rows.add(Value(crewRow(r, rec, atlas, poolid)));
    }
    // The direction is handed over only now, after all rows have been added, and is worked out
    // from the flip argument, the filter switch and the grade setting together.
    return support::collectionOf(rows.take(support::sharedFlip(flip, useFilter, setting)));
}

Ref<toolkit::data::ListCollection> RoleDataManger::getXuYuanRoleData(
    const Value& bagValue, const Value& atlas, int32_t poolid) const
{
    auto bag = roleBagOf(bagValue);
    if (!bag)
        return support::collectionOf({});
    auto inTeam = lineUpIds();
    support::Stored<net::data::huodong::XuyuanData> prayer(ClientDataType::XU_YUAN_DATA);
    runtime::ValueArray rows;
    for (const auto& r : bag->roles) {
        if (!r)
            continue;
        Value rec = roleRecord(r->role_id);
        // Only grade 1 members qualify. A member without a record is dropped here without a log
        // entry, unlike in the other crew lists. Rows are not sorted and stay in bag order.
        if (!rec.isObject() || rec["apt"].toNumber() != 1)
            continue;
        auto row = crewRow(r, rec, atlas, poolid);
        row->inTeam = contains(inTeam, r->role_id);
        // Without stored prayer data no row is selected.
        row->selected = prayer && prayer->soulId == r->role_id;
        // The flag is only ever switched on; a member whose target id is 0 keeps the row's
        // default.
        if (QiYuDataManager::getTargeRoleId(r->role_id) != 0)
            row->enableXuYuan = true;
        rows.push_back(Value(std::move(row)));
    }
    return support::collectionOf(std::move(rows));
}

// Without a line-up, its member list or the player's level record the strip counts no members,
// no open positions and a closed substitute formation.
Ref<toolkit::data::ListCollection> RoleDataManger::getRoleHeadListData(
    const Value& teamValue, int32_t poolid, const std::string& kind) const
{
    // Members without a role are logged and not given a position, so those after them move up by
    // one.
    std::vector<int32_t> memberIds;
    if (auto team = teamValue.as<TeamRes>(); team && team->team) {
        for (const auto& member : team->team->members) {
            if (member && member->role)
                memberIds.push_back(member->role->role_id);
            else
                support::logSkipped(ROLE_LOG, "a line-up member without its role");
        }
    } else {
        support::logSkipped(ROLE_LOG, "a head strip without its line-up");
    }
    const auto& center = support::center();
    Value limitValue = center && center->playerDat.isObject() ? center->playerDat["team_limit"] : Value();
    // Clamping to 0 keeps a negative limit from skipping the loop below; with limit 0 and no
    // members the strip is a single locked position.
    int32_t limit = std::max(0, limitValue.toInt32());
    int32_t members = static_cast<int32_t>(memberIds.size());

    runtime::ValueArray rows;
    // The loop runs one step past the limit to leave room for the locked position. With limit 5
    // and 3 members, steps 0 to 2 are full, 3 and 4 are open and 5 is locked. With limit 8 and 3
    // members, steps 3 to 7 are open and step 8 adds nothing.
    for (int32_t i = 0; i <= limit; ++i) {
        if (i < members) {
            rows.push_back(support::makeRow({ { "role_id", memberIds[static_cast<size_t>(i)] }, { "poolid", poolid },
                { "type", "full" }, { "pos", kind } }));
        } else if (i < limit) {
            rows.push_back(support::makeRow({ { "type", "open" }, { "bgImage", iconTexture("head_hide") }, { "pos", kind } }));
        } else if (limit <= HEAD_STRIP_LOCK_LIMIT) {
            rows.push_back(support::makeRow({ { "type", "lock" }, { "bgImage", iconTexture("head_lock") }, { "pos", kind } }));
        }
    }
    // An entry goes before the locked position, which stays last.
    auto insert = [&](Value row) {
        // The condition repeats the one that adds the locked position. If the two drift apart,
        // entries land after the lock or before an ordinary position.
        if (limit <= HEAD_STRIP_LOCK_LIMIT && !rows.empty())
            rows.insert(rows.end() - 1, std::move(row));
        else
            rows.push_back(std::move(row));
    };
    // The order of the two inserts is the order on screen: for "team" with limit 5, 3 members and
    // an open formation, the strip reads three full, two open, chenghao, subTeam, lock.
    if (kind == "team")
        insert(support::makeRow({ { "type", "chenghao" }, { "bgImage", iconTexture("icon_chenghao") }, { "pos", kind } }));
    // The formation is taken from the stored TEAM_RES and not from teamValue, so this entry
    // depends on the stored reply even when another line-up is passed in.
    support::Stored<TeamRes> stored(ClientDataType::TEAM_RES);
    if (stored && stored->formation && stored->formation->open == 1)
        insert(support::makeRow({ { "type", "subTeam" }, { "bgImage", iconTexture("icon_bu") }, { "pos", kind } }));
    return support::collectionOf(std::move(rows));
}

int32_t RoleDataManger::getTianFuSkillIdByRoleid(int32_t roleId) const
{
    Value rec = roleRecord(roleId);
    // 0 stands for "no record", so callers should not treat it as a skill id.
    return rec.isObject() ? rec["skill_id"].toInt32() : 0;
}

Value RoleDataManger::getXiuLianInfoByRoleId(int32_t roleId) const
{
    // The result is always an object, but its keys vary: skillId and biguan need a Role record,
    // biguan_level needs the member to be in the bag, and with neither the object is empty.
    Value info = Value::newObject();
    if (Value rec = roleRecord(roleId); rec.isObject()) {
        info.set("skillId", rec["skill_id"]);
        info.set("skillLevel", 1);
        info.set("biguan", rec["biguan"]);
    }
    auto role = getRoleInBag(Value(roleId), support::storedValue(rolemanager::BAG_KEY));
    if (!role)
        return info;
    // Replaces the 1 set from the record with the member's own level, but not below 1: a
    // skill_level of 0 still gives 1, while 5 gives 5.
    info.set("skillLevel", role->skill_level > 0 ? role->skill_level : 1);
    info.set("biguan_level", role->biguan_level);
    return info;
}

}
