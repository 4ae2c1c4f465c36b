// The limited-time event manager on the real hub and client: pushes by key, the gains window
// of a claim, the event lists by priority and the prize rows of one event.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "lumo/net/data/huodong/lt/LTHuodongData.h"
#include "lumo/net/data/huodong/lt/LTHuodongRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/data/RewardDataManager.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "support/ManagerTest.h"

using lumo::net::data::huodong::lt::LTHuodongData;
using lumo::net::data::huodong::lt::LTHuodongRes;
using manager_test::json;
using manager_test::openPopUps;
using runtime::Value;

namespace {

// As the fixture hides the manager's short name, the static calls below spell out the full path.
class RewardDataManager : public testing_support::ManagerTest {
protected:
    lumo::ui::data::RewardDataManager& rewards() { return *center()->rewardData; }

    // Keeps the list's order, which is what the sorting test compares. Each element must be an
    // event record, since its id is read straight from the cast.
    static std::vector<int32_t> ids(const Value& list)
    {
        std::vector<int32_t> out;
        for (auto& e : list.asArray())
            out.push_back(e.as<LTHuodongData>()->id);
        return out;
    }
};

TEST_F(RewardDataManager, RepliesArePushedUnderTheirKeys)
{
    for (const char* key : { "rewardPage", "reward_update", "rewardGetGain" })
        listen(key);
    // Action 1 fills rewardPage, action 3 reward_update, and action 2 answers a claim.
    serverPush(37, 1, R"({"huodongs": []})");
    serverPush(37, 3, R"({"huodongs": []})");
    rewards().prizeArr = Value::newArray();
    serverPush(37, 2, R"({"id": 1, "index": 0})");
    // The pushes may arrive on later frames, so all three are awaited together. Checking for a
    // window only afterwards gives the claim reply time to have opened one.
    EXPECT_TRUE(waitFor([&] {
        return pushes("rewardPage").size() == 1u && pushes("reward_update").size() == 1u && pushes("rewardGetGain").size() == 1u;
    }));
    EXPECT_TRUE(openPopUps<lumo::ui::displays::bag::LiBaoInfoWindow>().empty()) << "a draw clears the prizes first";
}

TEST_F(RewardDataManager, AClaimShowsItsItemsInOneGiftWindow)
{
    // The reply carries only the event id, the index and the result; the window's contents come
    // from prizeArr, so that has to be set first. Each itemId and num becomes an item's itemid and
    // quantity, and two prizes share one window.
    rewards().prizeArr = json(R"([{"itemId": 24010001, "num": 2}, {"itemId": -2, "num": 1000, "extra": {"level": 3}}])");
    serverPush(37, 2, R"({"id": 1, "index": 0, "result": true})");
    auto windows = openPopUps<lumo::ui::displays::bag::LiBaoInfoWindow>();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(windows[0]->items().length(), 2u);
    auto second = windows[0]->items()[1].as<lumo::net::data::player::ItemData>();
    EXPECT_EQ(second->itemid, -2);
    EXPECT_EQ(second->quantity, 1000);
    EXPECT_EQ(windows[0]->winType(), "bag");
}

TEST_F(RewardDataManager, BothEventListsSortPrioritiesAsNumbers)
{
    // Before any reply both lists are null and not empty, so callers have to tell the two apart.
    EXPECT_TRUE(rewards().getRewardList().isNull());
    EXPECT_TRUE(rewards().getUpdateList().isNull());
    // Priorities 2, 10 and 1 show the kind of sort: as numbers the ids come out 3, 1, 2, as text
    // 10 would come before 2 and give 3, 2, 1.
    const char* events = R"({"huodongs": [{"id": 1, "priority": 2}, {"id": 2, "priority": 10}, {"id": 3, "priority": 1}]})";
    serverPush(37, 1, events);
    serverPush(37, 3, events);
    EXPECT_EQ(ids(rewards().getRewardList()), (std::vector<int32_t> { 3, 1, 2 }));
    EXPECT_EQ(ids(rewards().getUpdateList()), (std::vector<int32_t> { 3, 1, 2 }));
}

TEST_F(RewardDataManager, TheDescriptionRowJoinsTheReturnedRowsOnly)
{
    serverPush(37, 1, R"({"huodongs": [{"id": 5, "desc": "spend", "remainTime": 60, "prizes": [{"index": 0}, {"index": 1}]}]})");
    auto first = rewards().getRewards(5);
    // The second call shows whether the first one changed the stored event. Two prizes and the
    // description make three rows; had the description been added to the stored list, this call
    // would return four.
    auto second = rewards().getRewards(5);
    ASSERT_EQ(first.length(), 3u);
    EXPECT_EQ(second.length(), 3u);
    // The description row comes last, and index -1 sets it apart from real prizes, which count
    // from zero.
    EXPECT_EQ(first[2]["index"].toInt32(), -1);
    EXPECT_EQ(first[2]["desc"].toString(), "spend");
    // The local name hides the fixture's stored method, hence the explicit this.
    auto stored = this->stored("rewardPage").as<LTHuodongRes>();
    EXPECT_EQ(stored->huodongs[0]->prizes.size(), 2u);
    EXPECT_TRUE(rewards().getRewards(6).isNull());
    // Called with the event itself, the static form returns the two prizes without a description
    // row.
    EXPECT_EQ(lumo::ui::data::RewardDataManager::getRewardsWithData(Value(stored->huodongs[0])).length(), 2u);
    EXPECT_TRUE(lumo::ui::data::RewardDataManager::getRewardsWithData(Value::null()).isNull());
}

}
