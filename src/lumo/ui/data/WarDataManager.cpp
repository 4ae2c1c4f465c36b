/*
 * Applies the server's quest, sweep, random-event and handbook replies to the client's stored
 * records, opens the windows they call for, and builds the rows that the mission and handbook
 * lists show. Requests leave through support::send and return nothing; the answer arrives later in
 * a separate reply method. Such a method usually takes a Stored handle, edits the record in place
 * and writes it back with push or store, and some then refresh the open war page. Chapters are
 * numbered from 1 and missions from 0, and both are also list positions, so the update methods
 * refuse entries that would leave a gap.
 */
#include "lumo/ui/data/WarDataManager.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/client/handlers/QuestProcessor.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/HistoryItem.h"
#include "lumo/net/data/player/HistoryRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/KillSweepCdRes.h"
#include "lumo/net/data/player/MissionRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/QuestChapter.h"
#include "lumo/net/data/player/QuestChapterEat.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/net/data/player/QuestMission.h"
#include "lumo/net/data/player/QuestRefreshRes.h"
#include "lumo/net/data/player/RandEventRes.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SweepMissionRes.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/pop/RandomResPopWindow.h"
#include "lumo/ui/displays/pop/TiLiAddPopWindow.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/suzhan/SuZhanPopWindow.h"
#include "runtime/utils/Timing.h"
#include "lumo/ui/displays/suzhan/SuZhanResultInfo.h"
#include "lumo/ui/displays/war/JuQingView.h"
#include "lumo/ui/displays/war/WarPage.h"
#include "toolkit/core/ToolkitControl.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using namespace lumo::net::data::player;
using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using net::client::VQClient;
using runtime::Value;
using common::VQPopUpManager;

namespace {

constexpr const char* WAR_LOG = "WarDataManager";
constexpr int32_t MAX_MISSION_ROWS = 50;
constexpr int32_t MEAL_ITEM = 25010001;

// The handle tests false when there is no quest record to work on, so callers check it before they
// dereference it. Edits go straight into the record, but each caller still ends with push or store
// to write them back.
support::Stored<QuestData> storedQuest()
{
    return support::Stored<QuestData>(ClientDataType::CHAPTER_DATA);
}

Value questRecord(int32_t chapter)
{
    return DatTool::getDatObj("Quest", Value(chapter));
}

// The title table is keyed by the chapter number as text. A chapter without an entry gives an
// empty value, which getChapterListData takes as the end of the list and missionCount as the sign
// to count for itself.
Value questTitle(int32_t chapter)
{
    Value titles = DatTool::getDatObj("Etc", Value("Quest_title"));
    return titles.isObject() ? titles[std::to_string(chapter)] : Value();
}

// A chapter the title table does not list counts the missions of its own record: with 0, a
// chapter nobody played would read as cleared.
int32_t missionCount(int32_t chapter)
{
    Value title = questTitle(chapter);
    if (title.isObject())
        return title["count"].toInt32();
    // The fallback walks the keys "0", "1", "2" and on until one is missing, so missions 0 to 9
    // give 10. A gap in the keys ends the count there.
    Value missions = questRecord(chapter)["missions"];
    int32_t count = 0;
    while (missions.isObject() && !missions[std::to_string(count)].isNullish())
        ++count;
    return count;
}

// Chapter 1 is at position 0. With three chapters stored, 0 and 4 both give null, and a stored
// entry may be null as well, so callers test the result.
runtime::Ref<QuestChapter> chapterAt(const QuestData& quest, int32_t chapter)
{
    if (chapter < 1 || static_cast<size_t>(chapter) > quest.chapters.size())
        return nullptr;
    return quest.chapters[static_cast<size_t>(chapter - 1)];
}

// Counts from 0, unlike chapterAt: mission 0 is the first record, and an index equal to the size
// already gives null.
template <class T>
runtime::Ref<T> recordAt(const net::data::RecordList<T>& list, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

// Null when there is no hub or no page to be had; callers then skip the refresh, since the stored
// record has already been changed.
runtime::Ref<displays::war::WarPage> warPage()
{
    auto hub = support::hub();
    return hub ? hub->getUiFromStage<displays::war::WarPage>() : nullptr;
}

// The title of a consumable find: the count appears only from two up.
std::string findTitle(int32_t num)
{
    return num < 2 ? "哈哈！捡到宝啦！" : "哈哈！捡到" + std::to_string(num) + "个宝啦！";
}

// What a random find of each item kind shows.
using FindWindow = std::function<runtime::Ref<toolkit::core::ToolkitControl>(const Value& event, const RandEventRes&)>;
struct FindKind {
    const char* kind;
    FindWindow window;
};

// Maps an item kind to the window that announces it. The table is built on the first call and
// kept. The item, skill and equipment windows display a record, so a temporary one is made from
// the found id; it is not added to the player's stored items here.
const std::vector<FindKind>& findKinds()
{
    static const std::vector<FindKind> kinds = [] {
        auto consumable = [](const Value&, const RandEventRes& ev) -> runtime::Ref<toolkit::core::ToolkitControl> {
            auto item = runtime::make<ItemData>();
            item->itemid = ev.id;
            // The quantity stays 1 whatever was found, because the real number is told in the
            // title: num 3 gives a title with a 3 in it, num 1 the plain one.
            item->quantity = 1;
            return runtime::make<displays::bag::ItemInfoWindow>(
                support::makeRow({ { "itemData", Value(item) } }), findTitle(ev.num), false);
        };
        return std::vector<FindKind> {
            { ItemType::Soul, [](const Value& event, const RandEventRes&) -> runtime::Ref<toolkit::core::ToolkitControl> {
                 return runtime::make<displays::pop::RandomResPopWindow>(event);
             } },
            { ItemType::Skill, [](const Value&, const RandEventRes& ev) -> runtime::Ref<toolkit::core::ToolkitControl> {
                 auto skill = runtime::make<SkillData>();
                 skill->itemid = ev.id;
                 skill->level = 1;
                 return runtime::make<displays::skill::SkillInfoPanel>(skill, 100, "意外收获", Value::null(), true, true);
             } },
            { ItemType::ZhuangBei, [](const Value&, const RandEventRes& ev) -> runtime::Ref<toolkit::core::ToolkitControl> {
                 auto equip = runtime::make<EquipData>();
                 equip->itemid = ev.id;
                 equip->strength = 1;
                 return runtime::make<displays::equip::EquipInfoPanel>(equip, 2, "意外收获");
             } },
            { ItemType::FuZhu, consumable },
            { ItemType::TeShu, consumable },
            { ItemType::LiBao, consumable },
        };
    }();
    return kinds;
}

}

// ---- requests

void WarDataManager::requestOpen()
{
    support::send([](VQClient& client) { client.modQuest()->requestOpen(); });
}

// Sends the fight unless the player is out of tili, in which case the purchase window opens
// instead and nothing is sent. A player record that is not there does not block the request.
void WarDataManager::requestFight(int32_t chapter, int32_t mission, int32_t star)
{
    const auto& center = support::center();
    if (center && center->player && center->player->tili == 0) {
        // A fresh, empty purchase record replaces the last one before the window is made, so
        // figures from an earlier purchase are not left in the data centre. onBuyTiliResult fills
        // in the real one.
        center->tili = runtime::make<BuyTiliRes>();
        auto window = runtime::make<displays::pop::TiLiAddPopWindow>();
        // tiliPop does not keep the window alive, as the lock() in onBuyTiliResult shows; the
        // local reference holds it until the pop-up manager has been given it.
        tiliPop = window;
        VQPopUpManager::addPopUp(window, true);
        return;
    }
    // Three stars give 0, two give 1 and one gives 2. Without a star the value is left alone.
    if (star > 0)
        jumpRound = 3 - star;
    support::send([chapter, mission](VQClient& client) { client.modQuest()->requestFight(chapter, mission); });
}

void WarDataManager::requestRefreshMission(int32_t chapter, int32_t mission)
{
    support::send([chapter, mission](VQClient& client) { client.modQuest()->requestRefreshMission(chapter, mission); });
}

void WarDataManager::requestBuyTili()
{
    support::send([](VQClient& client) { client.modQuest()->requestBuyTili(); });
}

void WarDataManager::requestQueryBuyTili()
{
    support::send([](VQClient& client) { client.modQuest()->requestQueryBuyTili(); });
}

// ---- replies

void WarDataManager::onUpdateChapter(const Value& chapterValue)
{
    auto chapter = chapterValue.as<QuestChapter>();
    auto quest = storedQuest();
    if (!chapter || !quest)
        return;
    auto& chapters = quest->chapters;
    // Clamped before the cast, since a negative number would wrap to a huge size_t. The chapter >=
    // 1 tests below come before index - 1 is used, so 0 does not wrap either.
    size_t index = static_cast<size_t>(std::max(chapter->chapter, 0));
    // With three chapters stored, an update for chapter 2 replaces position 1, chapter 4 is
    // appended, and chapter 5 is logged and dropped. Taking chapter 5 would put it at position 3,
    // where chapterAt looks for chapter 4.
    if (chapter->chapter >= 1 && index - 1 < chapters.size()) {
        chapters[index - 1] = chapter;
    } else if (chapter->chapter >= 1 && index - 1 == chapters.size()) {
        chapters.push_back(chapter);
    } else {
        support::logSkipped(WAR_LOG, "chapter update for chapter " + std::to_string(chapter->chapter) + " of "
                + std::to_string(chapters.size()));
        return;
    }
    quest.push();
}

void WarDataManager::onUpdateMission(const Value& missionValue)
{
    auto m = missionValue.as<QuestMission>();
    auto quest = storedQuest();
    if (!m || !quest)
        return;
    auto& chapters = quest->chapters;
    int32_t n = static_cast<int32_t>(chapters.size());
    if (m->chapter < 1 || m->chapter > n + 1) {
        support::logSkipped(WAR_LOG, "mission update for chapter " + std::to_string(m->chapter) + " of " + std::to_string(n));
        return;
    }
    // A mission of the chapter after the last stored one opens that chapter. With nothing stored,
    // chapter 1 comes through here and other numbers were refused above, so chapters.back() below
    // has an element to return.
    if (m->chapter == n + 1) {
        auto added = runtime::make<QuestChapter>();
        added->chapter = m->chapter;
        added->missions.push_back(m);
        chapters.push_back(added);
        quest.push();
        return;
    }
    // This test has to run before the mission is inserted. With a count of 10 it looks for nine
    // stored missions and a starred update for index 9; after the insertion ten would be stored
    // and the story would not open. For the same reason, replaying the final mission later does
    // not bring the story up again.
    auto last = chapters.back();
    int32_t count = missionCount(n);
    if (last && static_cast<int32_t>(last->missions.size()) == count - 1 && m->mission == count - 1 && m->star >= 1) {
        Value talk = questRecord(m->chapter);
        int32_t talkId = talk.isObject() ? talk["talkId"].toInt32() : 0;
        // Remembering the last talk keeps the same story from being queued twice in a row.
        if (talkId != lastTalkId) {
            lastTalkId = talkId;
            VQPopUpManager::addDelayPop(runtime::make<displays::war::JuQingView>(talkId), true);
        }
    }
    if (m->star > 0) {
        auto chapter = chapters[static_cast<size_t>(m->chapter - 1)];
        auto& missions = chapter ? chapter->missions : last->missions;
        // Keeps each mission at the position of its own index, which recordAt depends on. With
        // four missions stored, index 4 is appended, index 2 replaces the old result, and index 5
        // is logged and dropped.
        if (!chapter || m->mission < 0 || static_cast<size_t>(m->mission) > missions.size()) {
            support::logSkipped(WAR_LOG, "mission " + std::to_string(m->mission) + " lies past its chapter");
        } else if (static_cast<size_t>(m->mission) == missions.size()) {
            missions.push_back(m);
        } else {
            missions[static_cast<size_t>(m->mission)] = m;
        }
    }
    quest.push();
}

void WarDataManager::onUpdateChapterEat(const Value& eatValue)
{
    auto eat = eatValue.as<QuestChapterEat>();
    if (auto quest = storedQuest()) {
        if (auto hub = support::hub())
            hub->addSystemNotice("恢复10点体力~");
        // The eated mark is what removes the meal row the next time getMissionListData builds the
        // chapter.
        if (auto chapter = eat ? chapterAt(*quest, eat->chapter) : nullptr)
            chapter->eated = true;
        else
            support::logSkipped(WAR_LOG, "meal of a chapter not reached");
        quest.store();
        if (auto page = warPage())
            page->updateEated(eatValue);
    }
    // Outside the quest check on purpose of order: the loading indicator goes away even when no
    // quest record is stored or the meal could not be matched to a chapter.
    common::Loading::hideLoading();
}

void WarDataManager::onRandomEvent(const Value& eventValue)
{
    auto ev = eventValue.as<RandEventRes>();
    if (!ev)
        return;
    runtime::Ref<toolkit::core::ToolkitControl> window;
    if (ev->type == RandEventRes::T_ZHIDIAN) {
        window = runtime::make<displays::pop::RandomResPopWindow>(eventValue);
    } else if (ev->type == RandEventRes::T_ITEM) {
        // The kind may be null for an id that belongs to no known table, so it is tested before a
        // std::string is made from it. The comparison goes through std::string because comparing
        // the bare pointers would compare addresses, not text.
        const char* kind = ItemType::getDatTypeByItemid(ev->id);
        if (kind && std::string(kind) == ItemType::CanJuan) {
            // A find of this kind is passed on as a won robbery of the same id, so
            // CanJuanDataManager handles it like a robbery reply. The method returns here because
            // no window of its own is needed.
            auto rob = runtime::make<net::data::canjuan::CanjuanRobRes>();
            rob->win = 1;
            rob->canjuan_id = ev->id;
            if (const auto& center = support::center(); center && center->canjuanData)
                center->canjuanData->onCanjuanRobberyRes(Value(rob), 1);
            return;
        }
        for (const auto& find : findKinds()) {
            if (kind && std::string(kind) == find.kind)
                window = find.window(eventValue, *ev);
        }
    }
    // An event type or item kind without a window leaves this null, and the event passes without a
    // pop-up.
    if (window)
        VQPopUpManager::addDelayPop(window, false);
}

void WarDataManager::onRefreshMission(const Value& resValue)
{
    auto res = resValue.as<QuestRefreshRes>();
    auto quest = storedQuest();
    if (!res || !quest)
        return;
    auto chapter = chapterAt(*quest, res->chapter);
    auto mission = chapter ? recordAt(chapter->missions, res->mission) : nullptr;
    if (!mission) {
        support::logSkipped(WAR_LOG, "refresh of a mission not reached");
        return;
    }
    // getMissionListData copies this number into challengeTimes, so rows built after the refresh
    // start again from zero attempts.
    mission->challenge = 0;
    quest.store();
    if (auto page = warPage())
        page->refreshQuest(resValue);
}

void WarDataManager::onBuyTiliResult(const Value& resValue)
{
    if (const auto& center = support::center())
        center->tili = resValue.as<BuyTiliRes>();
    // The window may have been closed before the reply came. The purchase record is kept either
    // way, and only a window that still exists is redrawn.
    if (auto pop = tiliPop.lock())
        pop->refreshTili();
}

void WarDataManager::onSweepMissionRes(const Value& resValue)
{
    auto res = resValue.as<SweepMissionRes>();
    if (!res)
        return;
    // Kept before the result window is made, because getSuZhanResultInfo and getSuZhanChapter
    // answer from it. It also stays when no quest record is stored and the method ends early
    // below.
    _suzhanResData = res;
    VQPopUpManager::addPopUp(runtime::make<displays::suzhan::SuZhanPopWindow>(), true);
    auto quest = storedQuest();
    if (!quest)
        return;
    quest->cd = res->cd;
    // Chapter and mission are matched by their own number fields here, not by position. If either
    // is not found, the attempts stay as they were, while the cooldown is still taken over.
    auto chapter = support::findFirst(quest->chapters, [&](const QuestChapter& c) { return c.chapter == res->chapter; });
    if (chapter != quest->chapters.end()) {
        auto mission = support::findFirst((*chapter)->missions, [&](const QuestMission& q) { return q.mission == res->mission; });
        if (mission != (*chapter)->missions.end())
            (*mission)->challenge = res->challenge;
    }
    quest.store();
    setSuZhanCD(res->cd);
    if (auto page = warPage())
        page->updateAllCell();
}

void WarDataManager::onKillSweepCdRes(const Value& resValue)
{
    auto res = resValue.as<KillSweepCdRes>();
    auto quest = storedQuest();
    if (!res || !quest)
        return;
    quest->cd = res->cd;
    quest.store();
    setSuZhanCD(res->cd);
    if (auto page = warPage())
        page->updateAllCell();
}

// Stores the length together with the moment it was set; nothing ticks down. suZhanLeft works out
// the rest from the two, so they must be written together.
void WarDataManager::setSuZhanCD(int32_t seconds)
{
    suZhanCD = seconds;
    _suZhanStamp = runtime::utils::getTimer();
}

int32_t WarDataManager::suZhanLeft() const
{
    // The timer runs in milliseconds. With 60 seconds set and 12700 ms gone, 12 whole seconds
    // count as elapsed and 48 are left. Rounding the elapsed time down keeps the result at 1 until
    // the full time has passed, and the max stops it at 0 afterwards.
    const double elapsed = std::floor((runtime::utils::getTimer() - _suZhanStamp) / 1000);
    return std::max(0, suZhanCD - static_cast<int32_t>(elapsed));
}

// ---- rows and look-ups

int32_t WarDataManager::getRecentChapterIndex(const Value& dataValue) const
{
    // Picks the chapter to show first: the last stored one, or the next when its final mission has
    // a star. With three chapters stored and the third complete the result is 4, unless bgArr has
    // only three backgrounds, which caps it at 3. Without any chapter it is 1.
    auto data = dataValue.as<QuestData>();
    int32_t n = data ? static_cast<int32_t>(data->chapters.size()) : 0;
    if (n <= 0)
        return 1;
    int32_t count = missionCount(n);
    auto last = data->chapters.back();
    int32_t recent = n;
    // The count >= 1 test protects the index count - 1 below, and the equal size guarantees that a
    // record exists at that position.
    if (last && count >= 1 && static_cast<int32_t>(last->missions.size()) == count) {
        auto final = last->missions[static_cast<size_t>(count - 1)];
        if (final && final->star > 0)
            recent = n + 1;
    }
    return std::min(recent, static_cast<int32_t>(bgArr.size()));
}

runtime::Ref<toolkit::data::ListCollection> WarDataManager::getChapterListData(
    int32_t current, const Value& atlas, int32_t) const
{
    auto list = support::collectionOf({});
    for (int32_t o = 1;; ++o) {
        Value title = questTitle(o);
        if (title.isNullish())
            break;
        // With current at 3, chapters 1 and 2 get state 2, chapter 3 gets 1 and the later ones get
        // 3. The loop has no upper bound of its own and relies on the title table running out.
        int32_t state = o < current ? 2 : (o == current ? 1 : 3);
        list->push(support::makeRow({ { "title", title.isObject() ? title["title"] : Value() }, { "state", state },
            { "atlas", atlas } }));
    }
    return list;
}

// Builds the rows in display order: the heading, the missions reached, one locked mission after
// them and, once the chapter is complete, the meal, the story and the button to go on. A chapter
// without a quest record gives no rows at all, not even the heading.
runtime::ValueArray WarDataManager::getMissionListData(int32_t chapter, const Value& atlas, int32_t poolid) const
{
    runtime::ValueArray rows;
    int32_t c = std::max(chapter, 1);
    Value quest = questRecord(c);
    if (!quest.isObject())
        return rows;
    auto data = storedQuest();
    auto stored = data ? chapterAt(*data, c) : nullptr;
    // Starts at 1 because the first mission is open from the beginning, and each starred mission
    // opens one more. Three starred missions give 4, so indexes 0 to 3 are playable.
    int32_t opened = 1;
    if (stored) {
        for (const auto& m : stored->missions) {
            if (m && m->star != 0)
                ++opened;
        }
    }
    int32_t count = missionCount(c);
    rows.push_back(support::makeRow({ { "bg", "title" }, { "atlas", atlas }, { "title", quest["desc"] }, { "state", 1 } }));

    Value missions = quest["missions"];
    int32_t cleared = 0;
    int32_t three = 0;
    // The bound is j <= opened, one past the playable missions, so the next locked one is listed
    // too. With opened at 4, index 4 is that row and the loop ends after it, or sooner when the
    // table has no such mission.
    for (int32_t j = 0; j < MAX_MISSION_ROWS && j <= opened; ++j) {
        Value m = missions.isObject() ? missions[std::to_string(j)] : Value();
        if (m.isNullish())
            break;
        // Clamped because the value also picks the background: 0 to 2 become list_1 to list_3,
        // while list_4 belongs to the meal row.
        int32_t boss = std::clamp(m["bossLevel"].toInt32(), 0, 2);
        int32_t star = 0;
        int32_t challengeTimes = 0;
        int32_t refreshCount = 0;
        if (j < opened) {
            if (auto held = stored ? recordAt(stored->missions, j) : nullptr) {
                star = held->star;
                challengeTimes = held->challenge;
                refreshCount = held->refreshCount;
            }
        } else {
            // A star of -1 marks the locked row. An open mission without a stored record keeps 0,
            // so the two can be told apart.
            star = -1;
        }
        if (star >= 1)
            ++cleared;
        if (star == 3)
            ++three;
        rows.push_back(support::makeRow({ { "adviceLevel", m["adviceLevel"] }, { "bossLevel", boss },
            { "challenge", m["challenge"] }, { "missionName", m["missionName"] }, { "missionDesc", m["missionDesc"] },
            { "mobid", m["mobid"] }, { "tili", m["tili"] }, { "atlas", atlas }, { "bg", "list_" + std::to_string(boss + 1) },
            { "title", m["missionName"] }, { "id", j }, { "chapter", c }, { "poolid", poolid }, { "star", star },
            { "challengeTimes", challengeTimes }, { "refreshCount", refreshCount }, { "state", 2 } }));
    }
    // The closing rows need every mission of the chapter starred: with a count of 10, nine cleared
    // missions end the list here.
    if (cleared != count)
        return rows;
    // The meal is listed until it has been eaten, but caneat is true only if all missions have
    // three stars: with ten missions, nine at three stars and one at two show the row with caneat
    // false.
    if (!stored || !stored->eated) {
        rows.push_back(support::makeRow({ { "bg", "list_4" }, { "atlas", atlas },
            { "title", "大火腿肉，肥而不腻\r美味可口，吃了会恢\r复10点体力" }, { "state", 3 }, { "itemId", MEAL_ITEM },
            { "chapter", c }, { "id", c }, { "flag", "eat" }, { "poolid", poolid }, { "caneat", three == count } }));
    }
    rows.push_back(support::makeRow({ { "bg", "txt_story" }, { "flag", "story" }, { "id", c }, { "atlas", atlas },
        { "state", 4 }, { "talkId", quest["talkId"] } }));
    rows.push_back(support::makeRow({ { "bg", "txt_goon" }, { "flag", "goon" }, { "id", c }, { "atlas", atlas }, { "state", 4 } }));
    return rows;
}

runtime::Ref<toolkit::data::ListCollection> WarDataManager::getSuZhanResultInfo() const
{
    runtime::ValueArray rows;
    if (_suzhanResData) {
        int32_t index = 0;
        for (const auto& gain : _suzhanResData->gains) {
            auto info = runtime::make<displays::suzhan::SuZhanResultInfo>();
            // The index advances for a null gain as well, which still gets a row with the default
            // figures, so the numbering keeps step with the sweep's rounds.
            info->index = index++;
            if (gain) {
                info->exp = gain->weiwang;
                info->yinbi = gain->yinbi;
                info->itemid = gain->itemid;
                info->quantity = gain->quantity;
                for (const auto& exp : gain->expGains)
                    info->duiYuanExp.push(Value(exp));
            }
            rows.push_back(Value(info));
        }
    }
    return support::collectionOf(std::move(rows));
}

// Looks the swept mission up in the quest table by the chapter and mission of the last sweep. A
// missing sweep, record or name gives an empty string.
std::string WarDataManager::getSuZhanChapter() const
{
    if (!_suzhanResData)
        return {};
    Value quest = questRecord(_suzhanResData->chapter);
    Value missions = quest.isObject() ? quest["missions"] : Value();
    Value mission = missions.isObject() ? missions[std::to_string(_suzhanResData->mission)] : Value();
    return mission.isObject() && !mission["missionName"].isNullish() ? mission["missionName"].toString() : std::string();
}

// Chapter 4 reads bgArr[3] and returns the id as text. A chapter outside the array gives null.
Value WarDataManager::getBgId(int32_t chapter) const
{
    if (chapter < 1 || static_cast<size_t>(chapter) > bgArr.size())
        return Value::null();
    return Value(std::to_string(bgArr[static_cast<size_t>(chapter - 1)]));
}

// The number held by the last stored chapter. Unlike getRecentChapterIndex it does not move on
// when that chapter is complete.
int32_t WarDataManager::getChapterIndex() const
{
    auto quest = storedQuest();
    if (!quest || quest->chapters.empty() || !quest->chapters.back())
        return 1;
    return quest->chapters.back()->chapter;
}

// ---- the collection handbook

namespace {

// The handbook's three kinds: the client data key and the item table of each.
struct HistoryKind {
    game::dataCenter::DataKey<runtime::Value> key;
    const char* table;
};
// The position in this array is the type number used by the request, by the reply's id and by the
// handbook tab. The ids array and the id loading in getWarBookData follow the same order, so a
// change here has to be made there and in historyKind's bound too.
constexpr HistoryKind HISTORY_KINDS[] = {
    { ClientDataType::HISTORY_RES_ROLE, ItemType::Role },
    { ClientDataType::HISTORY_RES_EQUIP, ItemType::ZhuangBei },
    { ClientDataType::HISTORY_RES_SKILL, ItemType::Skill },
};

const HistoryKind* historyKind(int32_t type)
{
    return type >= 0 && type < 3 ? &HISTORY_KINDS[type] : nullptr;
}

// A list that is not there holds nothing, so callers may pass a null one.
bool holds(const net::data::ValueList& list, int32_t id)
{
    return list && std::any_of(list->begin(), list->end(), [&](const Value& v) { return v.toInt32() == id; });
}

}

void WarDataManager::requestQueryHistory(int32_t type)
{
    support::send([type](VQClient& client) { client.modPlayer()->requestQueryHistory(type); });
}

void WarDataManager::onHistoryData(const Value& resValue)
{
    auto res = resValue.as<HistoryRes>();
    const HistoryKind* kind = res ? historyKind(res->id) : nullptr;
    if (!kind) {
        support::logSkipped(WAR_LOG, "handbook lists of an unknown kind");
        return;
    }
    // The reply replaces both stored lists of its kind as a whole; single changes come through
    // onHistoryItemUpdate.
    support::push(kind->key, resValue);
}

void WarDataManager::onHistoryItemUpdate(const Value& itemValue)
{
    auto item = itemValue.as<HistoryItem>();
    if (!item)
        return;
    const char* table = ItemType::getDatTypeByItemid(item->itemid);
    const HistoryKind* kind = nullptr;
    for (const auto& k : HISTORY_KINDS) {
        if (table && std::string(table) == k.table)
            kind = &k;
    }
    if (!kind)
        return;
    // Without stored lists the update is dropped. getWarBookData asks the server for the full
    // lists when it finds none.
    support::Stored<HistoryRes> history(kind->key);
    if (!history)
        return;
    // Either list may be absent from the stored record, and both are dereferenced below, so empty
    // ones are put in first.
    if (!history->self)
        history->self = net::data::newValueList();
    if (!history->others)
        history->others = net::data::newValueList();
    auto same = [&](const Value& v) { return v.toInt32() == item->itemid; };
    // A non-zero from moves the id out of others and into self; zero adds it to others. The holds
    // checks keep an id from being entered twice in the same list.
    if (item->from != 0) {
        erase_if(*history->others, same);
        if (!holds(history->self, item->itemid))
            history->self->emplace_back(item->itemid);
    } else if (!holds(history->others, item->itemid)) {
        history->others->emplace_back(item->itemid);
    }
    history.store();
}

runtime::ValueArray WarDataManager::getWarBookData(int32_t type)
{
    runtime::ValueArray rows;
    const HistoryKind* kind = historyKind(type);
    if (!kind) {
        support::logSkipped(WAR_LOG, "handbook tab of an unknown kind " + std::to_string(type));
        return rows;
    }
    // Pointers to the cached members, so the ids loaded on the first visit of a tab stay in the
    // manager and later visits skip the table scan.
    std::optional<std::vector<int32_t>>* ids[] = { &roleIds, &equipIds, &skillIds };
    auto& list = *ids[type];
    if (!list)
        list = type == 0 ? DatTool::getAllRoleId(true) : type == 1 ? DatTool::getAllEquipId(true) : DatTool::getAllSkillId(true);
    support::Stored<HistoryRes> history(kind->key);
    // On the first visit the lists are not here yet: the query is sent and no rows are returned,
    // so the caller has to ask again after onHistoryData has stored the reply.
    if (!history) {
        requestQueryHistory(type);
        return rows;
    }
    rows.reserve(list->size());
    for (int32_t id : *list) {
        Value row = support::makeRow({ { "id", id } });
        // self is checked first, so an id found in both lists shows as 2. An id in neither list
        // gets a row without a show field.
        if (holds(history->self, id))
            row.set("show", 2);
        else if (holds(history->others, id))
            row.set("show", 1);
        rows.push_back(row);
    }
    return rows;
}

}
