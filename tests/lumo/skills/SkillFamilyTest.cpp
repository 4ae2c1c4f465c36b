#include <gtest/gtest.h>

#include "SkillFixtures.h"
#include "lumo/skills/base/SkillType.h"
#include "lumo/skills/battle/BattleSkillFactory.h"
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
