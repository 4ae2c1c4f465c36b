/*
 * Runs whole fights through FightPage, from a report handed to createFightView to the page it
 * routes to at the end. The page builds rows from the report, loads a battle, starts when both are
 * ready, and counts its routings in routes(), which the tests use to prove that an end happens
 * once. The skip's allowance comes from the shared jumpRound, so it is set before each fight is
 * created. Further tests replace the page's clock to check time limits at several frame rates.
 * Settings, the trace sink and the scenario listener are global and are reset after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/skills/Battle.h"
#include "lumo/skills/FixtureFight.h"
#include "lumo/skills/effects/EffectFactory.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/fight/FightRoleCell.h"
#include "lumo/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "runtime/JSON.h"
#include "runtime/MainLoop.h"
#include "support/ManualLoop.h"
#include "support/PageTest.h"
#include "toplevel/ScenarioReport.h"
#include "FightTestReports.h"

using lumo::common::Constants;
using lumo::net::data::fight::FightReport;
using lumo::ui::displays::fight::FightPage;
using runtime::Ref;

namespace {

// Shared ground for the fight tests: it starts fights, reads HP out of the rows' data and puts
// global state back.
class FightPageTest : public testing_support::PageTest {
protected:
    void TearDown() override
    {
        // The sink and the settings outlive a test. One test's sink refers to its local variables,
        // and a failed assertion can leave that test before it removes the sink, so it is removed
        // here too.
        ScenarioReport::listen(false);
        lumo::common::Debug::setSink(nullptr);
        lumo::game::GlobalVars::setting = nullptr;
        PageTest::TearDown();
    }

    Ref<FightPage> start(const Ref<FightReport>& report)
    {
        // Returns once the battle exists, which may be before the first rows have slid in. If a
        // fight page is already showing, it takes the report and the same page is returned.
        ui()->createFightView(runtime::Value(report));
        EXPECT_TRUE(waitFor([&] { return page<FightPage>() && page<FightPage>()->battle(); }));
        return page<FightPage>();
    }

    lumo::ui::data::WarDataManager& war() { return *hub()->data()->warData; }

    // A robbery that wins the last missing fragment keeps the fight page up after the end.
    Ref<FightPage> startStaying(int jumpRound)
    {
        lumo::game::GlobalVars::setting = runtime::make<lumo::net::data::SwitchSetting>();
        lumo::game::GlobalVars::setting->openCJFP = true;
        // The win brings the fragment count from 0 to 1, the full total, and that keeps the page
        // up. With a total of 3 the same win would route on to another page.
        auto& canjuan = *hub()->data()->canjuanData;
        canjuan.canjuanResult = runtime::JSON::parse(R"({"win": 1, "canjuan_id": 5})");
        canjuan.curSkillGot = 0;
        canjuan.curSkillTotal = 1;
        // The allowance has to be in place before the fight is created, because with 0 the skip is
        // already open when start returns.
        war().jumpRound = jumpRound;
        return start(fight_test::report(fight_test::oneRound(1)));
    }

    static std::string hp(const Ref<FightPage>& fightPage, size_t round, size_t row, int side)
    {
        const auto& data = *fightPage->cells()[round][row]->data();
        const auto& role = side == 1 ? data.role1 : data.role2;
        // An empty side reads "-", a fighter whose HP is not known reads "?", and otherwise the
        // fraction is cut off.
        return !role ? "-" : role->curhp ? std::to_string(static_cast<int>(*role->curhp)) : "?";
    }
};

TEST_F(FightPageTest, RowsMomentumAndHitsFollowTheReportRoundByRound)
{
    auto fightPage = start(fight_test::report(fight_test::threeRounds()));
    ASSERT_EQ(fightPage->builtRounds(), 3);
    ASSERT_EQ(fightPage->cells()[0].size(), 3u) << "as many rows as the larger side";
    EXPECT_EQ(hp(fightPage, 0, 2, 1), "-") << "the shorter side leaves its last row empty";
    // Three rounds are built, yet the panel holds only the three rows of the first one.
    EXPECT_EQ(fightPage->rolePanel()->numChildren(), 3);
    EXPECT_EQ(fightPage->leftTeamCells()[0].size(), 2u);
    EXPECT_EQ(fightPage->rightTeamCells()[0].size(), 3u);

    // The opening effect waits for the rows and the battle, whichever comes last, and plays once.
    ASSERT_TRUE(waitFor([&] { return fightPage->roundArrived(0); }));
    ASSERT_TRUE(waitFor([&] { return fightPage->qishiView(1) && fightPage->qishiView(2); }));
    EXPECT_EQ(fightPage->effectSet()->startCount(), 2) << "fight start, then the round-1 banner";
    EXPECT_TRUE(fightPage->xianshouImg()->visible());
    ASSERT_TRUE(waitFor([&] { return hp(fightPage, 0, 0, 2) == "0"; }));
    EXPECT_TRUE(fightPage->cells()[0][0]->failMark(2));
    // The right side had more momentum: the badge settles above its display.
    EXPECT_DOUBLE_EQ(fightPage->xianshouImg()->y(), fightPage->qishiView(2)->y() - 10 * Constants::uiScale());
    ASSERT_TRUE(waitFor([&] { return fightPage->moveRound() == 1; }));
    EXPECT_EQ(hp(fightPage, 0, 2, 1), "-") << "a hit where no fighter stands is ignored";

    ASSERT_TRUE(waitFor([&] { return fightPage->moveRound() == 2; }));
    EXPECT_EQ(hp(fightPage, 1, 0, 2), "60") << "a special round changes no row";
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0701"; }));
}

TEST_F(FightPageTest, EqualMomentumLetsTheLeftMoveFirstAndAQuestHidesTheRightValue)
{
    auto json = fight_test::oneRound(4);
    // size() counts bytes, as find and replace do, so the whole old name is taken out. The new
    // name has 18 characters, two more than the display shows.
    json.replace(json.find("我方"), std::string("我方").size(), "一二三四五六七八九十甲乙丙丁戊己庚辛");
    auto fightPage = start(fight_test::report(json));
    ASSERT_TRUE(waitFor([&] { return fightPage->qishiView(1) && fightPage->qishiView(2); }));
    auto texts = [](const Ref<engine::display::Sprite>& view) {
        std::vector<std::string> found;
        for (int32_t i = 0; i < view->numChildren(); ++i)
            if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(view->getChildAt(i)))
                found.push_back(field->text());
        return found;
    };
    // The texts come in child order, the value before the name. The cut counts characters and not
    // bytes: ten numerals and six of the eight letters remain.
    EXPECT_EQ(texts(fightPage->qishiView(1)), (std::vector<std::string> { "100", "一二三四五六七八九十甲乙丙丁戊己" }))
        << "a side name is cut to 16 characters";
    // The right value is replaced by "?" on the display, though the report carries a number for
    // it.
    EXPECT_EQ(texts(fightPage->qishiView(2)), (std::vector<std::string> { "?", "首领" }));
    const double u = Constants::uiScale();
    EXPECT_DOUBLE_EQ(fightPage->xianshouImg()->x(), fightPage->leftTeamCells()[0][0]->x() + 60 * u);
    // The badge is still moving at this point, so its resting height is waited for and not
    // compared at once.
    ASSERT_TRUE(waitFor([&] { return fightPage->xianshouImg()->y() == fightPage->qishiView(1)->y() - 10 * u; }));
}

TEST_F(FightPageTest, ReportsThatDisagreeWithThemselvesStillEnd)
{
    struct Case {
        const char* what;
        std::string json;
        int rounds;
    };
    // The number of rounds built is the smaller of the result's count and the list's length: 3
    // against 1 gives 1, and 1 against 3 gives 1 as well. A missing or mistyped list counts as
    // empty.
    const Case cases[] = {
        { "one round", fight_test::oneRound(4), 1 },
        { "the result counts more rounds than there are", fight_test::oneRound(4, 3), 1 },
        { "the result counts fewer rounds than there are", fight_test::threeRounds(4, 1), 1 },
        { "no rounds at all", R"({"type": 4, "result": {"round": 1}})", 0 },
        { "rounds of the wrong type", R"({"type": 4, "rounds": 7, "result": "x"})", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaving the fight page first gives each case a fresh one; a page still showing would
        // take over the next report and keep an unlocked skip.
        ASSERT_TRUE(openPage("01"));
        ui()->createFightView(runtime::Value(fight_test::report(c.json)));
        // The wait is for the atlas and not for a battle, as start() does it, so the cases without
        // rounds need not show one.
        ASSERT_TRUE(waitFor([&] { return page<FightPage>() && page<FightPage>()->atlasLoadComplete(); }));
        auto fightPage = page<FightPage>();
        EXPECT_EQ(fightPage->builtRounds(), c.rounds);
        ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0701"; }));
        // The page is held by reference, so its routing count can still be read after the result
        // page has replaced it.
        EXPECT_EQ(fightPage->routes(), 1);
    }
}

TEST_F(FightPageTest, TheSkipUnlocksAfterItsAllowance)
{
    struct Case {
        int jumpRound;
        bool unlockedAtOnce;
        bool unlockedAfter10s;
    };
    // The allowance counts tens of seconds: 0 is open at once, 1 opens after ten seconds and 2
    // after twenty, which is past the 11.5 seconds looked at here. 4 stays shut.
    const Case cases[] = { { 0, true, true }, { 1, false, true }, { 2, false, false }, { 4, false, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jumpRound);
        ASSERT_TRUE(openPage("01"));
        auto fightPage = startStaying(c.jumpRound);
        ASSERT_TRUE(fightPage->jumpButton());
        // Unlocked does not mean visible: even with an allowance of 0 the button waits for a tap.
        EXPECT_FALSE(fightPage->jumpButton()->visible());
        EXPECT_EQ(fightPage->jumpSecond() == FightPage::UNLOCKED, c.unlockedAtOnce);
        const double t0 = loop().now();
        // The 1.5 seconds beyond ten leave room for the counter's step after second 10.
        ASSERT_TRUE(waitFor([&] { return loop().now() - t0 > 11500; }));
        EXPECT_EQ(fightPage->jumpSecond() == FightPage::UNLOCKED, c.unlockedAfter10s);
        EXPECT_EQ(ui()->nowPageIndex(), "07") << "the last fragment won: the page stays";
        EXPECT_EQ(hub()->data()->canjuanData->curSkillGot, 1);
    }
}

// The bounds are read on the clock the player sees. The loop's ticks of 100 ms each fire on
// the first frame at or after their time, and the next is set from there: at f frames a second
// ten ticks take ceil(100 ms / frame) frames each, more than a second when 100 ms is no whole
// number of frames. Here the manual loop keeps its ticks and the player's clock runs ahead of
// it by that ratio.
class FrameRate {
public:
    // Takes over the page's clock for the lifetime of the object. The earlier clock is remembered
    // first and put back by the destructor, so a test that stops early does not leave the changed
    // clock behind.
    explicit FrameRate(int fps) : mWas(FightPage::playClock)
    {
        const double frame = 1000.0 / fps;
        // At 45 frames a second a frame is 22.2 ms, 100 ms need 5 of them, and the ratio is 1.11.
        // At 14 it is 1.43, at 5 it is 2 and at 60 it is 1. The small subtraction keeps an exact 6
        // from being rounded up to 7 by a floating-point remainder.
        sLag = std::ceil(100 / frame - 1e-9) * frame / 100;
        FightPage::playClock = [] { return runtime::MainLoop::instance().now() * sLag; };
    }
    ~FrameRate() { FightPage::playClock = mWas; }
    // A copy would put the old clock back when it dies, while the first object still counts on its
    // own.
    FrameRate(const FrameRate&) = delete;
    FrameRate& operator=(const FrameRate&) = delete;

    static double now() { return FightPage::playClock(); }
    // One tick of the loop on the player's clock: how late a bound may be met.
    static double tickMs() { return 100 * sLag; }

private:
    // The clock is a plain function pointer, which a lambda with captures cannot become, so the
    // ratio has to be static. Two objects alive together would share it; the tests keep one at a
    // time.
    static inline double sLag = 1;
    double (*mWas)();
};

// Builds a report of one round with a single fighter a side and as many copies of the same hit as
// asked for.
std::string endlessRound(int actions)
{
    std::string hits;
    for (int i = 0; i < actions; ++i)
        hits += (i ? "," : "") + fight_test::hit(2, 0, 1);
    return R"({"type": 4, "result": {"winner": 1, "round": 1}, "rounds": [
        {"team1": {"name": "我方", "qishi": 100, "members": [)" + fight_test::member(1001, 100) + R"(]},
         "team2": {"name": "敌方", "qishi": 90, "members": [)" + fight_test::member(1002, 100000) + R"(]},
         "fight": [)" + hits + "]}]}";
}

// The sender bounds neither how many actions a round holds nor how long they play: a locked
// fight of endless actions unlocks its skip, then ends on its own, each at its second of the
// player's clock whatever the frame rate.
TEST_F(FightPageTest, AFightOfEndlessActionsUnlocksItsSkipThenEndsAtTheirSeconds)
{
    // The text is long, so it is built once and parsed again for each frame rate.
    const std::string json = endlessRound(60000);
    for (int fps : { 45, 14 }) {
        SCOPED_TRACE(fps);
        // Made inside the loop so that the previous clock is back before the next ratio is set.
        FrameRate rate(fps);
        ASSERT_TRUE(openPage("01"));
        // With 4 the allowance by itself would not open the skip, so an unlock seen here comes
        // from the play-time bound.
        war().jumpRound = 4;
        auto fightPage = start(fight_test::report(json));
        // The start is read from the replaced clock, as played() is; mixing it with the loop's own
        // time would spoil the difference.
        const double t0 = rate.now();
        auto played = [&] { return rate.now() - t0; };
        ASSERT_TRUE(testing_support::advanceUntil([&] { return fightPage->jumpSecond() == FightPage::UNLOCKED; }, 10, 120000));
        // One tick of slack on either side, because the page looks at the clock on its ticks: at
        // 14 frames a second that is about 143 ms.
        EXPECT_GE(played(), FightPage::PLAY_UNLOCK_SECONDS * 1000.0 - rate.tickMs()) << "the allowance holds for a fight of sound length";
        EXPECT_LE(played(), FightPage::PLAY_UNLOCK_SECONDS * 1000.0 + rate.tickMs());
        EXPECT_TRUE(fightPage->battle()) << "still playing when the skip unlocks";
        ASSERT_TRUE(testing_support::advanceUntil([&] { return ui()->nowPageIndex() == "0701"; }, 10, 120000));
        EXPECT_GE(played(), FightPage::PLAY_LIMIT_SECONDS * 1000.0 - rate.tickMs());
        // The end is allowed a second tick, since the page change is seen later than the tick that
        // cuts the fight.
        EXPECT_LE(played(), FightPage::PLAY_LIMIT_SECONDS * 1000.0 + 2 * rate.tickMs()) << "the end comes at its second";
        EXPECT_EQ(fightPage->routes(), 1);
    }
}

// A round of 200 actions plays for minutes: at a frame rate where the ticks take twice their
// time it still ends within the bound, cut there, and routes once.
TEST_F(FightPageTest, ARoundOfTwoHundredActionsEndsWithinTheBound)
{
    // A frame of 200 ms holds only one 100 ms tick, so the player's clock runs at twice the
    // loop's.
    FrameRate rate(5);
    ASSERT_TRUE(openPage("01"));
    war().jumpRound = 4;
    auto fightPage = start(fight_test::report(endlessRound(200)));
    const double t0 = rate.now();
    ASSERT_TRUE(testing_support::advanceUntil([&] { return ui()->nowPageIndex() == "0701"; }, 10, 120000));
    EXPECT_LE(rate.now() - t0, FightPage::PLAY_LIMIT_SECONDS * 1000.0 + 2 * rate.tickMs());
    // The cut must not be followed by a second routing from the fight that was cut.
    EXPECT_EQ(fightPage->routes(), 1);
}

// The allowance too is seconds of the player's clock: one or two tens of seconds, met within a
// tick, however late the ticks land.
TEST_F(FightPageTest, TheAllowanceIsSecondsOfTheClockWhateverTheFrameRate)
{
    // 60 frames a second is the control, with a ratio of 1; the other two rates stretch the ticks
    // by different amounts.
    for (int fps : { 60, 45, 14 }) {
        for (int jumpRound : { 1, 2 }) {
            SCOPED_TRACE(testing::Message() << fps << " fps, allowance " << jumpRound);
            FrameRate rate(fps);
            ASSERT_TRUE(openPage("01"));
            auto fightPage = startStaying(jumpRound);
            const double t0 = rate.now();
            ASSERT_TRUE(testing_support::advanceUntil([&] { return fightPage->jumpSecond() == FightPage::UNLOCKED; }, 10, 60000));
            // For an allowance of 2 at 14 frames a second the unlock must fall within about 143 ms
            // of 20000. A count of ten ticks a second would reach it only near 28600.
            EXPECT_GE(rate.now() - t0, jumpRound * 10000.0 - rate.tickMs());
            EXPECT_LE(rate.now() - t0, jumpRound * 10000.0 + rate.tickMs());
        }
    }
}

// The counter counts whole seconds: an allowance of n tens of seconds holds the skip locked
// through second 10n and unlocks it on the next; the counter then stops, where a counter left
// running would carry the mark past its value.
TEST_F(FightPageTest, TheSkipStaysLockedThroughItsAllowanceAndTheCounterStopsOnceOpen)
{
    for (int jumpRound : { 1, 2 }) {
        SCOPED_TRACE(jumpRound);
        ASSERT_TRUE(openPage("01"));
        auto fightPage = startStaying(jumpRound);
        ASSERT_TRUE(fightPage->jumpButton());
        const double t0 = loop().now();
        // For an allowance of 1 the looks are at 9.5 and 11.5 seconds, one before second 10 is
        // over and one after the step that follows it.
        const double locked = jumpRound * 10000 - 500, open = jumpRound * 10000 + 1500;
        ASSERT_TRUE(waitFor([&] { return loop().now() - t0 > locked; }, 60000));
        EXPECT_NE(fightPage->jumpSecond(), FightPage::UNLOCKED);
        // One second less than the allowance is accepted, because at 9.5 seconds the counter has
        // reached 9.
        EXPECT_GE(fightPage->jumpSecond(), jumpRound * 10 - 1);
        ASSERT_TRUE(waitFor([&] { return loop().now() - t0 > open; }, 60000));
        EXPECT_EQ(fightPage->jumpSecond(), FightPage::UNLOCKED);
        // Three more seconds would move a counter that is still running by about three, which the
        // comparison with the exact mark would show.
        const double t1 = loop().now();
        ASSERT_TRUE(waitFor([&] { return loop().now() - t1 > 3000; }, 60000));
        EXPECT_EQ(fightPage->jumpSecond(), FightPage::UNLOCKED) << "the counter stopped at the unlock";
    }
    // Above two the counter never runs.
    ASSERT_TRUE(openPage("01"));
    auto never = startStaying(3);
    const double t0 = loop().now();
    ASSERT_TRUE(waitFor([&] { return loop().now() - t0 > 5000; }, 60000));
    // After five seconds the value is still 0, so the counter was never started, not merely kept
    // from unlocking.
    EXPECT_EQ(never->jumpSecond(), 0);
}

TEST_F(FightPageTest, RaidAndCrossServerFightsAreNeverSkippable)
{
    war().jumpRound = 0;
    auto fightPage = start(fight_test::report(fight_test::oneRound(5)));
    // The page raises the shared allowance itself: a report of type 5 turns the 0 set above into
    // 14, and type 6 turns it into 6. Without that, 0 would have opened the skip at once.
    EXPECT_EQ(war().jumpRound, 14);
    EXPECT_NE(fightPage->jumpSecond(), FightPage::UNLOCKED);
    EXPECT_EQ(hp(fightPage, 0, 0, 2), "?");
    EXPECT_EQ(fightPage->cells()[0][0]->hpLabel(2)->text(), "?");
    // The mark is looked for after the routing, when the hits have been played; an earlier look
    // could miss one still to come.
    ASSERT_TRUE(waitFor([&] { return fightPage->routes() == 1; }));
    EXPECT_FALSE(fightPage->cells()[0][0]->failMark(2)) << "the boss side is never marked";

    // The first fight left 14 behind, so the value is cleared to show that the 6 comes from the
    // second report.
    war().jumpRound = 0;
    start(fight_test::report(fight_test::oneRound(6)));
    EXPECT_EQ(war().jumpRound, 6);
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "05"; }));
    // After the cross-server fight the value is 4 and not the 0 it had before, so a default is
    // written, not the old value.
    EXPECT_EQ(war().jumpRound, 4) << "the allowance is back to its default after a cross-server fight";
}

TEST_F(FightPageTest, ATapTogglesTheSkipAndAnUnlockedSkipRoutesOnce)
{
    auto fightPage = startStaying(0);
    // This fight has already routed but its page stays, which leaves time to try the button after
    // the end.
    ASSERT_TRUE(waitFor([&] { return fightPage->routes() == 1; }));
    tap(10, 10);
    EXPECT_TRUE(waitFor([&] { return fightPage->jumpButton()->visible(); }));
    tap(10, 10);
    EXPECT_TRUE(waitFor([&] { return !fightPage->jumpButton()->visible(); }));
    tap(10, 10);
    ASSERT_TRUE(waitFor([&] { return fightPage->jumpButton()->visible(); }));
    // The reference and the button's centre in stage coordinates are kept, because both are used
    // again after the page has been rebuilt.
    auto button = fightPage->jumpButton().ref();
    const auto at = button->localToGlobal({ button->width() / 2, button->height() / 2 });
    tap(at.x, at.y);
    frames(30);
    EXPECT_EQ(fightPage->routes(), 1) << "routing runs once";

    // Mid-fight, the unlocked skip ends the fight at once.
    lumo::game::GlobalVars::setting = nullptr;
    war().jumpRound = 0;
    ui()->createFightView(runtime::Value(fight_test::report(fight_test::threeRounds())));
    // The rebuild sets the routing count back to 0. Waiting for it, along with a battle, makes
    // sure the checks below see the new fight and not the finished one.
    ASSERT_TRUE(waitFor([&] { return fightPage->battle() && fightPage->routes() == 0; }));
    EXPECT_FALSE(button->visible()) << "a rebuild hides the button";
    tap(10, 10);
    ASSERT_TRUE(waitFor([&] { return button->visible(); }));
    tap(at.x, at.y);
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0701"; }));
    // The count is 1 for the new fight: the skip ended it and no later end of a round added
    // another.
    EXPECT_EQ(fightPage->routes(), 1);
}

TEST_F(FightPageTest, ASecondReportRebuildsTheFightAndKeepsAnUnlockedSkip)
{
    war().jumpRound = 0;
    auto fightPage = start(fight_test::report(fight_test::threeRounds()));
    ASSERT_EQ(fightPage->jumpSecond(), FightPage::UNLOCKED);
    ASSERT_TRUE(waitFor([&] { return fightPage->roundArrived(0); }));
    // Held from the first fight, since the page replaces its effect set and the old one could not
    // be reached afterwards.
    auto firstSet = fightPage->effectSet();
    // An allowance of 4 would lock a new page, so an open skip after the rebuild must have been
    // carried over.
    war().jumpRound = 4;
    ui()->createFightView(runtime::Value(fight_test::report(fight_test::oneRound(4))));
    ASSERT_EQ(page<FightPage>(), fightPage) << "the page showing takes the new report";
    // One round in place of three shows that the rows have been replaced.
    ASSERT_TRUE(waitFor([&] { return fightPage->cells().size() == 1 && fightPage->battle(); }));
    EXPECT_TRUE(firstSet->isSpent()) << "the earlier fight's effects stop";
    EXPECT_FALSE(fightPage->roundArrived(0)) << "the gate starts afresh";
    EXPECT_EQ(fightPage->jumpSecond(), FightPage::UNLOCKED);
    // The count matches the new round's rows alone, so no row of the first fight is left on the
    // panel.
    EXPECT_EQ(fightPage->rolePanel()->numChildren(), static_cast<int>(fightPage->cells()[0].size()));
}

TEST_F(FightPageTest, LeavingBeforeTheRoutingRoutesNothing)
{
    auto fightPage = start(fight_test::report(fight_test::oneRound(4)));
    // The battle is released a little before the routing runs. Leaving in this gap is the case
    // under test: a routing still pending would pull the user away from the page just opened.
    ASSERT_TRUE(waitFor([&] { return !fightPage->battle(); })) << "the last round is over";
    ASSERT_TRUE(openPage("01"));
    frames(30);
    const double t0 = loop().now();
    // The extra second gives such a pending routing time to show itself.
    ASSERT_TRUE(waitFor([&] { return loop().now() - t0 > 1000; }));
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    EXPECT_EQ(fightPage->routes(), 0);
}

TEST_F(FightPageTest, TheFightStartsOnceWhicheverOfRowsAndBattleIsReadyLast)
{
    struct Case {
        const char* what;
        std::string json;
        bool rowsFirst;
    };
    // A round without fighters has its rows in place as it is built, before the battle's first
    // load turn; rows that slide in arrive long after the battle is loaded.
    const Case cases[] = {
        { "the battle loads while the rows slide in", fight_test::threeRounds(), false },
        { "nothing to slide in: the battle is ready last",
            R"({"type": 4, "result": {"winner": 1, "round": 1}, "rounds": [{"team1": {"qishi": 10, "members": []},
                "team2": {"qishi": 10, "members": []}, "fight": []}]})",
            true },
    };
    auto fightStarts = [] {
        int count = 0;
        // Counts recorded effects whose name is the fight-start key written as a number;
        // comparisons yield 0 or 1, so they can be added up.
        for (const auto& entry : ScenarioReport::entries())
            count += entry.kind == ScenarioReport::Kind::Effect && entry.name == std::to_string(lumo::skills::effects::EffectFactory::KEY_FightStart);
        return count;
    };
    // The gate's halves as the page traces them, with the fight starts counted at that moment.
    std::vector<std::pair<std::string, int>> halves;
    // The sink runs as the page writes its trace, so the effect count is the one at that very
    // moment. It refers to the two locals above and must not outlive them.
    lumo::common::Debug::setSink([&](std::string_view line, int) {
        if (line == "[fight] rows of round 0 arrived" || line == "[fight] battle loaded")
            halves.emplace_back(line == "[fight] battle loaded" ? "battle" : "rows", fightStarts());
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openPage("01"));
        // Listening and the empty list have to be ready before the view is created, because the
        // first half can be traced while the page is being built.
        ScenarioReport::listen(true);
        halves.clear();
        ui()->createFightView(runtime::Value(fight_test::report(c.json)));
        Ref<FightPage> fightPage;
        ASSERT_TRUE(waitFor([&] { return (fightPage = page<FightPage>()) && fightPage->routes() == 1; }));
        // Both counts are 0: the second half is traced before the effect it releases is recorded.
        // The total of 1 is therefore checked only after the fight has routed.
        const std::vector<std::pair<std::string, int>> expected { { c.rowsFirst ? "rows" : "battle", 0 },
            { c.rowsFirst ? "battle" : "rows", 0 } };
        EXPECT_EQ(halves, expected) << "the first half alone starts nothing";
        EXPECT_EQ(fightStarts(), 1) << "the later half starts the fight, once";
    }
    lumo::common::Debug::setSink(nullptr);
}

TEST_F(FightPageTest, TheEndRoutesByReportTypeAndTheFragmentSwitch)
{
    using lumo::ui::common::VQPopUpManager;
    struct Case {
        const char* fight;
        bool openCJFP;
        const char* robbery; // the held robbery result, "" for none
        const char* page;
    };
    // The held robbery result decides as well as the switch: with fragments on, a robbery goes to
    // "0401" whether won or lost, but to the plain result when none is held. An arena fight needs
    // the switch alone, and a cross-server fight ignores it.
    const Case cases[] = {
        { "one_round", false, "", "0701" },
        { "mismatched", false, "", "0701" },
        { "trial_win", true, "", "0701" },
        { "robbery", false, "", "0701" },
        { "robbery", true, "", "0701" },
        { "robbery", true, R"({"win": 1, "canjuan_id": 5})", "0401" },
        { "robbery", true, R"({"win": 0, "canjuan_id": 0})", "0401" },
        { "arena", false, "", "0701" },
        { "arena", true, "", "05" },
        { "cross_server", false, "", "05" },
        { "cross_server", true, "", "05" },
        // A boss fight's playback goes back to the boss fight page, prize or not.
        { "raid", false, "", "0502" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fight) + (c.openCJFP ? " with fragments" : "") + " " + c.robbery);
        ASSERT_TRUE(openPage("01"));
        // The list is copied before the loop because removing a pop-up changes the manager's own.
        // One left open by an earlier case would make the check for the fragment pop-up wrong.
        for (auto open = VQPopUpManager::popUps(); auto& popUp : open)
            VQPopUpManager::removePopUp(popUp.get(), true);
        lumo::game::GlobalVars::setting = runtime::make<lumo::net::data::SwitchSetting>();
        lumo::game::GlobalVars::setting->openCJFP = c.openCJFP;
        auto& canjuan = *hub()->data()->canjuanData;
        canjuan.canjuanResult = *c.robbery ? runtime::JSON::parse(c.robbery) : runtime::Value::null();
        canjuan.curSkillGot = 0;
        // A win makes 1 of 3 here, so the set is not complete and the page does not stay.
        canjuan.curSkillTotal = 3;
        auto fightPage = start(skills_test::fixtureFight(c.fight));
        // The routing is counted first and the page awaited second, since the new page may take
        // longer to show than the decision does.
        ASSERT_TRUE(waitFor([&] { return fightPage->routes() == 1; }));
        ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == c.page; }));
        EXPECT_EQ(VQPopUpManager::getPopUpByClassName<lumo::ui::displays::pop::CanJuanSuccessPopWindow2>() != nullptr,
            std::string(c.fight) == "arena" && c.openCJFP)
            << "an arena fight with fragments on opens the fragment pop-up over the arena";
        if (std::string(c.fight) == "raid") {
            EXPECT_FALSE(fightPage->battle()) << "the raid's prize flow stops the playback";
        }
        // A raid leaves its raised allowance behind. The line below sets it back to 4, or the next
        // case would start with 14 and fail this check.
        EXPECT_EQ(war().jumpRound, std::string(c.fight) == "raid" ? 14 : 4);
        war().jumpRound = 4;
    }
}

TEST_F(FightPageTest, ARobberyWithoutItsResultShowsThePlainResult)
{
    lumo::game::GlobalVars::setting = runtime::make<lumo::net::data::SwitchSetting>();
    lumo::game::GlobalVars::setting->openCJFP = true;
    // The switch is on, so only the lack of a result explains why the plain result page is
    // reached.
    hub()->data()->canjuanData->canjuanResult = runtime::Value::null();
    start(fight_test::report(fight_test::oneRound(1)));
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0701"; }));
}

TEST_F(FightPageTest, PlaysEveryRoundOfAFixtureFightAndEndsOnTheResultPage)
{
    auto fightPage = start(skills_test::fixtureFight("broken_actions"));
    // The row count follows the larger side, so an empty right side still gives two rows.
    EXPECT_EQ(fightPage->rolePanel()->numChildren(), 2) << "two fighters left, none right";
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0701"; })) << "the bad fight ends on the result page";
}

}

// Both momentum displays stand inside the screen: each value and side name is drawn whole,
// within the screen's edges, and each value stands beside its side's momentum icon, not on it.
TEST_F(FightPageTest, TheMomentumValuesAndSideNamesStandWholeOnTheScreen)
{
    auto fightPage = start(fight_test::report(fight_test::oneRound(4)));
    ASSERT_TRUE(waitFor([&] { return fightPage->qishiView(1) && fightPage->qishiView(2); }));
    auto* stage = fightPage->stage();
    ASSERT_TRUE(stage);
    const double W = Constants::StageWidth(), H = Constants::StageHeight;
    for (int side = 1; side <= 2; ++side) {
        const auto& view = fightPage->qishiView(side);
        // The icon is the narrower of the display's two pictures (the other is its plate).
        runtime::geom::Rectangle icon;
        // Starts at the screen's width, so the first narrower picture replaces it and a still
        // narrower one replaces that. The width check after the loop fails if no picture was
        // found.
        double narrowest = W;
        for (int32_t i = 0; i < view->numChildren(); ++i)
            if (auto image = std::dynamic_pointer_cast<engine::display::Image>(view->getChildAt(i)); image && image->width() < narrowest) {
                narrowest = image->width();
                icon = image->getBounds(stage);
            }
        ASSERT_GT(icon.width, 0);
        for (int32_t i = 0; i < view->numChildren(); ++i) {
            auto field = std::dynamic_pointer_cast<engine::text::TextField>(view->getChildAt(i));
            // The children also include the two pictures, which the cast turns into null and the
            // loop passes over.
            if (!field)
                continue;
            const auto box = field->getBounds(stage);
            const auto drawn = field->textBounds();
            // The field's box is in stage coordinates and the text's rectangle is inside the
            // field, so their sum is where the glyphs stand on the screen.
            const double left = box.x + drawn.x, top = box.y + drawn.y;
            const double right = left + drawn.width, foot = top + drawn.height;
            EXPECT_GE(left, 0) << side << " " << field->text();
            EXPECT_LE(right, W) << side << " " << field->text();
            EXPECT_LE(foot, H) << side << " " << field->text() << " is cut by the screen's bottom";
            // Two rectangles overlap when they do so on both axes. The comparisons are strict, so
            // text that ends exactly at the icon's edge counts as beside it.
            const bool onIcon = left < icon.x + icon.width && right > icon.x && top < icon.y + icon.height && foot > icon.y;
            EXPECT_FALSE(onIcon) << side << " " << field->text() << " lies on the momentum icon";
        }
    }
}
