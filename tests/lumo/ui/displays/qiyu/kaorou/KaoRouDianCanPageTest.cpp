// The feast's ordering page: grades and gains, the order and pond buttons by the reply, the
// carousel's moves, the catch window's gain and the tired member's notice.

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/HubPageHeight.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDianCanPage.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouKaiChiResultPopWindow.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::huodong::TeaQueryResult;
using namespace lumo::ui::displays::qiyu::kaorou;

namespace {

// Builds a feast reply. pos is the grade on the pond and drinkCount feeds the fishing line.
// chooseCount decides free or paid: the tests expect 1 to leave three free orders and 4 to leave
// none. The coupon and price values are fixed, so the expected texts 3 and 20 come from here.
runtime::Value orderState(int32_t pos, int32_t chooseCount = 0, int32_t drinkCount = 2)
{
    auto s = runtime::make<TeaQueryResult>();
    s->pos = pos;
    s->chooseCount = chooseCount;
    s->drinkCount = drinkCount;
    s->teaBagCount = 12;
    s->teaBagCountToday = 3;
    s->yuanbaoCost = 20;
    return runtime::Value(s);
}

// The chosen member as a row: gain so far and its cap. pick(3, 40) reads "3/40" on the page, and
// the difference of the two is the room left for a catch.
runtime::Value pick(int32_t gained, int32_t cap)
{
    return lumo::ui::data::support::makeRow({ { "roleid", 5 }, { "potentialOfTea", gained }, { "totalPotentialOfTea", cap } });
}

}

TEST(KaoRouDianCanPageGrades, GradesOutsideTheFiveAreTheNearestAndGiveItsGain)
{
    // Each case is the reply's grade, its slot and its gain. The grade is held to 0..4 and the
    // slot is that plus 4, so -3 counts as 0 and gives slot 4, while 1000 counts as 4 and gives
    // slot 8.
    const std::tuple<int32_t, int32_t, int32_t> cases[] = { { -3, 4, 1 }, { 0, 4, 1 }, { 1, 5, 2 }, { 2, 6, 4 }, { 3, 7, 6 },
        { 4, 8, 8 }, { 5, 8, 8 }, { 1000, 8, 8 } };
    for (auto [pos, slot, gain] : cases) {
        EXPECT_EQ(KaoRouDianCanPage::slotOf(pos), slot) << pos;
        EXPECT_EQ(KaoRouDianCanPage::gainOf(pos), gain) << pos;
    }
}

class KaoRouDianCanPageTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A fatal assertion in the base set-up returns from that function alone, so without this
        // check the code below would go on to use a hub that may not be there.
        if (HasFatalFailure())
            return;
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        // Five gold is below the reply's price of 20, so a paid order has to end at the recharge
        // prompt.
        player->yuanbao = 5;
        hub()->data()->player = player;
    }
    // Puts a page on the stage and returns it once its pictures are loaded, with one more frame
    // run. The wait is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    runtime::Ref<KaoRouDianCanPage> shown(const runtime::Value& chosen = pick(3, 40))
    {
        auto page = runtime::make<KaoRouDianCanPage>(chosen);
        engine->stage()->addChild(page);
        EXPECT_TRUE(waitFor([&] { return page->atlasLoadComplete(); }));
        frames(1);
        return page;
    }
};

TEST_F(KaoRouDianCanPageTest, FreeOrdersThenThePriceAndTheBestFoodDisablesBothOrders)
{
    auto page = shown();
    EXPECT_EQ(page->potentialText()->text(), "3/40");
    // Grade 1 gives 2 potential. One order made still leaves three free ones, so the free text
    // shows and the price is hidden.
    page->setData(ClientDataType::KAOROU_DIANCAN_RES.name, orderState(1, 1));
    EXPECT_EQ(page->gainText()->text(), "潜力+2");
    EXPECT_EQ(page->freeText()->text(), "免费3次");
    EXPECT_TRUE(page->freeText()->visible());
    EXPECT_FALSE(page->priceLabel()->visible());
    EXPECT_EQ(page->couponText()->text(), "今日获得优惠券：3");
    EXPECT_EQ(page->chancesText()->text(), "今日可垂钓2次");
    EXPECT_TRUE(page->orderButton()->isEnabled());
    // Grade 4 is the best food, so neither order could improve it and both buttons go off. Four
    // orders made use up the free ones, and the price takes the free text's place.
    page->setData(ClientDataType::KAOROU_DIANCAN_RES.name, orderState(4, 4));
    EXPECT_FALSE(page->freeText()->visible());
    EXPECT_TRUE(page->priceLabel()->visible());
    EXPECT_EQ(page->priceLabel()->text(), "20");
    EXPECT_FALSE(page->orderButton()->isEnabled());
    EXPECT_FALSE(page->steakButton()->isEnabled());
    // A lower grade must switch both buttons on again. The order count stays at 4, so the order
    // tried further down is still a paid one.
    page->setData(ClientDataType::KAOROU_DIANCAN_RES.name, orderState(2, 4));
    EXPECT_TRUE(page->orderButton()->isEnabled());
    EXPECT_TRUE(page->steakButton()->isEnabled());
    // The picture is compared here, before the recharge prompt covers the page.
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "feast_orders_spent", "lumo/golden/qiyu_games"), "");
    // A paid order needs the price in gold: 5 gold does not pay 20, so the recharge prompt
    // shows instead of an order.
    page->ondianCanlistener();
    EXPECT_TRUE(waitForPopUp<lumo::ui::displays::pop::ChongZhiConfirmWindow>());
    // A reply that is no feast state changes nothing.
    page->setData(ClientDataType::KAOROU_DIANCAN_RES.name, runtime::Value::newObject());
    // The text still belongs to grade 2, the last valid reply.
    EXPECT_EQ(page->gainText()->text(), "潜力+4");
}

TEST_F(KaoRouDianCanPageTest, TheCarouselMovesEveryFoodByTheGradesStepInAFifthOfASecond)
{
    auto page = shown();
    // Before any reply the five foods fill slots 4 to 8. This one is kept so that the checks below
    // can follow the same object through its moves.
    auto first = page->foods()[4];
    ASSERT_TRUE(first);
    page->setData(ClientDataType::KAOROU_DIANCAN_RES.name, orderState(4));
    EXPECT_EQ(page->curPos(), 8);
    // One tween for each of the five foods.
    EXPECT_EQ(page->tweens().size(), 5u);
    EXPECT_EQ(page->foods()[0], first);
    // Grade 4 moves the foods four slots down, from 4..8 to 0..4, so the slots from 5 up must be
    // left empty.
    for (int32_t slot = 5; slot < KaoRouDianCanPage::SLOTS; ++slot)
        EXPECT_FALSE(page->foods()[slot]) << slot;
    ASSERT_TRUE(page->foodName());
    EXPECT_TRUE(page->foodName()->visible());
    // 250 ms is past the fifth of a second that the move takes, so the food must have arrived at
    // slot 0 with that slot's half transparency.
    loop().advance(250);
    frames(2);
    EXPECT_NEAR(first->x(), KaoRouDianCanPage::slotPlace(0).x, 0.5);
    EXPECT_NEAR(first->alpha(), 0.5, 1e-6);
    // Back four slots to the right; a grade past 4 stands at the last slot.
    page->setData(ClientDataType::KAOROU_DIANCAN_RES.name, orderState(0));
    EXPECT_EQ(page->foods()[4], first);
    // The label is held here because the page may put another in its place. The last check is on
    // this one, which must be hidden once the next move starts.
    auto name = page->foodName();
    page->setData(ClientDataType::KAOROU_DIANCAN_RES.name, orderState(77));
    EXPECT_EQ(page->curPos(), 8);
    EXPECT_EQ(page->gainText()->text(), "潜力+8");
    EXPECT_FALSE(name->visible());
}

TEST_F(KaoRouDianCanPageTest, ACatchShowsTheGainOfTheFoodThatWasOnThePond)
{
    auto page = shown();
    // Before the first state came there is no gain pending: no window.
    page->setData(ClientDataType::KAOROU_KAICHI_RES.name, orderState(3));
    // These frames give a wrongly opened window time to appear before its absence is checked.
    frames(2);
    EXPECT_FALSE(popUp<KaoRouKaiChiResultPopWindow>());
    // The reply still sets the pending gain, 6 for grade 3, though it opened no window.
    EXPECT_EQ(page->pendingGain(), 6);
    // Grade 4 makes 8 the pending gain. The catch reply that follows already carries the next
    // food, grade 0, so the window must use the 8 held from before, while the page moves on to 1.
    page->setData(ClientDataType::KAOROU_DIANCAN_RES.name, orderState(4));
    page->setData(ClientDataType::KAOROU_KAICHI_RES.name, orderState(0));
    auto window = waitForPopUp<KaoRouKaiChiResultPopWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->gainText()->text(), "潜力+8");
    EXPECT_EQ(page->gainText()->text(), "潜力+1");
    EXPECT_EQ(page->pendingGain(), 1);
    backKey();
    EXPECT_EQ(popUpCount(), 0u);
}

TEST_F(KaoRouDianCanPageTest, AMemberAtTheCapOrBelowThePendingGainIsTooTiredToFish)
{
    // Each case is gained, cap and grade. 40 of 40 has no room at all; 0 of 6 has room for 6, but
    // grade 4 would give 8.
    const std::tuple<int32_t, int32_t, int32_t> cases[] = { { 40, 40, 0 }, { 0, 6, 4 } };
    for (auto [gained, cap, pos] : cases) {
        auto page = shown(pick(gained, cap));
        page->setData(ClientDataType::KAOROU_DIANCAN_RES.name, orderState(pos == 0 ? 0 : 4));
        page->onkaiChilistener();
        auto shownNotices = notices();
        ASSERT_FALSE(shownNotices.empty()) << gained << "/" << cap;
        EXPECT_EQ(shownNotices.back(), KaoRouDianCanPage::TIRED);
        // The refusal comes before any waiting for a reply starts, so no loading sign may be left
        // up.
        EXPECT_FALSE(lumo::ui::common::Loading::isLoading());
        // Takes the page off the stage so that the next case does not run on top of it.
        page->removeFromParent(true);
    }
}

// The hub's page height ends at the bottom menu's top: the coupon and fishing lines are the
// page's bottom lines, under the pond button and not covered by it, above the menu.
TEST_F(KaoRouDianCanPageTest, TheCouponAndFishingLinesStandUnderThePondButtonAboveTheMenu)
{
    using lumo::common::Constants;
    HubPageHeight hub;
    const double page = hub.page;
    auto p = shown();
    ASSERT_TRUE(p->pondButton());
    // The lower edge of the pond button, in the same coordinates as the two lines below.
    const double pondBottom = p->pondButton()->y() + p->pondButton()->height();
    for (auto* line : { p->couponText().get(), p->chancesText().get() }) {
        ASSERT_TRUE(line);
        // Both lines end at the same height, 70 scaled units above the page's end, so they share
        // one row whatever the UI scale is.
        EXPECT_DOUBLE_EQ(line->y() + line->height(), page - 70 * Constants::uiScale()) << line->text();
        // Touching the button's lower edge is allowed, overlapping it is not.
        EXPECT_GE(line->y(), pondBottom) << "under the pond button: " << line->text();
    }
}
