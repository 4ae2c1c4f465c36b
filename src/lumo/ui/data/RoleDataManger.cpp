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
using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using net::client::VQClient;
using runtime::Ref;
using runtime::Value;
using support::By;
using support::Dir;
using support::SortKey;
using CrewRow = rows::CrewRow;

namespace {

constexpr const char* ROLE_LOG = "RoleDataManger";
constexpr auto BAG_KEY = ClientDataType::ROLE_BAG_DATA;
constexpr const char* CULTIVATION_PAGE = "0101";
constexpr const char* TRAIN_RESULT_PAGE = "01010102";
constexpr int32_t EFFECT_CANWU = 3;
constexpr int32_t EFFECT_CHUAN_GONG = 4;
constexpr int32_t EFFECT_ZHAO_MU = 6;
// Line-up positions past this many have no locked position shown after them.
constexpr int32_t HEAD_STRIP_LOCK_LIMIT = 7;
// The grades a training list keeps, from this level on.
constexpr int32_t TRAINING_MIN_LEVEL = 40;
constexpr int32_t TRAINING_MAX_GRADE = 2;
// The grades the high soul list keeps.
constexpr int32_t HIGH_SOUL_MAX_GRADE = 2;

Ref<RoleBagData> roleBagOf(const Value& bag)
{
    return bag.as<RoleBagData>();
}

const runtime::Ref<TeamDataManager>& teamManager()
{
    static const runtime::Ref<TeamDataManager> none;
    const auto& center = support::center();
    return center ? center->teamData : none;
}

std::vector<int32_t> lineUpIds()
{
    const auto& team = teamManager();
    return team ? team->getRoleIdInTeam() : std::vector<int32_t> {};
}

bool contains(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const char* gradeLetter(const Value& grade)
{
    double g = grade.toNumber();
    if (!(g >= 1 && g < static_cast<double>(RoleDataManger::GRADE_LETTERS.size())) || g != std::floor(g))
        return "";
    return RoleDataManger::GRADE_LETTERS[static_cast<size_t>(g)];
}

// A price of the soul tables: a count of souls, 0 when missing or not a count.
uint32_t soulPrice(const Value& value)
{
    double n = value.toNumber();
    return n >= 0 && std::isfinite(n) ? value.toUint32() : 0;
}

Value iconTexture(const char* name)
{
    const auto& atlas = GameUI::atlas_icon;
    return atlas ? Value(atlas->getTexture(name)) : Value::null();
}

// Writes a field of a list row or of a record.
void setField(const Value& target, std::string_view name, const Value& value)
{
    if (target.isObject())
        target.set(name, value);
    else if (target.isInstance() && target.instance())
        target.instance()->setProperty(name, value);
}

// The row of a crew choice list: the member with its record's name and grade.
Ref<CrewRow> crewRow(const Ref<RoleData>& role, const Value& record, const Value& atlas, int32_t poolid)
{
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

void swapPage(const std::string& code)
{
    if (auto hub = support::hub(); hub && hub->ui())
        hub->ui()->swapPage(code);
}

}

// ---- requests

void RoleDataManger::requestOpenBag()
{
    support::refreshBag(support::Bag::Role);
}

void RoleDataManger::requestChangeRole(int32_t teamMember, int32_t roleId)
{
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
        if (role && roleId.looseEquals(Value(role->role_id)))
            return role;
    }
    return nullptr;
}

void RoleDataManger::updateRoleInfoInBag(const Ref<RoleData>& role)
{
    support::Stored<RoleBagData> bag(BAG_KEY);
    if (!bag || !role)
        return;
    int32_t id = role->role_id;
    support::editFirst(bag->roles, [id](const RoleData& held) { return held.role_id == id; }, role, support::Mark::Put,
        support::WhenMissing::Append);
    bag.store();
}

void RoleDataManger::deleteRoleInBag(int32_t roleId)
{
    support::Stored<RoleBagData> bag(BAG_KEY);
    if (!bag)
        return;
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
    if (!selectRole.isNullish() && support::fieldOf(selectRole, "role_id").looseEquals(Value(role->role_id))) {
        setField(selectRole, "total_attr", Value(role->total_attr));
        bool isRow = selectRole.isObject() && selectRole.has("qianli");
        setField(selectRole, isRow ? "qianli" : "potential", role->potential);
        support::push(ClientDataType::ROLE_SINGLE_DATA, roleValue);
    }
    updateRoleInfoInBag(role);
    if (const auto& team = teamManager())
        team->updateMemberByRoleData(roleValue);
}

// ---- crew lists

Ref<toolkit::data::ListCollection> RoleDataManger::getRolesInBag(
    const Value& bagValue, const Value& atlas, int32_t poolid, bool feast, bool training) const
{
    static constexpr SortKey ORDER[] = { { "level", By::Number, Dir::Down }, { "quality" } };
    auto bag = roleBagOf(bagValue);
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
        if (training && !(r->level >= TRAINING_MIN_LEVEL && (quality == 1 || quality == TRAINING_MAX_GRADE)))
            continue;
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
    static constexpr SortKey ORDER[] = { { "quality", By::Number, Dir::Up, true }, { "level", By::Number, Dir::Up, true } };
    auto bag = roleBagOf(bagValue);
    if (!bag)
        return support::collectionOf({});
    const auto* setting = support::listRank(0);
    auto inTeam = lineUpIds();
    const auto& team = teamManager();
    Value selectedId = selectRole.isNullish() ? Value() : support::fieldOf(selectRole, "role_id");
    support::RowSort rows(ORDER, bag->roles.size());
    for (const auto& r : bag->roles) {
        if (!r || contains(inTeam, r->role_id))
            continue;
        if (!withSubTeam && team && team->isInSubTeam(r->role_id))
            continue;
        Value rec = roleRecord(r->role_id);
        if (!rec.isObject()) {
            support::logSkipped(ROLE_LOG, "crew member " + std::to_string(r->role_id) + " has no Role record");
            continue;
        }
        if (useFilter && !support::gradeShown(setting, rec["apt"].toNumber()))
            continue;
        if (skipSelected && selectedId.looseEquals(Value(r->role_id)))
            continue;
        if (r->level <= minLevel)
            continue;
        rows.add(Value(crewRow(r, rec, atlas, poolid)));
    }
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
        if (!rec.isObject() || rec["apt"].toNumber() != 1)
            continue;
        auto row = crewRow(r, rec, atlas, poolid);
        row->inTeam = contains(inTeam, r->role_id);
        row->selected = prayer && prayer->soulId == r->role_id;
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
    int32_t limit = std::max(0, limitValue.toInt32());
    int32_t members = static_cast<int32_t>(memberIds.size());

    runtime::ValueArray rows;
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
        if (limit <= HEAD_STRIP_LOCK_LIMIT && !rows.empty())
            rows.insert(rows.end() - 1, std::move(row));
        else
            rows.push_back(std::move(row));
    };
    if (kind == "team")
        insert(support::makeRow({ { "type", "chenghao" }, { "bgImage", iconTexture("icon_chenghao") }, { "pos", kind } }));
    support::Stored<TeamRes> stored(ClientDataType::TEAM_RES);
    if (stored && stored->formation && stored->formation->open == 1)
        insert(support::makeRow({ { "type", "subTeam" }, { "bgImage", iconTexture("icon_bu") }, { "pos", kind } }));
    return support::collectionOf(std::move(rows));
}

int32_t RoleDataManger::getTianFuSkillIdByRoleid(int32_t roleId) const
{
    Value rec = roleRecord(roleId);
    return rec.isObject() ? rec["skill_id"].toInt32() : 0;
}

Value RoleDataManger::getXiuLianInfoByRoleId(int32_t roleId) const
{
    Value info = Value::newObject();
    if (Value rec = roleRecord(roleId); rec.isObject()) {
        info.set("skillId", rec["skill_id"]);
        info.set("skillLevel", 1);
        info.set("biguan", rec["biguan"]);
    }
    auto role = getRoleInBag(Value(roleId), support::storedValue(BAG_KEY));
    if (!role)
        return info;
    info.set("skillLevel", role->skill_level > 0 ? role->skill_level : 1);
    info.set("biguan_level", role->biguan_level);
    return info;
}

// ---- souls and recruiting

Ref<toolkit::data::ListCollection> RoleDataManger::getSoulListData(
    const Value& bagValue, const Value& atlas, int32_t poolid, bool rank) const
{
    static constexpr SortKey ORDER[] = { { "quality", By::Number, Dir::Up, true } };
    auto bag = roleBagOf(bagValue);
    if (!bag)
        return support::collectionOf({});
    Value recruitPrices = DatTool::getDatObj("Role", Value("RoleRecruit"));
    Value breakPrices = DatTool::getDatObj("Role", Value("RoleBreak"));
    // The first member of each id, as a look-up by id finds it.
    std::unordered_map<int32_t, Ref<RoleData>> members;
    for (const auto& role : bag->roles) {
        if (role)
            members.try_emplace(role->role_id, role);
    }
    support::RowSort rows(ORDER, bag->souls.size());
    for (const auto& soul : bag->souls) {
        if (!soul)
            continue;
        int32_t roleId = soul->id - SOUL_ID_OFFSET;
        Value rec = roleRecord(roleId);
        if (!rec.isObject()) {
            support::logSkipped(ROLE_LOG, "soul " + std::to_string(soul->id) + " has no Role record");
            continue;
        }
        auto found = members.find(roleId);
        Ref<RoleData> owned = found == members.end() ? nullptr : found->second;
        std::string letter = gradeLetter(rec["apt"]);
        uint32_t price = owned ? soulPrice(breakPrices[std::to_string(owned->cengci)][letter + "_break_count"])
                               : soulPrice(recruitPrices[letter]);
        double count = soul->count;
        auto row = net::data::makeRecord<CrewRow>();
        row->role_id = roleId;
        row->soul_id = soul->id;
        row->name = rec["name"];
        row->count = soul->count;
        row->quality = rec["apt"];
        row->poolid = poolid;
        row->atlas = atlas;
        row->isSoul = true;
        row->role = owned;
        row->has = owned ? 1 : 0;
        row->leftCount = count < price ? price - count : 0.0;
        rows.add(Value(std::move(row)));
    }
    return support::collectionOf(rows.take(rank));
}

Ref<toolkit::data::ListCollection> RoleDataManger::getHighSoulListData(
    const Ref<toolkit::data::ListCollection>& list) const
{
    runtime::ValueArray rows;
    if (list && list->data().isArray()) {
        for (const auto& row : list->data().asArray()) {
            auto soul = row.as<CrewRow>();
            double quality = soul ? soul->quality.toNumber() : NAN;
            if (quality <= HIGH_SOUL_MAX_GRADE)
                rows.push_back(row);
        }
    }
    return support::collectionOf(std::move(rows));
}

void RoleDataManger::onUpdateSoulInfo(const Value& soulValue)
{
    auto soul = soulValue.as<SoulData>();
    support::Stored<RoleBagData> bag(BAG_KEY);
    if (!soul || !bag)
        return;
    int32_t id = soul->id;
    support::editFirst(bag->souls, [id](const SoulData& held) { return held.id == id; }, soul,
        soul->count != 0 ? support::Mark::Put : support::Mark::Remove, support::WhenMissing::Append);
    bag.store();
}

void RoleDataManger::playRecruit(const Value& res, int32_t roleId, bool zhaoMuSound)
{
    auto card = runtime::make<displays::team::RoleCard>(res);
    _effectSet.play(EFFECT_ZHAO_MU, Value(card), runtime::bind(this, &RoleDataManger::zhaoMuEffectComplete),
        runtime::bind(this, &RoleDataManger::effectloadok));
    auto& sound = lumo::common::sound::SoundPlayer::getInstance();
    if (zhaoMuSound)
        sound.playZhaoMu(roleId);
    else
        sound.play("zhaomu");
    swapPage(VQUiType::DISCIPLE_GET_PAGE);
}

namespace {

Value recruitRes(int32_t isSoul, int32_t count, int32_t itemId, const Ref<RoleData>& role)
{
    auto res = runtime::make<net::data::cashshop::RecruitRes>();
    res->is_soul = isSoul;
    res->item_count = count;
    res->item_id = itemId;
    res->role = role;
    return Value(res);
}

// The result page, when it is on the stage, waits hidden under the celebration.
void feedHiddenResultPage(const Value& res)
{
    auto hub = support::hub();
    auto page = hub ? hub->getUiFromStage<displays::team::RoleGetView>() : nullptr;
    if (!page)
        return;
    page->setData("", res);
    page->setVisible(false);
    page->fromPage = CULTIVATION_PAGE;
}

}

void RoleDataManger::onSoulRecruitRes(const Value& resValue)
{
    auto res = resValue.as<SoulRecruitRes>();
    if (!res) {
        support::logSkipped(ROLE_LOG, "a recruit reply without its record");
        return;
    }
    newRole = res->role;
    int32_t roleId = res->role ? res->role->role_id : 0;
    Value recruit = recruitRes(0, 1, roleId, res->role);
    playRecruit(recruit, roleId, true);
    if (res->role && res->role->role_id != 0)
        updateRoleInfoInBag(res->role);
    else
        support::logSkipped(ROLE_LOG, "a recruit reply without the recruited role");
    auto left = runtime::make<SoulData>();
    left->id = res->soul_id;
    left->count = res->soul_count;
    onUpdateSoulInfo(Value(left));
    feedHiddenResultPage(recruit);
}

void RoleDataManger::effectloadok()
{
    _effectSet.start(0);
}

void RoleDataManger::zhaoMuEffectComplete(int32_t)
{
    swapPage(VQUiType::DISCIPLE_GET_PAGE);
    auto hub = support::hub();
    if (auto page = hub ? hub->getUiFromStage<displays::team::RoleGetView>() : nullptr)
        page->setVisible(true);
}

// ---- training, transfer and break-through

void RoleDataManger::onRoleTrain(const Value& res)
{
    swapPage(TRAIN_RESULT_PAGE);
    support::push(ClientDataType::ROLE_TRAN_RESULT_DATA, res);
}

void RoleDataManger::onRoleTransExpRes(const Value& resValue)
{
    support::replyArrived();
    auto res = resValue.as<RoleTransRes>();
    if (!res || !res->role) {
        support::logSkipped(ROLE_LOG, "a transfer reply without the receiving role");
        return;
    }
    if (!selectRole.isNullish()) {
        setField(selectRole, "level", res->role->level);
        setField(selectRole, "exp", res->role->exp);
    } else {
        support::logSkipped(ROLE_LOG, "a transfer reply with no crew member selected");
    }
    _effectSet.play(EFFECT_CHUAN_GONG, Value::null(), runtime::bind(this, &RoleDataManger::oneEffectStopHandler),
        runtime::bind(this, &RoleDataManger::effectloadok));
    updateRoleInfoInBag(res->role);
    deleteRoleInBag(res->src_role_id);
    if (const auto& team = teamManager())
        team->updateMemberByRoleData(Value(res->role));
}

void RoleDataManger::oneEffectStopHandler(int32_t)
{
    roleTransFrom = Value::null();
    if (!roleOperiateFromPage.empty())
        swapPage(roleOperiateFromPage);
}

void RoleDataManger::onSoulBreakThrough(const Value& res)
{
    support::push(ClientDataType::SOUL_BREAK_DATA, res);
}

// ---- fusion

namespace {

// The material kinds of a recipe, in cell order: its recipe key and cell type.
struct MaterialKind {
    const char* key;
    const char* type;
};
constexpr MaterialKind MATERIAL_KINDS[] = { { "roles", "role" }, { "skills", "skill" }, { "equips", "equip" },
    { "items", "item" }, { "tuobens", lumo::common::enum_::ItemType::Taben } };
constexpr const char* POP_LISTS[] = { "roles", "rolesInfo", "skills", "skillsInfo", "equips", "equipsInfo", "items",
    "itemsInfo", "tabens", "tabensInfo" };
// A layer shows at least this many cells; lock cells fill the rest.
constexpr size_t LAYER_CELLS = 8;

std::vector<std::string> splitText(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

Value recipeRows(const Value& recipes)
{
    if (auto collection = recipes.as<toolkit::data::ListCollection>())
        return collection->data();
    return recipes;
}

void refreshSkillPage()
{
    auto hub = support::hub();
    if (auto page = hub ? hub->getUiFromStage<displays::skill::SkillPage>() : nullptr)
        page->refreshRongHeUI();
}

Value tableRecord(const char* table, int32_t id)
{
    Value record = table ? DatTool::getDatObj(table, Value(id)) : Value();
    return record.isObject() ? record : Value();
}

}

Ref<RoleData> RoleDataManger::placeholderRole(int32_t roleId) const
{
    auto role = runtime::make<RoleData>();
    role->role_id = roleId;
    role->level = 1;
    role->exp = 0;
    Value rec = roleRecord(roleId);
    if (!rec.isObject()) {
        support::logSkipped(ROLE_LOG, "role " + std::to_string(roleId) + " has no Role record for its base attributes");
        return role;
    }
    role->total_attr->atk = rec["atk"].toInt32();
    role->total_attr->def = rec["def"].toInt32();
    role->total_attr->hp = rec["hp"].toInt32();
    role->total_attr->mp = rec["mp"].toInt32();
    return role;
}

runtime::ValueArray RoleDataManger::getRongHeLayerData(const Value& recipes, const Value& bagValue,
    const Ref<SkillDataManager>& skills, const Ref<EquipDataManager>& equips)
{
    _skillHandler = skills;
    _equipHandler = equips;
    runtime::ValueArray layers;
    Value rows = recipeRows(recipes);
    if (!rows.isArray()) {
        support::logSkipped(ROLE_LOG, "fusion layers without a recipe list");
        return layers;
    }
    Value roleTable = DatTool::getDatObj("Role", Value("Role"));
    Value tuoBens = DatTool::getDatObj("TuoBen", Value("tuoBen"));
    Value skillBag = support::storedValue(ClientDataType::SKILL_BAG_DATA);
    const auto& center = support::center();
    for (const auto& recipe : rows.asArray()) {
        if (!recipe.isObject()) {
            support::logSkipped(ROLE_LOG, "a fusion recipe that is no record");
            continue;
        }
        Value popData = Value::newObject();
        for (const char* list : POP_LISTS)
            popData.set(list, Value::newArray());
        Value cells = Value::newArray();
        int32_t targetId = recipe["targetId"].toInt32();
        for (const auto& kind : MATERIAL_KINDS) {
            Value text = recipe[kind.key];
            if (!text.toBoolean())
                continue;
            for (const auto& entry : splitText(text.toString(), ',')) {
                auto parts = splitText(entry, '/');
                int32_t id = Value(parts[0]).toInt32();
                if (id == 0) {
                    support::logSkipped(ROLE_LOG, "fusion material \"" + entry + "\" of target " + std::to_string(targetId));
                    continue;
                }
                Value count = parts.size() > 1 ? Value(parts[1]) : Value(1);
                double needed = count.toNumber();
                std::string_view type = kind.type;
                bool has = false;
                Value content;
                auto info = [&](const char* list, const Value& name, const Value& level) {
                    Value row = support::makeRow({ { "name", name }, { "level", level }, { "count", count } });
                    popData[list].push(row);
                };
                if (type == "role") {
                    auto owned = getRoleInBag(Value(id), bagValue);
                    has = static_cast<bool>(owned);
                    auto role = owned ? owned : placeholderRole(id);
                    content = Value(role);
                    popData["roles"].push(id);
                    if (roleTable.isObject() && roleTable[std::to_string(id)].isObject())
                        info("rolesInfo", roleTable[std::to_string(id)]["name"], role->level);
                } else if (type == "skill") {
                    Ref<SkillData> copy;
                    size_t owned = 0;
                    if (skills) {
                        auto copies = skills->getSkillDataCountWidthMinLossForPlayer(id, 1000, -1);
                        owned = copies.size();
                        copy = copies.empty() ? nullptr : copies.front();
                    }
                    has = copy && static_cast<double>(owned) >= needed;
                    if (has) {
                        content = Value(copy);
                        popData["skills"].push(support::makeRow({ { "id", id }, { "uid", support::fieldOf(content, "uid") } }));
                        if (Value rec = tableRecord(ItemType::Skill, id); rec.isObject())
                            info("skillsInfo", rec["name"], copy->level);
                    } else {
                        auto placeholder = runtime::make<SkillData>();
                        placeholder->itemid = id;
                        placeholder->level = 1;
                        content = Value(placeholder);
                    }
                } else if (type == "equip") {
                    auto owned = equips ? equips->getEquipDataByItemIdWidthMinLossForPlayer(id, 1000, -1) : nullptr;
                    has = static_cast<bool>(owned);
                    if (has) {
                        content = Value(owned);
                        popData["equips"].push(content);
                        if (Value rec = tableRecord(ItemType::ZhuangBei, id); rec.isObject())
                            info("equipsInfo", rec["name"], owned->strength);
                    } else {
                        auto placeholder = runtime::make<EquipData>();
                        placeholder->itemid = id;
                        placeholder->strength = 1;
                        content = Value(placeholder);
                    }
                } else if (type == "item") {
                    auto owned = center && center->bagData ? center->bagData->getItemInBag(id) : nullptr;
                    has = static_cast<bool>(owned);
                    if (has) {
                        content = Value(owned);
                        popData["items"].push(content);
                        Value rec = tableRecord(ItemType::getItemTypeByItemid(id), id);
                        if (rec.isObject() && rec["info"].isObject())
                            popData["itemsInfo"].push(support::makeRow({ { "name", rec["info"]["name"] }, { "count", count } }));
                    } else {
                        auto placeholder = runtime::make<ItemData>();
                        placeholder->itemid = id;
                        content = Value(placeholder);
                    }
                } else {
                    auto listed = skills ? skills->getTabenBagListDataByID(skillBag, Value::null(), 0, id) : nullptr;
                    int32_t owned = listed ? listed->length() : 0;
                    has = owned > 0 && owned >= needed;
                    Value definition = tuoBens.isObject() ? tuoBens[std::to_string(id)] : Value();
                    content = definition;
                    if (has) {
                        popData["tabens"].push(support::makeRow({ { "id", id }, { "uid", listed->getItemAt(0)["uid"] } }));
                    }
                    if (definition.isObject())
                        info("tabensInfo", definition["name"], definition["level"]);
                }
                cells.push(support::makeRow({ { "type", kind.type }, { "id", id }, { "count", count }, { "has", has },
                    { "content", content } }));
            }
        }
        while (cells.length() < LAYER_CELLS)
            cells.push(support::makeRow({ { "type", "lock" } }));
        Value layer = support::makeRow({ { "cailiaoDataArr", cells }, { "popData", popData }, { "targetId", targetId } });
        const char* targetKind = ItemType::getItemTypeByItemid(targetId);
        std::string_view target = targetKind ? targetKind : "";
        if (target == ItemType::Role) {
            auto owned = getRoleInBag(Value(targetId), bagValue);
            layer.set("targetRoleData", Value(owned ? owned : placeholderRole(targetId)));
        } else if (target == ItemType::Skill) {
            auto cheapest = skills ? skills->getSkillDataWidthMinLossForPlayer(targetId, 1000, -1) : nullptr;
            if (!cheapest) {
                cheapest = runtime::make<SkillData>();
                cheapest->itemid = targetId;
                cheapest->level = 1;
            }
            layer.set("targetSkillData", Value(cheapest));
        }
        layers.push_back(layer);
    }
    return layers;
}

void RoleDataManger::requestFuse(int32_t targetId, const std::string& chuanchengId, const Value& consumedSkills,
    const Value& consumedEquips, const Value& consumedTuoBens)
{
    support::send([&](VQClient& client) {
        client.modPlayer()->requestFuse(targetId, chuanchengId, consumedSkills, consumedEquips, consumedTuoBens);
    });
}

void RoleDataManger::onFuseRes(const Value& resValue)
{
    auto res = resValue.as<FuseRes>();
    if (!res) {
        support::logSkipped(ROLE_LOG, "a fusion reply without its record");
        return;
    }
    const char* kind = ItemType::getItemTypeByItemid(res->targetId);
    std::string_view target = kind ? kind : "";
    if (target == ItemType::Role) {
        onRollFuseRes(resValue);
    } else if (target == ItemType::Skill) {
        onSkillFuseRes(resValue);
    } else if (target == ItemType::Taben) {
        clearFuseData();
        refreshSkillPage();
        const auto& center = support::center();
        auto listed = center && center->skillData
            ? center->skillData->getTabenBagListDataByID(support::storedValue(ClientDataType::SKILL_BAG_DATA), Value::null(), 0, res->targetId)
            : nullptr;
        if (listed && listed->length() > 0) {
            if (auto hub = support::hub())
                hub->addSystemNotice("恭喜您获得" + support::textOf(listed->getItemAt(0)["name"]));
        }
    }
}

void RoleDataManger::onRollFuseRes(const Value& resValue)
{
    auto res = resValue.as<FuseRes>();
    if (!res)
        return;
    common::VQPopUpManager::removePopUpByClassName<displays::team::RonghePopWindow>();
    Value recruit = recruitRes(res->soulCount, res->soulCount, res->targetId, res->role);
    playRecruit(recruit, res->targetId, false);
    support::Stored<RoleBagData> bag(BAG_KEY);
    if (!bag) {
        support::logSkipped(ROLE_LOG, "a fused role with no stored role bag");
    } else if (!getRoleInBag(Value(res->targetId), bag.value())) {
        // The reply carries the new crew member; a placeholder only stands in when it does not.
        bool replied = res->role && res->role->role_id == res->targetId;
        updateRoleInfoInBag(replied ? res->role : placeholderRole(res->targetId));
    }
    feedHiddenResultPage(recruit);
    clearFuseData();
}

void RoleDataManger::onSkillFuseRes(const Value& resValue)
{
    auto res = resValue.as<FuseRes>();
    if (!res)
        return;
    Value rec = tableRecord(ItemType::Skill, res->targetId);
    common::VQPopUpManager::removePopUpByClassName<displays::team::RonghePopWindow>();
    _effectSet.play(EFFECT_CANWU, res->targetId, runtime::bind(this, &RoleDataManger::skillFuseEffectStopHandler),
        runtime::bind(this, &RoleDataManger::effectloadok));
    if (auto hub = support::hub())
        hub->addSystemNotice("恭喜您获得，" + support::textOf(rec["name"]));
    clearFuseData();
}

void RoleDataManger::skillFuseEffectStopHandler(int32_t)
{
    refreshSkillPage();
}

void RoleDataManger::clearFuseData()
{
    if (rongheRoles.isArray()) {
        for (const auto& id : rongheRoles.asArray())
            deleteRoleInBag(id.toInt32());
    }
    auto equips = _equipHandler.lock();
    if (equips && rongheEquips.isArray() && rongheEquips.length() > 0)
        equips->requestOpenBag();
    auto skills = _skillHandler.lock();
    if (skills && rongheSkills.isArray() && rongheSkills.length() > 0)
        skills->requestOpenBag();
}

}
