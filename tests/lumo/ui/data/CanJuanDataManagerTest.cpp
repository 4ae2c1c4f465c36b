// The skill-fragment manager on the real hub and client: fragment ids, owner rows, robbery
// and its result pop-ups, single-skill updates and the merge with its local patch.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "engine/display/Quad.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/canjuan/CanjuanBag.h"
#include "lumo/net/data/canjuan/CanjuanInfo.h"
#include "lumo/net/data/canjuan/CanjuanOwnerList.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/pop/CanJuanFailPopWindow.h"
#include "lumo/ui/displays/pop/CanJuanSuccessPopWindow.h"
#include "lumo/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using namespace lumo::net::data::canjuan;
using manager_test::json;
using manager_test::openPopUps;
using manager_test::queuedPopUps;
using manager_test::record;
using runtime::Value;
namespace pop = lumo::ui::displays::pop;

namespace {

// Drives the fragment manager in two ways, by messages that serverPush delivers as if the server
// had sent them and by direct calls, and then checks what reached the client store, the outgoing
// requests, the pushes and the pop-ups. Handlers store a record first and tell listeners or open a
// window afterwards, so the later effects are awaited with waitFor or settle while stored values
// are read at once. The fixture hands out the manager that belongs to the center, so a test and
// the message handlers work on the same object and the same state.
class CanJuanDataManager : public testing_support::ManagerTest {
protected:
    lumo::ui::data::CanJuanDataManager& fragments() { return *center()->canjuanData; }
};

TEST_F(CanJuanDataManager, FragmentIdsPutTheFragmentNumberBeforeTheSkillsLastFiveDigits)
{
    // The id is built as 12000000 + pos * 100000 + skill % 100000. Skill 21012345 at position 2
    // gives 12000000 + 200000 + 12345 = 12212345. The short skill 1234 shows that the remainder
    // keeps its leading zero: 12301234.
    struct Case {
        int32_t skill, pos, id;
    } cases[] = { { 21012345, 2, 12212345 }, { 21012345, 1, 12112345 }, { 1234, 3, 12301234 }, { 21099999, 6, 12699999 } };
    for (const auto& c : cases)
        EXPECT_EQ(lumo::ui::data::CanJuanDataManager::getCanjuanIdFromSkillId(c.skill, c.pos), c.id) << c.skill << " " << c.pos;
}

TEST_F(CanJuanDataManager, OwnerRowsAreTheFirstThreeAndTheRefreshRow)
{
    // Five owners go in so that the cut after three is visible; the fourth row must then be the
    // refresh button and not owner 14.
    auto five = record<CanjuanOwnerList>(R"({"owner_list": [{"sid": 1, "pid": 11, "canjuan_id": 12200001, "name": "a"},
        {"sid": 1, "pid": 12}, {"sid": 1, "pid": 13}, {"sid": 1, "pid": 14}, {"sid": 1, "pid": 15}]})");
    auto rows = fragments().getOwnerList(Value(five), 9);
    ASSERT_EQ(rows->length(), 4);
    EXPECT_EQ(rows->getItemAt(0)["canjuanId"].toInt32(), 12200001);
    EXPECT_EQ(rows->getItemAt(2)["pid"].toInt32(), 13);
    EXPECT_TRUE(rows->getItemAt(3)["isBtn"].toBoolean());
    // The refresh row carries the pool id given as the second argument, since it has no owner to
    // take one from.
    EXPECT_EQ(rows->getItemAt(3)["poolid"].toInt32(), 9);
    // A list without owners still gets its refresh row, while a null list gives no rows at all, so
    // a caller can tell the two apart by length 1 and length 0.
    EXPECT_EQ(fragments().getOwnerList(Value(record<CanjuanOwnerList>("{}")), 9)->length(), 1);
    EXPECT_EQ(fragments().getOwnerList(Value::null(), 9)->length(), 0);
}

TEST_F(CanJuanDataManager, ARobberyKeepsItsTargetAndSetsTheReplayThresholdByVip)
{
    // The robbery reads the player's vip, so a player record has to exist before the first
    // request.
    if (!center()->player)
        center()->player = runtime::make<lumo::net::data::player::PlayerData>();
    // The two cases sit on both sides of the limit: vip 4 gets a jumpRound of 1 and vip 5 gets 0.
    struct Case {
        int32_t vip, jump;
    } cases[] = { { 4, 1 }, { 5, 0 } };
    for (const auto& c : cases) {
        center()->player->vip = c.vip;
        fragments().requestCanjuanRobbery(2, 33, 12200001);
        EXPECT_EQ(center()->warData->jumpRound, c.jump);
    }
    // The target is kept under serverId, playerId and canjuanId, but the request uses the short
    // names sid, pid and cid. Renaming a field on one side does not carry over to the other.
    EXPECT_EQ(runtime::JSON::stringify(fragments().canjuanRobberyTempObject),
        R"({"serverId":2,"playerId":33,"canjuanId":12200001})");
    settle();
    // One request for each vip case is expected, so the vip changes jumpRound and does not hold
    // the robbery back.
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(runtime::JSON::stringify(sent()[0].data), R"({"sid":2,"pid":33,"cid":12200001})");
}

TEST_F(CanJuanDataManager, RobberyResultsQueueTheirPopUp)
{
    // A result that arrives as a server message ends in CanJuanSuccessPopWindow2, whereas the
    // direct calls below pass 1 as second argument and end in the other two windows.
    serverPush(6, 6, R"({"win": 1, "canjuan_id": 12200001})");
    auto fought = queuedPopUps<pop::CanJuanSuccessPopWindow2>();
    ASSERT_EQ(fought.size(), 1u);
    EXPECT_TRUE(fought[0]->won());
    EXPECT_EQ(fragments().canjuanResult.as<CanjuanRobRes>()->canjuan_id, 12200001);
    fragments().onCanjuanRobberyRes(Value(record<CanjuanRobRes>(R"({"win": 1, "canjuan_id": 12200001})")), 1);
    // With that argument the fragment id decides and not win: both results have win 1, but the one
    // with canjuan_id 0 queues the fail window.
    fragments().onCanjuanRobberyRes(Value(record<CanjuanRobRes>(R"({"win": 1, "canjuan_id": 0})")), 1);
    EXPECT_EQ(queuedPopUps<pop::CanJuanSuccessPopWindow>().size(), 1u);
    EXPECT_EQ(queuedPopUps<pop::CanJuanFailPopWindow>().size(), 1u);
}

TEST_F(CanJuanDataManager, ASingleSkillUpdateReplacesOrJoinsTheStoredCollection)
{
    // The keys are registered before the first message, because pushes() is checked for them
    // later.
    listen("CanjuanSkill");
    listen("CanjuanBag");
    serverPush(6, 3, R"({"skills": [{"skill_id": 21010001, "skill_count": 1}]})");
    // This skill is already stored, so its entry changes in place from count 1 to 4. The next
    // message has an unknown id and is appended, which makes two entries.
    serverPush(6, 7, R"({"skill_id": 21010001, "skill_count": 4})");
    serverPush(6, 7, R"({"skill_id": 21010002, "skill_count": 2})");
    auto bag = stored("CanjuanBag").as<CanjuanBag>();
    ASSERT_EQ(bag->skills.size(), 2u);
    EXPECT_EQ(bag->skills[0]->skill_count, 4);
    // The clock is read after the messages were handled, so the measured delay comes out a little
    // under the full second; the bound of 800 leaves room for that.
    double at = runtime::utils::getTimer();
    ASSERT_TRUE(waitFor([&] { return !pushes("CanjuanSkill").empty(); }));
    EXPECT_GE(pushes("CanjuanSkill")[0].time - at, 800) << "bursts are pushed a second later";
    EXPECT_EQ(pushes("CanjuanSkill").size(), 1u) << "the later push of the key replaces the earlier";
}

TEST_F(CanJuanDataManager, AMergePatchesTheMergedSkillThenRefreshesAndCelebrates)
{
    // The merged skill stands second and has one fragment slot at 1 and one at 0. Merging adds 1
    // to its skill_count (1 to 2) and takes 1 from each slot, where 1 becomes 0 and 0 stays 0.
    serverPush(6, 3, R"({"skills": [{"skill_id": 21010001, "skill_count": 0, "canjuan": [{"id": 1, "count": 2}]},
        {"skill_id": 21010002, "skill_count": 1, "canjuan": [{"id": 3, "count": 1}, {"id": 4, "count": 0}]}]})");
    serverPush(6, 5, R"({"skill_id": 21010002})");
    auto bag = stored("CanjuanBag").as<CanjuanBag>();
    EXPECT_EQ(bag->skills[0]->canjuan[0]->count, 2) << "the first skill is not the merged one";
    EXPECT_EQ(bag->skills[1]->skill_count, 2);
    EXPECT_EQ(bag->skills[1]->canjuan[0]->count, 0);
    EXPECT_EQ(bag->skills[1]->canjuan[1]->count, 0) << "counts stay at 0 or more";
    settle();
    auto actions = sentActions();
    ASSERT_FALSE(actions.empty());
    // The local patch is only a stopgap: the last request sent is the same 6, 3 that delivers the
    // whole collection, so the server's counts replace the patched ones.
    EXPECT_EQ(actions.back(), (std::pair<int, int> { 6, 3 }));
    ASSERT_TRUE(waitFor([&] { return !openPopUps<lumo::ui::displays::skill::SkillInfoPanel>().empty(); }));
    auto panel = openPopUps<lumo::ui::displays::skill::SkillInfoPanel>()[0];
    EXPECT_EQ(panel->titleText(), "碎片合成成功");
    EXPECT_EQ(panel->mode(), 100);
}

TEST_F(CanJuanDataManager, SlotPositionsSitAroundTheSkillImage)
{
    // A 300 by 300 image at (100, 200) has its right edge at 400, and the second of three slots
    // starts 119 scaled units left of that edge. Second and third slot share one y.
    auto image = runtime::make<engine::display::Quad>(300, 300);
    image->setX(100);
    image->setY(200);
    double s = lumo::common::Constants::uiScale();
    auto three = lumo::ui::data::CanJuanDataManager::getCanJuanPos(3, *image);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[1].x, 100 + 300 - 119 * s);
    EXPECT_EQ(three[2].y, three[1].y);
    EXPECT_EQ(lumo::ui::data::CanJuanDataManager::getCanJuanPos(4, *image).size(), 4u);
    EXPECT_EQ(lumo::ui::data::CanJuanDataManager::getCanJuanPos(6, *image).size(), 6u);
    // A slot count without a layout, such as 5, gives an empty vector, so callers must check the
    // size before they index it.
    EXPECT_TRUE(lumo::ui::data::CanJuanDataManager::getCanJuanPos(5, *image).empty());
}

}
