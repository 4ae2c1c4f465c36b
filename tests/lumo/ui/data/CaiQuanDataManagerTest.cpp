// The stakes manager on the real hub and client: pair lists and their settling delay after a
// throw, throws judged against the pair played, the bag a stake came from asked for again, and
// the item names, uids and counts the stakes pages ask for.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "lumo/net/data/huodong/CaiQuanDoResult.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/CaiQuanDataManager.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"
#include "support/ManagerTest.h"

using lumo::net::data::huodong::CaiQuanDoResult;
using lumo::net::data::huodong::CaiQuanQueryReuslt;
using lumo::ui::displays::qiyu::caiquan::CaiQuanPopWindow;
using manager_test::json;
using manager_test::openPopUps;
using manager_test::record;
using runtime::Value;
using Manager = lumo::ui::data::CaiQuanDataManager;

namespace {

// Each table holds one item, so each kind of stake can be looked up without a second match.
const char* CAI_QUAN_TABLES = R"({
  "ZhuangBei": {"22010001": {"name": "Sword", "aptitude": 1}},
  "Skill": {"21010001": {"name": "Palm", "apt": 2}},
  "TeShu": {"25080001": {"name": "wood", "info": {"name": "Wood"}, "spec": {"type": "lingmu"}}},
  "FuZhu": {"24010001": {"name": "pill", "info": {"name": "Pill"}}}
})";

// These ids must match the keys in the tables above; 12345, used further down, is deliberately in
// none of them.
constexpr int32_t SWORD = 22010001;
constexpr int32_t PALM = 21010001;
constexpr int32_t WOOD = 25080001;
constexpr int32_t PILL = 24010001;

// Builds a list in which only the first pair's stake varies. The refresh time lets a later list
// differ from an earlier one, as in pairs(PILL, 2) after pairs(SWORD).
std::string pairs(int32_t fromId, int32_t refresh = 1)
{
    return R"({"lastRefreshTime": )" + std::to_string(refresh) + R"(, "pair0": {"fromId": )" + std::to_string(fromId)
        + R"(, "fromCount": 1, "toId": 5, "toCount": 10}, "pair1": {"fromId": 1, "fromCount": 100, "toId": 5, "toCount": 2},
        "pair2": {"fromId": 5, "fromCount": 3, "toId": )" + std::to_string(WOOD) + R"(, "toCount": 1}})";
}

class CaiQuanDataManager : public testing_support::ManagerTest {
protected:
    Value tables() const override { return json(CAI_QUAN_TABLES); }
    Manager& stakes() { return *center()->caiQuanData; }

    // In the equipment and skill bags the piece that may be staked comes last, so a look-up that
    // simply took the first matching id would return "worn" or "high" and fail the tests.
    void storeBags()
    {
        center()->saveClintData("EquipBagData", Value(record<lumo::net::data::player::EquipBagData>(R"({"equips": [
            {"uid": "worn", "itemid": 22010001, "strength": 1, "teamMember": 2, "quantity": 1},
            {"uid": "strong", "itemid": 22010001, "strength": 2, "teamMember": -1, "quantity": 1},
            {"uid": "plain", "itemid": 22010001, "strength": 1, "teamMember": -1, "quantity": 2}]})")));
        center()->saveClintData("BagData", Value(record<lumo::net::data::player::ItemBagData>(
            R"({"items": [{"uid": "w1", "itemid": 25080001, "quantity": 4}]})")));
        center()->saveClintData("SkillBagData", Value(record<lumo::net::data::player::SkillBagData>(R"({"skills": [
            {"uid": "high", "itemid": 21010001, "level": 2, "teamMember": -1, "quantity": 1},
            {"uid": "low", "itemid": 21010001, "level": 1, "teamMember": -1, "quantity": 1}]})")));
        auto player = record<lumo::net::data::player::PlayerData>(R"({"yinbi": 500, "yuanbao": 20})");
        // The player is set directly on the hub, not saved under a key like the bags. Its 500 and
        // 20 are the amounts held of money items 1 and 5.
        center()->player = player;
    }

    // Picks the pair and throw, as the pair view and the pick pop-up do.
    runtime::Ref<CaiQuanPopWindow> throwAt(int32_t index, int32_t hand)
    {
        // The index has to be set before the pick, because the pick stakes whichever pair it
        // points at.
        stakes().caiQuanItemIndex = index;
        auto pop = runtime::make<CaiQuanPopWindow>();
        lumo::ui::common::VQPopUpManager::addPopUp(pop, true);
        // The window shows the indicator while its atlas loads.
        waitFor([&] { return pop->atlasLoadComplete(); });
        pop->pick(hand);
        return pop;
    }
};

TEST_F(CaiQuanDataManager, PairListsGoAtOnceUnlessAThrowWasMadeLessThanTwoSecondsBefore)
{
    listen("caiQuan");
    // The limit is exclusive: 1999 ms after a throw the list is held back for at least a second,
    // while at exactly 2000 ms it goes out at once.
    struct Case {
        const char* what;
        int32_t sinceThrow; // -1: no throw made
        double delay;
    } cases[] = {
        { "no throw yet", -1, 0 },
        { "1999 ms after a throw", 1999, 1000 },
        { "2000 ms after a throw", 2000, 0 },
    };
    // The case without a throw has to come first, since the manager remembers a throw made in a
    // later one.
    for (const auto& c : cases) {
        if (c.sinceThrow >= 0) {
            stakes().cacheCaiQuanData();
            // Moving the stored throw time back stands in for waiting, so the test does not have
            // to sleep.
            stakes().lastCaiQuanTimer_ -= c.sinceThrow;
        }
        size_t before = pushes("caiQuan").size();
        double at = runtime::utils::getTimer();
        // A fresh record is needed each round, because the list already held would be ignored and
        // nothing pushed.
        stakes().onUpdateQueryResult(Value(record<CaiQuanQueryReuslt>(pairs(SWORD))));
        ASSERT_TRUE(waitFor([&] { return pushes("caiQuan").size() > before; })) << c.what;
        double took = pushes("caiQuan").back().time - at;
        // The 500 ms bound leaves room for slow frames and still lies well below the one-second
        // delay.
        if (c.delay == 0)
            EXPECT_LT(took, 500) << c.what;
        else
            EXPECT_GE(took, c.delay) << c.what;
    }
}

TEST_F(CaiQuanDataManager, TheHeldListAgainChangesNothingAndANewOneClosesThePick)
{
    listen("caiQuan");
    serverPush(29, 1, pairs(SWORD));
    auto held = stakes().caiQuanItemPairs();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->pair0->fromId, SWORD);
    ASSERT_TRUE(waitFor([&] { return pushes("caiQuan").size() == 1; }));

    // This is the very object the manager holds, not an equal copy. The frames that follow give an
    // unwanted push time to appear.
    stakes().onUpdateQueryResult(Value(held));
    frames(3);
    EXPECT_EQ(pushes("caiQuan").size(), 1u);

    auto pop = runtime::make<CaiQuanPopWindow>();
    lumo::ui::common::VQPopUpManager::addPopUp(pop, true);
    // The open pick belongs to a pair of the old list, so the arrival of a new list has to close
    // it.
    serverPush(29, 1, pairs(PILL, 2));
    EXPECT_TRUE(openPopUps<CaiQuanPopWindow>().empty());
    EXPECT_EQ(stakes().caiQuanItemPairs()->pair0->fromId, PILL);

    stakes().onUpdateQueryResult(Value(record<CaiQuanDoResult>("{}")));
    EXPECT_EQ(stakes().caiQuanItemPairs()->pair0->fromId, PILL) << "a record of another kind is left out";
}

TEST_F(CaiQuanDataManager, AThrowStakesThePickedPairAndItsResultIsJudgedAgainstThatPair)
{
    storeBags();
    listen("caiQuanResult");
    serverPush(29, 1, pairs(SWORD));
    auto pop = throwAt(0, 2);
    EXPECT_EQ(stakes().lastCaiQuan, 2);
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_TRUE(openPopUps<CaiQuanPopWindow>().empty());
    settle();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].mod, 29);
    EXPECT_EQ(sent()[0].act, 2);
    // The message names the pair by position and the staked piece by uid. Of the three swords only
    // "plain" is unworn and weak enough, so it is the one sent.
    EXPECT_EQ(runtime::JSON::stringify(sent()[0].data), R"({"itemPos":0,"uid":"plain"})");

    // A new list comes before the result: the result still answers the pair played.
    serverPush(29, 1, pairs(PILL, 2));
    // The current pair follows the newest list, while the cached one stays as it was at the throw.
    EXPECT_EQ(stakes().getCurrentCaiQuanData()->fromId, PILL);
    EXPECT_EQ(stakes().getCachedCaiQuanData()->fromId, SWORD);

    serverPush(29, 2, R"({"rand": 1, "success": true})");
    EXPECT_EQ(stakes().lastResult, 1);
    ASSERT_TRUE(waitFor([&] { return pushes("caiQuanResult").size() == 1; }));
    settle();
    // The cached sword pair leads to module 5. Had the result been judged by the new list's pill,
    // the request would have gone to module 7 instead.
    EXPECT_EQ(sentActions().back(), std::make_pair(5, 1)) << "the equipment bag is asked for again";
}

TEST_F(CaiQuanDataManager, AResultAsksAgainForTheBagTheStakeCameFromOnly)
{
    storeBags();
    listen("caiQuanResult");
    // The stake's kind picks the bag: 5 for equipment, 6 for skills, 7 for the rest. Money items 1
    // and 5 and the unknown id 12345 ask for nothing, nor does an unsuccessful result, even for a
    // sword.
    struct Case {
        int32_t fromId;
        bool success;
        std::vector<std::pair<int, int>> asked;
    } cases[] = {
        { SWORD, true, { { 5, 1 } } },
        { WOOD, true, { { 7, 1 } } },
        { PILL, true, { { 7, 1 } } },
        { PALM, true, { { 6, 1 } } },
        { 1, true, {} },
        { 5, true, {} },
        { 12345, true, {} },
        { SWORD, false, {} },
    };
    for (const auto& c : cases) {
        // The list is put in place directly, which avoids its own push. Caching has to come after
        // the list and the index, since it takes the played pair from them.
        stakes().itemsData_ = record<CaiQuanQueryReuslt>(pairs(c.fromId));
        stakes().caiQuanItemIndex = 0;
        stakes().cacheCaiQuanData();
        size_t before = sent().size();
        size_t pushed = pushes("caiQuanResult").size();
        // A value no result here carries: finding -1 afterwards shows that an unsuccessful result
        // left the field alone.
        stakes().lastResult = -1;
        stakes().onCaiQuanResult(Value(record<CaiQuanDoResult>(
            std::string(R"({"rand": 2, "success": )") + (c.success ? "true" : "false") + "}")));
        settle();
        std::vector<std::pair<int, int>> asked;
        // Requests of earlier cases stay in the log, so only those after the mark are collected.
        for (size_t i = before; i < sent().size(); ++i)
            asked.push_back({ sent()[i].mod, sent()[i].act });
        EXPECT_EQ(asked, c.asked) << c.fromId;
        EXPECT_EQ(stakes().lastResult, c.success ? 2 : -1) << c.fromId;
        EXPECT_TRUE(waitFor([&] { return pushes("caiQuanResult").size() == pushed + (c.success ? 1 : 0); })) << c.fromId;
    }
}

TEST_F(CaiQuanDataManager, AResultWithNoThrowMadeIsDropped)
{
    listen("caiQuanResult");
    stakes().itemsData_ = record<CaiQuanQueryReuslt>(pairs(SWORD));
    // A list is present and the result is a success, so the only thing that keeps it from being
    // handled is that no pair was cached by a throw.
    stakes().onCaiQuanResult(Value(record<CaiQuanDoResult>(R"({"rand": 1, "success": true})")));
    settle();
    frames(3);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(pushes("caiQuanResult").empty());
    EXPECT_EQ(stakes().lastResult, 0);
}

TEST_F(CaiQuanDataManager, APickWithNothingToStakeSaysSoAndSendsNothing)
{
    serverPush(29, 1, pairs(SWORD));
    // No bags are stored here, so the sword pair has no piece to stake.
    throwAt(0, 1);
    EXPECT_EQ(manager_test::notices(*engine), std::vector<std::string> { CaiQuanPopWindow::NO_ITEM });
    EXPECT_FALSE(Loading::isLoading());
    // The window stays open after a refused pick, whereas a throw that goes through closes it.
    EXPECT_EQ(openPopUps<CaiQuanPopWindow>().size(), 1u);
    // A refused pick caches no pair, so it does not count as a throw made.
    EXPECT_FALSE(stakes().getCachedCaiQuanData());
    settle();
    // Looking for the piece may have sent bag requests of its own, so only the throw's module is
    // ruled out.
    EXPECT_TRUE(sent().empty() || sent().back().mod != 29) << "no throw is sent";
}

TEST_F(CaiQuanDataManager, ItemNamesUidsAndCounts)
{
    storeBags();
    struct Case {
        int32_t itemId;
        const char* name;
        // Three outcomes: an empty text for money, which has no uid; a uid for a piece that can be
        // staked; and no value when none is held. The pill shows the last one, as its name is
        // known from the table but the bag has none.
        std::optional<std::string> uid;
        int32_t count;
        // Holding exactly the count is enough: 20 of item 5 pass for 20 and fail for 21. An
        // unknown id fails even for a count of 0, and its name is the number itself.
        bool has;
    } cases[] = {
        { 5, "元宝", "", 20, true },
        { 5, "元宝", "", 21, false },
        { 1, "银币", "", 500, true },
        { 1, "银币", "", 501, false },
        // Only unworn pieces strengthened to level 1 at most are staked.
        { SWORD, "Sword", "plain", 2, true },
        { SWORD, "Sword", "plain", 3, false },
        { WOOD, "Wood", "w1", 4, true },
        { WOOD, "Wood", "w1", 5, false },
        { PILL, "Pill", std::nullopt, 1, false },
        // One skill of the kind at level 1 at most is enough, whatever the count.
        { PALM, "Palm", "low", 3, true },
        { 12345, "12345", std::nullopt, 0, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Manager::getItemName(c.itemId), c.name) << c.itemId;
        EXPECT_EQ(Manager::getItemUid(c.itemId), c.uid) << c.itemId;
        EXPECT_EQ(Manager::hasItemWithLevel1(c.itemId, c.count), c.has) << c.itemId << " x" << c.count;
    }
    EXPECT_TRUE(Manager::isItemMoney(1));
    EXPECT_TRUE(Manager::isItemMoney(5));
    EXPECT_FALSE(Manager::isItemMoney(2));
}

}
