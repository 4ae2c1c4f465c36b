/*
 * Tests the hub on its own, without a game server: how data reaches pages, how dialogs and notices
 * behave, and how the loading indicator ends. Data sent under a key is stored and handed to the
 * pages registered for it, at once or after a quiet time, and probe pages record what arrives.
 * Time is moved by hand, so the delays are checked to the millisecond. The table tests pin the
 * subscription list that decides which pages get which key and in what order.
 */
#include <gtest/gtest.h>

#include <set>

#include "HubFixture.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/dataCenter/SubscriptionTable.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/displays/pop/LevelUpWindow.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/pop/NoticePopWindowForQMRT.h"
#include "runtime/Errors.h"

using hub_test::HubTest;
using hub_test::OtherProbePage;
using hub_test::ProbePage;
using lumo::game::handlers::GameHandle;
using lumo::ui::components::PageClass;
using runtime::Value;

namespace {

// Asks for the hub afresh on each call, so no test works with a reference from before a reset.
const runtime::Ref<GameHandle>& hub() { return GameHandle::getInstance(); }

class HubDelivery : public HubTest {};

// The second call at 500 ms restarts the wait: nothing has come by 1499 ms, and "b" is there at
// 1501 ms. The last 2000 ms show that "a" was dropped and not merely late.
TEST_F(HubDelivery, ABurstDeliversOnlyTheLastDataAfterTheLastCall)
{
    hub()->registerUiWithData("ArenaScore", PageClass::of<ProbePage>());
    auto page = showOnBoard<ProbePage>();
    hub()->sendDataToUI("ArenaScore", Value("a"), 1000);
    loop().advance(500);
    hub()->sendDataToUI("ArenaScore", Value("b"), 1000);
    loop().advance(999);
    EXPECT_TRUE(page->received.empty());
    loop().advance(2);
    ASSERT_EQ(page->received.size(), 1u);
    EXPECT_EQ(page->received[0].second.toString(), "b");
    loop().advance(2000);
    EXPECT_EQ(page->received.size(), 1u);
}

// With a delay of 0 the page has the data before sendDataToUI returns. The stored value is checked
// at the end too, since the dropped call must not write "late" over "now".
TEST_F(HubDelivery, AnImmediateCallDeliversAtOnceAndDropsThePendingOne)
{
    hub()->registerUiWithData("caiQuan", PageClass::of<ProbePage>());
    auto page = showOnBoard<ProbePage>();
    hub()->sendDataToUI("caiQuan", Value("late"), 1000);
    hub()->sendDataToUI("caiQuan", Value("now"), 0);
    ASSERT_EQ(page->received.size(), 1u);
    EXPECT_EQ(page->received[0].second.toString(), "now");
    loop().advance(3000);
    EXPECT_EQ(page->received.size(), 1u);
    EXPECT_EQ(hub()->data()->getDataByType("caiQuan").toString(), "now");
}

// One key's wait must not cancel another's; with a shared timer, "k2" would have pushed out "k1"
// and one entry would be left.
TEST_F(HubDelivery, KeysAreDebouncedIndependently)
{
    hub()->registerUiWithData("k1", PageClass::of<ProbePage>());
    hub()->registerUiWithData("k2", PageClass::of<ProbePage>());
    auto page = showOnBoard<ProbePage>();
    hub()->sendDataToUI("k1", Value(1), 1000);
    hub()->sendDataToUI("k2", Value(2), 1000);
    loop().advance(1001);
    ASSERT_EQ(page->received.size(), 2u);
    EXPECT_EQ(page->received[0].first, "k1");
    EXPECT_EQ(page->received[1].first, "k2");
}

TEST_F(HubDelivery, OnlyPagesOnTheBoardReceive)
{
    hub()->registerUiWithData("teamRes", PageClass::of<ProbePage>());
    hub()->registerUiWithData("teamRes", PageClass::of<OtherProbePage>());
    auto other = showOnBoard<OtherProbePage>();
    // Without a delay argument the data is delivered at once, as the check right after it needs.
    hub()->sendDataToUI("teamRes", Value("t"));
    // OtherProbePage is a ProbePage too, so both registrations find it: subclasses count.
    EXPECT_EQ(other->received.size(), 2u);

    hub()->registerUiWithData("solo", PageClass::of<OtherProbePage>());
    // The page is still held by `other`, so what stops the delivery is that it has left the board,
    // not that it is gone.
    GameHandle::getInstance()->ui()->stageView()->removeChild(other.get(), false);
    hub()->sendDataToUI("solo", Value("s"));
    EXPECT_EQ(other->received.size(), 2u);
}

// For a registered class the hub looks at its cached instance first. While that one is off stage,
// delivery to the class stops; it does not fall back to another instance on the board. Once the
// cached page is on stage it gets the data, and the other instance still gets nothing.
TEST_F(HubDelivery, ACachedInstanceOffStageBlocksDeliveryToItsClass)
{
    hub()->registerUiWithData("ArenaScore", PageClass::of<ProbePage>());
    auto cached = hub()->getUiFromCache<ProbePage>();
    EXPECT_FALSE(cached->inStage);
    auto onBoard = showOnBoard<ProbePage>();
    hub()->sendDataToUI("ArenaScore", Value(1));
    EXPECT_TRUE(cached->received.empty());
    EXPECT_TRUE(onBoard->received.empty());

    hub()->ui()->stageView()->addChild(cached);
    EXPECT_TRUE(cached->inStage);
    hub()->sendDataToUI("ArenaScore", Value(2));
    EXPECT_EQ(cached->received.size(), 1u);
    EXPECT_TRUE(onBoard->received.empty());
    EXPECT_EQ(hub()->getUiFromCache<ProbePage>(), cached);
}

// Storing does not depend on any page being registered. A key that was not sent reads as
// undefined, which is how callers tell it from a stored value.
TEST_F(HubDelivery, DataForAKeyWithoutPagesIsStoredOnly)
{
    hub()->sendDataToUI("UserData", Value("u"));
    EXPECT_EQ(hub()->data()->getDataByType("UserData").toString(), "u");
    EXPECT_TRUE(hub()->data()->getDataByType("never").isUndefined());
}

// The timer may still run after the hub has gone, so it must not touch it. There is no page to
// look at here: the test passes if the process gets past the 2000 ms.
TEST_F(HubDelivery, AHubDroppedWithADeliveryPendingDeliversNothing)
{
    hub()->sendDataToUI("playerData", Value(1), 1000);
    GameHandle::resetInstance();
    loop().advance(2000);
    SUCCEED();
}

class HubSingleton : public HubTest {};

TEST_F(HubSingleton, DirectConstructionThrows)
{
    try {
        GameHandle second;
        FAIL() << "constructed a second hub";
    } catch (const runtime::Error& error) {
        // The 1 is part of the message text; the error's own id is 0.
        EXPECT_STREQ(error.what(), "#QEError 1.Only one GameHandle is allowed!");
        EXPECT_EQ(error.errorID(), 0);
    }
    EXPECT_EQ(GameHandle::getInstance(), GameHandle::getInstance());
}

// Start-up has already moved the counter, so the loop first runs up to a collection, where it is
// back at 0. From there three forced calls only count, and the fourth collects and resets.
TEST_F(HubSingleton, EveryFourthForcedCollectionRuns)
{
    // Opening the login page at start-up has counted one already.
    while (hub()->forcedCollections() == 0)
        hub()->gc(true);
    EXPECT_EQ(hub()->gcCount(), 0);
    for (int i = 0; i < 3; ++i)
        hub()->gc(true);
    EXPECT_EQ(hub()->forcedCollections(), 1);
    hub()->gc(true);
    EXPECT_EQ(hub()->forcedCollections(), 2);
    EXPECT_EQ(hub()->gcCount(), 0);
    // An unforced call moves the same counter, so it brings the next forced collection closer.
    hub()->gc(false);
    EXPECT_EQ(hub()->gcCount(), 1);
}

TEST_F(HubSingleton, SystemNoticesIgnoreEmptyText)
{
    hub()->addSystemNotice("");
    hub()->addSystemNotice("网络连接失败！");
    // One entry for two calls: the empty text adds nothing to the stage, not even a blank notice.
    EXPECT_EQ(notices(), std::vector<std::string> { "网络连接失败！" });
    // A notice leaves the stage by itself about three seconds after it was shown.
    loop().advance(3001);
    EXPECT_TRUE(notices().empty());
}

// SetUp has already waited for this state, so it is read here without moving the clock.
TEST_F(HubSingleton, TheShellOpensTheLoginPageOnceItIsReady)
{
    EXPECT_EQ(hub()->ui()->nowPageIndex(), "00");
    EXPECT_NE(hub()->getUiFromStage<lumo::ui::displays::login::LoginPage2>(), nullptr);
    EXPECT_FALSE(lumo::ui::common::Loading::isLoading());
}

class HubTables : public HubTest {};

TEST_F(HubTables, TheSubscriptionTableHasItsKeysAndRegistrations)
{
    auto& table = lumo::game::dataCenter::subscriptionTable();
    std::set<std::string> keys;
    std::set<std::string> classes;
    size_t registrations = 0;
    size_t withoutPages = 0;
    for (auto& row : table) {
        keys.insert(row.key.name);
        registrations += row.pages.size();
        // Adds 1 for a row without pages and 0 for the others.
        withoutPages += row.pages.empty();
        for (auto& page : row.pages)
            classes.insert(page.name);
    }
    EXPECT_EQ(table.size(), 127u);
    // As many different keys as rows means that no key is listed twice.
    EXPECT_EQ(keys.size(), 127u);
    EXPECT_EQ(registrations, 139u);
    EXPECT_EQ(withoutPages, 6u);
    EXPECT_EQ(classes.size(), 58u);
    // 127 keys less the 6 without pages: a row with no pages leaves nothing registered in the hub.
    // A change to the table changes the counts here with it.
    EXPECT_EQ(hub()->registeredKeyCount(), 121u);
}

// Compares names in order, not as a set, because pages are registered in the order of their row.
// UserData stands for the rows without pages, which must give an empty list.
TEST_F(HubTables, DeliveryOrderFollowsTheRow)
{
    struct Row {
        const char* key;
        std::vector<std::string> pages;
    };
    const Row rows[] = {
        { lumo::game::dataCenter::ClientDataType::PLAYER_DATA.name,
            { "lumo.ui.displays.title::TitleInfoUI", "lumo.ui.displays.title::TitleInfoUI2", "lumo.ui.displays.title::TitleInfoUI3",
                "lumo.ui.displays.title::TitleInfoPk", "lumo.ui.displays.qiyu::QiYuPage", "lumo.ui.displays.bottom::BottomView" } },
        { "teamRes", { "lumo.ui.displays.index::FirstPage", "lumo.ui.displays.team::TeamPage" } },
        { "RoleBagData",
            { "lumo.ui.displays.team::DisciplePage", "lumo.ui.displays.team::RoleSelectPage", "lumo.ui.displays.team::TransformSelectPage",
                "lumo.ui.displays.xinfa::XinFaUpWindow", "lumo.ui.displays.qiyu::XuYuanSelectRolePage" } },
        { "UserData", {} },
    };
    for (auto& row : rows) {
        std::vector<std::string> names;
        for (auto& page : hub()->registeredPages(row.key))
            names.push_back(page.name);
        EXPECT_EQ(names, row.pages) << row.key;
    }
}

class HubNotices : public HubTest {};

TEST_F(HubNotices, NoticeDialogsFollowTheirTypeContract)
{
    using lumo::ui::displays::pop::NoticePopWindow;
    struct Case {
        int32_t type;
        bool ok, cancel, close;
        bool closesOnOk;
    };
    // What the types share is little: 1, 7 and 999 have an OK button, but just 999 closes when it
    // is pressed. Types 2 and -1 have no buttons at all, and 0 is the one with a cancel button.
    const Case cases[] = {
        { 0, true, true, false, true },
        { 1, true, false, true, false },
        { 2, false, false, false, false },
        { 999, true, false, false, true },
        { -1, false, false, false, false },
        { 7, true, false, false, false },
    };
    for (auto& c : cases) {
        int calls = 0;
        auto window = hub()->addPopNoticeWindow("提示", "text", [&] { ++calls; }, c.type);
        EXPECT_EQ(window->hasOkButton(), c.ok) << c.type;
        EXPECT_EQ(window->hasCancelButton(), c.cancel) << c.type;
        EXPECT_EQ(window->hasCloseButton(), c.close) << c.type;
        // Clicked even where there is no OK button; then the callback must not run and the dialog
        // must stay open.
        window->clickOk();
        EXPECT_EQ(calls, c.ok ? 1 : 0) << c.type;
        EXPECT_EQ(toolkit::core::PopUpManager::isPopUp(window.get()), !c.closesOnOk) << c.type;
        // Only a type-0 dialog, while open, says it is not disposed.
        EXPECT_EQ(window->isDisposed(), c.type != 0 || c.closesOnOk) << c.type;
        // Types that stay open after OK are closed here, so the next case starts without them.
        window->closeWindow();
    }
}

// A null callback is allowed: OK then just closes. Cancel closes as well but leaves the callback
// alone, which the second dialog shows by having one.
TEST_F(HubNotices, OkWithoutCallbackClosesAndCancelCallsNothing)
{
    auto window = hub()->addPopNoticeWindow("t", "d", nullptr, 0);
    EXPECT_TRUE(toolkit::core::PopUpManager::isPopUp(window.get()));
    window->clickOk();
    EXPECT_TRUE(window->isDisposed());
    EXPECT_FALSE(toolkit::core::PopUpManager::isPopUp(window.get()));

    int calls = 0;
    auto second = hub()->addPopNoticeWindow2("t", "d", [&] { ++calls; }, 0);
    second->clickCancel();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(second->isDisposed());
}

// Closing a dialog normally brings out the next parked one. Both dialogs here have the same title,
// callback and type, so the text is what marks the exit question as the exception.
TEST_F(HubNotices, ClosingShowsTheNextParkedDialogExceptForTheExitQuestion)
{
    using lumo::ui::common::VQPopUpManager;
    auto parked = runtime::make<lumo::ui::displays::pop::LevelUpWindow>(12);
    VQPopUpManager::addDelayPop(parked);
    auto exit = hub()->addPopNoticeWindow("提示", "要退出游戏吗？", nullptr, 0);
    exit->clickCancel();
    EXPECT_FALSE(VQPopUpManager::isPopUp(parked.get()));
    auto other = hub()->addPopNoticeWindow("提示", "?", nullptr, 0);
    other->clickCancel();
    EXPECT_TRUE(VQPopUpManager::isPopUp(parked.get()));
}

TEST_F(HubNotices, TheThirdNoticeClosesOnOk)
{
    int calls = 0;
    // The call returns a more general type, so the cast also checks which dialog was made. Type 1
    // closes on OK here, unlike type 1 of addPopNoticeWindow.
    auto window = std::dynamic_pointer_cast<lumo::ui::displays::pop::NoticePopWindowForQMRT>(
        hub()->addPopNoticeWindow3("t", "d", [&] { ++calls; }, 1));
    ASSERT_TRUE(window);
    window->clickOk();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(toolkit::core::PopUpManager::isPopUp(window.get()));
}

TEST_F(HubNotices, DelayedDialogsComeOutLastInFirstOutAndHeadEntriesLast)
{
    using lumo::ui::common::VQPopUpManager;
    auto a = runtime::make<lumo::ui::displays::pop::LevelUpWindow>(1);
    auto b = runtime::make<lumo::ui::displays::pop::LevelUpWindow>(2);
    auto c = runtime::make<lumo::ui::displays::pop::LevelUpWindow>(3);
    // With nothing parked the call must do nothing, and above all not leave the loading indicator
    // up.
    VQPopUpManager::popDelay();
    EXPECT_FALSE(lumo::ui::common::Loading::isLoading());
    VQPopUpManager::addDelayPop(a);
    VQPopUpManager::addDelayPop(b);
    // The flag puts the entry at the head. The list is then 3, 1, 2 and is taken from the back,
    // which gives 2, 1, 3.
    VQPopUpManager::addDelayPop(c, true);
    std::vector<int32_t> order;
    for (int i = 0; i < 3; ++i) {
        VQPopUpManager::popDelay();
        // The dialog opened last is at the back of the open ones.
        auto open = VQPopUpManager::popUps().back();
        order.push_back(std::dynamic_pointer_cast<lumo::ui::displays::pop::LevelUpWindow>(open)->level());
    }
    EXPECT_EQ(order, (std::vector<int32_t> { 2, 1, 3 }));
}

class HubLoading : public HubTest {};

// The second call changes the text but does not restart the time: 5000 + 11900 = 16900 ms after
// the first call the indicator is still up, and at 17100 ms it is gone. The 10 and 20 passed in do
// not move that limit.
TEST_F(HubLoading, TheIndicatorTimesOutAfterSeventeenTicks)
{
    using lumo::ui::common::Loading;
    EXPECT_FALSE(Loading::isLoading());
    Loading::showLoading(10, "A");
    loop().advance(5000);
    Loading::showLoading(20, "B");
    EXPECT_EQ(Loading::currentText(), "B");
    loop().advance(11900);
    EXPECT_TRUE(Loading::isLoading());
    loop().advance(200);
    EXPECT_FALSE(Loading::isLoading());
    // The timeout tells the player with a notice, which a normal hide does not need.
    EXPECT_EQ(notices(), std::vector<std::string> { Loading::TIME_OUT_NOTICE });
}

}
