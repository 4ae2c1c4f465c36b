#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/skills/Battle.h"
#include "lumo/skills/FixtureFight.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "lumo/ui/displays/fight/FightRoleCell.h"
#include "runtime/JSON.h"
#include "support/PageTest.h"
#include "FightTestReports.h"

using lumo::common::Constants;
using lumo::net::data::fight::FightReport;
using lumo::ui::displays::fight::FightPage;
using runtime::Ref;

namespace {

class FightPageTest : public testing_support::PageTest {
protected:
    void TearDown() override
    {
        lumo::game::GlobalVars::setting = nullptr;
        PageTest::TearDown();
    }

    Ref<FightPage> start(const Ref<FightReport>& report)
    {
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
        auto& canjuan = *hub()->data()->canjuanData;
        canjuan.canjuanResult = runtime::JSON::parse(R"({"win": 1, "canjuan_id": 5})");
        canjuan.curSkillGot = 0;
        canjuan.curSkillTotal = 1;
        war().jumpRound = jumpRound;
        return start(fight_test::report(fight_test::oneRound(1)));
    }

    static std::string hp(const Ref<FightPage>& fightPage, size_t round, size_t row, int side)
    {
        const auto& data = *fightPage->cells()[round][row]->data();
        const auto& role = side == 1 ? data.role1 : data.role2;
        return !role ? "-" : role->curhp ? std::to_string(static_cast<int>(*role->curhp)) : "?";
    }
};

TEST_F(FightPageTest, RowsMomentumAndHitsFollowTheReportRoundByRound)
{
    auto fightPage = start(fight_test::report(fight_test::threeRounds()));
    ASSERT_EQ(fightPage->builtRounds(), 3);
    ASSERT_EQ(fightPage->cells()[0].size(), 3u) << "as many rows as the larger side";
    EXPECT_EQ(hp(fightPage, 0, 2, 1), "-") << "the shorter side leaves its last row empty";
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

TEST_F(FightPageTest, ReportsThatDisagreeWithThemselvesStillEnd)
{
    struct Case {
        const char* what;
        std::string json;
        int rounds;
    };
    const Case cases[] = {
        { "one round", fight_test::oneRound(4), 1 },
        { "the result counts more rounds than there are", fight_test::oneRound(4, 3), 1 },
        { "the result counts fewer rounds than there are", fight_test::threeRounds(4, 1), 1 },
        { "no rounds at all", R"({"type": 4, "result": {"round": 1}})", 0 },
        { "rounds of the wrong type", R"({"type": 4, "rounds": 7, "result": "x"})", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openPage("01"));
        ui()->createFightView(runtime::Value(fight_test::report(c.json)));
        ASSERT_TRUE(waitFor([&] { return page<FightPage>() && page<FightPage>()->atlasLoadComplete(); }));
        auto fightPage = page<FightPage>();
        EXPECT_EQ(fightPage->builtRounds(), c.rounds);
        ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0701"; }));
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
    const Case cases[] = { { 0, true, true }, { 1, false, true }, { 2, false, false }, { 4, false, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jumpRound);
        ASSERT_TRUE(openPage("01"));
        auto fightPage = startStaying(c.jumpRound);
        ASSERT_TRUE(fightPage->jumpButton());
        EXPECT_FALSE(fightPage->jumpButton()->visible());
        EXPECT_EQ(fightPage->jumpSecond() == FightPage::UNLOCKED, c.unlockedAtOnce);
        const double t0 = loop().now();
        ASSERT_TRUE(waitFor([&] { return loop().now() - t0 > 11500; }));
        EXPECT_EQ(fightPage->jumpSecond() == FightPage::UNLOCKED, c.unlockedAfter10s);
        EXPECT_EQ(ui()->nowPageIndex(), "07") << "the last fragment won: the page stays";
        EXPECT_EQ(hub()->data()->canjuanData->curSkillGot, 1);
    }
}

TEST_F(FightPageTest, RaidAndCrossServerFightsAreNeverSkippable)
{
    war().jumpRound = 0;
    auto fightPage = start(fight_test::report(fight_test::oneRound(5)));
    EXPECT_EQ(war().jumpRound, 14);
    EXPECT_NE(fightPage->jumpSecond(), FightPage::UNLOCKED);
    EXPECT_EQ(hp(fightPage, 0, 0, 2), "?");
    EXPECT_EQ(fightPage->cells()[0][0]->hpLabel(2)->text(), "?");
    ASSERT_TRUE(waitFor([&] { return fightPage->routes() == 1; }));
    EXPECT_FALSE(fightPage->cells()[0][0]->failMark(2)) << "the boss side is never marked";

    war().jumpRound = 0;
    start(fight_test::report(fight_test::oneRound(6)));
    EXPECT_EQ(war().jumpRound, 6);
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "05"; }));
    EXPECT_EQ(war().jumpRound, 4) << "the allowance is back to its default after a cross-server fight";
}

TEST_F(FightPageTest, ATapTogglesTheSkipAndAnUnlockedSkipRoutesOnce)
{
    auto fightPage = startStaying(0);
    ASSERT_TRUE(waitFor([&] { return fightPage->routes() == 1; }));
    tap(10, 10);
    EXPECT_TRUE(waitFor([&] { return fightPage->jumpButton()->visible(); }));
    tap(10, 10);
    EXPECT_TRUE(waitFor([&] { return !fightPage->jumpButton()->visible(); }));
    tap(10, 10);
    ASSERT_TRUE(waitFor([&] { return fightPage->jumpButton()->visible(); }));
    auto button = fightPage->jumpButton().ref();
    const auto at = button->localToGlobal({ button->width() / 2, button->height() / 2 });
    tap(at.x, at.y);
    frames(30);
    EXPECT_EQ(fightPage->routes(), 1) << "routing runs once";

    // Mid-fight, the unlocked skip ends the fight at once.
    lumo::game::GlobalVars::setting = nullptr;
    war().jumpRound = 0;
    ui()->createFightView(runtime::Value(fight_test::report(fight_test::threeRounds())));
    ASSERT_TRUE(waitFor([&] { return fightPage->battle() && fightPage->routes() == 0; }));
    EXPECT_FALSE(button->visible()) << "a rebuild hides the button";
    tap(10, 10);
    ASSERT_TRUE(waitFor([&] { return button->visible(); }));
    tap(at.x, at.y);
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0701"; }));
    EXPECT_EQ(fightPage->routes(), 1);
}

TEST_F(FightPageTest, ASecondReportRebuildsTheFightAndKeepsAnUnlockedSkip)
{
    war().jumpRound = 0;
    auto fightPage = start(fight_test::report(fight_test::threeRounds()));
    ASSERT_EQ(fightPage->jumpSecond(), FightPage::UNLOCKED);
    ASSERT_TRUE(waitFor([&] { return fightPage->roundArrived(0); }));
    auto firstSet = fightPage->effectSet();
    war().jumpRound = 4;
    ui()->createFightView(runtime::Value(fight_test::report(fight_test::oneRound(4))));
    ASSERT_EQ(page<FightPage>(), fightPage) << "the page showing takes the new report";
    ASSERT_TRUE(waitFor([&] { return fightPage->cells().size() == 1 && fightPage->battle(); }));
    EXPECT_TRUE(firstSet->isSpent()) << "the earlier fight's effects stop";
    EXPECT_FALSE(fightPage->roundArrived(0)) << "the gate starts afresh";
    EXPECT_EQ(fightPage->jumpSecond(), FightPage::UNLOCKED);
    EXPECT_EQ(fightPage->rolePanel()->numChildren(), static_cast<int>(fightPage->cells()[0].size()));
}

TEST_F(FightPageTest, LeavingBeforeTheRoutingRoutesNothing)
{
    auto fightPage = start(fight_test::report(fight_test::oneRound(4)));
    ASSERT_TRUE(waitFor([&] { return !fightPage->battle(); })) << "the last round is over";
    ASSERT_TRUE(openPage("01"));
    frames(30);
    const double t0 = loop().now();
    ASSERT_TRUE(waitFor([&] { return loop().now() - t0 > 1000; }));
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    EXPECT_EQ(fightPage->routes(), 0);
}

TEST_F(FightPageTest, ARobberyWithoutItsResultShowsThePlainResult)
{
    lumo::game::GlobalVars::setting = runtime::make<lumo::net::data::SwitchSetting>();
    lumo::game::GlobalVars::setting->openCJFP = true;
    hub()->data()->canjuanData->canjuanResult = runtime::Value::null();
    start(fight_test::report(fight_test::oneRound(1)));
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0701"; }));
}

TEST_F(FightPageTest, PlaysEveryRoundOfAFixtureFightAndEndsOnTheResultPage)
{
    auto fightPage = start(skills_test::fixtureFight(5));
    EXPECT_EQ(fightPage->rolePanel()->numChildren(), 2) << "two fighters left, none right";
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0701"; })) << "the bad fight ends on the result page";
}

}
