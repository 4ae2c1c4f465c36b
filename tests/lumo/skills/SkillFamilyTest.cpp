#include <gtest/gtest.h>

#include "SkillFixtures.h"
#include "lumo/skills/base/SkillType.h"
#include "lumo/skills/battle/BattleSkillFactory.h"
#include "lumo/skills/smartSkills/SkillCommonAttack.h"
#include "engine/text/TextField.h"
#include "vexil/ConvertedMovieClip.h"
#include "runtime/filesystem/File.h"
#include "support/ManualLoop.h"
#include "support/StrictMode.h"

using lumo::skills::base::SkillBase;
using lumo::skills::battle::BattleSkillFactory;

namespace {

class SkillFamily : public skills_test::SkillTest {
protected:
    void SetUp() override
    {
        SkillTest::SetUp();
        fromPack = true;
        runtime::filesystem::File::setApplicationDirectoryPath(testing_support::respackPath("unpacked"));
    }
};

// Every row of the registry, set up as a round sets up an action, loaded from the resource pack
// (every file its requirements name must be there), played to its end within the game time a
// skill may take, with one end report and nothing left on the layer.
TEST_F(SkillFamily, EveryRegisteredSkillLoadsPlaysAndEndsOnce)
{
    testing_support::StrictModeScope strict;
    const auto& rows = BattleSkillFactory::SkillList();
    ASSERT_EQ(rows.size(), 99u);
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.id) + " " + row.cls->name);
        const int direction = 1 + n % 2;
        const int effect = n % 4;
        ++n;
        auto skill = BattleSkillFactory::createSkill(row.id, nullptr);
        ASSERT_TRUE(skill);
        ASSERT_EQ(skill->skillType(), row.type);
        skill->setDirection(direction);
        skill->setContainer(layer);
        skill->setTargetRole(cells[direction - 1]);
        skill->setFaceRole(1001);
        if (row.type == 3) {
            skill->initVecEnemy(5);
            skill->addEnemyFaceDamageAt(1002, 300, 0, 0);
            skill->addEnemyFaceDamageAt(1003, 200, 2, 1);
            skill->addEnemyFaceDamageAt(1004, 100, 3, 3);
            skill->addEnemyFaceDamageAt(1005, 50, 4, 2);
        } else if (row.type != 4) {
            skill->initVecEnemy(1);
            skill->setTargetEnemy(cells[2 - direction]);
            skill->addEnemyFaceDamageAt(1002, 350, 0, effect);
        }
        auto res = load(skill->resNeedVec());
        skill->setBattleRes(res);
        int ends = 0;
        skill->setStopFunc([&](SkillBase*) { ++ends; });
        traced.clear();
        skill->start();
        EXPECT_TRUE(stepUntil([&] { return !skill->running(); }, 60 * 60)) << "still running after a minute";
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(traced.find("[Skill]"), std::string::npos) << traced;
        EXPECT_EQ(layer->numChildren(), 0) << "the skill left pieces on its layer";
        EXPECT_TRUE(cells[0]->visible() && cells[1]->visible());
        step(2);
        EXPECT_EQ(ends, 1) << "a second end report";
        skill->dispose();
        res->clear();
    }
}

}

namespace {

// The packed single-target clips and hit overlays hold their art where the skills' pivot shifts
// and offsets expect it: from its damage frame on, the attack stands on the row of team 1's
// fighter and the overlay on the target's row, for either side.
TEST_F(SkillFamily, PackedAttacksAndTheirOverlaysDrawOnTheFightersRows)
{
    struct Case {
        int direction;
        int effect;
    } cases[] = { { 1, 0 }, { 2, 0 }, { 1, 2 }, { 2, 2 }, { 1, 3 }, { 2, 3 } };
    auto* stage = engine->stage().get();
    auto middle = [&](engine::display::DisplayObject& shown) {
        auto box = shown.getBounds(stage);
        return box.y + box.height / 2;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction) + ", hit kind " + std::to_string(c.effect));
        auto skill = runtime::make<lumo::skills::smartSkills::SkillCommonAttack>();
        aim(skill, c.direction, 350, c.effect);
        auto res = load(skill->resNeedVec());
        skill->setBattleRes(res);
        skill->start();
        ASSERT_TRUE(skill->mc && skill->tfDamage());
        ASSERT_TRUE(stepUntil([&] { return skill->tfDamage()->parent() != nullptr; }, 200)) << "no damage frame";
        // A fighter row lies 100 points below the last; the middle of this one within half of it.
        EXPECT_NEAR(middle(*skill->mc), cells[0]->y() + 50, 50) << "the attack";
        if (c.effect != 0) {
            ASSERT_TRUE(skill->effectSk());
            EXPECT_NEAR(middle(*skill->effectSk()), cells[2 - c.direction]->y() + 50, 50) << "the overlay";
        }
        skill->stop();
        skill->dispose();
        res->clear();
    }
}

}
