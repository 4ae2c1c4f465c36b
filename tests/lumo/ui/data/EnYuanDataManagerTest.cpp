// The friends manager on the real hub: whole lists pushed on, single players patched into the
// stored lists by server id and player id, and lists never asked for left alone.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/net/data/player/FriendInfoRes.h"
#include "lumo/net/data/player/FriendRemoveInfo.h"
#include "lumo/ui/data/EnYuanDataManager.h"
#include "support/ManagerTest.h"

using lumo::net::data::player::FriendInfo;
using lumo::net::data::player::FriendInfoRes;
using lumo::net::data::player::FriendRemoveInfo;
using manager_test::record;
using runtime::Value;

namespace {

// Checks how friend, enemy, attention and request lists are stored, patched and pushed on when the
// server sends whole lists or single players. A player is identified by server id and player id
// together, and a patch applies just to a list that is already stored. The tests write a start
// list into the center, call the manager or push a message, and compare the list as short text
// such as "1:5 2:5". SetUp has to register the four keys first, because the push counts are read
// for them.
class EnYuanDataManager : public testing_support::ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        // A failed ASSERT in the base SetUp leaves that function alone and not this one, so
        // without the check the code would go on with a center that may not exist.
        if (HasFatalFailure())
            return;
        manager = center()->enYuanData;
        for (const char* key : { "FriendData", "EnemyData", "AttentionData", "AddFriendData" })
            listen(key);
    }

    void storeList(const std::string& key, const std::string& json)
    {
        // Writes straight into the store, so a test starts from a known list without going through
        // a server message.
        center()->saveClintData(key, Value(record<FriendInfoRes>(json)));
    }
    // The stored list of a key as "sid:pid" pairs, in order; "-" when nothing is stored.
    std::string players(const std::string& key) const
    {
        // The cast gives an empty reference when nothing is stored, which keeps "-" (no list)
        // apart from "" (a stored list with no players).
        auto list = stored(key).as<FriendInfoRes>();
        if (!list)
            return "-";
        std::string text;
        for (auto& info : list->result)
            text += (text.empty() ? "" : " ") + std::to_string(info->server_id) + ":" + std::to_string(info->player_id);
        return text;
    }
    static Value player(int sid, int pid, const char* name = "n")
    {
        // The name goes into the JSON text as it is, so it must not contain quotes or backslashes.
        return Value(record<FriendInfo>(R"({"server_id":)" + std::to_string(sid) + R"(,"player_id":)" + std::to_string(pid)
            + R"(,"name":")" + name + R"(","level":3,"type":1})"));
    }
    static Value gone(int sid, int pid)
    {
        // A removal names its player with sid and pid, unlike the server_id and player_id of a
        // full friend record.
        return Value(record<FriendRemoveInfo>(R"({"sid":)" + std::to_string(sid) + R"(,"pid":)" + std::to_string(pid) + "}"));
    }

    runtime::Ref<lumo::ui::data::EnYuanDataManager> manager;
};

// One row describes a start list, a single add or remove, and the list and number of pushes
// expected afterwards.
struct Patch {
    const char* stored; // JSON of the stored list, or null for none
    bool add;
    int sid;
    int pid;
    const char* after;
    // It is 0 just when no list was stored; an operation that finds nobody to remove still pushes
    // once.
    size_t pushed;
};

}

TEST_F(EnYuanDataManager, PatchesTouchTheFirstEntryOfTheSamePlayerOnly)
{
    // Both entries have player id 5 and differ in the server, so a match on the player id alone
    // would hit the wrong one.
    const char* two = R"({"result":[{"server_id":1,"player_id":5},{"server_id":2,"player_id":5}]})";
    // The same player stands first and last here, so removing 1:5 has to give "1:6 1:5" and not
    // "1:6".
    const char* twice = R"({"result":[{"server_id":1,"player_id":5},{"server_id":1,"player_id":6},{"server_id":1,"player_id":5}]})";
    const Patch cases[] = {
        { nullptr, true, 1, 7, "-", 0 },                  // never asked for: the page asks for it whole
        { R"({"result":[]})", true, 1, 7, "1:7", 1 },      // a first friend shows at once
        { two, true, 3, 9, "1:5 2:5 3:9", 1 },
        { two, true, 2, 5, "1:5 2:5", 1 },                 // already there: moved last, one entry
        { two, true, 1, 5, "2:5 1:5", 1 },
        { nullptr, false, 1, 5, "-", 0 },
        { two, false, 2, 5, "1:5", 1 },                    // same player id on another server stays
        { twice, false, 1, 5, "1:6 1:5", 1 },              // only the first of two
        { two, false, 9, 9, "1:5 2:5", 1 },                // not there: the same list again
    };
    for (const Patch& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "none") + (c.add ? " add " : " remove ") + std::to_string(c.sid)
            + ":" + std::to_string(c.pid));
        // Each case needs an empty store and an empty record of pushes. Otherwise a case with no
        // start list would find the list of the case before it, and the counts would add up.
        center()->clearClientData();
        recorder->received.clear();
        if (c.stored)
            storeList("FriendData", c.stored);
        // The two operations take different record types, so the player is built by a different
        // helper in each branch.
        if (c.add)
            manager->onAddFriendRequest(player(c.sid, c.pid));
        else
            manager->onRemoveFriend(gone(c.sid, c.pid));
        EXPECT_EQ(players("FriendData"), c.after);
        EXPECT_EQ(pushes("FriendData").size(), c.pushed);
    }
}

TEST_F(EnYuanDataManager, AMovedPlayerCarriesTheNewRecordAndNullRecordsChangeNothing)
{
    storeList("FriendData", R"({"result":[{"server_id":1,"player_id":5,"name":"old"},{"server_id":1,"player_id":6}]})");
    // The old entry of 1:5 is removed and the new record is appended, so the list becomes 1:6 1:5
    // and index 1 holds the name "new".
    manager->onAddFriendRequest(player(1, 5, "new"));
    auto list = stored("FriendData").as<FriendInfoRes>();
    ASSERT_EQ(list->result.size(), 2u);
    EXPECT_EQ(list->result[1]->name.value_or(""), "new");
    // A null add, a null remove and a record of another type are all ignored; the single push
    // counted below comes from the valid add.
    manager->onAddFriendRequest(Value());
    manager->onRemoveFriend(Value());
    manager->onAddFriendRequest(Value(record<FriendInfoRes>("{}")));
    EXPECT_EQ(pushes("FriendData").size(), 1u);
}

TEST_F(EnYuanDataManager, EachReplyReachesItsOwnList)
{
    // Each list gets a different player, so a reply stored under the wrong key shows up in the
    // comparison.
    serverPush(21, 1, R"({"result":[{"server_id":1,"player_id":5}]})");
    serverPush(21, 2, R"({"result":[{"server_id":1,"player_id":6,"type":2}]})");
    serverPush(21, 3, R"({"result":[{"server_id":1,"player_id":7}]})");
    serverPush(21, 4, R"({"result":[{"server_id":2,"player_id":8}]})");
    EXPECT_EQ(players("FriendData"), "1:5");
    EXPECT_EQ(players("EnemyData"), "1:6");
    EXPECT_EQ(players("AttentionData"), "1:7");
    EXPECT_EQ(players("AddFriendData"), "2:8");

    // Action 6 adds to the attention list and action 5 to the friend list. Player 1:6 is also an
    // enemy, and that list must stay as it was.
    serverPush(21, 6, R"({"server_id":1,"player_id":6})");
    serverPush(21, 5, R"({"server_id":2,"player_id":8})");
    EXPECT_EQ(players("AttentionData"), "1:7 1:6");
    EXPECT_EQ(players("FriendData"), "1:5 2:8");
    EXPECT_EQ(players("EnemyData"), "1:6");

    // Actions 7, 8 and 9 must leave the friend list alone; the empty result of action 9 would wipe
    // it if it were taken for a whole friend list.
    for (int act : { 7, 8 })
        serverPush(21, act, R"({"server_id":3,"player_id":9})");
    serverPush(21, 9, R"({"result":[]})");
    EXPECT_EQ(players("FriendData"), "1:5 2:8");

    serverPush(21, 10, R"({"sid":1,"pid":5})");
    // Removing 1:6 from the enemies leaves the same player in the attention list. The enemy list
    // is then empty but still stored, so it reads "" and not "-".
    serverPush(21, 11, R"({"sid":1,"pid":6})");
    serverPush(21, 12, R"({"sid":1,"pid":7})");
    EXPECT_EQ(players("FriendData"), "2:8");
    EXPECT_EQ(players("EnemyData"), "");
    EXPECT_EQ(players("AttentionData"), "1:6");
}
