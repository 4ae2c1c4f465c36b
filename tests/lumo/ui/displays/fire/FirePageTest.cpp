// The fight hub: which pages it builds for the player's level and fragments, how a rebuild
// reuses them, where arriving items go, and the follow-up of the page that comes into view.

#include <gtest/gtest.h>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/canjuan/CanjuanBag.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/worldboss/WorldBossFightPrize.h"
#include "lumo/net/data/worldboss/WorldBossPaihangPrize.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/ActivityHeaderList.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/XueZhanDataManager.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/fire/FirePage.h"
#include "lumo/ui/displays/qiyu/CanJuanCell2.h"
#include "lumo/ui/displays/qiyu/XueZhanCell.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuCell.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"
#include "support/ManagerTest.h"
#include "toolkit/core/PopUpManager.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::fire::FirePage;
namespace qiyu = lumo::ui::displays::qiyu;

namespace {

// Without further calls a test gets a level 13 player and no fragment bag from this fixture, which
// puts the boss page at index 0 and the trial page at index 1.
class FirePageTest : public testing_support::ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the next step would use center() in a world that was not fully set up.
        if (HasFatalFailure())
            return;
        setLevel(13);
    }
    void TearDown() override
    {
        // The height is static and outlives the fixture, so a value set during one test would
        // otherwise carry over to the next.
        lumo::ui::data::QiYuDataManager::pageHeight = NAN;
        ManagerTest::TearDown();
    }
    void setLevel(int32_t level)
    {
        // An existing player object is kept, so a second call changes the level and nothing else.
        if (!center()->player)
            center()->player = runtime::make<lumo::net::data::player::PlayerData>();
        center()->player->level = level;
    }
    // A fragment bag of `count` skills, all with table records.
    void storeFragments(int count)
    {
        std::string skills;
        // The ids alternate between 21010001 and 21010002, so a count above two repeats skills:
        // seven fragments are four of the first and three of the second.
        for (int i = 0; i < count; ++i)
            skills += std::string(i ? "," : "") + R"({"skill_id":2101000)" + std::to_string(1 + i % 2) + "}";
        auto bag = runtime::make<lumo::net::data::canjuan::CanjuanBag>();
        bag->fromObject(runtime::JSON::parse(R"({"skills":[)" + skills + "]}"));
        center()->saveClintData(ClientDataType::CAN_JUAN_BAG_DATA, runtime::Value(bag));
    }
    runtime::Ref<FirePage> open()
    {
        // ASSERT macros need a void function, so a failed opening is only recorded here and the
        // caller has to check the returned reference.
        EXPECT_TRUE(openPage("09"));
        frames(2);
        return page<FirePage>();
    }
    static std::vector<std::string> cells(const FirePage& hub)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < hub.cellCount(); ++i) {
            auto name = hub.cellAt(i)->className();
            // Cuts the namespace off the class name. A name without a colon stays whole, because
            // npos + 1 wraps to 0.
            names.push_back(name.substr(name.rfind(':') + 1));
        }
        return names;
    }
    // Shares its name with the function that opens the hub and is picked by its explicit template
    // argument. It counts the pop-ups that are a T or derive from it.
    template <class T>
    size_t open() const
    {
        size_t n = 0;
        for (auto& p : toolkit::core::PopUpManager::popUps())
            n += std::dynamic_pointer_cast<T>(p) != nullptr;
        return n;
    }
    lumo::ui::data::QiYuDataManager& activities() { return *center()->qiyuData; }
};

using Names = std::vector<std::string>;

// routeOf is static, so no hub or fixture is needed. The three trial keys end at one page key,
// while an unknown key comes back unchanged.
TEST(FirePageRoutes, TrialKeysGoToTheTrialPageAndOthersToTheirOwn)
{
    const std::pair<const char*, const char*> cases[] = {
        { "xueZhanIndex", "xueZhanIndex" },
        { "xueZhanGateInfo", "xueZhanIndex" },
        { "xueZhanYesterdayBuffer", "xueZhanIndex" },
        { "luoXuLaiXiOpen", "luoXuLaiXiOpen" },
        { "CanjuanBag", "" },
        { "CanjuanSkill", "" },
        { "other", "other" },
    };
    for (auto& [key, cellKey] : cases)
        EXPECT_EQ(FirePage::routeOf(key), cellKey) << key;
}

TEST_F(FirePageTest, PagesFollowTheLevelAndOnePagePerSixFragments)
{
    struct Case {
        int32_t level;
        // A negative count stores no bag at all, which is not the same as a bag without skills.
        int fragments;
        Names expected;
    };
    // Seven fragments at six to a page need two pages, hence the two CanJuanCell2 entries of the
    // last case.
    const Case cases[] = {
        { 10, -1, {} },
        { 12, -1, { "XueZhanCell" } },
        { 13, 7, { "LuoXuCell", "XueZhanCell", "CanJuanCell2", "CanJuanCell2" } },
    };
    for (const auto& c : cases) {
        setLevel(c.level);
        // Stored data outlives a case, so it is cleared to keep each row independent of the rows
        // before it.
        center()->saveClintData(ClientDataType::CAN_JUAN_BAG_DATA, runtime::Value::null());
        if (c.fragments >= 0)
            storeFragments(c.fragments);
        auto hub = open();
        ASSERT_TRUE(hub);
        EXPECT_EQ(cells(*hub), c.expected) << c.level;
        EXPECT_EQ(hub->headerList()->dataProvider().length(), c.expected.size());
        // Another page is opened between the cases so that each open() comes to the hub from
        // elsewhere.
        ASSERT_TRUE(openPage("01"));
    }
    // The last case left level 13 and seven fragments stored, so the order is boss 0, trial 1 and
    // fragment pages 2 and 3.
    auto hub = open();
    EXPECT_EQ(hub->cellPosition("canjuan_1"), 3);
    EXPECT_EQ(hub->cellPosition("xueZhanIndex"), 1);
    // Opening asks for the fragments.
    settle();
    const auto actions = sentActions();
    // Only the presence of the request counts, since opening the hub may send others around it.
    EXPECT_NE(std::find(actions.begin(), actions.end(), std::pair { 6, 3 }), actions.end());
}

TEST_F(FirePageTest, AMergeDropsTheLastPageReusesTheRestAndTheLastViewedPageClamps)
{
    storeFragments(7);
    auto hub = open();
    ASSERT_TRUE(hub);
    // The page index of the other activity hub lives in the same manager; paging here must write
    // showFirePage and leave that one alone.
    const int32_t activityHubPage = activities().showPage;
    hub->onPageChanged(3);
    EXPECT_EQ(activities().showFirePage, 3);
    EXPECT_EQ(activities().showPage, activityHubPage);
    // Holding these references keeps the old cells alive, so an equal pointer after the rebuild
    // can only mean the same object.
    auto boss = hub->cellAt(0), trial = hub->cellAt(1), fragments = hub->cellAt(2);
    storeFragments(6);
    // The smaller bag is stored first and then handed over as an item, which makes the hub rebuild
    // its pages.
    hub->setData(ClientDataType::CAN_JUAN_BAG_DATA.name, center()->getDataByType(ClientDataType::CAN_JUAN_BAG_DATA.name));
    EXPECT_EQ(cells(*hub), (Names { "LuoXuCell", "XueZhanCell", "CanJuanCell2" }));
    EXPECT_EQ(hub->cellAt(0), boss);
    EXPECT_EQ(hub->cellAt(1), trial);
    EXPECT_EQ(hub->cellAt(2), fragments);
    EXPECT_EQ(std::dynamic_pointer_cast<qiyu::CanJuanCell2>(fragments)->descriptor()["skills"].length(), 6u);
    EXPECT_EQ(hub->cellPosition("canjuan_1"), -1);
    // Index 3 was in view and only 0 to 2 remain, so the view falls back to 2, the fragment page
    // that was kept.
    EXPECT_EQ(hub->curentPageView(), fragments);
    EXPECT_EQ(hub->currentPage(), 2);
}

TEST_F(FirePageTest, ItemsReachTheirPagesAndUnknownOrAbsentOnesAreDropped)
{
    // Level 12 builds the trial page but no boss page, so the fragment page moves up to index 1.
    setLevel(12);
    storeFragments(2);
    auto hub = open();
    ASSERT_TRUE(hub);
    auto trial = std::dynamic_pointer_cast<qiyu::ActivityCell>(hub->cellAt(0));
    auto fragments = std::dynamic_pointer_cast<qiyu::ActivityCell>(hub->cellAt(1));
    ASSERT_TRUE(trial && fragments);
    // The key is routed to the trial page but kept there under its own name, not under the name of
    // the route.
    hub->setData("xueZhanGateInfo", runtime::Value("gate"));
    EXPECT_EQ(trial->kept("xueZhanGateInfo").toString(), "gate");
    // No boss page below level 13: its reply goes nowhere, and nothing breaks.
    hub->setData(ClientDataType::LUOXULAIXI_OPEN.name, runtime::Value("boss"));
    hub->setData("nobody", runtime::Value("x"));
    // A changed fragment skill reaches the fragment pages only.
    auto page = std::dynamic_pointer_cast<qiyu::CanJuanCell2>(fragments);
    // The page's cells may take some frames to appear, and cells()[0] below must exist before it
    // is read.
    ASSERT_TRUE(waitFor([&] { return page->built() && !page->cells().empty(); }));
    auto skill = runtime::make<lumo::net::data::canjuan::CanjuanSkill>();
    // This is the id of the first skill from storeFragments, so the new count has to show in the
    // first cell.
    skill->fromObject(runtime::JSON::parse(R"({"skill_id":21010001,"skill_count":4,"canjuan":[]})"));
    hub->setData(ClientDataType::CAN_JUAN_SINGLE_DATA.name, runtime::Value(skill));
    EXPECT_EQ(page->cells()[0]->data["count"].toInt32(), 4);
    EXPECT_TRUE(trial->kept("").isUndefined());
    // None of these items may add, drop or reorder a page.
    EXPECT_EQ(cells(*hub), (Names { "XueZhanCell", "CanJuanCell2" }));
}

TEST_F(FirePageTest, TheBossPageAsksForItsStateWhenItComesIntoView)
{
    auto hub = open();
    ASSERT_TRUE(hub);
    // Moving away first makes the later change to 0 a real arrival at the boss page.
    hub->onPageChanged(1);
    settle();
    auto before = sentActions();
    hub->onPageChanged(0);
    // The request waits for OPEN_DELAY_MS after the page comes into view; the extra 50 ms carries
    // the clock past that point.
    loop().advance(qiyu::luoxu::LuoXuCell::OPEN_DELAY_MS + 50);
    settle();
    auto after = sentActions();
    // Growth is asserted first because the last element could otherwise be a request from before
    // the change.
    ASSERT_GT(after.size(), before.size());
    EXPECT_EQ(after.back(), (std::pair { 27, 1 }));
}

// The hub showing the boss page must not throw the player to the fight page; only a prize that
// still waits is shown there.
TEST_F(FirePageTest, TheBossPageShowsOnlyAPendingPrizeAndStaysOnTheHub)
{
    auto hub = open();
    ASSERT_TRUE(hub);
    auto& boss = center()->luoxuData;
    boss->showPrize(1, runtime::Value(runtime::make<lumo::net::data::worldboss::WorldBossFightPrize>()), false);
    // This uses up the first prize, so nothing is waiting when the boss page comes into view
    // below.
    boss->showPrizeNow();
    ASSERT_TRUE(openPage("09"));
    // The page's data hides the indicator before its switch completes; only then is the page
    // of the first visit gone from the board.
    auto firePages = [&] {
        int n = 0;
        for (int32_t i = 0; i < ui()->stageView()->numChildren(); ++i)
            n += std::dynamic_pointer_cast<FirePage>(ui()->stageView()->getChildAt(i)) != nullptr;
        return n;
    };
    ASSERT_TRUE(waitFor([&] { return firePages() == 1 && page<FirePage>()->cellCount() > 0; }));
    // The earlier reference still points at the page of the first visit, so it is replaced before
    // paging goes on.
    hub = page<FirePage>();
    hub->onPageChanged(1);
    hub->onPageChanged(0);
    frames(2);
    EXPECT_EQ(ui()->nowPageIndex(), "09");

    auto prize = runtime::make<lumo::net::data::worldboss::WorldBossFightPrize>();
    prize->yinbi = 300;
    // This prize is left pending, without showPrizeNow, so that the arrival at the boss page is
    // what shows it.
    boss->showPrize(1, runtime::Value(prize), false);
    hub->onPageChanged(1);
    hub->onPageChanged(0);
    frames(2);
    EXPECT_EQ(ui()->nowPageIndex(), "09");
    EXPECT_EQ(open<lumo::ui::displays::bag::LiBaoInfoWindow>(), 1u);
    EXPECT_FALSE(boss->hasPendingPrize());
}

}
