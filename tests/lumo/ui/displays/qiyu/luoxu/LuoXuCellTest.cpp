// The world boss's hub page: its texts, the countdown to the battle, and the auto-battle boxes
// that ask, explain or refuse before a request goes.

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/displays/fire/FirePage.h"
#include "lumo/ui/displays/pop/CangMingWindow.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuCell.h"
#include "lumo/ui/fonts/FontSize.h"
#include "support/ManagerTest.h"
#include "../../entry/EntryGolden.h"
#include "toolkit/core/PopUpManager.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::worldboss::WorldBossOpenInfo;
using lumo::ui::displays::qiyu::luoxu::LuoXuCell;

namespace {

// Reads the record through its own fromObject, so a case can leave keys out of the JSON and test
// what the page makes of a reply that lacks them.
runtime::Ref<WorldBossOpenInfo> info(const char* json)
{
    auto record = runtime::make<WorldBossOpenInfo>();
    record->fromObject(runtime::JSON::parse(json));
    return record;
}

// The minutes are whole ones: 754 seconds are 12 minutes and 34 seconds, and the 34 are dropped. A
// summary needs both the top three and a duration, so a reply lacking either, or with totalSec 0,
// gives no text at all. The name of the last hitter only chooses between the two endings.
TEST(LuoXuCellTexts, TheSummaryTellsTheTopThreeAndHowTheBattleEnded)
{
    const std::pair<const char*, std::string> cases[] = {
        { R"({"top3Name":"甲乙丙","totalSec":754,"lastHitName":""})", "前三名是：甲乙丙。\r开战12分钟后，拯救霁川失败." },
        { R"({"top3Name":"甲乙丙","totalSec":754,"lastHitName":"丁"})", "前三名是：甲乙丙。\r开战12分钟后被丁击杀" },
        { R"({"top3Name":"","totalSec":754})", "" },
        { R"({"top3Name":"甲","totalSec":0})", "" },
        { R"({"totalSec":60})", "" },
    };
    for (auto& [json, text] : cases)
        EXPECT_EQ(LuoXuCell::summaryText(*info(json)), text) << json;
    EXPECT_EQ(LuoXuCell::runningText(0), "已开战：0分钟");
    // After the start the server's sec is negative and counts the time gone by: -125 means 125
    // seconds of battle, written as 2 minutes with the odd 5 seconds dropped.
    EXPECT_EQ(LuoXuCell::runningText(-125), "已开战：2分钟");
}

// Runs each test against the real hub page: SetUp opens page "09", takes its first cell and waits
// until that is built, then show() feeds it replies. The table row below is where the tests' VIP
// level 5 and price 50 come from, so changing it means changing the expected texts too.
class LuoXuCellTest : public testing_support::ManagerTest {
protected:
    const char* loginSetting() const override { return R"({"openAutoBoss":true})"; }
    runtime::Value tables() const override
    {
        return runtime::JSON::parse(R"({"WorldBoss":{"tuoguan":{"vipLevel":5,"cost":50}}})");
    }
    void SetUp() override
    {
        ManagerTest::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so it has to be
        // looked for here before center() and the page are used.
        if (HasFatalFailure())
            return;
        if (!center()->player)
            center()->player = runtime::make<lumo::net::data::player::PlayerData>();
        center()->player->level = 13;
        ASSERT_TRUE(openPage("09"));
        auto hub = page<lumo::ui::displays::fire::FirePage>();
        // The cast gives null when the hub's first cell is of another class, and the assertion
        // below then stops the set-up before the cell is dereferenced.
        cell = std::dynamic_pointer_cast<LuoXuCell>(hub->cellAt(0));
        ASSERT_TRUE(cell);
        ASSERT_TRUE(waitFor([&] { return cell->built(); }));
        // The page in view asks for the boss's state half a second after it shows.
        loop().advance(LuoXuCell::OPEN_DELAY_MS + 100);
        // Lets the page's own request go out now, so that it does not fall between the two counts
        // of sent actions which the tests compare.
        settle();
    }
    void TearDown() override
    {
        // The fixture lets go of the cell before the base teardown, so it does not keep the cell
        // alive beyond it. The page height is static and would otherwise carry over into the next
        // test.
        cell = nullptr;
        lumo::ui::data::QiYuDataManager::pageHeight = NAN;
        ManagerTest::TearDown();
    }
    // Gives the record straight to the cell under the open reply's data name, so a test sets the
    // state at once without a server push.
    void show(const char* json) { cell->setData(ClientDataType::LUOXULAIXI_OPEN.name, runtime::Value(info(json))); }
    // A piece that was not created counts as not visible. An expected false therefore accepts both
    // a missing and a hidden piece, while an expected true needs the piece to exist and to show.
    bool visible(const char* name) { return cell->piece(name) && cell->piece(name)->visible(); }
    // Taps the middle of the target as it lies on the stage: bounds at x 100 with a width of 40
    // give a tap at 120. The frames before let the layout settle so the bounds are current, those
    // after let the touch take effect.
    void tapOn(engine::display::DisplayObject& target)
    {
        frames(2);
        auto bounds = target.getBounds(engine->stage().get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        frames(2);
    }
    // Gives null when no window of the class is open, which the tests use to check that one has
    // closed.
    template <class T>
    runtime::Ref<T> popUp() const
    {
        return lumo::ui::common::VQPopUpManager::getPopUpByClassName<T>();
    }
    runtime::Ref<LuoXuCell> cell;
};

TEST_F(LuoXuCellTest, TheCountdownRunsToTheStartAndThenOffersToJoin)
{
    // One second is the shortest countdown that still runs, so a single tick takes the page
    // through the whole change from bg2 to join.
    show(R"({"sec":1,"bossLevel":30})");
    EXPECT_EQ(cell->timeField()->text(), "00:00:01");
    EXPECT_EQ(cell->levelField()->text(), "30");
    EXPECT_TRUE(visible("bg2"));
    EXPECT_FALSE(visible("join"));
    EXPECT_TRUE(cell->counting());
    // The 100 ms beyond the second make sure that the last tick has fired.
    loop().advance(1100);
    EXPECT_EQ(cell->timeField()->text(), "已开战");
    EXPECT_TRUE(visible("join"));
    EXPECT_FALSE(visible("bg2"));
    EXPECT_FALSE(cell->counting());

    struct Case {
        const char* json;
        const char* running;
    };
    // Both 0 and a negative sec mean that the battle is on: no countdown starts, and the elapsed
    // time takes the place of timeText.
    for (auto [json, running] : { Case { R"({"sec":0})", "已开战：0分钟" }, Case { R"({"sec":-125})", "已开战：2分钟" } }) {
        show(json);
        EXPECT_FALSE(cell->counting()) << json;
        EXPECT_TRUE(visible("join")) << json;
        EXPECT_TRUE(visible("fightTime")) << json;
        EXPECT_FALSE(visible("timeText")) << json;
        EXPECT_EQ(cell->fightTimeField()->text(), running);
        EXPECT_EQ(cell->levelField()->text(), "") << "level 0 shows nothing";
    }
    // The page going away stops the countdown with its display.
    show(R"({"sec":90})");
    EXPECT_TRUE(cell->counting());
    // With 90 seconds left the countdown cannot have run out by itself, so only the removal can
    // have stopped it.
    cell->removeDisExceptData();
    EXPECT_FALSE(cell->counting());
}

TEST_F(LuoXuCellTest, TheBoxesFollowTheReplyAndAskBeforeEveryRequest)
{
    // A tuoguan of 2 selects the gold box and leaves the plain one clear, which gives the test one
    // box of each state to tap.
    show(R"({"sec":0,"tuoguan":2})");
    ASSERT_TRUE(cell->check() && cell->goldCheck());
    // The gold box stands 260 units right of the plain box's picture, whole on the page.
    const double u = lumo::common::Constants::uiScale();
    // The pictures must exist before their width and bounds are read below.
    ASSERT_TRUE(cell->check()->box() && cell->goldCheck()->box());
    EXPECT_DOUBLE_EQ(cell->goldCheck()->x(), cell->check()->x() + cell->check()->box()->width() + 260 * u);
    auto gold = cell->goldCheck()->box()->getBounds(engine->stage().get());
    EXPECT_LE(gold.x + gold.width, lumo::common::Constants::StageWidth());
    EXPECT_TRUE(cell->goldCheck()->selected());
    EXPECT_FALSE(cell->check()->selected());
    EXPECT_EQ(cell->vipLevelNeeded(), 5);

    // Below the VIP level: a refusal and no request.
    center()->player->vip = 4;
    // Taken before the first tap and compared after both the refusal and the cancel question, so a
    // request sent by either would show.
    size_t sentBefore = sentActions().size();
    tapOn(*cell->check());
    auto refusal = popUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->desc(), "VIP5才能托管哦");
    // Closes the refusal, so that the next tap lands on the box and the next window found is a new
    // one.
    toolkit::core::PopUpManager::removeAllPopup();

    // A selected box asks whether to cancel.
    tapOn(*cell->goldCheck());
    auto ask = popUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->desc(), "确认取消自动托管呢？");
    toolkit::core::PopUpManager::removeAllPopup();
    settle();
    EXPECT_EQ(sentActions().size(), sentBefore);

    // At the level the explanation opens; only its OK sends, and the box waits for the reply.
    center()->player->vip = 5;
    // VIP 5 against a needed 5: the level itself is enough, and only those below it are refused.
    tapOn(*cell->check());
    auto explain = popUp<lumo::ui::displays::pop::CangMingWindow>();
    ASSERT_TRUE(explain);
    // The window can be open before its buttons are built, so the button is waited for before it
    // is tapped.
    ASSERT_TRUE(waitFor([&] { return explain->okButton() != nullptr; }));
    EXPECT_NE(explain->descField()->text().find("50"), std::string::npos);
    tapOn(*explain->okButton());
    settle();
    // Has to stop the test on failure, since back() on an empty list is undefined.
    ASSERT_GT(sentActions().size(), sentBefore);
    EXPECT_EQ(sentActions().back(), (std::pair { 27, 11 }));
    EXPECT_EQ(sent().back().data["type"].toString(), "apply");
    // The tap and the OK change nothing in the box; its state is set from the server's reply, and
    // none is given here.
    EXPECT_FALSE(cell->check()->selected());
    EXPECT_FALSE(popUp<lumo::ui::displays::pop::CangMingWindow>());
}

// The page before the battle: the countdown over an hour, the boss level and the last
// battle's summary.
TEST_F(LuoXuCellTest, PictureOfTheCountdown)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so all three parts of the clock differ
    // from zero and from each other.
    show(R"({"sec":3725,"bossLevel":30,"totalSec":754,"top3Name":"风行者、铁锚号、老渔夫","lastHitName":""})");
    EXPECT_EQ(cell->timeField()->text(), "01:02:05");
    frames(3);
    // Three names and the fight's minutes fill three lines: scaled down, they stay in the box.
    auto summary = std::dynamic_pointer_cast<engine::text::TextField>(cell->piece("summary"));
    ASSERT_TRUE(summary);
    EXPECT_NE(summary->text().find("风行者"), std::string::npos);
    // Measures the written text itself against the field's height, since text running over would
    // not change the height.
    EXPECT_LE(summary->textBounds().bottom(), summary->height());
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "boss_countdown", "lumo/golden/campaign"), "");
}

}

namespace {

// The auto-battle notice: the rules with the price at both places, dark small text on the
// content panel above the buttons, OK left and cancel right; cancel closes without the request.
TEST_F(LuoXuCellTest, TheAutoBattleNoticeTellsTheRulesWithThePriceAndOkStandsLeft)
{
    using lumo::ui::displays::pop::CangMingWindow;
    // No brace may be left over, which shows that every placeholder was filled; the two finds
    // after it check the price at each of its places.
    EXPECT_EQ(CangMingWindow::description(50).find("{"), std::string::npos);
    const std::string text = CangMingWindow::description(50);
    EXPECT_NE(text.find("若余额不足50时"), std::string::npos);
    EXPECT_NE(text.find("立即扣除50元宝"), std::string::npos);
    EXPECT_NE(text.find("死亡后需等待60秒"), std::string::npos);
    EXPECT_NE(text.find("6、完成当日的沧溟战争后"), std::string::npos);
    EXPECT_EQ(text.front(), '\n');
    EXPECT_EQ(text.back(), '\n');

    show(R"({"sec":0,"tuoguan":0})");
    ASSERT_TRUE(cell->check());
    center()->player->vip = 5;
    size_t sentBefore = sentActions().size();
    tapOn(*cell->check());
    auto explain = popUp<CangMingWindow>();
    ASSERT_TRUE(explain);
    ASSERT_TRUE(waitFor([&] { return explain->okButton() != nullptr; }));
    ASSERT_TRUE(explain->cancelButton());
    auto& desc = *explain->descField();
    EXPECT_EQ(desc.text(), text);
    EXPECT_EQ(desc.color(), 0x442E13u);
    EXPECT_EQ(desc.fontSize(), lumo::ui::fonts::FontSize::LITTLE_SMALL());
    // The right edge of OK must lie left of where cancel starts, so the two neither swap places
    // nor overlap.
    EXPECT_LT(explain->okButton()->x() + explain->okButton()->width(), explain->cancelButton()->x());
    EXPECT_EQ(explain->okButton()->y(), explain->cancelButton()->y());
    // The end of the text is the field's y plus the bounds of what is written in it; the field's
    // own height may be larger than the text and would say nothing about the gap.
    auto written = desc.textBounds();
    EXPECT_LE(desc.y() + written.y + written.height, explain->okButton()->y()) << "the text ends above the buttons";
    frames(3);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "auto_battle_notice_window", "lumo/golden/campaign"), "");
    tapOn(*explain->cancelButton());
    settle();
    // Counted after settling, so a request that cancel had sent with a delay would be included.
    EXPECT_EQ(sentActions().size(), sentBefore);
    EXPECT_FALSE(popUp<CangMingWindow>());
}

}
