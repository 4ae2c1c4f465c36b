// The arena manager on the real hub and client: rank points, list rows, prizes, whether the
// cross-server arena is open, and the replies that change the score panel and prizes.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ArenaScore.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/kuafu/JiLiPopWindow.h"
#include "lumo/ui/displays/pk/HuiFuYiZhiWindow.h"
#include "lumo/ui/displays/pop/PkPrizeGetResultPop.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using namespace lumo::net::data::arena;
using manager_test::json;
using manager_test::openPopUps;
using manager_test::record;
using runtime::Value;

namespace {

// The ranked bounds stand out of order, so a lookup that trusted the order of the table would
// fail. Both prize tables lack a 3, which is the gap the prize test needs.
const char* PK_TABLES = R"({
  "Arena": {"RankPoint": {"1000": 5, "10": 50, "100": 20},
            "prize": {"1": {"name": "r1"}, "2": {"name": "r2"}, "4": {"name": "r4"}}},
  "WorldArena": {"RankPoint": {"50": 9},
                 "prize": {"1": {"name": "k1"}, "2": {"name": "k2"}, "4": {"name": "k4"}}}
})";

class PkDataManager : public testing_support::ManagerTest {
protected:
    // Small tables with known numbers let the expected points and prizes below be worked out by
    // hand.
    Value tables() const override { return json(PK_TABLES); }
    lumo::ui::data::PkDataManager& arena() { return *center()->pkData; }

    static std::vector<std::string> column(const runtime::Ref<toolkit::data::ListCollection>& list, const char* key)
    {
        // Fields are compared as text, so numbers and names share one helper: an exp of 50 reads
        // "50".
        std::vector<std::string> out;
        for (int32_t i = 0; i < list->length(); ++i)
            out.push_back(list->getItemAt(i)[key].toString());
        return out;
    }
};

TEST_F(PkDataManager, RankPointsAreThoseOfTheFirstBoundAtOrPastTheRank)
{
    auto points = lumo::ui::data::PkDataManager::rankPoints("Arena");
    // Rank 10 still falls under the bound 10 and earns 50, while 11 moves on to the bound 100 and
    // earns 20. Rank 5000 lies past the last bound and keeps that bound's 5.
    struct Case {
        double rank;
        int32_t exp;
    } cases[] = { { 1, 50 }, { 10, 50 }, { 11, 20 }, { 100, 20 }, { 101, 5 }, { 5000, 5 } };
    for (const auto& c : cases)
        EXPECT_EQ(lumo::ui::data::PkDataManager::getRankExp(c.rank, points), c.exp) << c.rank;
    // Without any bounds there are no points, and the lookup must cope with the empty list.
    EXPECT_EQ(lumo::ui::data::PkDataManager::getRankExp(3, {}), 0);
}

TEST_F(PkDataManager, TheRankedListRunsShownBeatenBackAttackMeLower)
{
    // "e" is listed among the shown players, but its enemy flag makes it a "beatback" row like
    // "b". For the points, ranks 1 and 2 fall under the bound 10, ranks 20, 11 and the player's
    // own 12 under 100, and rank 500 under 1000.
    auto panel = record<ArenaPanel>(R"({"rank": 12, "score": 7, "level": 30,
        "showPlayers": [{"name": "s", "rank": 1}, {"name": "e", "rank": 2, "enemy": true}],
        "enemyPlayers": [{"name": "b", "rank": 20}],
        "challengePlayers": [{"name": "c", "rank": 11}],
        "weakPlayers": [{"name": "w", "rank": 500}]})");
    auto list = arena().getArenaListData(Value(panel), Value(), 6);
    EXPECT_EQ(column(list, "type"), (std::vector<std::string> { "show", "beatback", "beatback", "attack", "me", "lower" }));
    EXPECT_EQ(column(list, "exp"), (std::vector<std::string> { "50", "50", "20", "20", "20", "5" }));
    // The pool id is the last argument of the call, carried into the row.
    EXPECT_EQ(list->getItemAt(0)["poolid"].toInt32(), 6);
}

TEST_F(PkDataManager, CrossServerAttackRowsMayChallengeOnlyTheFivePlacesAbove)
{
    struct Case {
        double own;
        std::vector<std::string> can;
    } cases[] = { { 20, { "0", "1", "1", "0" } }, { 0, { "0", "0", "0", "1" } } };
    // From rank 20 the places 15 to 19 may be challenged: 14 is six above and 96 is below. With an
    // own rank of 0 the answers turn round, and of these four only 96 may be challenged.
    for (const auto& c : cases) {
        auto panel = record<ArenaPanel>(R"({"open": 1, "rank": )" + std::to_string(static_cast<int>(c.own))
            + R"(, "challengePlayers": [{"rank": 14}, {"rank": 15}, {"rank": 19}, {"rank": 96}]})");
        auto list = arena().getArenaKuaFuListData(Value(panel), Value(), 1);
        std::vector<std::string> can;
        // The four challengers keep their order from the panel, and the player's own row follows
        // at index 4.
        for (int32_t i = 0; i < 4; ++i)
            can.push_back(list->getItemAt(i)["canTiaoZhan"].toString());
        EXPECT_EQ(can, c.can) << c.own;
        EXPECT_EQ(list->getItemAt(0)["open"].toInt32(), 1);
        EXPECT_EQ(list->getItemAt(4)["type"].toString(), "me");
        // Rank 20 falls under the only bound, 50, and earns 9. Rank 0 earns nothing, although it
        // is also below that bound.
        EXPECT_EQ(list->getItemAt(4)["exp"].toInt32(), c.own == 0 ? 0 : 9);
    }
}

TEST_F(PkDataManager, PrizesStopAtAGapOnlyForTheRankedTableAndCrossServerOnesGoInFront)
{
    // An empty configuration leaves the cross-server arena open, so both prize tables take part.
    center()->gameConfig = json("{}");
    // Prize 2 is already gained and drops out of both tables. The ranked table stops at the
    // missing 3 and so never reaches r4, leaving r1; the cross-server table steps over the gap and
    // gives k1 and k4.
    auto score = record<ArenaScore>(R"({"score": 40, "kuafuScore": 9, "gainedPrize": [2]})");
    auto list = arena().getPrizeListData(Value(score));
    std::vector<std::string> names;
    for (auto& row : list)
        names.push_back(row["type"].toString() + ":" + row["name"].toString());
    EXPECT_EQ(names, (std::vector<std::string> { "jingji:r1", "kuafu:k1", "kuafu:k4" })) << "each at position 2, or the end of a shorter list";
    EXPECT_EQ(list[0]["score"].toInt32(), 40);
    EXPECT_EQ(list[1]["kuafuScore"].toInt32(), 9);
    EXPECT_FALSE(lumo::common::dat::DatTool::getDatObj("Arena", Value("prize"))["1"].has("type"))
        << "the table's prize records are left as they were";

    // With "allopen" at "0" only channel 7 is let in, so on another channel the cross-server
    // prizes go and r1 alone remains.
    center()->gameConfig = json(R"({"kuafu": {"allopen": "0", "serverids": [{"serverid": 7}]}})");
    EXPECT_EQ(arena().getPrizeListData(Value(score)).size(), 1u);
}

TEST_F(PkDataManager, TheCrossServerArenaOpensByConfiguration)
{
    struct Case {
        const char* config;
        int32_t channel;
        bool open;
    } cases[] = {
        { "{}", 3, true },
        { R"({"kuafu": false})", 3, true },
        { R"({"kuafu": {"allopen": "1"}})", 3, true },
        { R"({"kuafu": {"allopen": 1}})", 3, true },
        { R"({"kuafu": {"allopen": "0", "serverids": [{"serverid": 7}]}})", 7, true },
        { R"({"kuafu": {"allopen": "0", "serverids": [{"serverid": "7"}]}})", 8, false },
        { R"({"kuafu": {"allopen": "0"}})", 7, false },
    };
    for (const auto& c : cases) {
        center()->gameConfig = json(c.config);
        lumo::common::Constants::Config_Channel = c.channel;
        EXPECT_EQ(arena().canOpenKuaFuPk(), c.open) << c.config << " " << c.channel;
    }
}

TEST_F(PkDataManager, ScoreRepliesPatchTheStoredPanelAndArePushedAfterASecond)
{
    listen("ArenaScore");
    listen("ArenaJinJiCount");
    auto panel = record<ArenaPanel>(R"({"rank": 50, "score": 1, "challenge": 5})");
    // The replies look the panel up under this key and change that very record, which is why the
    // local `panel` shows the new values.
    center()->saveClintData("AreanPanelData", Value(panel));
    serverPush(13, 2, R"({"rank": 40, "score": 9, "challenge": 4})");
    EXPECT_EQ(panel->rank, 40);
    EXPECT_EQ(panel->challenge, 4);
    // The record is patched while the reply is handled, but the push must not have gone out yet.
    EXPECT_TRUE(pushes("ArenaScore").empty());
    // The time is read just after the reply was handled, a little late, so the check allows 900 ms
    // for the one-second delay.
    double sentAt = runtime::utils::getTimer();
    ASSERT_TRUE(waitFor([&] { return pushes("ArenaScore").size() == 1u; }));
    EXPECT_GE(pushes("ArenaScore")[0].time - sentAt, 900);
    // This reply names its field remainCount, yet it lands in the panel's challenge, which goes
    // from 4 to 8.
    serverPush(13, 6, R"({"remainCount": 8})");
    EXPECT_EQ(panel->challenge, 8);
    EXPECT_TRUE(waitFor([&] { return pushes("ArenaJinJiCount").size() == 1u; }));
}

TEST_F(PkDataManager, AClaimedPrizeCelebratesThenShowsItsPopUp)
{
    serverPush(13, 5, R"({"prizeId": 3, "itemId": 24010001, "itemCount": 2})");
    // The celebration runs first, so the pop-up has to be waited for.
    ASSERT_TRUE(waitFor([&] { return !openPopUps<lumo::ui::displays::pop::PkPrizeGetResultPop>().empty(); }));
    // No window may still be held back at this point; the next reply's window is expected at once,
    // without a wait.
    EXPECT_TRUE(lumo::ui::common::VQPopUpManager::delayPopWindow.empty());
    serverPush(13, 8, R"({"total": 5, "used": 1})");
    EXPECT_EQ(openPopUps<lumo::ui::displays::pk::HuiFuYiZhiWindow>().size(), 1u);
}

TEST_F(PkDataManager, EncourageStatusOpensOnePopUpAndRefreshesIt)
{
    serverPush(13, 24, R"({"left": 3, "hp": "1"})");
    serverPush(13, 24, R"({"left": 2, "hp": "2"})");
    auto windows = openPopUps<lumo::ui::displays::kuafu::JiLiPopWindow>();
    ASSERT_EQ(windows.size(), 1u);
    // Two replies give one update: the first opens the window and only the second refreshes it.
    EXPECT_EQ(windows[0]->viewUpdateCount(), 1);
    arena().updatePlayerData(json(R"({"id": 5})"));
    EXPECT_EQ(windows[0]->playerData()["id"].toInt32(), 5);
    windows[0]->closeWindow();
    // The manager's link must count as expired as soon as the window closes, although `windows` is
    // still in scope here.
    EXPECT_TRUE(arena().jiLiPop.expired());
}

TEST_F(PkDataManager, ACrossServerPrizeShowsItsItemAndUpdatesTheStoredScore)
{
    listen("ArenaScore");
    // No score record is stored yet, so this reply has nothing to update and only opens the item
    // window.
    serverPush(13, 28, R"({"itemid": 24010001, "count": 3, "kuafuScore": 70})");
    EXPECT_EQ(openPopUps<lumo::ui::displays::bag::LiBaoInfoWindow>().size(), 1u) << "shown even before the score panel";
    auto score = record<ArenaScore>(R"({"kuafuScore": 100})");
    center()->saveClintData("ArenaScore", Value(score));
    serverPush(13, 28, R"({"itemid": 24010001, "count": 3, "kuafuScore": 70})");
    // The reply carries the new balance and not the price: 100 is replaced by 70.
    EXPECT_EQ(score->kuafuScore, 70);
    EXPECT_TRUE(waitFor([&] { return pushes("ArenaScore").size() == 1u; }));
}

}
