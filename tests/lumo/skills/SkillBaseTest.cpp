/*
 * Checks the base skill without playing a real animation: its target slots and damage sums, the
 * atlas names and pictures it hands out, and its start and stop reports. Picture tests load a
 * small resource set through the fixture and look at the sprite returned, which is empty rather
 * than null when something is missing. The start and stop tests count calls of the stop callback,
 * since the owner of a skill relies on one report for one start.
 */
#include <gtest/gtest.h>

#include "SkillFixtures.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "lumo/skills/base/SkillBase.h"
#include "lumo/skills/base/SkillBaseOneAni.h"
#include "lumo/skills/battle/BattleRes.h"

using lumo::skills::base::SkillBase;
using lumo::skills::battle::BattleResNeed;

namespace {

class SkillBaseTest : public skills_test::SkillTest { };

TEST_F(SkillBaseTest, TargetSlotsTakeOnlyPlacesTheListsHave)
{
    auto skill = runtime::make<SkillBase>();
    skill->initVecEnemy();
    EXPECT_EQ(skill->faceEnemys().size(), 1u);
    // A second call replaces the lists and does not extend them, so the slots start again at zero.
    skill->initVecEnemy(5);
    skill->addEnemyFaceDamageAt(1021, 300, 2, 1);
    // Places 0 to 4 exist: 5 is the first one past the end, and -1 covers the lower bound. None of
    // the three calls may change or lengthen a list.
    for (int slot : { 8, -1, 5 })
        skill->addEnemyFaceDamageAt(9, 9, slot, 9);
    EXPECT_EQ(skill->faceEnemys(), (std::vector<int32_t> { 0, 0, 1021, 0, 0 }));
    EXPECT_EQ(skill->damageEnemys(), (std::vector<int32_t> { 0, 0, 300, 0, 0 }));
    EXPECT_EQ(skill->faceEffects(), (std::vector<int32_t> { 0, 0, 1, 0, 0 }));
    // The 300 sits in slot 2 and is not taken for the single target's damage.
    EXPECT_EQ(skill->uniqueEnemyDamage(), 0);

    skill->initVecEnemy(3);
    skill->addEnemyFaceDamageAt(1, 120, 0, 0);
    skill->addEnemyFaceDamageAt(1, 80, 2, 0);
    // This first reading fixes the sum at 120 + 80 = 200, so hits have to be entered before
    // anything asks for the total.
    EXPECT_EQ(skill->totalEnemyDamage(), 200);
    skill->addEnemyFaceDamageAt(1, 500, 1, 0);
    EXPECT_EQ(skill->totalEnemyDamage(), 200) << "the sum is kept from its first reading";
}

TEST_F(SkillBaseTest, NamesTheAtlasesOfItsPictures)
{
    // Small pictures share numbered atlases, whereas large equipment, skill and body pictures have
    // an atlas of their own named by the id. The body name also needs a face record and is empty
    // without one.
    EXPECT_EQ(SkillBase::getFaceIconResUrl(20537), "Face/icon/icon_7");
    EXPECT_EQ(SkillBase::getSkillSmallIconResUrl(21010021), "Skill/smallIcon_1");
    EXPECT_EQ(SkillBase::getEquipSmallIconResUrl(301), "ZhuangBei/smallIcon_1");
    EXPECT_EQ(SkillBase::getEquipIconResUrl(301), "ZhuangBei/ZhuangBei_301");
    EXPECT_EQ(SkillBase::getSkillIconResUrl(7), "Skill/Skill_7");
    EXPECT_EQ(SkillBase::getFaceBodyResUrl(1003), "Face/body/Face_1003");
    EXPECT_EQ(SkillBase::getFaceBodyResUrl(4242), "") << "a face without a record";
}

TEST_F(SkillBaseTest, PicturesComeFromTheResourceSetOrAreEmpty)
{
    auto skill = runtime::make<SkillBase>();
    // Each failing lookup in this test still yields a sprite, just one without children, so the
    // result can be used without a null check.
    EXPECT_EQ(skill->getFaceIconReplaceObj(1001)->numChildren(), 0) << "no resource set";
    skill->setBattleRes(load({ { BattleResNeed::TYPE_ATLAS, "Face/icon/icon_1" }, { BattleResNeed::TYPE_ATLAS, "Face/body/Face_1001" } }));
    auto icon = skill->getFaceIconReplaceObj(1001, false, true);
    ASSERT_EQ(icon->numChildren(), 1);
    EXPECT_EQ(icon->getChildAt(0)->x(), -12);
    EXPECT_EQ(skill->getFaceIconReplaceObj(1011)->numChildren(), 0) << "a face missing from its atlas";
    EXPECT_EQ(skill->getFaceBodyReplaceObj(1001)->numChildren(), 1);
    EXPECT_EQ(skill->getFaceBodyReplaceObj(1002)->numChildren(), 0) << "an atlas never loaded";
    EXPECT_EQ(skill->getFaceBodyReplaceObj(4242)->numChildren(), 0) << "a face without a record";
}

TEST_F(SkillBaseTest, EquipmentPicturesCentreOnHalfTheirWholeSize)
{
    writeFile("texture/ZhuangBei/ZhuangBei_301.xml",
        "<TextureAtlas><SubTexture name=\"ZhuangBei_301_icon\" x=\"0\" y=\"0\" width=\"101\" height=\"60\"/></TextureAtlas>");
    writeFile("texture/ZhuangBei/ZhuangBei_301.ctf", common_test::makeAtlas({ { "sheet", 128, 64, 0xFF00FF00 } }).ctf);
    // Entered by hand because writeFile() is given bare paths; it marks this atlas as present, so
    // that load() keeps the region written above.
    written.insert("texture/ZhuangBei/ZhuangBei_301");
    auto skill = runtime::make<SkillBase>();
    skill->setBattleRes(load({ { BattleResNeed::TYPE_ATLAS, "ZhuangBei/ZhuangBei_301" } }));
    auto sprite = skill->getEquipIconReplaceObj(301, true, true);
    ASSERT_EQ(sprite->numChildren(), 1);
    // Half of 101 is 50.5, and the offset is the whole number -51; half of 60 is exactly 30.
    EXPECT_EQ(sprite->getChildAt(0)->x(), -51);
    EXPECT_EQ(sprite->getChildAt(0)->y(), -30);
}

TEST_F(SkillBaseTest, ReportsItsEndOncePerStartAndTakesItsBackgroundAlong)
{
    auto skill = runtime::make<SkillBase>();
    skill->setContainer(layer);
    // A null container is ignored, and the layer set before stays in use.
    skill->setContainer(nullptr);
    EXPECT_EQ(skill->container(), layer);
    skill->useBackgroundWidthColor();
    auto background = skill->backgroundImage();
    skill->useBackgroundWidthColor();
    EXPECT_EQ(skill->backgroundImage(), background);
    EXPECT_EQ(background->scaleX(), 80);
    EXPECT_EQ(background->scaleY(), 120);
    int ends = 0;
    skill->setStopFunc([&](SkillBase*) { ++ends; });
    skill->start();
    // A start while running changes nothing: there is still one background on the layer and later
    // one report.
    skill->start();
    EXPECT_EQ(layer->numChildren(), 1);
    skill->stop();
    skill->stop();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(skill->backgroundImage(), nullptr);
    // The skill can be started again after its end. With the callback cleared before the stop, the
    // count has to stay at 1.
    skill->start();
    skill->setStopFunc(nullptr);
    skill->stop();
    EXPECT_EQ(ends, 1) << "a silent stop";
}

TEST_F(SkillBaseTest, AOneClipSkillWithoutItsClipEndsOnTheNextFrame)
{
    auto skill = runtime::make<lumo::skills::base::SkillBaseOneAni>();
    int ends = 0;
    skill->setStopFunc([&](SkillBase*) { ++ends; });
    skill->start();
    // A report from inside start() would reach an owner that has not yet finished its own set-up,
    // so a missing clip is reported from the next juggler step instead.
    EXPECT_EQ(ends, 0) << "never inside the call that started it";
    step();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(skill->running());
}

}
