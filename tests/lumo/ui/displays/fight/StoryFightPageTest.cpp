/*
 * Plays the story fight page from start to end and checks its talk, its rounds, the HP left over
 * and what a second fight does to the first. open() brings up page 0702 and hands it the fight's
 * id, then listen() records the talk bubble while the loop runs. Id 1 selects the one-round fight
 * and the other ids used here the three-round one.
 */
#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightTeam.h"
#include "lumo/skills/Battle.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/displays/fight/FightRoleCell.h"
#include "lumo/ui/displays/fight/FightSpeekText.h"
#include "lumo/ui/displays/fight/StoryFightPage.h"
#include "runtime/JSON.h"
#include "support/PageTest.h"
#include "../entry/EntryGolden.h"

using lumo::ui::displays::fight::StoryFightPage;
using runtime::Ref;

namespace {

class StoryFightPageTest : public testing_support::PageTest {
protected:
    // The page must exist before it can take data, and the battle appears some time after setData,
    // so there is a wait on each side of that call.
    Ref<StoryFightPage> open(const std::string& data)
    {
        ui()->swapPage("0702");
        EXPECT_TRUE(waitFor([&] { return page<StoryFightPage>() != nullptr; }));
        auto story = page<StoryFightPage>();
        story->setData("", runtime::JSON::parse(data));
        EXPECT_TRUE(waitFor([&] { return story->battle() != nullptr; }));
        return story;
    }

    struct Line {
        std::string text;
        int side;
        int round;
        double atMs;
    };

    // Every line the bubble shows until `done`, with the side it stands on.
    std::vector<Line> listen(const Ref<StoryFightPage>& story, const std::function<bool()>& done)
    {
        std::vector<Line> lines;
        // The condition also does the recording: each poll samples the bubble before asking
        // whether the talk is done, so a line visible at the last poll still counts. A line is new
        // when its text differs from the last one kept, which means two equal lines in a row would
        // be stored once.
        EXPECT_TRUE(waitFor([&] {
            const auto& bubble = story->talkTxt();
            if (bubble && bubble->parent() && (lines.empty() || lines.back().text != bubble->text())) {
                const double middle = lumo::common::Constants::StageWidth() * 0.5;
                // The bubble's centre decides the side: left of the stage's middle is 1, otherwise
                // 2.
                lines.push_back({ bubble->text(), bubble->x() + bubble->width() / 2 < middle ? 1 : 2, story->fightRoundId(), loop().now() });
            }
            return done();
        })) << "the talk did not reach its end";
        return lines;
    }
};

TEST_F(StoryFightPageTest, TheOneRoundFightTalksSideBySideThenPlaysAndStays)
{
    auto story = open(R"({"id": 1})");
    EXPECT_EQ(story->fightId(), 1);
    ASSERT_EQ(story->builtRounds(), 1);
    ASSERT_EQ(story->cells()[0].size(), 1u);
    auto set = story->effectSet();
    // The effect set's second start marks the end of listening.
    const auto lines = listen(story, [&] { return set->startCount() >= 2; });
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].side, i % 2 == 0 ? 1 : 2) << i;
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i].atMs - lines[i - 1].atMs, 2000, 2) << "a line every 2 s";
    EXPECT_FALSE(story->talkTxt()->parent()) << "the bubble leaves when the talk is over";
    const double t0 = loop().now();
    ASSERT_TRUE(waitFor([&] { return loop().now() - t0 > 8000; }));
    EXPECT_EQ(ui()->nowPageIndex(), "0702") << "the page stays after the fight";
    const auto& row = *story->cells()[0][0]->data();
    // The right fighter starts with 2980 HP and loses 370, leaving 2610.
    EXPECT_EQ(*row.role2->curhp, 2980 - 370);
}

TEST_F(StoryFightPageTest, AnyOtherIdPlaysTheThreeRoundFightWithItsTalkPerRound)
{
    for (const char* data : { R"({"id": 0})", R"({"id": 7})" }) {
        SCOPED_TRACE(data);
        ASSERT_TRUE(openPage("01"));
        auto story = open(data);
        EXPECT_EQ(story->builtRounds(), 3);
        ASSERT_EQ(story->talks().size(), 3u);
        EXPECT_EQ(story->talks()[1].size(), 4u);
    }
    // The loop's last page, opened with id 7, is still current and goes on playing here.
    auto story = page<StoryFightPage>();
    // Round ids count from 0, so 2 is the third round. The nine lines span the whole fight, and
    // the third of them already belongs to round 1, which has four.
    const auto lines = listen(story, [&] { return story->fightRoundId() == 2 && story->effectSet()->startCount() >= 4; });
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0].side, 2) << "round 1 opens with the right side's second and third fighters";
    EXPECT_EQ(lines[1].side, 2);
    EXPECT_EQ(lines[2].round, 1);
    // The special last round changes no row.
    const double t0 = loop().now();
    ASSERT_TRUE(waitFor([&] { return loop().now() - t0 > 10000; }));
    const auto& last = *story->cells()[2][0]->data();
    EXPECT_EQ(*last.role1->curhp, 20);
    EXPECT_EQ(*last.role2->curhp, 60);
    EXPECT_EQ(ui()->nowPageIndex(), "0702");
}

TEST_F(StoryFightPageTest, ASecondFightReplacesTheFirstInsteadOfDrawingOverIt)
{
    auto story = open(R"({"id": 2})");
    // Holding the first set and battle keeps them alive, so they can be compared with their
    // replacements and asked whether they are spent.
    auto firstSet = story->effectSet();
    auto firstBattle = story->battle();
    story->setData("", runtime::JSON::parse(R"({"id": 1})"));
    // The battle may be null between the two fights, so the wait asks for one that exists and
    // differs from the first.
    ASSERT_TRUE(waitFor([&] { return story->battle() && story->battle() != firstBattle; }));
    EXPECT_TRUE(firstSet->isSpent());
    EXPECT_NE(story->effectSet(), firstSet);
    EXPECT_EQ(story->builtRounds(), 1);
    EXPECT_EQ(story->rolePanel()->numChildren(), 1) << "one fight's rows only";

    story->setData("", runtime::JSON::parse(R"({"name": "x"})"));
    EXPECT_EQ(story->fightId(), 1) << "data without a fight number changes nothing";
}

TEST_F(StoryFightPageTest, PictureOfTheThirdRound)
{
    auto story = open(R"({"id": 2})");
    // Waits until the third round, id 2, has arrived, so the picture does not catch rows still on
    // their way.
    ASSERT_TRUE(waitFor([&] { return story->roundArrived(2); }));
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "story_round3", "lumo/golden/fight_screens"), "");
}

}
