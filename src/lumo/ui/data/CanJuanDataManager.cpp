/*
 * Sends the skill-fragment requests, stores or patches their replies in the data centre, and
 * builds the rows and slot positions that the pages draw. Fragment updates and merges first edit
 * the stored bag in place; after a merge the full list is asked for again and replaces that patch.
 * The merge celebration runs through _effectSet and ends in oneEffectStopHandler, which shows the
 * skill kept in _canjuanSkill. A robbery leaves its target in canjuanRobberyTempObject before the
 * request goes out, and its reply opens one of three result windows.
 */
#include "lumo/ui/data/CanJuanDataManager.h"

#include <algorithm>
#include <exception>

#include "engine/display/DisplayObject.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/net/data/canjuan/CanjuanBag.h"
#include "lumo/net/data/canjuan/CanjuanInfo.h"
#include "lumo/net/data/canjuan/CanjuanMergeRes.h"
#include "lumo/net/data/canjuan/CanjuanOwnerList.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/PlayerSimpleInfo2.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/PageClass.h"
#include "lumo/ui/data/FightDataManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/pop/CanJuanFailPopWindow.h"
#include "lumo/ui/displays/pop/CanJuanSuccessPopWindow.h"
#include "lumo/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "lumo/ui/displays/qiyu/CanJuanCell2.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using namespace lumo::net::data::canjuan;
using lumo::common::dat::DatTool;
using net::client::VQClient;
using runtime::Value;
using common::VQPopUpManager;

namespace {

constexpr const char* CAN_JUAN_LOG = "CanJuanDataManager";
constexpr int32_t EFFECT_SKILL_MERGE = 7;
constexpr size_t SKILLS_PER_ROW = 6;
// Limit for owners alone; the button row of getOwnerList comes on top, so a list has at most four
// rows.
constexpr size_t OWNER_ROWS = 3;
// From this VIP level a robbery replay may be skipped sooner.
constexpr int32_t QUICK_REPLAY_VIP = 5;

}

// ---- requests

void CanJuanDataManager::requestCanjuanList()
{
    support::send([](VQClient& client) { client.modSkill()->requestCanjuanList(); });
}

void CanJuanDataManager::requestCanjuanOwnerQuery(int32_t canjuanId)
{
    support::send([canjuanId](VQClient& client) { client.modSkill()->requestCanjuanOwnerQuery(canjuanId); });
}

void CanJuanDataManager::requestCanjuanOwnerQueryBySkillID(int32_t skillId)
{
    support::send([skillId](VQClient& client) { client.modSkill()->requestCanjuanOwnerQueryBySkillID(skillId); });
}

void CanJuanDataManager::requestCanjuanMerge(int32_t skillId)
{
    support::send([skillId](VQClient& client) { client.modSkill()->requestCanjuanMerge(skillId); });
}

void CanJuanDataManager::requestCanjuanRobbery(int32_t sid, int32_t pid, int32_t canjuanId)
{
    const auto& center = support::center();
    if (center && center->warData) {
        // Without a player record the VIP level counts as 0. VIP 4 gives a jumpRound of 1 and VIP
        // 5 gives 0.
        int32_t vip = center->player ? center->player->vip : 0;
        center->warData->jumpRound = vip < QUICK_REPLAY_VIP ? 1 : 0;
    }
    // Filled in before sending, so the target is already there when the reply comes. There is one
    // slot only: a second robbery request overwrites the first.
    canjuanRobberyTempObject = support::makeRow({ { "serverId", sid }, { "playerId", pid }, { "canjuanId", canjuanId } });
    support::send([sid, pid, canjuanId](VQClient& client) { client.modSkill()->requestCanjuanRobbery(sid, pid, canjuanId); });
}

// Whole-number arithmetic: the fragment number's prefix over the skill id's last five digits.
int32_t CanJuanDataManager::getCanjuanIdFromSkillId(int32_t skillId, int32_t pos)
{
    // Skill 11012345 with pos 2 gives 122 * 100000 + 12345 = 12212345, which falls under item kind
    // 12. Positions from 10 on would leave that kind, as 130 * 100000 starts kind 13. The sum is
    // made in 64 bits because a large pos overflows 32: pos 30000 gives 3012000000, which the
    // clamp brings down to 2147483647.
    int64_t id = (120 + static_cast<int64_t>(pos)) * 100000 + skillId % 100000;
    return static_cast<int32_t>(std::clamp<int64_t>(id, INT32_MIN, INT32_MAX));
}

// ---- replies

void CanJuanDataManager::onCanjuanList(const Value& bag)
{
    support::push(ClientDataType::CAN_JUAN_BAG_DATA, bag);
}

void CanJuanDataManager::onCanjuanOwnerList(const Value& list)
{
    support::push(ClientDataType::CAN_JUAN_OWNER_LIST, list);
}

void CanJuanDataManager::onCanjuanSingleSkillData(const Value& skillValue)
{
    auto skill = skillValue.as<CanjuanSkill>();
    if (!skill) {
        support::logSkipped(CAN_JUAN_LOG, "a fragment update without a skill record");
        return;
    }
    if (support::Stored<CanjuanBag> bag { ClientDataType::CAN_JUAN_BAG_DATA }) {
        // Matched by skill_id: the held entry takes the new record, and a skill the bag does not
        // have yet is appended. With no bag stored this step is left out, and the single-skill
        // push below still goes out.
        support::editFirst(bag->skills, [&](const CanjuanSkill& held) { return held.skill_id == skill->skill_id; },
            skill, support::Mark::Put, support::WhenMissing::Append);
        bag.push(1000);
    }
    support::push(ClientDataType::CAN_JUAN_SINGLE_DATA, skillValue, 1000);
}

void CanJuanDataManager::onCanjuanMergeRes(const Value& resValue)
{
    auto res = resValue.as<CanjuanMergeRes>();
    // A reply without its record leaves the id at 0; the refresh and the celebration still run,
    // with that id.
    int32_t skillId = res ? res->skill_id : 0;
    // The local patch is a courtesy until the refreshed list arrives: nothing in it may stop
    // the refresh or the celebration.
    try {
        common::Loading::hideLoading();
        support::Stored<CanjuanBag> bag(ClientDataType::CAN_JUAN_BAG_DATA);
        if (bag && !bag->skills.empty()) {
            auto merged = support::findFirst(bag->skills, [&](const CanjuanSkill& s) { return s.skill_id == skillId; });
            if (merged != bag->skills.end()) {
                // A merge takes one piece from each slot and adds one finished skill: counts of 3,
                // 1 and 0 become 2, 0 and 0, as the floor keeps a stale count from going negative.
                // The edit reaches the stored skill through its reference, but the bag itself is
                // not pushed here; that waits for onCanjuanList.
                for (auto& fragment : (*merged)->canjuan) {
                    if (fragment)
                        fragment->count = std::max(0, fragment->count - 1);
                }
                ++(*merged)->skill_count;
                support::push(ClientDataType::CAN_JUAN_SINGLE_DATA, Value(*merged));
            } else {
                // The merged skill is not in the bag, so the first one is pushed as it stands and
                // nothing is edited.
                support::push(ClientDataType::CAN_JUAN_SINGLE_DATA, Value(bag->skills.front()));
            }
        }
    } catch (const std::exception& error) {
        if (auto hub = support::hub())
            hub->addLog(error.what());
    }
    requestCanjuanList();
    // Must be filled in before the effect is played, because oneEffectStopHandler reads it when
    // the effect ends. It is a bare record with just the item id and level 1, made here and not
    // looked up among the owned skills.
    _canjuanSkill = runtime::make<net::data::player::SkillData>();
    _canjuanSkill->itemid = skillId;
    _canjuanSkill->level = 1;
    _effectSet.play(EFFECT_SKILL_MERGE, Value::null(), runtime::bind(this, &CanJuanDataManager::oneEffectStopHandler), {},
        support::CelebrationSlot::AfterStop::KeepCleared);
}

void CanJuanDataManager::effectloadok()
{
    _effectSet.start(0);
}

void CanJuanDataManager::oneEffectStopHandler(int32_t)
{
    VQPopUpManager::addPopUp(runtime::make<displays::skill::SkillInfoPanel>(
                                 _canjuanSkill, 100, "碎片合成成功", Value::null(), true, true),
        true);
}

// The source decides the window. With 0, one window serves both win and loss, takes the fight
// report along, and the reply is kept in canjuanResult. With another source, the success window
// needs both a win and a fragment id, so a win with canjuan_id 0 opens the fail window.
void CanJuanDataManager::onCanjuanRobberyRes(const Value& resValue, int32_t source)
{
    auto res = resValue.as<CanjuanRobRes>();
    if (!res) {
        support::logSkipped(CAN_JUAN_LOG, "a robbery result without its record");
        return;
    }
    runtime::Ref<toolkit::core::ToolkitControl> window;
    if (source == 0) {
        const auto& center = support::center();
        // Stays null when the data centre, the fight data or the report is absent; the window is
        // opened all the same.
        Value report = Value::null();
        if (center && center->fightData && center->fightData->fightPeportData())
            report = Value(center->fightData->fightPeportData());
        window = runtime::make<displays::pop::CanJuanSuccessPopWindow2>(resValue, report, res->win == 1, true);
        canjuanResult = resValue;
    } else if (res->win == 1 && res->canjuan_id != 0) {
        window = runtime::make<displays::pop::CanJuanSuccessPopWindow>(resValue);
    } else {
        window = runtime::make<displays::pop::CanJuanFailPopWindow>(resValue);
    }
    VQPopUpManager::addDelayPop(window, false);
    addPop_FirstTimeGetCanJuan();
}

// ---- rows

runtime::ValueArray CanJuanDataManager::getCanJuanList(const Value& bagValue) const
{
    runtime::ValueArray rows;
    auto bag = bagValue.as<CanjuanBag>();
    if (!bag)
        return rows;
    auto skills = bag->skills;
    // Rows are cut by position in the bag: 14 skills start rows at 0, 6 and 12 with page ids 0, 1
    // and 2, the last holding two. A skill skipped below leaves its row shorter and does not pull
    // the next skill forward, so a row can even be empty.
    for (size_t start = 0, page = 0; start < skills.size(); start += SKILLS_PER_ROW, ++page) {
        Value pageSkills = Value::newArray();
        for (size_t i = start; i < std::min(start + SKILLS_PER_ROW, skills.size()); ++i) {
            const auto& s = skills[i];
            Value record = s ? support::skillRecord(s->skill_id) : Value();
            if (!record.isObject())
                continue;
            Value fragments = Value::newArray();
            for (const auto& fragment : s->canjuan)
                fragments.push(Value(fragment));
            // The colour index runs against the aptitude: 1 gives 3 and 4 gives 0. A record
            // without an aptitude converts to 0 and so gets colour 4.
            int32_t apt = record["aptitude"].toInt32();
            pageSkills.push(support::makeRow({ { "name", record["name"] }, { "apt", record["aptitude"] },
                { "skillId", s->skill_id }, { "count", s->skill_count }, { "canjuans", fragments },
                { "canjuanType", record["merge"] }, { "color", 4 - apt }, { "fruitType", record["fruitType"] } }));
        }
        rows.push_back(support::makeRow({ { "type", displays::qiyu::CanJuanCell2::TYPE }, { "text", "qiyu_canjuan_text" },
            { "icon", "qiyu_suipian_icon" }, { "pageid", static_cast<int32_t>(page) },
            { "page", support::cellClass(components::PageClass::of<displays::qiyu::CanJuanCell2>()) }, { "color", 4 },
            { "skills", pageSkills } }));
    }
    return rows;
}

// A value that is no owner list gives an empty collection, without the button. A real list with no
// owners still gives one row, the button.
runtime::Ref<toolkit::data::ListCollection> CanJuanDataManager::getOwnerList(const Value& listValue, int32_t poolId) const
{
    auto list = listValue.as<CanjuanOwnerList>();
    if (!list)
        return support::collectionOf({});
    runtime::ValueArray rows;
    for (const auto& owner : list->owner_list) {
        // Counts rows already built, not owners visited, so null owners use up no place: with five
        // owners and the second null, the first, third and fourth are shown.
        if (rows.size() == OWNER_ROWS)
            break;
        if (!owner)
            continue;
        // The fragment id is stored under both canjuanId and canjuan_id, so a change to one key
        // has to be made to the other.
        rows.push_back(support::makeRow({ { "sid", owner->sid }, { "pid", owner->pid },
            { "name", owner->name ? Value(*owner->name) : Value::null() }, { "level", owner->level },
            { "faces", owner->faces ? Value(*owner->faces) : Value::null() }, { "canjuanId", owner->canjuan_id },
            { "poolid", poolId }, { "canjuan_id", owner->canjuan_id } }));
    }
    rows.push_back(support::makeRow({ { "isBtn", true }, { "poolid", poolId } }));
    return support::collectionOf(std::move(rows));
}

// The points are the top left corners of square slots of side S, listed clockwise. With scale 1
// and an image at 0,0 of 400 by 500, S is 119, top is -59, centreX 140, rightX 281, upperY 54 and
// lowerY 327. The order matters if slots are matched to fragments by index.
std::vector<runtime::geom::Point> CanJuanDataManager::getCanJuanPos(int32_t count, engine::display::DisplayObject& image)
{
    double scale = lumo::common::Constants::uiScale();
    double S = 119 * scale;
    double x = image.x();
    double y = image.y();
    double w = image.width();
    double h = image.height();
    // Drops the fraction before halving and gives a whole number: 119 becomes 59. The shift rounds
    // down, so -3 becomes -2, which matters when the image is narrower than a slot.
    auto half = [](double v) { return static_cast<double>(runtime::ecma::toInt32(v) >> 1); };
    double top = y - half(S);
    double centreX = x + half(w - S);
    double rightX = x + w - S;
    double upperY = y + 54 * scale;
    double lowerY = y + h - S - 54 * scale;
    switch (count) {
    case 3:
        return { { centreX, top }, { rightX, lowerY }, { x, lowerY } };
    case 4:
        return { { rightX, upperY }, { rightX, lowerY }, { x, lowerY }, { x, upperY } };
    case 6:
        return { { centreX, top }, { rightX, upperY }, { rightX, lowerY }, { centreX, y + h - half(S) }, { x, lowerY },
            { x, upperY } };
    default:
        // For any other count the result is empty, so callers must check the size before indexing.
        return {};
    }
}

}
