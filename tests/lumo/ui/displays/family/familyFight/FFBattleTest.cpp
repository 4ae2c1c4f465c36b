/*
 * Feeds fight reports written as JSON to FFBattle and checks how it turns them into rounds, and
 * how those rounds play. The first tests read each round's queue before anything starts: which
 * buffs and actions it holds, in what order, and which cells they aim at. The later ones start
 * rounds and step frames, comparing the logged events and the trace text. Cells are indexed by
 * side, then round, then position, all from 0, while the reports number the sides 1 and 2.
 */
#include <gtest/gtest.h>

#include "../../../../skills/PlaybackFixtures.h"
#include "lumo/skills/base/SkillBaseBuff.h"
#include "lumo/ui/displays/family/familyFight/FFBattle.h"
#include "lumo/ui/displays/family/familyFight/FFBattleOneRound.h"
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"
#include "runtime/JSON.h"

using lumo::skills::base::SkillBase;
using lumo::skills::battle::CellGrid;
using lumo::ui::displays::family::familyFight::FFBattle;
using lumo::ui::displays::family::familyFight::FFBattleOneRound;
using lumo::ui::displays::family::familyFight::FFFightReport;
using runtime::Ref;

namespace {

class FFBattleTest : public skills_test::PlaybackTest<FFFightReport, FFBattle, FFBattle::FFRounds> {
protected:
    // Four cells a side for each of three rounds.
    FFBattleTest() : PlaybackTest("{\"type\":3,\"rounds\":", 4) {}
    // Gives access to started() and waited() on the concrete round type. The index must be within
    // roundNum(), as nothing checks it here.
    const FFBattleOneRound& round(const Ref<FFBattle>& b, int r) { return static_cast<const FFBattleOneRound&>(*b->rounds()[r]); }
    // Entries that are not buffs are passed over, so a queue of three buffs and one action gives
    // three keys.
    static std::vector<std::string> buffKeys(const std::vector<Ref<SkillBase>>& skills)
    {
        std::vector<std::string> keys;
        for (const auto& skill : skills)
            if (auto buff = std::dynamic_pointer_cast<lumo::skills::base::SkillBaseBuff>(skill))
                keys.push_back(buff->buffResKey());
        return keys;
    }
    // Steps until the battle reports its files loaded, for at most 500 steps. A failed ASSERT
    // leaves only this helper, and the calling test carries on.
    void load(const Ref<FFBattle>& b)
    {
        bool ready = false;
        b->loadRes([&] { ready = true; });
        ASSERT_TRUE(stepUntil([&] { return ready; }, 500, true));
    }
};

// Side 1: A (two passives, the second unknown to the factory), B (one); side 2: none.
const char* kBuffTeams = R"("team1":{"members":[{"face":1001,"passiveSkills":[21030001,21039999,21030002]},{"face":1002,"passiveSkills":[21030003]}]},
    "team2":{"members":[{"face":1004},{"face":1005}]})";

TEST_F(FFBattleTest, BuffsQueueByPassiveIndexOnTheirRoundsCellsOnlyWhenTheRoundShowsThem)
{
    auto cellsOf = grid();
    // Both rounds have the same teams. The first has an empty fight, so anything in its queue
    // could only be a buff.
    auto fight = report(std::string("[{\"showBuff\":false,") + kBuffTeams + R"(,"fight":[]},{"showBuff":true,)" + kBuffTeams
        + R"(,"fight":[{"fromTeam":1,"fromPos":0,"skill":0,"toTeam":2,"toList":[{"pos":0,"damage":1}]}]}])");
    auto b = battle(fight, cellsOf);
    ASSERT_EQ(b->roundNum(), 2);
    EXPECT_TRUE(b->rounds()[0]->queued().empty()) << "a round without showBuff has no buffs";
    const auto& queued = b->rounds()[1]->queued();
    // 11 on A, 21 on B, then A's third (its second is unknown and left out), then the action.
    EXPECT_EQ(buffKeys(queued), (std::vector<std::string> { "RYSX", "CMQLW", "KFHEM" }));
    // Three buffs and the one action; the unknown passive leaves no gap in the queue.
    ASSERT_EQ(queued.size(), 4u);
    EXPECT_EQ(queued[0]->targetRole(), cellsOf[0][1][0]) << "a buff aims at its own round's cell";
    EXPECT_EQ(queued[1]->targetRole(), cellsOf[0][1][1]);
    EXPECT_EQ(queued[2]->targetRole(), cellsOf[0][1][0]);
    // The trace counts sides from 1 and positions from 0, as the report does.
    EXPECT_NE(traced.find("passive 21039999 of side 1 position 0 is left out"), std::string::npos);
}

TEST_F(FFBattleTest, ActionsAimAtTheFacingCellAndCarryTheirHits)
{
    auto cellsOf = grid();
    // Two cases: an attack on the other side with two hits, and a skill whose actor and hits are
    // both on side 2. The second hits position 4, beyond the four cells a side has.
    auto fight = report(R"([{"team1":{"members":[{"face":1001},{"face":1002},{"face":1003}]},
        "team2":{"members":[{"face":1004},{"face":1005},{"face":1006},{"face":1001},{"face":1002}]},"fight":[
        {"fromTeam":1,"fromPos":2,"skill":21010015,"toTeam":2,"toList":[{"pos":0,"damage":70,"effect":2},{"pos":1,"damage":5}]},
        {"fromTeam":2,"fromPos":1,"skill":21020001,"toTeam":2,"toList":[{"pos":0,"damage":9},{"pos":4,"damage":8,"effect":1}]}]}])");
    auto b = battle(fight, cellsOf);
    const auto& queued = b->rounds()[0]->queued();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0]->direction(), 1);
    EXPECT_EQ(queued[0]->targetRole(), cellsOf[0][0][2]);
    // The actor stands at position 2, so it aims at position 2 opposite, although its first hit is
    // at 0.
    EXPECT_EQ(queued[0]->targetEnemy(), cellsOf[1][0][2]) << "the opponent in the actor's row, not the hit's";
    EXPECT_EQ(queued[0]->faceRole(), 1003);
    EXPECT_EQ(queued[0]->faceEnemys(), std::vector<int32_t> { 1004 }) << "the face and damage of the first hit only";
    EXPECT_EQ(queued[0]->damageEnemys(), std::vector<int32_t> { 70 });
    EXPECT_EQ(queued[0]->faceEffects(), std::vector<int32_t> { 2 });
    EXPECT_EQ(queued[1]->direction(), 2);
    EXPECT_EQ(queued[1]->targetEnemy(), nullptr);
    // The slot is the position hit and the face comes from the team's member list: position 0
    // gives 1004, position 4 gives the fifth member, 1002. Positions not hit keep 0.
    EXPECT_EQ(queued[1]->faceEnemys(), (std::vector<int32_t> { 1004, 0, 0, 0, 1002 })) << "five long, filled at the hits";
    EXPECT_EQ(queued[1]->damageEnemys(), (std::vector<int32_t> { 9, 0, 0, 0, 8 }));
}

// A guild fight's late round: the rivals are down to two, and the fourth of the crew still attacks.
TEST_F(FFBattleTest, AnActorInARowTheOtherSideNoLongerFillsAimsAtTheFighterItHits)
{
    auto cellsOf = grid();
    // Leaves side 2 with cells 0 and 1 in round 0, so the actors at 3 and 2 have no one opposite.
    cellsOf[1][0].resize(2);
    auto fight = report(R"([{"team1":{"members":[{"face":1001},{"face":1002},{"face":1003},{"face":1004}]},
        "team2":{"members":[{"face":1005},{"face":1006}]},"fight":[
        {"fromTeam":1,"fromPos":3,"skill":0,"toTeam":2,"toList":[{"pos":1,"damage":40}]},
        {"fromTeam":1,"fromPos":2,"skill":0,"toTeam":2,"toList":[{"pos":3,"damage":40}]}]}])");
    auto b = battle(fight, cellsOf);
    const auto& queued = b->rounds()[0]->queued();
    // The action that can't play still takes its place in the queue, which keeps the action
    // numbers in line with the report.
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0]->targetRole(), cellsOf[0][0][3]);
    // The facing cell comes first and the hit's cell is the fallback: row 3 is empty, the hit is
    // at 1, so the aim is cell 1 and the face is the second member's, 1006.
    EXPECT_EQ(queued[0]->targetEnemy(), cellsOf[1][0][1]) << "no one faces row 3: the fighter hit";
    EXPECT_EQ(queued[0]->faceEnemys(), std::vector<int32_t> { 1006 });
    EXPECT_EQ(queued[1]->targetEnemy(), nullptr);
    EXPECT_NE(traced.find("action 1 plays nothing: no cell for the hit at 3"), std::string::npos)
        << "an action whose hit has no cell either still plays nothing";
}

TEST_F(FFBattleTest, ActionsThatCannotPlayEndInTurnAndEveryRoundEndsOnce)
{
    // Actions 1, 2 and 3 each fail for a different reason: an unknown skill, an empty hit list,
    // and an actor at a position with no cell. Actions 0 and 4 can play and enclose them, so a
    // failure that stalled the queue would keep the last action and the round's end from coming.
    auto fight = report(R"([{"team1":{"members":[{"face":1001},{"face":1002}]},"team2":{"members":[{"face":1004}]},"fight":[
        {"fromTeam":1,"fromPos":0,"skill":0,"toTeam":2,"toList":[{"pos":0,"damage":1}]},
        {"fromTeam":2,"fromPos":0,"skill":21019999,"toTeam":1,"toList":[{"pos":0,"damage":1}]},
        {"fromTeam":2,"fromPos":0,"skill":0,"toTeam":1,"toList":[]},
        {"fromTeam":1,"fromPos":7,"skill":0,"toTeam":2,"toList":[{"pos":0,"damage":1}]},
        {"fromTeam":1,"fromPos":0,"skill":21010001,"toTeam":2,"toList":[{"pos":0,"damage":1}]}]},
        {"team1":{"members":[]},"team2":{"members":[]},"fight":[]}])");
    auto cellsOf = grid();
    cellsOf[0][0].resize(2);
    auto b = battle(fight, cellsOf);
    // The report has rounds 0 and 1, so these are the nearest indexes outside it on either side.
    // The steps that follow leave time for a late event to show.
    b->start(-1);
    b->start(2);
    step(5);
    EXPECT_TRUE(events.empty()) << "rounds outside the report do nothing";
    b->start(0);
    // Five actions and one round end make six events; those that play nothing report their end as
    // well.
    EXPECT_TRUE(stepUntil([&] { return events.size() == 6; }, 200));
    EXPECT_EQ(events, (std::vector<std::string> { "skill 0.0", "skill 0.1", "skill 0.2", "skill 0.3", "skill 0.4", "round 0" }));
    for (const char* why : { "action 1 plays nothing: unknown skill 21019999", "action 2 plays nothing: no hit",
             "action 3 plays nothing: no cell for the actor at 7" })
        EXPECT_NE(traced.find(why), std::string::npos) << why;
    events.clear();
    b->start(1);
    // The end must not be reported from inside start(), so a caller has returned from it before it
    // hears that the round is over.
    EXPECT_TRUE(events.empty());
    step();
    EXPECT_EQ(events, std::vector<std::string> { "round 1" }) << "an empty round ends on the next frame";
    b->clear();
    EXPECT_EQ(b->roundNum(), 0);
}

TEST_F(FFBattleTest, ChainedBuffsAreAQuarterSecondApartAndPlainAttacksWaitOnceThenGoTogether)
{
    // Buffs that play for a while; plain attacks without files end at once.
    writeNeeds({ { 3, "resources/skills/buffskills/CMQLW.ctf" }, { 2, "resources/skills/buffskills/CMQLW-clipData.xml" } });
    writeClip("resources/skills/buffskills/RYSX", 400);
    // One passive on each of two fighters queues two buffs, and the three actions with skill 0 are
    // plain attacks from both sides.
    auto fight = report(R"([{"showBuff":true,"team1":{"members":[{"face":1001,"passiveSkills":[21030001]},{"face":1002,"passiveSkills":[21030003]}]},
        "team2":{"members":[{"face":1004}]},"fight":[
        {"fromTeam":1,"fromPos":0,"skill":0,"toTeam":2,"toList":[{"pos":0,"damage":1}]},
        {"fromTeam":1,"fromPos":1,"skill":0,"toTeam":2,"toList":[{"pos":0,"damage":1}]},
        {"fromTeam":2,"fromPos":0,"skill":0,"toTeam":1,"toList":[{"pos":0,"damage":1}]}]}])");
    auto b = battle(fight, grid());
    // Loading comes first so that the timings below measure the round and not the reading of
    // files.
    load(b);
    const auto& r0 = round(b, 0);
    b->start(0);
    // The first buff begins within start() itself, before any frame has passed.
    ASSERT_EQ(r0.started().size(), 1u);
    // At about 16.7 ms a step, 14 steps come to some 233 ms and 16 to 267 ms, one on each side of
    // the 250 ms gap.
    step(14, true);
    EXPECT_EQ(r0.started().size(), 1u);
    step(2, true);
    EXPECT_EQ(r0.started().size(), 2u) << "the buff on the other fighter joins after 250 ms";
    // The long buff still runs: the first plain attack waits its 2000 ms after the last buff.
    EXPECT_TRUE(r0.waited());
    // These 100 steps are about 1670 ms, short of the 2000 ms wait. The next 30 carry it past 2000
    // ms, where the first attack must end.
    step(100, true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(stepUntil([&] { return !events.empty(); }, 30, true));
    // Read as soon as the first event is in: the later attacks have already left the queue and do
    // not wait 2000 ms each.
    EXPECT_EQ(r0.queued().size(), 0u) << "consecutive plain attacks start together";
    EXPECT_TRUE(stepUntil([&] { return events.size() == 3; }, 5, true));
    // Actions are numbered from 0 without the buffs queued ahead of them, and the buffs add no
    // events of their own.
    EXPECT_EQ(events, (std::vector<std::string> { "skill 0.0", "skill 0.1", "skill 0.2" }));
    // Stopped while the round has not yet reported its end; the 300 steps after it, about five
    // seconds, show that no end comes later.
    b->stop();
    step(300, true);
    EXPECT_EQ(events.size(), 3u) << "a stopped round reports no end";
}

}
