/*
 * Plays battle skills on the headless stage and checks what they show, at which frame, and how
 * often they report their end. A test aims or fills in a skill, passes it through ready() for its
 * resources and stop callback, and then starts it. Time moves through the engine's juggler with
 * stepUntil, or by advancing one clip directly where no frame may be missed. Tests that sample a
 * clip put their own frame callback on it and forward to the skill's handler first, so a sample
 * shows the state after that frame was handled. The contest tests check figures worked out from a
 * fight round.
 */
#include <gtest/gtest.h>

#include "SkillFixtures.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/skills/base/SkillBaseFullScreenDan.h"
#include "lumo/skills/base/SkillBaseFullScreenQun.h"
#include "lumo/skills/battle/BattleSkillFactory.h"
#include "lumo/skills/biping/SkillBiPing.h"
#include "lumo/skills/buffSkills/SkillHLPF.h"
#include "lumo/skills/buffSkills/SkillKFHEM.h"
#include "lumo/skills/fullScreenSkills/SkillFullScreenGroup.h"
#include "lumo/skills/fullScreenSkills/qun/SkillWTS.h"
#include "lumo/skills/smartSkills/SkillCommonAttack.h"
#include "lumo/skills/smartSkills/SkillSmartFront.h"
#include "lumo/skills/smartSkills/SkillSmartGroup.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "runtime/JSON.h"
#include "vexil/ConvertedMovieClip.h"

using lumo::skills::base::SkillBase;
using lumo::skills::battle::BattleSkillFactory;
using runtime::Ref;

namespace {

class SkillAnimationsTest : public skills_test::SkillTest {
protected:
    // Reads resNeedVec() at this moment, so anything set on the skill afterwards cannot add to the
    // files that are loaded. It returns with the resource set complete, because load() steps the
    // loop until the set reports ready, and hands the skill back so that a start can be chained.
    Ref<SkillBase> ready(const Ref<SkillBase>& skill)
    {
        skill->setBattleRes(load(skill->resNeedVec()));
        skill->setStopFunc([this](SkillBase*) { ++ends; });
        return skill;
    }
    // One counter for all skills readied in a test. A test that stops one of them without wanting
    // it counted has to clear that skill's callback first.
    int ends = 0;
};

TEST_F(SkillAnimationsTest, ThePlainAttackShowsItsNumberFromItsFrameAndFadesIt)
{
    auto skill = runtime::make<lumo::skills::smartSkills::SkillCommonAttack>();
    aim(skill, 1, 350, 0);
    ready(skill)->start();
    // Both fighters' cells are hidden as soon as the attack starts, since the clip shows them
    // itself; the last check of this test sees them return.
    EXPECT_FALSE(cells[0]->visible() || cells[1]->visible());
    auto number = skill->tfDamage();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text(), "-350");
    EXPECT_EQ(number->color(), 0xFFFF0000);
    EXPECT_EQ(skill->effectSk(), nullptr) << "a plain hit has no overlay";
    std::vector<double> alphas;
    // The callback runs the skill's own handler before it reads the alpha, so the first sample is
    // the value left by frame 9. Samples 0 to 4 are frames 9 to 13 at full strength, then 0.2 is
    // lost a frame until sample 9, frame 18, reaches 0.
    skill->mc->setEnterFrameFunc([&](int frame, vexil::ConvertedMovieClip* clip) {
        skill->enterFrameHandlerMC(frame, clip);
        if (frame >= 9)
            alphas.push_back(number->alpha());
    });
    // Taken before any step, as the number drifts upwards: y grows downwards on the stage, so a
    // smaller y at the end means it has risen.
    const double startY = number->y();
    stepUntil([&] { return !skill->running(); }, 400);
    // An assertion rather than an expectation, because the loop below indexes ten samples.
    ASSERT_GE(alphas.size(), 10u);
    const double expected[] = { 1, 1, 1, 1, 1, 0.8, 0.6, 0.4, 0.2, 0 };
    for (size_t i = 0; i < 10; ++i)
        EXPECT_NEAR(alphas[i], expected[i], 1e-9) << "reported frame " << i;
    EXPECT_LT(number->y(), startY);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(cells[0]->visible() && cells[1]->visible());
}

TEST_F(SkillAnimationsTest, ANamedAttackPlaysItsBannerThenItselfWithItsOverlay)
{
    auto group = std::dynamic_pointer_cast<lumo::skills::smartSkills::SkillSmartGroup>(BattleSkillFactory::createSkill(21010023, nullptr));
    aim(group, 2, 80, 3);
    EXPECT_EQ(group->resNeedVec().size(), 16u);
    // Slot 8 lies outside the single slot that aim() set up, so this hit is dropped and the 80
    // from aim() stays the damage that the inner attack reads.
    group->addEnemyFaceDamageAt(1, 1, 8, 1);
    EXPECT_EQ(group->skill()->uniqueEnemyDamage(), 80);
    ready(group)->start();
    ASSERT_TRUE(group->skillSmartFront()->mc);
    EXPECT_GT(group->skillSmartFront()->mc->scaleX(), 0) << "a team-2 banner is not mirrored";
    // The group runs two skills in turn, banner first, and the attack must not run beside it. Both
    // belong to team 2 here, yet the mirroring differs: the banner keeps a positive scaleX and the
    // attack gets a negative one.
    EXPECT_FALSE(group->skill()->running());
    ASSERT_TRUE(stepUntil([&] { return group->skill()->running(); }, 200));
    EXPECT_LT(group->skill()->mc->scaleX(), 0) << "a team-2 attack is mirrored";
    EXPECT_TRUE(group->skill()->effectSk()) << "a dodge has its overlay";
    ASSERT_TRUE(stepUntil([&] { return !group->running(); }, 400));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(layer->numChildren(), 0);

    // Stopped by its owner during the banner: the attack never starts and nothing is reported.
    auto again = BattleSkillFactory::createSkill(21010023, group->battleRes());
    // This second skill was created with the first one's loaded resource set, so it does not go
    // through ready() and has no stop callback that could raise `ends`.
    aim(again, 1, 80, 0);
    again->start();
    // Three steps are 0.05 s of play, which leaves the skill still inside its banner when it is
    // stopped.
    step(3);
    again->stop();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_TRUE(cells[0]->visible() && cells[1]->visible());
}

TEST_F(SkillAnimationsTest, AFullScreenSkillCountsItsDamageAndFadesTheBlock)
{
    auto group = std::dynamic_pointer_cast<lumo::skills::fullScreenSkills::SkillFullScreenGroup>(
        BattleSkillFactory::createSkill(21010037, nullptr));
    // Hit kind 2 is the block, whose word appears as an image beside the counted number.
    aim(group, 1, 1000, 2);
    ready(group)->start();
    // The group wraps the skill that does the counting, so the frame callback has to go on the
    // inner skill's clip, which is looked at only once that skill runs.
    auto skill = std::dynamic_pointer_cast<lumo::skills::base::SkillBaseFullScreenDan>(group->skill());
    ASSERT_TRUE(skill);
    ASSERT_TRUE(stepUntil([&] { return skill->running(); }, 400));
    std::vector<std::string> texts;
    bool word = false;
    skill->mc->setEnterFrameFunc([&](int frame, vexil::ConvertedMovieClip* clip) {
        skill->handleEnterFrame(frame, clip);
        if (frame >= 50 && frame <= 58)
            texts.push_back(skill->tfDamage()->text());
        // Latched with "or", since the word may already be gone again when the skill ends and the
        // check is made.
        word = word || (skill->effectImg() && skill->effectImg()->parent());
    });
    // One clip frame a call, so no counting frame is skipped.
    for (int i = 0; i < 70 && skill->running(); ++i)
        skill->mc->advanceTime(1.0 / 12);
    // The 1000 is counted in eight equal steps of 125 over frames 50 to 57, and frame 58 shows
    // that the total then holds instead of counting on.
    EXPECT_EQ(texts, (std::vector<std::string> { "125", "250", "375", "500", "625", "750", "875", "1000", "1000" }));
    EXPECT_TRUE(word) << "a block shows its word";
    EXPECT_FALSE(skill->running());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(SkillAnimationsTest, AGroupSkillCountsInSixStepsAndStopsAfterItsCycle)
{
    // Set up by hand because aim() makes a single enemy slot and this skill needs two: a plain hit
    // of 900 in slot 0 and a dodge with 300 in slot 1.
    auto skill = runtime::make<lumo::skills::fullScreenSkills::qun::SkillWTS>();
    skill->setDirection(1);
    skill->setContainer(layer);
    skill->setFaceRole(1001);
    skill->initVecEnemy(2);
    skill->addEnemyFaceDamageAt(1002, 900, 0, 0);
    skill->addEnemyFaceDamageAt(1003, 300, 1, 3);
    ready(skill)->start();
    ASSERT_TRUE(stepUntil([&] { return skill->mcCycle() && skill->mcCycle()->parent(); }, 400));
    EXPECT_EQ(skill->mcEffect()->parent(), nullptr) << "this skill's opening leaves when the cycle starts";
    EXPECT_EQ(skill->vecMcHit()[1], nullptr) << "a dodging enemy shows its dodge instead of its hit";
    EXPECT_TRUE(skill->vecEffect()[1]);
    std::vector<std::string> totals;
    // The total is read after the skill's handler has run. The check for a number skips a call
    // after which there is none to read.
    skill->mcCycle()->setEnterFrameFunc([&](int frame, vexil::ConvertedMovieClip* clip) {
        skill->mcCycleEnterFrameFunc(frame, clip);
        if (skill->tfDamage())
            totals.push_back(skill->tfDamage()->text() + " " + skill->vecTfDamageHit()[0]->text());
    });
    for (int i = 0; i < 10 && skill->running(); ++i)
        skill->mcCycle()->advanceTime(1.0 / 12);
    // The total is 900 + 300 = 1200, so a sixth is 200; the dodging enemy's 300 counts towards it.
    // The first enemy's own number moves by 900 / 6 = 150 and carries a minus sign. Two steps are
    // seen before the cycle is over and the skill ends.
    EXPECT_EQ(totals, (std::vector<std::string> { "200 -150", "400 -300" }));
    EXPECT_FALSE(skill->running());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(SkillAnimationsTest, AGroupSkillWhoseOpeningEndsEarlyOrWhoseCycleNeverStepsStillEnds)
{
    // Both clips are written before ready() loads the skill, so their lengths hold for this test:
    // 4 frames of opening and a cycle of 1 frame.
    writeClip("resources/skills/qunskills/WTS_effect", 4);
    writeClip("resources/skills/qunskills/WTS_cycle", 1);
    auto skill = runtime::make<lumo::skills::fullScreenSkills::qun::SkillWTS>();
    skill->setContainer(layer);
    skill->setDirection(2);
    skill->initVecEnemy(1);
    skill->addEnemyFaceDamageAt(1002, 10, 0, 0);
    ready(skill)->start();
    ASSERT_TRUE(stepUntil([&] { return skill->mcCycle() && skill->mcCycle()->parent(); }, 120))
        << "an opening shorter than its cycle frame starts the cycle when it completes";
    // A cycle that never steps gives its frame handler nothing to react to, so the end comes from
    // the skill's time limit. The wait is 61 * 60 steps, 61 s of game time, and the trace checked
    // below tells that this path was taken.
    EXPECT_TRUE(stepUntil([&] { return !skill->running(); }, 61 * 60)) << "a cycle of one frame never steps";
    EXPECT_EQ(ends, 1);
    EXPECT_NE(traced.find("did not end in time"), std::string::npos);
}

TEST_F(SkillAnimationsTest, BuffsStandOverTheirFighter)
{
    auto plain = runtime::make<lumo::skills::buffSkills::SkillHLPF>();
    plain->setTargetRole(cells[0]);
    plain->setContainer(layer);
    ready(plain)->start();
    ASSERT_TRUE(plain->mc);
    // The cell stands at 100, 200, so the buff is placed 50 to the right of and 50 below its
    // origin.
    EXPECT_EQ(plain->mc->x(), 150);
    EXPECT_EQ(plain->mc->y(), 250);
    EXPECT_EQ(plain->mc->frameRate, 12) << "the document's own rate";
    EXPECT_TRUE(cells[0]->visible());

    auto face = runtime::make<lumo::skills::buffSkills::SkillKFHEM>();
    face->setTargetRole(cells[0]);
    face->setFaceRole(1001);
    face->setContainer(layer);
    EXPECT_EQ(face->resNeedVec().size(), 3u);
    ready(face)->start();
    EXPECT_FALSE(cells[0]->visible());
    // Cleared before the stop so that this end is not counted: `ends` is shared with the plain
    // buff, which is still to finish and must account for the single report.
    face->setStopFunc(nullptr);
    face->stop();
    EXPECT_TRUE(cells[0]->visible());
    // The plain buff was left running while the other one hid and showed the same fighter, and it
    // still has to end by itself.
    stepUntil([&] { return !plain->running(); }, 200);
    EXPECT_EQ(ends, 1);
}

// A group skill prepared ahead holds its pieces off the stage; its start shows those same
// pieces, and one that never starts takes them down when it is disposed.
TEST_F(SkillAnimationsTest, APreparedGroupSkillShowsWhatItBuiltAndReleasesItUnstarted)
{
    // Stops at prepare(), so the caller decides whether the skill is started or disposed. Hit kind
    // 1 gives the enemy both a hit clip and an overlay, unlike a dodge, which has no hit clip.
    auto make = [this] {
        auto skill = runtime::make<lumo::skills::fullScreenSkills::qun::SkillWTS>();
        skill->setDirection(1);
        skill->setContainer(layer);
        skill->setFaceRole(1001);
        skill->initVecEnemy(1);
        skill->addEnemyFaceDamageAt(1002, 900, 0, 1);
        ready(skill)->prepare();
        return skill;
    };
    auto played = make();
    ASSERT_TRUE(played->prepared());
    // References are kept to compare identity after the start: equal pointers prove that the
    // prepared pieces were used and not built anew.
    auto effect = played->mcEffect();
    auto hit = played->vecMcHit()[0];
    ASSERT_TRUE(effect && hit && played->vecEffect()[0]);
    EXPECT_EQ(layer->numChildren(), 0);
    played->start();
    EXPECT_EQ(played->mcEffect(), effect) << "the start built its pieces again";
    ASSERT_TRUE(stepUntil([&] { return hit->parent() != nullptr; }, 400));
    EXPECT_EQ(played->vecMcHit()[0], hit);
    played->stop();
    EXPECT_FALSE(played->prepared());

    auto unstarted = make();
    // Held here because the skill drops its own reference on disposal, and the clip's state is to
    // be read after that.
    auto clip = unstarted->mcEffect();
    ASSERT_TRUE(clip);
    unstarted->dispose();
    // Release of a display object waits for the next frame, so one step has to pass before the
    // clip counts as disposed.
    engine->advanceTime(1.0 / 60);
    EXPECT_TRUE(clip->disposed());
    EXPECT_EQ(unstarted->mcEffect(), nullptr);
}

// A contest's totals: the side with at least the other's hit points and mana wins the defeat
// clip's direction (a tie goes to side 1), an average above 500 a fighter gives the long drain of
// 60 frames a phase (500 exactly keeps 40), and each frame takes the weaker total over both phases.
TEST_F(SkillAnimationsTest, AContestsTotalsDecideItsLengthAndItsLoser)
{
    struct Case {
        const char* teams;
        int frames;
        // What loseDirection() returns, which is the number of the side with the larger total: 999
        // against 1000 gives 2.
        int loser;
        double perFrame;
    };
    // The seventh row, traced: side 1 has 300 + 100 + 200 = 600, side 2 has 601. Together 1201
    // over three fighters is about 400, so a phase keeps 40 frames, and the weaker 600 over 80
    // frames is 7.5 a frame. Two empty teams give the short length and no drain.
    const Case cases[] = {
        { R"("team1":{"members":[{"hp":600,"mp":400}]},"team2":{"members":[{"hp":0,"mp":0}]})", 40, 1, 0 },
        { R"("team1":{"members":[{"hp":601,"mp":400}]},"team2":{"members":[{"hp":0,"mp":0}]})", 60, 1, 0 },
        { R"("team1":{"members":[{"hp":599,"mp":400}]},"team2":{"members":[{"hp":0,"mp":0}]})", 40, 1, 0 },
        { R"("team1":{"members":[{"hp":1000,"mp":0}]},"team2":{"members":[{"hp":800,"mp":200}]})", 60, 1, 1000.0 / 120 },
        { R"("team1":{"members":[{"hp":999,"mp":0}]},"team2":{"members":[{"hp":800,"mp":200}]})", 60, 2, 999.0 / 120 },
        { R"("team1":{"members":[{"hp":1001,"mp":0}]},"team2":{"members":[{"hp":800,"mp":200}]})", 60, 1, 1000.0 / 120 },
        { R"("team1":{"members":[{"hp":300,"mp":100},{"hp":200,"mp":0}]},"team2":{"members":[{"hp":601,"mp":0}]})", 40, 2, 600.0 / 80 },
        { R"("team1":{"members":[]},"team2":{"members":[]})", 40, 1, 0 },
    };
    for (const auto& c : cases) {
        auto round = runtime::make<lumo::net::data::fight::FightReportRound>();
        ASSERT_TRUE(round->fromObject(runtime::JSON::parse(std::string("{") + c.teams + "}"))) << c.teams;
        auto contest = runtime::make<lumo::skills::biping::SkillBiPing>(round);
        EXPECT_EQ(contest->numFramesTotal(), c.frames) << c.teams;
        EXPECT_EQ(contest->loseDirection(), c.loser) << c.teams;
        EXPECT_DOUBLE_EQ(contest->hpmpLosePerFrame(), c.perFrame) << c.teams;
    }
}

TEST_F(SkillAnimationsTest, AContestDrainsBothSidesAndDisposalTakesItsDefeatClipDown)
{
    auto round = runtime::make<lumo::net::data::fight::FightReportRound>();
    ASSERT_TRUE(round->fromObject(runtime::JSON::parse(
        R"({"team1":{"members":[{"face":1001,"hp":600,"mp":400},{"face":1002,"hp":0,"mp":0}]},
            "team2":{"members":[{"face":1003,"hp":400,"mp":200},{"face":1004,"hp":0,"mp":0}]}})")));
    auto contest = runtime::make<lumo::skills::biping::SkillBiPing>(round);
    EXPECT_EQ(contest->numFramesTotal(), 40);
    EXPECT_DOUBLE_EQ(contest->hpmpLosePerFrame(), 7.5);
    EXPECT_EQ(contest->loseDirection(), 1);
    contest->setContainer(layer);
    EXPECT_EQ(contest->resNeedVec().size(), 16u);
    ready(contest)->start();
    // The defeat clip appears one drain step before the weaker side is empty. After 79 steps 79 *
    // 7.5 = 592.5 is gone, which leaves 600 - 592.5 = 7.5 on side 2 and 1000 - 592.5 = 407.5 on
    // side 1.
    ASSERT_TRUE(stepUntil([&] { return contest->mcluobai() != nullptr; }, 60 * 30));
    EXPECT_DOUBLE_EQ(contest->curHpMpLeft2(), 7.5);
    EXPECT_DOUBLE_EQ(contest->curHpMpLeft1(), 407.5);
    // The contest writes the drain back into the round's own fighters: of the first one's 400 hit
    // points and 200 mana, the mana is used up and 7.5 hit points remain.
    EXPECT_EQ(round->team2->members[0]->curmp, 0);
    EXPECT_DOUBLE_EQ(round->team2->members[0]->curhp, 7.5);
    auto defeat = contest->mcluobai();
    // Disposed in the middle of the contest, with the defeat clip on the layer and in the juggler;
    // the reference taken above keeps the clip readable afterwards.
    contest->dispose();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_FALSE(engine::core::Engine::currentJuggler()->contains(defeat.get()));
    EXPECT_EQ(ends, 1) << "disposal stops the running contest first";
    // Off the stage and the juggler at once; released in the next frame.
    engine->advanceTime(1.0 / 60);
    EXPECT_TRUE(defeat->disposed());
}

}
