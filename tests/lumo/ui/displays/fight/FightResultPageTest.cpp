/*
 * Opens the fight result page from hand-written reports and checks its layout, its member rows,
 * where its buttons lead and how the tutorial guide uses it. The usual path runs from result(),
 * which writes the JSON, through show(), which parses it and waits for the page, to lookups of
 * views by name. The cases share the hub's war data and the single GuideManager, so a test that
 * depends on either sets it before showing the page.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "lumo/ui/displays/fight/FightResultPage.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/skills/FixtureFight.h"
#include "../entry/EntryGolden.h"
#include "support/PageTest.h"
#include "FightTestReports.h"

using lumo::ui::displays::fight::FightPage;
using lumo::ui::displays::fight::FightResultPage;
using lumo::ui::displays::guide::GuideManager;
using runtime::Ref;

namespace {

// Three crew members with the table's names, the first two levelling up.
std::string result(int type, int winner, int rounds, int exp = 5, const std::string& extra = "")
{
    // The exp argument changes the reward's total alone; the three gains stay at 30 each, with
    // levels going 3 to 4, 5 to 5 and 1 to 2. The extra text lands right after the gains array and
    // before the closing brace, so it has to begin with a comma to keep the JSON valid.
    return R"({"type": )" + std::to_string(type) + R"(, "star": 2, "extra": {"chapter": 1}, "result": {"winner": )"
        + std::to_string(winner) + R"(, "round": )" + std::to_string(rounds) + R"(, "members": [
            {"role": 10010001, "rounds": 1}, {"role": 10010002, "rounds": 2}, {"role": 10010003, "rounds": 3}]},
        "reward": {"weiwang": 12, "meso": 340, "exp": )" + std::to_string(exp) + R"(},
        "expGains": [{"role": 10010001, "exp": 30, "level_before": 3, "level_after": 4},
            {"role": 10010002, "exp": 30, "level_before": 5, "level_after": 5},
            {"role": 10010003, "exp": 30, "level_before": 1, "level_after": 2}])" + extra + "}";
}

class FightResultPageTest : public testing_support::PageTest {
protected:
    // The page is handed out once its close button exists, because the tests read its buttons,
    // cells and named views straight away. The wait is an EXPECT since gtest's ASSERT macros need
    // a function returning void; after a timeout the caller still gets whatever page<>() gives.
    Ref<FightResultPage> show(const std::string& json)
    {
        ui()->createFightResultView(runtime::Value(fight_test::report(json)));
        EXPECT_TRUE(waitFor([&] { return page<FightResultPage>() && page<FightResultPage>()->_closeBtn; }));
        return page<FightResultPage>();
    }

    lumo::ui::data::WarDataManager& war() { return *hub()->data()->warData; }

    // A field that exists but is blank gives an empty string, while a missing view gives "(none)",
    // so tests can tell the two apart. A view of another kind gives "(picture)".
    static std::string text(const Ref<FightResultPage>& p, const std::string& name)
    {
        auto view = p->view(name);
        if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(view))
            return field->text();
        if (auto label = std::dynamic_pointer_cast<lumo::ui::components::VQIconLabel>(view))
            return label->text();
        return view ? "(picture)" : "(none)";
    }

    // The tutorial's progress as the user-data reply brings it.
    void guideRecord(const std::string& flags)
    {
        // The same config goes both into the stored user data and into DataPersistenceServer
        // before the guide manager is notified, so that by then both hold the new flags.
        auto config = runtime::Value::newObject();
        config.set("guideInfo", flags);
        auto userData = runtime::Value::newObject();
        userData.set("config", config);
        hub()->data()->saveClintData("UserData", userData);
        lumo::ui::common::DataPersistenceServer::onInit(config);
        GuideManager::getInstance().onUserData();
    }

    void expectGolden(const std::string& name)
    {
        // Two frames run first, so the stage has been drawn with the latest changes before it is
        // compared.
        frames(2);
        EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, name, "lumo/golden/fight_screens"), "") << name;
    }
};

TEST_F(FightResultPageTest, LayoutsFollowTheOutcomeAndTheFightType)
{
    struct Case {
        const char* what;
        std::string json;
        int stars;
        const char* weiwang;
        const char* anchors;
        size_t cells;
        bool strengthen;
        const char* level0;
    };
    // Every report here carries "star": 2, yet 3, 1 and 0 stars are expected, so the count has to
    // follow the winner and the round number. Type 3 hides weiwang, and when won it swaps the
    // member cells for anchorValue. A loss lists the members without levels, although the report
    // still holds their gains.
    const Case cases[] = {
        { "a quest won in one round", result(4, 1, 1), 3, "+12", "(none)", 3, false, "3" },
        { "a quest won in three rounds", result(4, 1, 3), 1, "+12", "(none)", 3, false, "3" },
        { "a loss", result(4, 2, 2), 0, "+12", "(none)", 3, true, "(none)" },
        { "a trial won", result(3, 1, 1), 3, "(none)", "3×2", 0, false, "(none)" },
        { "a trial lost", result(3, 2, 1), 0, "(none)", "(none)", 3, true, "(none)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from page 01 rather than from the result page of the case before.
        ASSERT_TRUE(openPage("01"));
        auto p = show(c.json);
        // Stars are named from star0 without gaps, so the first missing name ends the count: with
        // star0 to star2 present, star3 is null and the total is 3.
        int stars = 0;
        while (p->view("star" + std::to_string(stars)))
            ++stars;
        EXPECT_EQ(stars, c.stars);
        EXPECT_EQ(text(p, "weiwang"), c.weiwang);
        EXPECT_EQ(text(p, "anchorValue"), c.anchors);
        EXPECT_EQ(p->cells().size(), c.cells);
        EXPECT_EQ(p->_strengthBtn != nullptr, c.strengthen);
        EXPECT_EQ(text(p, "level0"), c.level0);
    }
}

TEST_F(FightResultPageTest, MemberRowsShowExperienceAndLevelChanges)
{
    auto p = show(result(4, 1, 2));
    EXPECT_EQ(text(p, "name0"), "林风");
    EXPECT_EQ(text(p, "exp0"), "+30");
    EXPECT_EQ(text(p, "levelAfter0"), "4");
    EXPECT_EQ(text(p, "levelAfter1"), "(none)") << "no arrow without a level gained";
    EXPECT_EQ(text(p, "arrow1"), "(none)");
    EXPECT_LT(p->cells()[0]->x(), p->cells()[1]->x()) << "two columns";
    EXPECT_DOUBLE_EQ(p->cells()[2]->x(), p->cells()[0]->x()) << "an odd last member starts the next row on the left";
    EXPECT_GT(p->cells()[2]->y(), p->cells()[0]->y());

    // Only the reward's total is 0 here; the gains still say 30. The label therefore has to depend
    // on the total, while the level is shown regardless.
    p = show(result(4, 1, 2, 0));
    EXPECT_EQ(text(p, "exp0"), "(none)") << "no experience label without experience";
    EXPECT_EQ(text(p, "level0"), "3");
}

// The head is 105 design units wide and the name 15 more to its right, both in units; the
// heads stand 280 design units apart in two columns.
TEST_F(FightResultPageTest, AMemberNameStandsOneHundredTwentyUnitsRightOfItsHeadOnAnyScreen)
{
    struct Screen {
        int32_t width, height;
        double u;
    };
    // On each of these screens the width is the tighter fit against 640 by 960, so the expected
    // unit equals width / 640: 720 / 640 is 1.125, below 1280 / 960, and 480 / 640 is 0.75, below
    // 800 / 960.
    for (auto screen : { Screen { 640, 960, 1 }, Screen { 720, 1280, 1.125 }, Screen { 480, 800, 0.75 } }) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        useScreen(screen.width, screen.height);
        const double rw = screen.width / 640.0;
        auto p = show(result(4, 1, 2));
        for (int i = 0; i < 3; ++i) {
            auto name = p->view("name" + std::to_string(i));
            ASSERT_TRUE(name) << i;
            // On the 720 wide screen the first name belongs at 60 * 1.125 + 120 * 1.125 = 202.5
            // and the second at 340 * 1.125 + 135 = 517.5. The third has i % 2 == 0 and returns to
            // 202.5.
            EXPECT_NEAR(name->x(), (60 + 280 * (i % 2)) * rw + 120 * screen.u, 1e-9) << i;
        }
    }
    useScreen(640, 960);
}

TEST_F(FightResultPageTest, OddRecordsDrawWhatTheyHold)
{
    // A member the role table lacks, and an outcome that is neither win nor loss with fewer
    // gains than members.
    auto p = show(R"({"type": 4, "result": {"winner": 3, "round": 1, "members": [{"role": 999, "rounds": 1},
        {"role": 10010001, "rounds": 1}]}, "expGains": [{"role": 999, "exp": 1, "level_before": 1, "level_after": 1}]})");
    // Both members get a cell although only one has a gain. The unknown role keeps a blank name
    // field and its level from the gain, and the member without a gain has no level. Winner 3
    // brings no strengthen button, so that button needs an actual loss and not just the lack of a
    // win.
    ASSERT_EQ(p->cells().size(), 2u);
    EXPECT_EQ(text(p, "name0"), "");
    EXPECT_EQ(text(p, "level0"), "1");
    EXPECT_EQ(text(p, "level1"), "(none)");
    EXPECT_FALSE(p->_strengthBtn);
}

TEST_F(FightResultPageTest, CloseGoesBackByTypeOrToThePageThatAsked)
{
    struct Case {
        int type;
        const char* from;
        const char* page;
    };
    // A page stored in fightFromPage wins over the type's own target: type 4 closes to 03 by
    // itself but to 0109 when that page asked.
    const Case cases[] = { { 4, "", "03" }, { 92, "", "9902" }, { 1, "", "09" }, { 2, "", "05" }, { 4, "0109", "0109" },
        { 77, "", "0701" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(openPage("01"));
        war().fightFromPage = c.from;
        // Reset to 0 so that the 4 expected below must have been written by this close and not by
        // an earlier case.
        war().jumpRound = 0;
        auto p = show(result(c.type, 1, 1));
        p->_closeBtn->dispatchEventWith("triggered");
        ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == c.page; }));
        EXPECT_EQ(war().jumpRound, 4);
        if (std::string(c.page) != "0701") {
            // Clearing may come later than the page change, hence a second wait instead of a
            // direct check.
            EXPECT_TRUE(waitFor([&] { return war().fightFromPage.empty(); })) << "cleared with the page";
        }
    }
}

TEST_F(FightResultPageTest, ReplayPlaysTheSameReportWithTheSkipOpenAndStrengthenOpensEquipment)
{
    auto p = show(result(4, 2, 1));
    auto report = p->report();
    p->_replayBtn->dispatchEventWith("triggered");
    Ref<FightPage> fightPage;
    // The wait also stores the page it finds for the next check. Reports are compared by
    // reference, so the replay has to use the very same object and not an equal copy.
    ASSERT_TRUE(waitFor([&] { return (fightPage = page<FightPage>()) && fightPage->fightReport() == report; }));
    EXPECT_TRUE(waitFor([&] { return fightPage->jumpSecond() == FightPage::UNLOCKED; }));

    // The replay left the result page, so it is shown again, once more as a loss because a win has
    // no strengthen button.
    p = show(result(4, 2, 1));
    p->_strengthBtn->dispatchEventWith("triggered");
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0102"; }));
}

TEST_F(FightResultPageTest, PicturesOfALossAndAWonTrial)
{
    show(result(4, 2, 2));
    expectGolden("result_loss");
    ui()->createFightResultView(runtime::Value(skills_test::fixtureFight("trial_win")));
    // The loss page from the first half also has a close button, so waiting for that could be
    // satisfied too early. It has no anchorValue, which makes this view a sign that the trial's
    // page is up.
    ASSERT_TRUE(waitFor([&] { return page<FightResultPage>()->view("anchorValue") != nullptr; }));
    EXPECT_EQ(text(page<FightResultPage>(), "anchorValue"), "3×2");
    expectGolden("result_trial");
}

TEST_F(FightResultPageTest, TheTutorialPointsAtCloseAndHandsItsNextStepToTheBottomMenu)
{
    struct Case {
        const char* flags;
        int shown;     // the step pointed at on the result page, -1 for none
        int afterward; // the step shown 200 ms after the tap, -1 for none
    };
    // In these records the step shown is the position of the first 0, counted from 0: two leading
    // ones give step 2, eleven give step 11, and a row of ones gives none.
    const Case cases[] = {
        { "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 2, 3 },
        { "1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0", 11, -1 },
        { "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", -1, -1 },
    };
    auto& guide = GuideManager::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        ASSERT_TRUE(openPage("01"));
        // The manager outlives each case, so a guide left from the previous one is taken down
        // before new flags are loaded.
        guide.hideGuide();
        guideRecord(c.flags);
        auto p = show(result(4, 1, 1));
        frames(2);
        if (c.shown < 0) {
            // A guide object may remain from an earlier case, so it counts as shown only while it
            // has a parent.
            EXPECT_FALSE(guide.gameGuide() && guide.gameGuide()->parent());
            continue;
        }
        // The circle's position and size are read only after the guide's atlas has loaded.
        ASSERT_TRUE(waitFor([&] { return guide.gameGuide() && guide.gameGuide()->atlasLoadComplete(); }));
        EXPECT_EQ(guide.gameGuide()->index(), c.shown);
        auto& circle = *guide.gameGuide()->circle();
        const auto centre = p->_closeBtn->localToGlobal({ p->_closeBtn->width() / 2, p->_closeBtn->height() / 2 });
        EXPECT_NEAR(circle.y() + circle.height() / 2, centre.y, circle.height()) << "the circle sits on the close button";
        // The tap goes to the circle's centre on the stage instead of being dispatched to the
        // button, so the touch itself has to lead to page 03 with the guide on top.
        tap(circle.x() + circle.width() / 2, circle.y() + circle.height() / 2);
        ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "03"; }));
        EXPECT_FALSE(guide.isNeedGuide(c.shown));
        const double t0 = loop().now();
        // Waiting 400 ms on the loop's clock leaves room for the step due 200 ms after the tap,
        // and for the old page to be disposed.
        ASSERT_TRUE(waitFor([&] { return loop().now() - t0 > 400; }));
        EXPECT_TRUE(p->isDisposed()) << "the switch disposed the page the tap came from";
        if (c.afterward < 0) {
            // With no next step expected, the tapped step may still be up; only a different
            // visible step fails.
            EXPECT_FALSE(guide.gameGuide() && guide.gameGuide()->parent() && guide.gameGuide()->index() != c.shown);
        } else {
            ASSERT_TRUE(waitFor([&] { return guide.gameGuide() && guide.gameGuide()->index() == c.afterward; }));
        }
    }
}

}
