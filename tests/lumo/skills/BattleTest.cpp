/*
 * Turns fight reports written as JSON into battles on a grid of fighter cells, then checks what
 * each round queues and what it reports while playing. Some tests just inspect queued(), others
 * start a round and turn the loop. Reports gather in `events` as "skill round.index" for an action
 * and "round n" for the end of a round. Whether passive skills are queued as buffs depends on a
 * setting in a singleton that outlives a test, so tests whose result depends on it set it first.
 */
#include <gtest/gtest.h>

#include "PlaybackFixtures.h"
#include "lumo/common/VQGameSetting.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/skills/Battle.h"
#include "lumo/skills/base/SkillBaseBuff.h"
#include "lumo/skills/battle/BattleOneRound.h"
#include "lumo/skills/biping/SkillBiPing.h"
#include "runtime/JSON.h"

using lumo::net::data::fight::FightReport;
using lumo::skills::Battle;
using lumo::skills::base::SkillBase;
using lumo::skills::battle::BattleOneRound;
using lumo::skills::battle::CellGrid;
using runtime::Ref;

namespace {

class BattleTest : public skills_test::PlaybackTest<FightReport, Battle, Battle::Rounds> {
protected:
    // Five cells a side for each of three rounds.
    BattleTest() : PlaybackTest("{\"rounds\":", 5) {}
};

// Spliced into a round object, hence no outer braces and no comma at the end. Passives sit on
// faces 1001 (two of them), 1003 and 1004. Faces 1001 and 1002 appear again in team 2 at positions
// 3 and 4, without passives, so a face alone does not identify a fighter.
const char* kTeams = R"("team1":{"members":[{"face":1001,"passiveSkills":[21030001,21030002]},{"face":1002},{"face":1003,"passiveSkills":[21030003]}]},
    "team2":{"members":[{"face":1004,"passiveSkills":[21030004]},{"face":1005},{"face":1006},{"face":1001},{"face":1002}]})";

TEST_F(BattleTest, BuffsComeFirstInLayersAndOnlyInRoundZero)
{
    lumo::common::VQGameSetting::getInstance().setClickBuffOpen(true);
    auto fight = report(std::string("[{") + kTeams + R"(,"fight":[]},{)" + kTeams + R"(,"fight":[]}])");
    auto b = battle(fight, grid());
    ASSERT_EQ(b->roundNum(), 2);
    std::vector<std::string> keys;
    // The fight lists are empty, so whatever is queued is a buff and the cast can be dereferenced.
    for (const auto& skill : b->rounds()[0]->queued())
        keys.push_back(std::dynamic_pointer_cast<lumo::skills::base::SkillBaseBuff>(skill)->buffResKey());
    // A layer takes one passive from each fighter: 21030001, 21030003 and 21030004 come first, and
    // 21030002, the second passive of face 1001, follows last. Round 1 has the same teams, yet
    // queues nothing.
    EXPECT_EQ(keys, (std::vector<std::string> { "RYSX", "CMQLW", "KFHEM", "SMGH" }));
    EXPECT_TRUE(b->rounds()[1]->queued().empty());

    lumo::common::VQGameSetting::getInstance().setClickBuffOpen(false);
    EXPECT_TRUE(battle(fight, grid())->rounds()[0]->queued().empty());
}

// A fighter with a passive but no cell on the screen gets no buff; the other buffs keep their order.
TEST_F(BattleTest, APassiveWhoseFighterHasNoCellIsLeftOut)
{
    lumo::common::VQGameSetting::getInstance().setClickBuffOpen(true);
    auto fight = report(std::string("[{") + kTeams + R"(,"fight":[]}])");
    auto whole = battle(fight, grid());
    ASSERT_EQ(whole->rounds()[0]->queued().size(), 4u);
    // The expected order is taken from the battle with a full grid, minus face 1003, so it holds
    // whatever order the layers produce.
    std::vector<int32_t> kept;
    for (const auto& skill : whole->rounds()[0]->queued()) {
        if (skill->faceRole() != 1003)
            kept.push_back(skill->faceRole());
    }
    ASSERT_EQ(kept.size(), 3u);
    auto cellsOf = grid();
    // Indexed by side, round and position, each from 0: this empties the cell of face 1003, third
    // in team 1, for round 0.
    cellsOf[0][0][2] = nullptr;
    auto b = battle(fight, cellsOf);
    const auto& queued = b->rounds()[0]->queued();
    ASSERT_EQ(queued.size(), 3u) << "the third fighter of team 1 has no cell";
    std::vector<int32_t> faces;
    for (const auto& skill : queued) {
        EXPECT_NE(skill->targetRole(), nullptr);
        faces.push_back(skill->faceRole());
    }
    EXPECT_EQ(faces, kept);
    lumo::common::VQGameSetting::getInstance().setClickBuffOpen(false);
}

TEST_F(BattleTest, ActionsGetTheirTargetsByPosition)
{
    lumo::common::VQGameSetting::getInstance().setClickBuffOpen(false);
    auto cellsOf = grid();
    auto fight = report(std::string("[{") + kTeams + R"(,"fight":[
        {"fromTeam":1,"fromPos":1,"skill":0,"toTeam":2,"toList":[{"pos":3,"damage":70,"effect":2},{"pos":0,"damage":5}]},
        {"fromTeam":2,"fromPos":0,"skill":21020001,"toTeam":2,"toList":[{"pos":0,"damage":9,"effect":1},{"pos":2,"damage":8}]},
        {"fromTeam":2,"fromPos":4,"skill":21010001,"toTeam":1,"toList":[{"pos":4,"damage":1}]}]}])");
    auto b = battle(fight, cellsOf);
    const auto& queued = b->rounds()[0]->queued();
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0]->direction(), 1);
    EXPECT_EQ(queued[0]->targetRole(), cellsOf[0][0][1]);
    // The plain attack takes one target, the first of its list: position 3 of team 2, which is
    // face 1001 with damage 70. The entry for position 0 is left out.
    EXPECT_EQ(queued[0]->targetEnemy(), cellsOf[1][0][3]);
    EXPECT_EQ(queued[0]->faceRole(), 1002);
    EXPECT_EQ(queued[0]->faceEnemys(), std::vector<int32_t> { 1001 });
    EXPECT_EQ(queued[0]->damageEnemys(), std::vector<int32_t> { 70 });
    EXPECT_EQ(queued[0]->faceEffects(), std::vector<int32_t> { 2 });
    EXPECT_EQ(queued[1]->direction(), 2);
    // Here the lists have a slot for each of the five positions, with 0 where nobody is hit:
    // targets 0 and 2 give 1004 and 1006 in slots 0 and 2. The faces come from toTeam, even when
    // that is the attacker's own team.
    EXPECT_EQ(queued[1]->faceEnemys(), (std::vector<int32_t> { 1004, 0, 1006, 0, 0 }));
    EXPECT_EQ(queued[1]->damageEnemys(), (std::vector<int32_t> { 9, 0, 8, 0, 0 }));
    EXPECT_EQ(queued[1]->targetEnemy(), nullptr);
    EXPECT_EQ(queued[2]->faceEnemys(), std::vector<int32_t> { 0 }) << "a target beyond its team has face 0";
    EXPECT_EQ(queued[2]->index(), 2);
}

TEST_F(BattleTest, PlaysRoundsReportingEachActionThenTheRound)
{
    lumo::common::VQGameSetting::getInstance().setClickBuffOpen(false);
    // Between two ordinary actions stand three that cannot be played as written: an unknown skill,
    // an empty target list and a fighter at position 9. Each is still reported in its turn, so the
    // round gets to its end.
    auto fight = report(std::string("[{") + kTeams + R"(,"fight":[
        {"fromTeam":1,"fromPos":0,"skill":0,"toTeam":2,"toList":[{"pos":0,"damage":1}]},
        {"fromTeam":2,"fromPos":0,"skill":21010038,"toTeam":1,"toList":[{"pos":0,"damage":1}]},
        {"fromTeam":2,"fromPos":1,"skill":0,"toTeam":1,"toList":[]},
        {"fromTeam":2,"fromPos":9,"skill":0,"toTeam":1,"toList":[{"pos":0,"damage":1}]},
        {"fromTeam":1,"fromPos":0,"skill":21010015,"toTeam":2,"toList":[{"pos":0,"damage":1}]}]},
        {"team1":{"members":[]},"team2":{"members":[]},"fight":[]}])");
    auto b = battle(fight, grid());
    // The battle has rounds 0 and 1, so -1 and 2 lie just outside and must start nothing.
    b->start(-1);
    b->start(2);
    step(5);
    EXPECT_TRUE(events.empty());
    b->start(0);
    EXPECT_TRUE(stepUntil([&] { return events.size() == 6; }, 200));
    EXPECT_EQ(events, (std::vector<std::string> { "skill 0.0", "skill 0.1", "skill 0.2", "skill 0.3", "skill 0.4", "round 0" }));
    EXPECT_NE(traced.find("unknown skill 21010038"), std::string::npos);
    events.clear();
    b->start(1);
    EXPECT_TRUE(events.empty()) << "an empty round ends on the next frame";
    step();
    EXPECT_EQ(events, std::vector<std::string> { "round 1" });
    b->clear();
    EXPECT_EQ(b->roundNum(), 0);
}

TEST_F(BattleTest, BuffsOnDifferentFightersOverlapHalfASecondApart)
{
    lumo::common::VQGameSetting::getInstance().setClickBuffOpen(true);
    // Buffs whose clips are missing would end at once: give them clips that play for a while.
    writeNeeds({ { 3, "resources/skills/buffskills/RYSX.ctf" }, { 2, "resources/skills/buffskills/RYSX-clipData.xml" },
        { 3, "resources/skills/buffskills/CMQLW.ctf" }, { 2, "resources/skills/buffskills/CMQLW-clipData.xml" },
        { 3, "resources/skills/buffskills/LMC.ctf" }, { 2, "resources/skills/buffskills/LMC-clipData.xml" } });
    auto fight = report(R"([{"team1":{"members":[{"face":1001,"passiveSkills":[21030001,21030005]},{"face":1002,"passiveSkills":[21030003]}]},
        "team2":{"members":[]},"fight":[{"fromTeam":1,"fromPos":0,"skill":0,"toTeam":2,"toList":[{"pos":0,"damage":1}]}]}])");
    auto b = battle(fight, grid());
    bool ready = false;
    b->loadRes([&] { ready = true; });
    // Fatal, because without the loaded clips the buffs would end at once and the step counts
    // below would mean nothing.
    ASSERT_TRUE(stepUntil([&] { return ready; }, 500, true));
    const auto& round = b->rounds()[0];
    b->start(0);
    ASSERT_EQ(round->started().size(), 1u);
    // At sixty steps a second, 29 steps are about 483 ms and 31 about 517 ms, so the two checks
    // lie on either side of the 500 ms mark.
    step(29, true);
    EXPECT_EQ(round->started().size(), 1u);
    step(2, true);
    EXPECT_EQ(round->started().size(), 2u) << "the second fighter's buff joins after 500 ms";
    // The first fighter's second buff waits for the buffs still running, not only its own.
    step(30, true);
    // Of the four skills, one buff has ended and left started(), one still runs, and two wait in
    // the queue: the second passive of face 1001 and the attack.
    EXPECT_EQ(round->started().size(), 1u);
    EXPECT_EQ(round->queued().size(), 2u);
    b->stop();
    step(60, true);
    // `events` was not cleared in this test, so it also shows that the buff which ended earlier
    // went unreported.
    EXPECT_TRUE(events.empty()) << "a stopped round reports nothing";
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(BattleTest, AContestRoundHoldsOnlyTheContest)
{
    auto fight = report(std::string("[{\"isSpecial\":true,") + kTeams + R"(,"fight":[{"fromTeam":1,"fromPos":0,"skill":0,"toTeam":2,"toList":[{"pos":0,"damage":1}]}]}])");
    auto b = battle(fight, grid());
    const auto& queued = b->rounds()[0]->queued();
    // The teams bring passives and the fight an ordinary attack, yet neither is queued. The
    // contest takes index 0 and is reported like any action, followed by the round.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<lumo::skills::biping::SkillBiPing>(queued[0]));
    b->start(0);
    EXPECT_TRUE(stepUntil([&] { return events.size() == 2; }, 60));
    EXPECT_EQ(events, (std::vector<std::string> { "skill 0.0", "round 0" }));
}

}
