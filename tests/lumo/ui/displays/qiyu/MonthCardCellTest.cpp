// The month-card cell: the time line, the buy and claim views, buying and claiming.

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/huodong/MonthCardHuodongGainRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongQueryRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/MonthCardPopWindow.h"
#include "lumo/ui/displays/qiyu/MonthCardCell.h"
#include "lumo/ui/displays/qiyu/TimeLine.h"
#include "runtime/JSON.h"
#include "toolkit/controls/ProgressBar.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::qiyu::MonthCardCell;

namespace {

// A query record by its fields: remain is the card's time left in seconds, consume the month's
// recharge, amount the card held (0 for none, else 30 or 50), and value is true once the reward
// has been claimed.
runtime::Value card(int32_t remain, int32_t consume, int32_t amount, bool value)
{
    auto record = runtime::make<lumo::net::data::huodong::MonthCardHuodongQueryRes>();
    record->remain = remain;
    record->consume = consume;
    record->amount = amount;
    record->value = value;
    return runtime::Value(record);
}

class MonthCardCellTest : public dialog_test::DialogTest {
protected:
    // The record is set before the cell is built, so the first drawing already follows it.
    runtime::Ref<MonthCardCell> shown(const runtime::Value& record)
    {
        auto cell = runtime::make<MonthCardCell>();
        cell->setData(ClientDataType::MONTH_CARD_QUERY.name, record);
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }, 5000));
        return cell;
    }
    // Lists the amounts sent with the given action of module 28, "22" to buy and "23" to claim.
    // Amounts rather than a count let a test tell which card was asked for.
    std::vector<std::string> sent(const char* act) const
    {
        std::vector<std::string> amounts;
        for (auto& request : server.requestsTo("cmd.php")) {
            if (request.queryValue("moduleId") == "28" && request.queryValue("actId") == act)
                amounts.push_back(runtime::JSON::parse(request.formValue("data"))["amount"].toString());
        }
        return amounts;
    }
    bool said(const std::string& notice)
    {
        auto all = notices();
        return std::find(all.begin(), all.end(), notice) != all.end();
    }
};

TEST(MonthCardTime, RemainingTimeAndTimeLines)
{
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Parts that are zero are left out, and seconds show only when there are no minutes: 90061 is
    // a day, an hour, a minute and a second, and the second is dropped, while 3630 has no minutes
    // and keeps its 30 seconds. A whole hour or day ends in "0秒".
    for (auto c : { Case { 90061, "1天1小时1分钟" }, Case { 3600, "1小时0秒" }, Case { 3630, "1小时30秒" }, Case { 45, "45秒" },
             Case { 7325, "2小时2分钟" }, Case { 0, "0秒" }, Case { 86400, "1天0秒" } })
        EXPECT_EQ(lumo::ui::displays::qiyu::timeSwitch(c.seconds), c.text) << c.seconds;
    // The sign picks the sentence: time left, no card at 0, or time to claim after the end. From 1
    // to 59 a fixed text replaces the count. INT32_MIN has no positive counterpart in int32_t, so
    // it must be widened before its sign is turned: 2147483648 seconds are 24855 days, 3 hours and
    // 14 minutes, with 8 seconds dropped.
    for (auto c : { Case { 60, "月卡有效时间剩余1分钟" }, Case { 59, "活动将在1分钟之内结束" }, Case { 1, "活动将在1分钟之内结束" },
             Case { 0, "尚未购买月卡" }, Case { 3600, "月卡有效时间剩余1小时0秒" }, Case { -30, "活动已结束，请在30秒内领取奖励~" },
             Case { INT32_MIN, "活动已结束，请在24855天3小时14分钟内领取奖励~" } })
        EXPECT_EQ(MonthCardCell::timeText(c.seconds), c.text) << c.seconds;
}

TEST_F(MonthCardCellTest, TheViewsFollowTheCardHeld)
{
    auto cell = shown(card(0, 620, 0, false));
    ASSERT_TRUE(cell->buyBtn30() && cell->getBtn());
    EXPECT_TRUE(cell->buyBtn30()->visible());
    EXPECT_FALSE(cell->getBtn()->visible());
    EXPECT_EQ(cell->timeTf()->text(), "尚未购买月卡");
    EXPECT_EQ(cell->consumeAmountTf()->text(), "当月期间累计充值：620");
    // The bar stops at its maximum of 500, while the text beside it gives the full 620.
    EXPECT_EQ(cell->progressBar()->value(), 500);
    showAlone(*cell);
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "month_card_buy", "lumo/golden/activities"), "");
    // A held card with its reward already claimed: the buying view gives way to the claim button,
    // which is shown but disabled.
    cell->setData(ClientDataType::MONTH_CARD_QUERY.name, card(3600, 300, 30, true));
    EXPECT_FALSE(cell->buyBtn30()->visible());
    EXPECT_TRUE(cell->getBtn()->visible());
    EXPECT_FALSE(cell->getBtn()->isEnabled());
    EXPECT_EQ(cell->timeTf()->text(), "月卡有效时间剩余1小时0秒");
    // The rules stand under the month's recharge and the claim under the rules, however tall the page.
    std::shared_ptr<engine::text::TextField> rules;
    // The rules' field has no accessor, so it is found by a phrase in its text.
    for (int32_t i = 0; i < cell->numChildren(); ++i) {
        auto field = std::dynamic_pointer_cast<engine::text::TextField>(cell->getChildAt(i));
        if (field && field->text().find("需要充值") != std::string::npos)
            rules = field;
    }
    ASSERT_TRUE(rules);
    // The bounds are all taken in the cell's own space, so that positions of different children
    // can be compared directly.
    auto consume = cell->consumeAmountTf()->getBounds(cell.get());
    auto text = rules->getBounds(cell.get());
    auto claim = cell->getBtn()->getBounds(cell.get());
    EXPECT_GE(text.y, consume.y + consume.height);
    EXPECT_GE(claim.y, text.y + text.height);
    // The red lines and the rules read on the time line's ground, which lies beneath them.
    auto time = cell->timeTf()->getBounds(cell.get());
    auto inside = [](const runtime::geom::Rectangle& inner, const runtime::geom::Rectangle& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width
            && inner.y + inner.height <= outer.y + outer.height;
    };
    std::shared_ptr<engine::display::DisplayObject> ground;
    // Only children before the time line in the list are drawn beneath it. The last image that
    // holds the whole line is kept, which is the one nearest under the text.
    for (int32_t i = 0; i < cell->getChildIndex(cell->timeTf().get()); ++i) {
        auto image = std::dynamic_pointer_cast<engine::display::Image>(cell->getChildAt(i));
        if (image && inside(time, image->getBounds(cell.get())))
            ground = image;
    }
    ASSERT_TRUE(ground);
    auto strip = ground->getBounds(cell.get());
    EXPECT_TRUE(inside(consume, strip));
    // The rules' field spans the hidden backdrop's width, wider than the stage: down the page they end with the ground.
    EXPECT_GE(text.y, strip.y);
    EXPECT_LE(text.y + text.height, strip.y + strip.height);
    // The claim button starts where the ground ends, so it does not cover the text on it.
    EXPECT_GE(claim.y, strip.y + strip.height);
}

TEST_F(MonthCardCellTest, ACardBuysOnceItsRechargeIsMetAndAsksForMoreOtherwise)
{
    connect();
    // A recharge of 300 meets the 30 card's need exactly but falls short of the 50 card's 500.
    auto cell = shown(card(0, 300, 0, false));
    tapOn(*cell->buyBtn30());
    ASSERT_TRUE(waitFor([&] { return sent("22").size() == 1; }));
    EXPECT_EQ(sent("22"), std::vector<std::string> { "30" });
    tapOn(*cell->buyBtn50());
    auto window = popUp<lumo::ui::displays::pop::MonthCardPopWindow>();
    ASSERT_TRUE(window);
    // The window names what is missing: 500 - 300 = 200. The count after it makes sure that asking
    // for more did not also send a purchase.
    EXPECT_EQ(window->descField()->text(), "已充值 300元宝，再充值200元宝\n可购买50元月卡.");
    EXPECT_EQ(sent("22").size(), 1u);
}

// Each card buys from its month's recharge on (300, 500) and asks for more a unit below it.
TEST_F(MonthCardCellTest, EachCardBuysFromItsRechargeOnAndNotAUnitBelow)
{
    connect();
    struct Case {
        int32_t consume;
        int32_t card;
        bool buys;
    };
    const Case cases[] = {
        { 299, 30, false }, { 300, 30, true }, { 301, 30, true },
        { 499, 50, false }, { 500, 50, true }, { 501, 50, true },
    };
    for (const auto& c : cases) {
        auto cell = shown(card(0, c.consume, 0, false));
        ASSERT_TRUE(cell && cell->buyBtn30() && cell->buyBtn50()) << c.consume;
        // The server's log goes on growing over the cases, so each one compares with the count
        // taken just before its tap.
        const size_t before = sent("22").size();
        tapOn(*(c.card == 30 ? cell->buyBtn30() : cell->buyBtn50()));
        if (c.buys) {
            EXPECT_TRUE(waitFor([&] { return sent("22").size() == before + 1; })) << c.consume << " for " << c.card;
            EXPECT_EQ(sent("22").back(), std::to_string(c.card)) << c.consume;
        } else {
            // A request that should not come cannot be waited for; a few frames give it the chance
            // to appear before the count is read.
            frames(3);
            EXPECT_EQ(sent("22").size(), before) << c.consume << " for " << c.card;
        }
        EXPECT_EQ(bool(popUp<lumo::ui::displays::pop::MonthCardPopWindow>()), !c.buys) << c.consume << " for " << c.card;
        EXPECT_EQ(cell->progressBar()->value(), std::min(c.consume, 500)) << c.consume;
        // The window of a refused purchase is taken off here, or the next case would find it and
        // count it as its own.
        toolkit::core::PopUpManager::removeAllPopup();
        cell->removeFromParent(true);
        frames(2);
    }
}

TEST_F(MonthCardCellTest, AClaimDisablesTheButtonAndAReleasedCellStillSaysSo)
{
    connect();
    // A day left, the 50 card held and nothing claimed yet: the one state here in which the claim
    // button can be tapped.
    auto cell = shown(card(86400, 500, 50, false));
    ASSERT_TRUE(cell->getBtn()->isEnabled());
    tapOn(*cell->getBtn());
    ASSERT_TRUE(waitFor([&] { return sent("23") == std::vector<std::string> { "50" }; }));
    auto gain = runtime::make<lumo::net::data::huodong::MonthCardHuodongGainRes>();
    // A reply with amount 0 claims nothing: the button stays enabled and no notice is given. The
    // same object is then sent again with 50, which disables it.
    gain->amount = 0;
    cell->setData(ClientDataType::MONTH_CARD_GAIN.name, runtime::Value(gain));
    EXPECT_TRUE(cell->getBtn()->isEnabled());
    gain->amount = 50;
    cell->setData(ClientDataType::MONTH_CARD_GAIN.name, runtime::Value(gain));
    EXPECT_FALSE(cell->getBtn()->isEnabled());
    EXPECT_TRUE(said("领取成功！"));
    // Released: the reply finds no button, the notice still shows; the rebuild reads the record.
    cell->removeDisExceptData();
    EXPECT_FALSE(cell->getBtn());
    cell->setData(ClientDataType::MONTH_CARD_GAIN.name, runtime::Value(gain));
    cell->createUIWidthData();
    ASSERT_TRUE(cell->getBtn());
    // The reply disabled the old button only. The record kept from the query still has value
    // false, so the rebuilt button is enabled again.
    EXPECT_TRUE(cell->getBtn()->isEnabled());
    auto all = notices();
    // Two notices for the two replies with 50, one before and one after the release; the reply
    // with 0 added none.
    EXPECT_EQ(std::count(all.begin(), all.end(), "领取成功！"), 2);
}

}

// The month's recharge shows as the bar's red fill under its frame, as long as its share of
// the 500 the bar holds: the frame over the bar leaves the fill in sight.
TEST_F(MonthCardCellTest, TheBarShowsTheMonthsRechargeAsItsVisibleFill)
{
    // Takes a pixel as fill when its red is at least 0x90, its green below 0x60 and its blue below
    // 0x70. Alpha is not looked at.
    auto isFill = [](uint32_t argb) {
        uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        return r >= 0x90 && g < 0x60 && b < 0x70;
    };
    const struct {
        // Each share is the recharge over 500, as 320 / 500 = 0.64, and stops at 1, so 620 looks
        // the same as 500.
        int32_t consume;
        double share;
    } cases[] = { { 0, 0 }, { 1, 0.002 }, { 320, 0.64 }, { 499, 0.998 }, { 500, 1 }, { 620, 1 } };
    for (const auto& c : cases) {
        auto cell = shown(card(0, c.consume, 0, false));
        showAlone(*cell);
        frames(2);
        ASSERT_TRUE(cell->progressBar());
        double seen = entry_test::visibleFill(*engine, *cell->progressBar(), isFill);
        // The tolerance of 0.03 is worth 15 of the 500, which leaves room for the edges of the
        // drawn bar. It also means that 0 and 1 are not told apart here.
        EXPECT_NEAR(seen, c.share, 0.03) << c.consume;
        // The cell is taken off before the next is built, so that its bar cannot be measured in
        // the next case.
        engine->stage()->removeChild(cell);
    }
}
