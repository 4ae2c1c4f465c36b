// The world boss's manager: what a prize gives, and where the player goes when a fight's
// playback ends or the battle is over for them.

#include <gtest/gtest.h>

#include "lumo/net/data/worldboss/WorldBossFightPrize.h"
#include "lumo/net/data/worldboss/WorldBossActivePaiHang.h"
#include "lumo/net/data/worldboss/WorldBossPaiHang.h"
#include "lumo/net/data/worldboss/WorldBossPaihangPrize.h"
#include "lumo/net/data/worldboss/WorldBossSummary.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuPaiHangWindow.h"
#include "lumo/ui/displays/qiyu/luoxu/PaiHangListRender.h"
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"
#include "support/ManagerTest.h"
#include "../../entry/EntryGolden.h"
#include "toolkit/core/PopUpManager.h"

using lumo::ui::displays::qiyu::luoxu::LuoXuManager;
namespace worldboss = lumo::net::data::worldboss;

namespace {

// Builds a typed record from JSON and wraps it as a value, the form in which the manager takes its
// prizes and rankings.
template <class T>
runtime::Value record(const char* json)
{
    auto r = runtime::make<T>();
    r->fromObject(runtime::JSON::parse(json));
    return runtime::Value(r);
}

// In the item lists yinbi stands under the id -2 and yuanbao under -1, while hunPoId is used as
// the id itself. Amounts of 0 or less are left out, so a prize can end up with no items.
TEST(LuoXuManagerPrizes, EachPrizeListsItsItemsOfAtLeastOneInOrder)
{
    struct Case {
        int32_t type;
        runtime::Value prize;
        const char* items;
    };
    const Case cases[] = {
        { 2, record<worldboss::WorldBossPaihangPrize>(R"({"yinbi":5000,"yuanbao":0,"quantity":2,"hunPoId":0,"hunPoCount":0})"),
            R"([{"itemid":25070001,"quantity":2},{"itemid":-2,"quantity":5000}])" },
        { 2, record<worldboss::WorldBossPaihangPrize>(R"({"yinbi":0,"yuanbao":10,"quantity":0,"hunPoId":31010001,"hunPoCount":3})"),
            R"([{"itemid":-1,"quantity":10},{"itemid":31010001,"quantity":3}])" },
        { 1, record<worldboss::WorldBossFightPrize>(R"({"quantity":0,"yinbi":300})"), R"([{"itemid":-2,"quantity":300}])" },
        { 1, record<worldboss::WorldBossFightPrize>(R"({"quantity":-1,"yinbi":0})"), "[]" },
        // A record of another kind than its type says gives nothing.
        { 1, record<worldboss::WorldBossPaihangPrize>(R"({"yinbi":5})"), "[]" },
        { 3, runtime::Value(), "[]" },
    };
    // Comparing the JSON text checks the order of the items along with their ids and amounts.
    for (const auto& c : cases)
        EXPECT_EQ(runtime::JSON::stringify(LuoXuManager::prizeItems(c.type, c.prize)), c.items);
}

// "place:name:damage" of each row, the head row as its type.
std::string rows(const runtime::ValueArray& list)
{
    std::string text;
    for (const auto& row : list) {
        if (!text.empty())
            text += " ";
        // Head rows carry no place, name or damage, so their type stands for them. This also shows
        // whether a list has a head at all and where it lies.
        if (row["type"].toString() != "content")
            text += row["type"].toString();
        else
            text += std::to_string(row["index"].toInt32()) + ":" + row["playerName"].toString() + ":" + std::to_string(row["hurt"].toInt32());
    }
    return text;
}

TEST(LuoXuManagerRankings, RowsRankByDamageKeepingTheServersOrderForEqualOnes)
{
    LuoXuManager boss;
    // The last blow comes first with place 0, whatever its damage. The two fleets with 30 keep the
    // order in which the server sent them, places 1 and 2, and the nameless one is ranked like the
    // others.
    boss.paiHangData = record<worldboss::WorldBossPaiHang>(R"({"lastHit":{"playerid":9,"name":"终结","damage":5},
        "paihang":[{"name":"甲","damage":10},{"name":"乙","damage":30},{"damage":20},{"name":"丁","damage":30}]})");
    EXPECT_EQ(rows(boss.getPaiHangListData()), "desc 0:终结:5 1:乙:30 2:丁:30 3::20 4:甲:10");

    // A lastHit with playerid 0 stands for no last blow, so the ranked fleets follow the head
    // directly.
    boss.worldBossSummaryData = record<worldboss::WorldBossSummary>(R"({"lastHit":{"playerid":0},"paihang":[{"name":"甲","damage":1}]})");
    EXPECT_EQ(rows(boss.getWorldBossSummary()), "worldBossDesc 1:甲:1") << "no last blow when the boss lived";
    // Without ranked fleets only the head remains, although a playerid is given for the last blow.
    boss.worldBossSummaryData = record<worldboss::WorldBossSummary>(R"({"lastHit":{"playerid":3},"paihang":[]})");
    EXPECT_EQ(rows(boss.getWorldBossSummary()), "worldBossDesc");
    boss.worldBossSummaryData = runtime::Value();
    EXPECT_EQ(rows(boss.getWorldBossSummary()), "");

    // The live ranking has no head and no last blow, only the fleets by damage: 7 before 2.
    EXPECT_EQ(rows(LuoXuManager::getDamageRankListData(record<worldboss::WorldBossActivePaiHang>(
                  R"({"ranks":[{"name":"甲","damage":2},{"name":"乙","damage":7}]})"))),
        "1:乙:7 2:甲:2");
    EXPECT_EQ(rows(LuoXuManager::getDamageRankListData(record<worldboss::WorldBossActivePaiHang>(R"({"ranks":[]})"))), "");
    EXPECT_EQ(rows(LuoXuManager::getDamageRankListData(runtime::Value("bad"))), "");
}

class LuoXuManagerTest : public testing_support::ManagerTest {
protected:
    // The manager shared through the data centre, the one that server pushes reach, not a fresh
    // one like that in the ranking test.
    LuoXuManager& boss() { return *center()->luoxuData; }
    // Counts the gift windows instead of looking for one, so a prize shown twice would be noticed.
    // Each successful cast adds 1.
    size_t giftWindows() const
    {
        size_t n = 0;
        for (auto& p : toolkit::core::PopUpManager::popUps())
            n += std::dynamic_pointer_cast<lumo::ui::displays::bag::LiBaoInfoWindow>(p) != nullptr;
        return n;
    }
    // Waits, because the change of page is not finished when the call that starts it returns.
    bool reaches(const char* code) { return waitFor([&] { return ui()->nowPageIndex() == code; }, 5000); }
};

// A playback that ends before any prize came used to leave the player on the fight screen.
TEST_F(LuoXuManagerTest, EveryBossPlaybackReturnsToTheFightPageUntilTheBattleIsOver)
{
    // No prize has been given yet, so the playback's end has only the return to the fight page to
    // do.
    boss().showPrizeNow();
    EXPECT_TRUE(reaches("0502"));
    EXPECT_EQ(giftWindows(), 0u);

    // The false keeps the prize back; it is held until showPrizeNow(), which opens its window once
    // and clears it.
    boss().showPrize(1, record<worldboss::WorldBossFightPrize>(R"({"quantity":1,"yinbi":200})"), false);
    EXPECT_EQ(giftWindows(), 0u) << "a fight prize waits for the playback";
    // Moves to another page first, so that arriving at "0502" again proves a change of page.
    ASSERT_TRUE(openPage("01"));
    boss().showPrizeNow();
    EXPECT_TRUE(reaches("0502"));
    EXPECT_EQ(giftWindows(), 1u);
    EXPECT_FALSE(boss().hasPendingPrize());
    toolkit::core::PopUpManager::removeAllPopup();

    settle();
    // Set to 0 so that the 4 found below must have been written by the call that ends the battle.
    center()->warData->jumpRound = 0;
    // Type 2 with true ends the battle at once, without waiting for a playback. The prize holds
    // nothing, which must not stop the way out to the hub.
    boss().showPrize(2, record<worldboss::WorldBossPaihangPrize>(R"({"yinbi":0,"quantity":0})"), true);
    EXPECT_TRUE(boss().over);
    EXPECT_TRUE(reaches("09"));
    EXPECT_EQ(giftWindows(), 0u) << "nothing of at least one: no window, but out of the battle";
    EXPECT_EQ(center()->warData->jumpRound, 4);
    settle();
    // The hub opening after it asks for its own data too.
    const auto left = sentActions();
    EXPECT_NE(std::find(left.begin(), left.end(), std::pair { 27, 8 }), left.end());

    // A playback ending after the battle is over stays on the hub.
    boss().showPrizeNow();
    // There is no change to wait for here, so a few frames are run in which a wrong one would
    // begin.
    frames(3);
    EXPECT_EQ(ui()->nowPageIndex(), "09");
}

TEST_F(LuoXuManagerTest, RankingsOpenTheirWindowAndASummaryOnlyOutsideTheTopTen)
{
    // Lists the type of each open ranking window, so one comparison tells both how many there are
    // and which kind.
    auto windows = [] {
        std::vector<std::string> types;
        for (auto& p : toolkit::core::PopUpManager::popUps())
            if (auto w = std::dynamic_pointer_cast<lumo::ui::displays::qiyu::luoxu::LuoXuPaiHangWindow>(p))
                types.push_back(w->type());
        return types;
    };
    serverPush(27, 5, R"({"lastHit":{"playerid":1,"name":"甲","damage":3},"paihang":[{"name":"甲","damage":3}]})");
    EXPECT_EQ(windows(), (std::vector<std::string> { "" }));
    toolkit::core::PopUpManager::removeAllPopup();
    // Rank 3 lies within the top ten: the player is taken to the hub, but no summary opens.
    serverPush(27, 10, R"({"rank":3,"lastHit":{"playerid":0},"paihang":[]})");
    EXPECT_TRUE(reaches("09"));
    EXPECT_TRUE(windows().empty());
    // Rank 11 is the first outside the top ten, and the same push now opens the summary.
    serverPush(27, 10, R"({"rank":11,"lastHit":{"playerid":0},"paihang":[{"name":"乙","damage":4}]})");
    EXPECT_EQ(windows(), (std::vector<std::string> { "WorldBossSummary" }));
}

// The summary of a battle the player ended outside the top ten, over the fight hub.
TEST_F(LuoXuManagerTest, PictureOfTheSummary)
{
    serverPush(27, 10, R"({"rank":14,"lastHit":{"serverid":1,"playerid":31,"level":28,"damage":8800,"name":"风行者"},
        "paihang":[{"level":28,"damage":8800,"name":"风行者"},{"level":26,"damage":12000,"name":"铁锚号"},
        {"level":25,"damage":8800,"name":"老渔夫"},{"level":22,"damage":4100,"name":""}]})");
    ASSERT_TRUE(reaches("09"));
    runtime::Ref<lumo::ui::displays::qiyu::luoxu::LuoXuPaiHangWindow> window;
    // The lambda stores the window it finds in the outer variable. The wait goes on until its
    // atlas is loaded, as the picture would otherwise be taken with pieces missing.
    ASSERT_TRUE(waitFor([&] {
        window = lumo::ui::common::VQPopUpManager::getPopUpByClassName<lumo::ui::displays::qiyu::luoxu::LuoXuPaiHangWindow>();
        return window && window->atlasLoadComplete();
    }));
    frames(10);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "boss_summary", "lumo/golden/campaign"), "");
}

// The last battle's ranking is headed by how it ended, read from the boss's open reply.
TEST_F(LuoXuManagerTest, TheRankingsHeadTellsHowTheLastBattleEnded)
{
    using lumo::ui::displays::qiyu::luoxu::PaiHangListRender;
    const auto desc = runtime::JSON::parse(R"({"type":"desc"})");
    const std::string none = "暂时没有排行，赶快去拯救霁川！";
    // Clears any open reply already stored, so the first check really runs without one.
    center()->saveClintData("luoXuLaiXiOpen", runtime::Value());
    EXPECT_EQ(PaiHangListRender::headText(desc), none) << "no open reply yet";
    // The battle's text needs a last hitter; without one the head says that there is no ranking
    // yet, even with a level and a duration. 119 seconds are 1 whole minute, with 59 dropped.
    const std::pair<const char*, std::string> cases[] = {
        { R"({"bossLevel":30,"totalSec":754,"lastHitName":""})", none },
        { R"({"bossLevel":30,"totalSec":754})", none },
        { R"({"bossLevel":30,"totalSec":119,"lastHitName":"风行者"})",
            "30级海军，经过1分钟被风行者击杀。伤害榜前十名可获得秘制朱玉球和苏兰。" },
    };
    for (const auto& [json, text] : cases) {
        // The head text is read from the stored reply at each call, so saving another one is
        // enough to change it.
        center()->saveClintData("luoXuLaiXiOpen", record<worldboss::WorldBossOpenInfo>(json));
        EXPECT_EQ(PaiHangListRender::headText(desc), text) << json;
    }
    EXPECT_EQ(PaiHangListRender::headText(runtime::JSON::parse(R"({"type":"content","index":2})")), "") << "a fleet's row has no head text";
}

}
