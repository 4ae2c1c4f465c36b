// The activity hub manager on the real hub and client: the activity rows of both hub pages,
// level prizes, coaching, prayer, ship care and the consecutive-login prizes.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/huodong/CanBaiQueryResult.h"
#include "lumo/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/huodong/ZhidianQueryResult.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/components/PageClass.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/qiyu/LaMianCell.h"
#include "lumo/ui/displays/qiyu/XuYuanResultWindow.h"
#include "lumo/ui/displays/qiyu/ZhiDianResultWindow.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using namespace lumo::net::data::huodong;
using manager_test::json;
using manager_test::openPopUps;
using manager_test::record;
using runtime::Value;
namespace qiyu = lumo::ui::displays::qiyu;

namespace {

// Whole crew records: the home page behind the tests draws a head for each stored member on
// any frame, and a head names its frame by grade and gender.
const char* QI_YU_TABLES = R"({
  "XuYuan": {"soul": [{"source": 101, "gain": 202}, {"source": 101, "gain": 303}]},
  "Role": {"Role": {"101": {"name": "Ada", "apt": 1, "gender": 21}, "102": {"name": "Bo", "apt": 2, "gender": 11}}},
  "Skill": {"21010001": {"name": "s1", "aptitude": 1, "merge": 3, "fruitType": 2},
            "21010002": {"name": "s2", "aptitude": 4, "merge": 6}}
})";

// The fixture has the same short name as the class it tests, so here QiYuDataManager alone means
// the fixture. The manager must be spelled with its full path, as the static getTargeRoleId calls
// do.
class QiYuDataManager : public testing_support::ManagerTest {
protected:
    Value tables() const override { return json(QI_YU_TABLES); }
    // Returns the manager held by the hub, not a fresh one, so values a test leaves in it, such as
    // loginGains, are still there for the next call in the same test.
    lumo::ui::data::QiYuDataManager& hubData() { return *center()->qiyuData; }

    void setLevel(int32_t level)
    {
        // A player record is made only when none is there, so a second call changes the level and
        // leaves the other fields alone.
        if (!center()->player)
            center()->player = runtime::make<lumo::net::data::player::PlayerData>();
        center()->player->level = level;
    }
    // Keeps row order and repeated types, so one comparison checks which rows are there, how often
    // and in what order.
    static std::vector<std::string> types(const runtime::ValueArray& rows)
    {
        std::vector<std::string> out;
        for (auto& row : rows)
            out.push_back(row["type"].toString());
        return out;
    }
    static std::string notice(engine::core::Engine& engine)
    {
        // Gives the latest notice, or empty text when none was shown. Earlier notices stay in the
        // list, so a check that nothing was shown works only before the first notice of a test.
        auto texts = manager_test::notices(engine);
        return texts.empty() ? std::string() : texts.back();
    }
};

using Types = std::vector<std::string>;

// Each case adds to the one before: level 14 brings xiulianOpen, 16 brings tanBaoOpen and caiQuan,
// 20 brings kaorouFirstPage. New rows slot into a fixed order instead of going to the end. The
// cases sample levels and do not pin the exact opening level; xiulianOpen, for example, may start
// anywhere from 11 to 14.
TEST_F(QiYuDataManager, TheHubListsItsActivitiesByLevelInTheirOrder)
{
    // With a null line-up no xuYuan row appears at any of these levels. The next test stores a
    // member and gets that row even at level 1.
    center()->saveClintData("teamRes", Value::null());
    struct Case {
        int32_t level;
        Types types;
    } cases[] = {
        { 10, { "laMian", "CanBaiQueryResult" } },
        { 14, { "laMian", "CanBaiQueryResult", "xiulianOpen" } },
        { 16, { "laMian", "tanBaoOpen", "caiQuan", "CanBaiQueryResult", "xiulianOpen" } },
        { 20, { "laMian", "tanBaoOpen", "caiQuan", "CanBaiQueryResult", "kaorouFirstPage", "xiulianOpen" } },
    };
    for (const auto& c : cases) {
        setLevel(c.level);
        // The call writes row positions into this object, so each case starts with an empty one;
        // positions from a lower level would otherwise mix with the new ones.
        Value index = Value::newObject();
        auto rows = hubData().getQiYuAcitivities(index);
        EXPECT_EQ(types(rows), c.types) << c.level;
        if (c.level == 10) {
            // Two rows come back but only laMian is indexed, so a caller can't expect a position
            // for every type it sees in the list.
            EXPECT_EQ(runtime::JSON::stringify(index), R"({"laMian":0})");
            const auto* cell = lumo::ui::data::support::cellClassOf(rows[0]["page"]);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->name, qiyu::LaMianCell::NAME);
            EXPECT_EQ(rows[0]["color"].toInt32(), 4);
            EXPECT_EQ(rows[1]["icon"].toString(), "qiyu_canbai_icon");
        }
    }
}

// At level 1 only laMian and CanBaiQueryResult need no stored data; the other rows here come from
// what is saved first. One stored value can give several rows: two logins and two coaching entries
// make two rows each.
TEST_F(QiYuDataManager, StoredActivityDataAddsItsRows)
{
    setLevel(1);
    auto setting = runtime::make<lumo::net::data::SwitchSetting>();
    setting->openInv = true;
    lumo::game::GlobalVars::setting = setting;
    center()->saveClintData("teamRes", Value(record<lumo::net::data::player::TeamRes>(
        R"({"team": {"members": [{"role": {"role_id": 101}}]}})")));
    center()->saveClintData("continuousLoginResult", json(R"([{"huoDongId": "old"}, {"huoDongId": "new"}])"));
    center()->saveClintData("consumeRebateQuery", json(R"({"remain": 3})"));
    center()->saveClintData("InvitationCodeQuery", json("{}"));
    center()->saveClintData("monthCardQuery", json("{}"));
    center()->saveClintData("langhuanfudiQuery", json(R"({"left": 0})"));
    // Eight claimed levels are one short of the nine that close the activity, so the
    // LevelPrizeData row must still show.
    center()->saveClintData("LevelPrizeData", Value(record<LevelPrizeQueryRes>(R"({"levels": [3, 5, 10, 15, 21, 26, 30, 33]})")));
    center()->saveClintData("ZhiDianData", Value(record<ZhidianQueryResult>(R"({"zhidians": [{"id": 1}, {"id": 2}]})")));
    Value index = Value::newObject();
    auto rows = hubData().getQiYuAcitivities(index);
    // The stored monthCardQuery and the langhuanfudiQuery with nothing left give no row, so saving
    // data alone is not enough to list an activity.
    EXPECT_EQ(types(rows), (Types { "laMian", "continuousLoginResult", "continuousLoginResult", "consumeRebateQuery",
                               "InvitationCodeQuery", "LevelPrizeData", "xuYuan", "CanBaiQueryResult", "ZhiDianData",
                               "ZhiDianData" }));
    EXPECT_EQ(rows[1]["icon"].toString(), "qiyu_landing_icon");
    EXPECT_EQ(rows[2]["icon"].toString(), "qiyu_landing2_icon");
    // Rows of one type are told apart by their data: the second login entry carries index 1 and
    // its own icon.
    EXPECT_EQ(rows[2]["data"]["index"].toInt32(), 1);
    EXPECT_EQ(rows[9]["data"]["zhiDian"].instance()->getProperty("id").toInt32(), 2);
    // For a repeated type the index holds the first position: the two login rows stand at 1 and 2
    // and the index says 1, the coaching rows at 8 and 9 and it says 8. Rows 3, 4 and 7 have no
    // entry.
    EXPECT_EQ(runtime::JSON::stringify(index),
        R"({"laMian":0,"continuousLoginResult":1,"LevelPrizeData":5,"xuYuan":6,"ZhiDianData":8})");

    center()->saveClintData("LevelPrizeData", Value(record<LevelPrizeQueryRes>(R"({"levels": [3, 5, 10, 15, 21, 26, 30, 33, 35]})")));
    // The index argument may be left out. Ten rows become nine, since only the level prize row
    // goes.
    EXPECT_EQ(types(hubData().getQiYuAcitivities()).size(), rows.size() - 1) << "nine claimed prizes end the activity";
}

// endTime counts seconds while initTime and the waiting are in milliseconds. With endTime 1 the
// row is still there after 950 ms and gone at exactly 1000 ms, so the end itself counts as over.
// With no draws left it is hidden even at the start.
TEST_F(QiYuDataManager, TheFortuneDrawShowsWhileTimeAndDrawsAreLeft)
{
    setLevel(1);
    struct Case {
        int32_t left, endTime, waitedMs;
        bool shown;
    } cases[] = { { 2, 1, 0, true }, { 0, 1, 0, false }, { 2, 1, 950, true }, { 2, 1, 1000, false } };
    for (const auto& c : cases) {
        // The start time is read anew for each case because the clock keeps running from one case
        // to the next; a shared start would add the earlier waits to the later ones.
        center()->saveClintData("zhaocaiQuery", json(R"({"left": )" + std::to_string(c.left) + R"(, "endTime": )"
            + std::to_string(c.endTime) + R"(, "initTime": )" + std::to_string(runtime::utils::getTimer()) + "}"));
        loop().advance(c.waitedMs);
        auto found = types(hubData().getQiYuAcitivities());
        // Counting instead of searching also catches a row listed twice.
        EXPECT_EQ(std::count(found.begin(), found.end(), "zhaocaiQuery"), c.shown ? 1 : 0) << c.left << " " << c.waitedMs;
    }
}

// Level 13 shows luoXuLaiXiOpen and level 12 does not, while xueZhanIndex is there at both.
// Fragment pages depend on the stored bag and not on these levels.
TEST_F(QiYuDataManager, BattleActivitiesListTheWorldBossTrialAndFragmentPages)
{
    Value index = Value::newObject();
    setLevel(13);
    EXPECT_EQ(types(hubData().getFireAcitivities(index)), (Types { "luoXuLaiXiOpen", "xueZhanIndex" }));
    EXPECT_FALSE(index.has("canjuan"));

    setLevel(12);
    center()->saveClintData("CanjuanBag", json("null"));
    // Seven fragments arrive and 21019999 has no Skill record, so six are left. Pages hold five,
    // which gives one page of five and one of one.
    serverPush(6, 3, R"({"skills": [{"skill_id": 21010001}, {"skill_id": 21019999}, {"skill_id": 21010002},
        {"skill_id": 21010001}, {"skill_id": 21010001}, {"skill_id": 21010001}, {"skill_id": 21010002}]})");
    index = Value::newObject();
    auto rows = hubData().getFireAcitivities(index);
    EXPECT_EQ(types(rows), (Types { "xueZhanIndex", "canjuan", "canjuan" }));
    EXPECT_EQ(runtime::JSON::stringify(index), R"({"xueZhanIndex":0,"canjuan":1})");
    EXPECT_EQ(rows[1]["skills"].length(), 5u) << "a skill without a table record is left out";
    // The expected colour falls as aptitude rises: aptitude 1 gives 3 and aptitude 4 gives 0.
    // Position 1 holds 21010002 because the unknown skill before it was dropped.
    EXPECT_EQ(rows[1]["skills"][size_t(0)]["color"].toInt32(), 3);
    EXPECT_EQ(rows[1]["skills"][size_t(1)]["color"].toInt32(), 0);
    // Page ids count from zero, so the second page is 1.
    EXPECT_EQ(rows[2]["pageid"].toInt32(), 1);
    EXPECT_EQ(rows[2]["skills"].length(), 1u);

    serverPush(6, 3, R"({"skills": []})");
    index = Value::newObject();
    EXPECT_EQ(types(hubData().getFireAcitivities(index)), (Types { "xueZhanIndex" }));
    // An empty bag gives no fragment row, yet the index still names position 1, just past the last
    // row. Callers must compare the position with the list length before using it. With no bag
    // stored, as at level 13 above, there is no entry at all.
    EXPECT_EQ(index["canjuan"].toInt32(), 1);
}

// Claims are compared by level and the activity's end goes by how many are recorded. The levels
// listed grow from one to nine here, and each new claim but the last is pushed.
TEST_F(QiYuDataManager, LevelPrizeClaimsAreRecordedOnceAndTheNinthEndsTheActivity)
{
    listen("LevelPrizeGainRes");
    serverPush(19, 1, R"({"levels": [3]})");
    serverPush(19, 2, R"({"level": 10, "suc": true})");
    EXPECT_EQ(notice(*engine), "获得100元宝");
    auto list = hubData().getLevelPrizeList();
    ASSERT_EQ(list.size(), 9u);
    std::vector<int32_t> claimed;
    // A row's id is its place in the prize list counted from one: level 3 is the first prize and
    // level 10 the third, hence 1 and 3.
    for (auto& row : list)
        if (row["geted"].toBoolean())
            claimed.push_back(row["id"].toInt32());
    EXPECT_EQ(claimed, (std::vector<int32_t> { 1, 3 }));

    // Of these three replies only the last adds an entry: level 10 is already recorded and level 5
    // was refused. Level 4 is no prize level, so it is recorded with a notice of 0. The list is
    // then 3, 10, 4.
    serverPush(19, 2, R"({"level": 10, "suc": true})");
    serverPush(19, 2, R"({"level": 5, "suc": false})");
    serverPush(19, 2, R"({"level": 4, "suc": true})");
    EXPECT_EQ(notice(*engine), "获得0元宝");
    // This is the live stored list, so the later size checks see new claims without fetching it
    // again.
    auto levels = stored("LevelPrizeData").as<LevelPrizeQueryRes>()->levels;
    EXPECT_EQ(levels->size(), 3u);
    EXPECT_TRUE(waitFor([&] { return pushes("LevelPrizeGainRes").size() == 2u; }));

    for (int32_t level : { 15, 21, 26, 30, 33 })
        serverPush(19, 2, R"({"suc": true, "level": )" + std::to_string(level) + "}");
    EXPECT_EQ(levels->size(), 8u);
    EXPECT_TRUE(waitFor([&] { return pushes("LevelPrizeGainRes").size() == 7u; }));
    serverPush(19, 2, R"({"level": 35, "suc": true})");
    EXPECT_EQ(levels->size(), 9u);
    // An absent push can't be waited for, so a few frames run to give a wrong one the chance to
    // arrive before the count is checked.
    frames(3);
    EXPECT_EQ(pushes("LevelPrizeGainRes").size(), 7u) << "the ninth claim pushes nothing";
}

// The reply's index is a zero-based position and not an id: index 1 removes the entry with id 2
// and leaves ids 1 and 3. Index 7 lies past the end and removes nothing, but its result window
// still opens, so there are two.
TEST_F(QiYuDataManager, AFinishedCoachingTaskLeavesTheListAndShowsItsResult)
{
    double before = runtime::utils::getTimer();
    serverPush(23, 1, R"({"zhidians": [{"id": 1, "time": 60}, {"id": 2, "time": 30}, {"id": 3}]})");
    // The query reply stamps the time it came in, which can't be earlier than the time read just
    // before it.
    EXPECT_GE(hubData().zhiDianQueryTime, before);
    serverPush(23, 2, R"({"index": 1, "succ": true})");
    serverPush(23, 2, R"({"index": 7, "succ": true})");
    auto list = stored("ZhiDianData").as<ZhidianQueryResult>();
    ASSERT_EQ(list->zhidians.size(), 2u);
    EXPECT_EQ(list->zhidians[1]->id, 3);
    EXPECT_EQ(openPopUps<qiyu::ZhiDianResultWindow>().size(), 2u);
}

TEST_F(QiYuDataManager, APrayerCelebratesThenShowsItsResultAndUpdatesTheCounts)
{
    listen("xuYuan");
    // Two table entries share source 101 and the first one wins, so the answer is 202 and not 303.
    // An unknown source gives 0.
    EXPECT_EQ(lumo::ui::data::QiYuDataManager::getTargeRoleId(101), 202);
    EXPECT_EQ(lumo::ui::data::QiYuDataManager::getTargeRoleId(999), 0);
    center()->saveClintData("xuYuan", Value(record<XuyuanData>(R"({"freeCount": 3, "vipCount": 3, "soulId": 9})")));
    serverPush(25, 3, R"({"freeCount": 1, "vipCount": 2, "soulId": 555, "souleGet": 7, "count": 4})");
    auto set = hubData()._effectSet.effectSet();
    // The pictures are checked only if the celebration exists at this moment. Each number is
    // 42000000 plus an id: 555 from soulId gives 42000555 and 7 from souleGet gives 42000007.
    if (set) {
        const Value& data = set->entries()[0]["data"];
        EXPECT_EQ(data["face1"].toInt32(), 42000555);
        EXPECT_EQ(data["face2"].toInt32(), 42000000);
        EXPECT_EQ(data["face3"].toInt32(), 42000007);
    }
    ASSERT_TRUE(waitFor([&] { return !openPopUps<qiyu::XuYuanResultWindow>().empty(); }));
    auto state = stored("xuYuan").as<XuyuanData>();
    EXPECT_EQ(state->freeCount, 1);
    EXPECT_EQ(state->vipCount, 2);
    // Only the counts are taken from the reply. The stored soulId stays 9 although the reply names
    // 555.
    EXPECT_EQ(state->soulId, 9);
    EXPECT_TRUE(waitFor([&] { return pushes("xuYuan").size() == 1u; }));

    center()->saveClintData("xuYuan", Value::null());
    serverPush(25, 3, R"({"soulId": 101})");
    // The first result window is still open, so the second one brings the count to two.
    EXPECT_TRUE(waitFor([&] { return openPopUps<qiyu::XuYuanResultWindow>().size() == 2u; }))
        << "without a stored prayer state the result still shows";
}

TEST_F(QiYuDataManager, ShipCareNoticesFollowTheReplyAndItsItemOpensByKind)
{
    listen("CanBaiQueryResult");
    // This reply has to come before the care record is stored, and before any notice, because the
    // check below needs a test in which nothing was announced yet.
    serverPush(22, 2, R"({"id": 1, "days": 5, "again": 0, "item": {"itemid": 24010001, "quantity": 1}})");
    EXPECT_EQ(notice(*engine), "") << "no stored care record: no notice";
    EXPECT_EQ(openPopUps<lumo::ui::displays::bag::ItemInfoWindow>().size(), 1u);

    serverPush(22, 1, R"({"id": 1, "days": 4, "can": true})");
    // The item's id decides the window: 24010001 opened the item window above, and 21010001 opens
    // the skill panel with its own title.
    serverPush(22, 2, R"({"id": 1, "days": 5, "again": 0, "item": {"itemid": 21010001, "quantity": 2}})");
    EXPECT_EQ(notice(*engine), "连续5天，定有收获。");
    EXPECT_EQ(stored("CanBaiQueryResult").as<CanBaiQueryResult>()->days, 5);
    auto skills = openPopUps<lumo::ui::displays::skill::SkillInfoPanel>();
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->titleText(), "意外收获");

    // Item id 0 means nothing was found. The notice then depends on the other fields: again 1 with
    // days 0 gives the warning, again 0 with days 1 the general hint.
    serverPush(22, 2, R"({"id": 1, "days": 0, "again": 1, "item": {"itemid": 0}})");
    EXPECT_EQ(notice(*engine), "每日养护，不可中断。");
    serverPush(22, 2, R"({"id": 1, "days": 1, "again": 0, "item": {"itemid": 0}})");
    EXPECT_EQ(notice(*engine), "连续养护可获得宝物、神秘饰品、高级技能等你拿。");
    // Five replies were sent in this test but only four pushes are expected.
    EXPECT_TRUE(waitFor([&] { return pushes("CanBaiQueryResult").size() == 4u; }));
}

TEST_F(QiYuDataManager, ConsecutiveLoginDaysFollowTheirNumbersAndClaimedItemsOpenTheGiftWindow)
{
    // The day keys are out of order on purpose: sorted as numbers they run 1, 2, 10, sorted as
    // text they would run 1, 10, 2. The first row's item id 3 and the second row's day 2 tell the
    // two apart.
    auto info = record<ContinuousLoginQueryResult>(R"({"huoDongId": "h1", "gainInfo": {"2": 1},
        "actions": {"2": {"b": {"id": 2}, "a": {"id": 1}}, "1": {"x": {"id": 3}}, "10": {}}})");
    auto list = hubData().getContinuousLandingList(Value(info), Value(), 4);
    ASSERT_EQ(list->length(), 3);
    EXPECT_EQ(list->getItemAt(0)["items"][size_t(0)]["id"].toInt32(), 3);
    EXPECT_EQ(list->getItemAt(1)["day"].toInt32(), 2);
    EXPECT_EQ(list->getItemAt(1)["items"].length(), 2u);
    // Day 2 takes its state from gainInfo; day 10 has no entry there and counts as 0.
    EXPECT_EQ(list->getItemAt(1)["gainState"].toInt32(), 1);
    EXPECT_EQ(list->getItemAt(2)["gainState"].toInt32(), 0);
    EXPECT_EQ(list->getItemAt(2)["huoDongId"].toString(), "h1");

    // Without any gains set, the call must open no window.
    hubData().onLoginGains();
    EXPECT_TRUE(openPopUps<lumo::ui::displays::bag::LiBaoInfoWindow>().empty());
    hubData().loginGains = json(R"([{"type": "yinBi", "count": 1000}, {"type": "item", "id": 24010001, "count": 2}])");
    hubData().onLoginGains();
    auto windows = openPopUps<lumo::ui::displays::bag::LiBaoInfoWindow>();
    ASSERT_EQ(windows.size(), 1u);
    auto items = windows[0]->items();
    // The yinBi gain has no id of its own and becomes item -2, with its count as the quantity. An
    // item gain keeps its id.
    EXPECT_EQ(items[size_t(0)].as<lumo::net::data::player::ItemData>()->itemid, -2);
    EXPECT_EQ(items[size_t(0)].as<lumo::net::data::player::ItemData>()->quantity, 1000);
    EXPECT_EQ(items[size_t(1)].as<lumo::net::data::player::ItemData>()->itemid, 24010001);

    auto state = hubData().updateGetPrizeState(Value(record<ContinuousLoginPrizeResult>(R"({"days": 3, "gainInfo": {"3": 2}})")));
    ASSERT_EQ(state->length(), 3);
    // One row is made per day, so the state stored under day 3 lands at position 2.
    EXPECT_EQ(state->getItemAt(2)["gainState"].toInt32(), 2);
    // The day count comes from the reply and is capped at 366 rows, so a huge number can't build a
    // huge list.
    EXPECT_EQ(hubData().updateGetPrizeState(Value(record<ContinuousLoginPrizeResult>(R"({"days": 2000000000})")))->length(), 366);
}

}
