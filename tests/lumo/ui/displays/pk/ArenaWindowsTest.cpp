/*
 * Presses the buttons of the meal and ticket windows and checks what follows: the request sent,
 * the text or badge shown, the page reached and whether the window is gone. The fixture stores a
 * player record in the data center, builds the meal window straight from a made-up reply and
 * leaves the ticket window to its own static showWindow(). Requests and notices pile up during a
 * test, so looped cases compare against a count taken before the press. Tests that inspect
 * requests call connect() first, and since effects can arrive some frames later, they wait or run
 * frames before checking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/arena/BuyYiZhiRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/displays/pk/HuiFuYiZhiWindow.h"
#include "lumo/ui/displays/pk/UseItemWindow.h"
#include "lumo/ui/displays/pop/BuyItemPop.h"
#include "runtime/JSON.h"
#include "ArenaTestSupport.h"
#include "../pop/DialogTest.h"

using lumo::ui::displays::pk::HuiFuYiZhiWindow;
using lumo::ui::displays::pk::UseItemWindow;
using runtime::Ref;
using runtime::Value;

namespace {

// The energy meal and the arena ticket windows; the pack's "tili" prices meals 20, 40, ... 120.
class ArenaWindowsTest : public dialog_test::DialogTest {
protected:
    // Starts each test with VIP 0 and 100 gold, above the 20 a purchase asks for, so a test that
    // is not about gold need not set it. The base set-up runs first because player() writes
    // through hub().
    void SetUp() override
    {
        DialogTest::SetUp();
        player(0, 100);
    }

    // Replaces the whole record instead of editing it, so nothing set by an earlier case carries
    // over. Level is fixed at 20. Call it before the press that depends on it.
    void player(int vip, int yuanbao)
    {
        auto record = runtime::make<lumo::net::data::player::PlayerData>();
        record->level = 20;
        record->vip = vip;
        record->yuanbao = yuanbao;
        hub()->data()->player = record;
    }

    // No meal query goes to the server: the window gets its counts from this reply object. The
    // check is EXPECT because ASSERT cannot be used in a function that returns a value, so a
    // window that failed to show is still returned.
    Ref<HuiFuYiZhiWindow> meals(int used, int total)
    {
        auto res = runtime::make<lumo::net::data::arena::BuyYiZhiRes>();
        res->used = used;
        res->total = total;
        auto window = runtime::make<HuiFuYiZhiWindow>(Value(res));
        EXPECT_TRUE(showPopUp(window));
        return window;
    }

    // Keeps the requests whose first number is 13, so unrelated traffic cannot upset the counts.
    // Removal preserves order, which makes back() the latest arena request.
    std::vector<std::pair<int, int>> arenaRequests() const
    {
        auto all = gameRequests();
        all.erase(std::remove_if(all.begin(), all.end(), [](const auto& r) { return r.first != 13; }), all.end());
        return all;
    }

    static Ref<lumo::net::data::player::ItemData> tickets(int quantity)
    {
        auto item = runtime::make<lumo::net::data::player::ItemData>();
        item->itemid = UseItemWindow::TICKET;
        item->quantity = quantity;
        return item;
    }
};

TEST(HuiFuYiZhiWindowText, CountLineAndVipHint)
{
    struct Case {
        int vip;
        const char* hint;
    };
    // The values sit on both sides of each step: 4 still points to VIP5 while 5 points to VIP7, 6
    // to VIP7 and 7 to VIP9, 8 to VIP9 and 9 to nothing. The counts stay at 1 and 5, so VIP alone
    // changes the line.
    for (const Case& c : { Case { 0, "成为VIP5,每天可以喝6份海鲜饭哦~" }, Case { 4, "成为VIP5,每天可以喝6份海鲜饭哦~" },
             Case { 5, "成为VIP7,每天可以喝21份海鲜饭哦~" }, Case { 6, "成为VIP7,每天可以喝21份海鲜饭哦~" },
             Case { 7, "成为VIP9,每天可以喝46份海鲜饭哦~" }, Case { 8, "成为VIP9,每天可以喝46份海鲜饭哦~" }, Case { 9, "" },
             Case { 12, "" } })
        EXPECT_EQ(HuiFuYiZhiWindow::countText(1, 5, c.vip), std::string("已喝1份（最多5份）") + c.hint) << "VIP " << c.vip;
}

TEST_F(ArenaWindowsTest, TheMealsPriceFollowsTheMealsBought)
{
    // Entry used + 1 of the table; a meal it does not price, past either end, costs 0.
    for (auto [used, price] : { std::pair { 0, 20 }, { 1, 40 }, { 5, 120 }, { 6, 0 }, { 9, 0 }, { -1, 0 } })
        EXPECT_EQ(HuiFuYiZhiWindow::priceOf(used), price) << used;
    // With five meals bought the window offers the sixth, priced 120. The VIP5 hint comes from the
    // VIP 0 record made in SetUp.
    auto window = meals(5, 6);
    ASSERT_TRUE(window->priceField());
    EXPECT_EQ(window->priceField()->text(), "价格：120元宝");
    EXPECT_EQ(window->countField()->text(), "已喝5份（最多6份）成为VIP5,每天可以喝6份海鲜饭哦~");
}

// Buying asks 20 gold whatever the price; meals left send the purchase, none left tell so.
// Every press closes the window.
TEST_F(ArenaWindowsTest, BuyingAMealNeedsGoldAndMealsLeft)
{
    connect();
    struct Case {
        int used, total, gold;
        bool sent;
        bool usedUpNotice;
    };
    // The first case has plenty of gold, so the used-up count alone stops it. The other two
    // straddle the gold limit: 19 is one short, and 20 is enough although priceOf(1) is 40.
    const Case cases[] = { { 6, 6, 100, false, true }, { 1, 6, 19, false, false }, { 1, 6, 20, true, false } };
    for (const auto& c : cases) {
        player(0, c.gold);
        const size_t before = arenaRequests().size();
        // Counts the notices instead of looking for one, because the notice from the first case
        // may still be listed when later cases run.
        const auto usedUpNotices = [&] {
            const auto shown = notices();
            return std::count(shown.begin(), shown.end(), HuiFuYiZhiWindow::USED_UP);
        };
        const auto noticesBefore = usedUpNotices();
        auto window = meals(c.used, c.total);
        ASSERT_TRUE(window->huifuButton());
        window->huifuButton()->dispatchEventWith("triggered");
        // Waits only where a request is due; waiting for one that must not come would just run
        // into the timeout.
        if (c.sent) {
            ASSERT_TRUE(waitFor([&] { return arenaRequests().size() > before; }));
        }
        // Gives an unwanted or duplicate request time to appear before the exact count is checked.
        frames(3);
        EXPECT_EQ(arenaRequests().size(), before + (c.sent ? 1 : 0)) << c.used << "/" << c.total << " with " << c.gold;
        if (c.sent) {
            EXPECT_EQ(arenaRequests().back(), std::pair(13, 7));
        }
        EXPECT_EQ(usedUpNotices() > noticesBefore, c.usedUpNotice);
        EXPECT_FALSE(popUp<HuiFuYiZhiWindow>());
        // Clears what the press left open, such as a notice, so the next case starts without
        // pop-ups.
        toolkit::core::PopUpManager::removeAllPopup();
        frames(2);
    }
}

TEST_F(ArenaWindowsTest, AdventureLeadsToTheCampaign)
{
    auto window = meals(0, 6);
    window->lilianButton()->dispatchEventWith("triggered");
    // The page change is not immediate, so the test waits for the page index before checking that
    // the window has gone.
    ASSERT_TRUE(waitFor([&] { return hub()->ui()->nowPageIndex() == "03"; }));
    EXPECT_FALSE(popUp<HuiFuYiZhiWindow>());
}

// A second ticket window closes the first with its overlay: one window, one overlay.
// Each window's pictures come from a texture pool of its own, which goes with the window
// however it leaves (its own close, the adventure button, a purchase, the pop-up layer
// cleared, a second ticket window) and only once: the index handed out next survives.
TEST_F(ArenaWindowsTest, EachWindowsTexturePoolGoesWithIt)
{
    auto& pools = lumo::common::image::ResTexturePool::getInstance();
    struct Case {
        const char* how;
        // Returns the window as its base type with its pool index, so one loop can serve both
        // kinds. The index is read at opening because it is needed after the window has left.
        std::function<std::pair<Ref<lumo::ui::components::VQPopupWindow>, int32_t>()> open;
        std::function<void(lumo::ui::components::VQPopupWindow&)> leave;
    };
    auto meal = [&] {
        auto window = meals(0, 5);
        // A missing window gives -1, which fails the checks in the loop instead of dereferencing
        // null.
        return std::pair(Ref<lumo::ui::components::VQPopupWindow>(window), window ? window->poolId() : -1);
    };
    auto ticket = [&] {
        UseItemWindow::showWindow();
        auto window = waitForPopUp<UseItemWindow>();
        return std::pair(Ref<lumo::ui::components::VQPopupWindow>(window), window ? window->poolId() : -1);
    };
    const Case cases[] = {
        { "meal closed", meal, [](auto& w) { w.closeWindow(); } },
        { "meal adventure", meal, [](auto& w) { dynamic_cast<HuiFuYiZhiWindow&>(w).lilianButton()->dispatchEventWith("triggered"); } },
        { "meal bought", meal, [](auto& w) { dynamic_cast<HuiFuYiZhiWindow&>(w).huifuButton()->dispatchEventWith("triggered"); } },
        { "meal layer cleared", meal, [](auto&) { toolkit::core::PopUpManager::removeAllPopup(); } },
        { "ticket closed", ticket, [](auto& w) { dynamic_cast<UseItemWindow&>(w).closeButtonOfPanel()->dispatchEventWith("triggered"); } },
        { "ticket layer cleared", ticket, [](auto&) { toolkit::core::PopUpManager::removeAllPopup(); } },
        { "ticket replaced", ticket, [](auto&) { UseItemWindow::showWindow(); } },
    };
    for (const auto& c : cases) {
        auto [window, pool] = c.open();
        ASSERT_TRUE(window) << c.how;
        ASSERT_GE(pool, 0) << c.how;
        EXPECT_TRUE(pools.getPoolByIndex(pool)) << c.how;
        // The loop's own reference keeps the window alive during the call, so the callback's
        // reference stays valid even when the pop-up layer lets go of it.
        c.leave(*window);
        frames(2);
        EXPECT_FALSE(pools.getPoolByIndex(pool)) << c.how;
        // Takes a new pool while the closed window still exists. If the freed index is handed out
        // again, a second release by the dying window would remove this new pool, and the check
        // below would catch it.
        const int32_t next = pools.addOnePool();
        // Drops the test's reference so that the window can be destroyed now, before the new pool
        // is checked. Clearing the pop-ups next also removes the second window left by the "ticket
        // replaced" case.
        window = nullptr;
        toolkit::core::PopUpManager::removeAllPopup();
        frames(2);
        EXPECT_TRUE(pools.getPoolByIndex(next)) << c.how << ": released twice";
        // The pool registry is shared, so the probe pool is handed back before the next case.
        pools.releaseOnePool(next);
    }
}

TEST_F(ArenaWindowsTest, OneTicketWindowAtATime)
{
    UseItemWindow::showWindow();
    auto first = waitForPopUp<UseItemWindow>();
    ASSERT_TRUE(first);
    UseItemWindow::showWindow();
    auto second = waitForPopUp<UseItemWindow>();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(popUpCount(), 1u);
    EXPECT_FALSE(toolkit::core::PopUpManager::isPopUp(first.get()));
    EXPECT_EQ(UseItemWindow::window.lock(), second);
    ASSERT_TRUE(second->label());
    EXPECT_EQ(second->label()->text(), "船长，竞技令能增加竞技次数，请购买");
    frames(2);
    EXPECT_EQ(arena_test::picture(*engine, "ticket_window"), "");
    second->closeButtonOfPanel()->dispatchEventWith("triggered");
    frames(2);
    // The test still holds this window, so an empty lock() shows that closing clears the static
    // pointer, not merely that the object expired.
    EXPECT_FALSE(UseItemWindow::window.lock());
}

// The badge follows the ticket's count alone: another item's change, also to 0, and an empty
// update leave the window as it is, and use still follows the ticket's own count.
TEST_F(ArenaWindowsTest, OnlyTheTicketsCountMovesTheBadge)
{
    connect();
    UseItemWindow::showWindow();
    auto window = waitForPopUp<UseItemWindow>();
    ASSERT_TRUE(window && window->useButton());
    // Uses the id next to the ticket's, so only a comparison of ids can tell the two items apart.
    auto other = [](int quantity) {
        auto item = tickets(quantity);
        item->itemid = UseItemWindow::TICKET + 1;
        return item;
    };
    struct Step {
        Ref<lumo::net::data::player::ItemData> item;
        int count;
        bool shown;
    };
    // State carries from step to step: the count goes 0, 2, stays 2 through the other item's 0 and
    // the null update, then 1, 0, and stays 0 when nine of the other item arrive. The use pressed
    // afterwards must therefore find no ticket.
    const Step steps[] = {
        { other(4), 0, false },
        { tickets(2), 2, true },
        { other(0), 2, true },
        { nullptr, 2, true },
        { tickets(1), 1, true },
        { tickets(0), 0, false },
        { other(9), 0, false },
    };
    for (const auto& step : steps) {
        window->updateItemCount(step.item);
        EXPECT_EQ(window->count(), step.count) << (step.item ? step.item->itemid : 0) << " x" << (step.item ? step.item->quantity : 0);
        EXPECT_EQ(window->countShown(), step.shown) << (step.item ? step.item->itemid : 0);
    }
    window->useButton()->dispatchEventWith("triggered");
    frames(3);
    EXPECT_TRUE(arenaRequests().empty()) << "another item's count is not the ticket's";
    EXPECT_TRUE(popUp<UseItemWindow>());
}

// Without a ticket and without a shop offer for one, use does nothing and the window stays;
// tickets that come show on the badge, and use then spends one and closes.
TEST_F(ArenaWindowsTest, TicketsShowOnTheBadgeAndUseSpendsOne)
{
    connect();
    UseItemWindow::showWindow();
    auto window = waitForPopUp<UseItemWindow>();
    ASSERT_TRUE(window && window->useButton());
    EXPECT_EQ(window->count(), 0);
    EXPECT_FALSE(window->countShown());
    window->useButton()->dispatchEventWith("triggered");
    frames(3);
    EXPECT_FALSE(popUp<lumo::ui::displays::pop::BuyItemPop>()) << "the pack's shop offers no ticket";
    EXPECT_TRUE(popUp<UseItemWindow>());
    frames(2);
    EXPECT_EQ(arena_test::picture(*engine, "ticket_none"), "");
    EXPECT_TRUE(hub()->data()->cashShopData->showBuyResult);
    EXPECT_TRUE(arenaRequests().empty());

    // Going from 3 to 0 and back to 3 checks that the badge can hide and return in the same
    // window, and leaves tickets for the press below.
    window->updateItemCount(tickets(3));
    EXPECT_TRUE(window->countShown());
    window->updateItemCount(tickets(0));
    EXPECT_FALSE(window->countShown());
    window->updateItemCount(tickets(3));
    EXPECT_TRUE(window->countShown());

    window->useButton()->dispatchEventWith("triggered");
    ASSERT_TRUE(waitFor([&] { return !arenaRequests().empty(); }));
    EXPECT_EQ(arenaRequests().back(), std::pair(13, 6));
    const auto sent = server.requestsTo("cmd.php").back();
    // Parsing and writing the JSON again removes spacing differences, so the comparison covers the
    // content and key order alone.
    EXPECT_EQ(runtime::JSON::stringify(runtime::JSON::parse(sent.formValue("data"))), R"({"itemid":25040001,"data":1})");
    EXPECT_FALSE(UseItemWindow::window.lock());
    EXPECT_TRUE(hub()->data()->cashShopData->showBuyResult);
}

}
