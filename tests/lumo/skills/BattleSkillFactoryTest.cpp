/*
 * Checks how a skill id becomes a playable skill. The registry ties each id to a class and a type;
 * createSkill() makes the object, gives it the battle's resources and, for some skills, puts it
 * inside a group that plays it. The tests cover this path, the lookups between id, class and type,
 * the registry's contents and the random choice of a single-target attack.
 */
#include <gtest/gtest.h>

#include "SkillFixtures.h"
#include "lumo/skills/base/SkillBaseSmart.h"
#include "lumo/skills/battle/BattleSkillFactory.h"
#include "lumo/skills/buffSkills/SkillLMC.h"
#include "lumo/skills/fullScreenSkills/SkillFullScreenGroup.h"
#include "lumo/skills/fullScreenSkills/dan/SkillFXNZS.h"
#include "lumo/skills/fullScreenSkills/dan/SkillHQ.h"
#include "lumo/skills/smartSkills/SkillCommonAttack.h"
#include "lumo/skills/smartSkills/SkillHQ.h"
#include "lumo/skills/smartSkills/SkillSmartGroup.h"

using lumo::skills::battle::BattleSkillFactory;
namespace fs = lumo::skills::fullScreenSkills;
namespace smart = lumo::skills::smartSkills;

namespace {

class BattleSkillFactoryTest : public skills_test::SkillTest { };

TEST_F(BattleSkillFactoryTest, CreatesSkillsWrappedByTheirKind)
{
    auto res = runtime::make<lumo::skills::battle::BattleRes>();
    auto plain = BattleSkillFactory::createSkill(0, res);
    ASSERT_TRUE(std::dynamic_pointer_cast<smart::SkillCommonAttack>(plain));
    EXPECT_EQ(plain->battleRes(), res);
    EXPECT_EQ(plain->skillType(), 1);

    auto full = std::dynamic_pointer_cast<fs::SkillFullScreenGroup>(BattleSkillFactory::createSkill(21010001, res));
    ASSERT_TRUE(full);
    EXPECT_TRUE(std::dynamic_pointer_cast<fs::dan::SkillFXNZS>(full->skill()));
    // The resources have to reach the wrapped skill, not just the group around it.
    EXPECT_EQ(full->skill()->battleRes(), res);

    auto banner = std::dynamic_pointer_cast<smart::SkillSmartGroup>(BattleSkillFactory::createSkill(21010021, res));
    ASSERT_TRUE(banner);
    // Two classes are called SkillHQ: 21010021 leads to the one in smartSkills and 21010010 to the
    // one in fullScreenSkills::dan, each in its own kind of group, so the casts need the
    // namespace.
    EXPECT_TRUE(std::dynamic_pointer_cast<smart::SkillHQ>(banner->skill()));
    auto fullHq = std::dynamic_pointer_cast<fs::SkillFullScreenGroup>(BattleSkillFactory::createSkill(21010010, res));
    ASSERT_TRUE(fullHq);
    EXPECT_TRUE(std::dynamic_pointer_cast<fs::dan::SkillHQ>(fullHq->skill()));

    auto group = BattleSkillFactory::createSkill(21010099, res);
    ASSERT_TRUE(std::dynamic_pointer_cast<fs::SkillFullScreenGroup>(group));
    EXPECT_EQ(group->skillType(), 3);
    EXPECT_TRUE(std::dynamic_pointer_cast<lumo::skills::buffSkills::SkillLMC>(BattleSkillFactory::createSkill(21030005, res)));

    EXPECT_EQ(BattleSkillFactory::getSkillClass(21020081), BattleSkillFactory::getSkillClass(21020001));
    // Several ids may share a class, so going from id to class and back need not return the same
    // id: 21020081 comes back as 21020001.
    EXPECT_EQ(BattleSkillFactory::getSkillIdByclass(BattleSkillFactory::getSkillClass(21020081)), 21020001);
    EXPECT_EQ(BattleSkillFactory::getSkillClass(21020090), BattleSkillFactory::getSkillClass(21020010));
    EXPECT_NE(BattleSkillFactory::getSkillClass(21010010), BattleSkillFactory::getSkillClass(21010021));

    EXPECT_EQ(BattleSkillFactory::getSkillType(21010038), 0);
    EXPECT_EQ(BattleSkillFactory::getSkillClass(21010038), nullptr);
    EXPECT_EQ(BattleSkillFactory::createSkill(21010038, res), nullptr);
    // The answer for no class is 0, which is also the id of the plain attack created at the top.
    EXPECT_EQ(BattleSkillFactory::getSkillIdByclass(nullptr), 0);
}

TEST_F(BattleSkillFactoryTest, TheRegistryHoldsNinetyNineUniqueIdsOfTheirFamilies)
{
    const auto& rows = BattleSkillFactory::SkillList();
    ASSERT_EQ(rows.size(), 99u);
    std::set<int> ids;
    // Indexed directly by type, so a row's type has to lie between 0 and 4. Slot 0 stays empty, as
    // the other four add up to all rows: 20 + 21 + 36 + 22 = 99.
    int counts[5] = {};
    for (const auto& row : rows) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        counts[row.type] += 1;
        auto made = row.cls->make();
        EXPECT_EQ(made->className(), row.cls->name);
        EXPECT_EQ(made->skillType(), row.type) << row.cls->name;
    }
    EXPECT_EQ(counts[1], 20);
    EXPECT_EQ(counts[2], 21);
    EXPECT_EQ(counts[3], 36);
    EXPECT_EQ(counts[4], 22);
    EXPECT_EQ(rows.front().id, 0);
    EXPECT_EQ(rows.back().id, 21020099);
}

TEST_F(BattleSkillFactoryTest, ARandomSingleTargetAttackIsNeverTheFullScreenOne)
{
    std::set<int> seen;
    // Enough draws to meet every id: with 18 equally likely ones, the chance of missing a given id
    // is (17/18)^2000, practically zero.
    for (int i = 0; i < 2000; ++i) {
        const int id = BattleSkillFactory::getRandSmartSkillId();
        EXPECT_EQ(BattleSkillFactory::getSkillType(id), 1) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.count(21010016), 0u);
    EXPECT_EQ(seen.count(21010034), 0u);
    // Of the 20 rows of type 1 counted in the registry test, 18 can be drawn.
    EXPECT_EQ(seen.size(), 18u);
}

}
