// Comprehension and its result: the selection states, the chance a selection asks for, the
// single level-up request, the automatic choice, and the before-and-after of the result page.

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/ProbData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/rows/SkillRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/FaintTexts.h"
#include "lumo/ui/displays/skill/SkillTargetBlock.h"
#include "lumo/ui/displays/skill/SkillTestBase.h"
#include "lumo/ui/displays/skill/SkillThinkPage.h"
#include "lumo/ui/displays/skill/SkillThinkResultPage.h"

using lumo::ui::displays::skill::SkillThinkPage;
using lumo::ui::displays::skill::SkillThinkResultPage;
using runtime::Value;

namespace {

// The target skill sits in the skill manager, not in the page, so it has to be there before
// openThink builds the page. Materials reach the page either through setSelectSkills or through
// the automatic choice, and both lead to the same chance request.
class SkillThinkPageTest : public skill_test::SkillTestBase {
protected:
    void SetUp() override
    {
        SkillTestBase::SetUp();
        if (HasFatalFailure())
            return;
        auto& manager = *center()->skillData;
        // The uid and the two member fields are copied into the chance request, and attr is the
        // value shown for the target. 140 is what the table gives at level 3.
        manager.selectThinkSkill = runtime::JSON::parse(R"({"skill_id": 21010001, "name": "Ab", "apt": 1, "level": 3,
            "skillType": "qiang", "attr": 140, "uid": "target", "teamMember": 1, "memberPos": 2})");
        // The close button returns to this page, here and on the result page.
        manager.thinkFromPage = "0103";
    }
    runtime::Ref<SkillThinkPage> openThink()
    {
        EXPECT_TRUE(openPage("02010301"));
        auto p = page<SkillThinkPage>();
        // The page is checked before its atlas, so a page that did not open ends in a null result
        // and not in a crash.
        waitFor([&] { return p && p->atlasLoadComplete(); });
        frames(2);
        return p;
    }
    // Skill list rows, as the material list hands them over, from their fields by name.
    static std::vector<Value> rows(const char* json)
    {
        Value list = runtime::JSON::parse(json);
        std::vector<Value> out;
        for (size_t i = 0; i < list.length(); ++i) {
            // The page takes typed rows wrapped in Value, so the parsed objects are converted
            // field by field and not handed over as they are.
            auto row = lumo::net::data::makeRecord<lumo::ui::data::rows::SkillRow>();
            row->fromObject(list[i]);
            out.push_back(Value(row));
        }
        return out;
    }
    void setVip(int32_t vip)
    {
        // Called for its side effect as well: setLevel makes the player record when there is none,
        // so the next line has something to write to.
        setLevel(20);
        center()->player->vip = vip;
    }
};

// Builds on the comprehension fixture because the result page takes its before side from the same
// target skill.
class SkillThinkResultPageTest : public SkillThinkPageTest {
protected:
    runtime::Ref<SkillThinkResultPage> openResult(const Value& reply)
    {
        // The reply is stored before the page opens. A skill record stands for success and a null
        // value for failure.
        center()->saveClintData("SkillLevelUpData", reply);
        EXPECT_TRUE(openPage("02010303"));
        auto p = page<SkillThinkResultPage>();
        waitFor([&] { return p && p->atlasLoadComplete(); });
        frames(2);
        return p;
    }
};

}

TEST_F(SkillThinkPageTest, WithoutMaterialsTheHintShowsAndNothingIsSent)
{
    auto p = openThink();
    ASSERT_TRUE(p);
    // Nothing has been chosen yet, so the hint and the automatic button show, and there is no
    // chance text object at all.
    EXPECT_TRUE(p->hint() && p->hint()->visible());
    EXPECT_FALSE(p->thinkButton()->isEnabled());
    EXPECT_TRUE(p->autoButton()->visible());
    EXPECT_FALSE(p->chanceText());
    expectGolden("think_empty");
    // An empty list is still a call to the setter, so this checks that it neither enables the
    // button nor asks for a chance.
    p->setSelectSkills({});
    EXPECT_FALSE(p->thinkButton()->isEnabled()) << "an empty selection is none";
    // The tap goes to a disabled button; both the level-up request (6, 2) and the chance request
    // (6, 9) must stay absent.
    tapOn(*p->thinkButton());
    EXPECT_TRUE(sentOf(6, 2).empty());
    EXPECT_TRUE(sentOf(6, 9).empty());
    tapOn(*p->closeButton());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0103"; }));
}

TEST_F(SkillThinkPageTest, ASelectionAsksItsChanceOnceAndComprehendsOnce)
{
    auto p = openThink();
    // The page is already built here, so the setter itself has to send the request. The other
    // order, a selection made before the build, is covered by the material page's suite.
    p->setSelectSkills(rows(R"([{"skill_id": 21010002, "uid": "m1"}, {"skill_id": 21010003, "uid": "m2"}])"));
    EXPECT_TRUE(p->thinkButton()->isEnabled());
    auto chances = sentOf(6, 9);
    ASSERT_EQ(chances.size(), 1u) << "a selection handed to a built page asks for its chance";
    EXPECT_EQ(chances[0]["uid"].toString(), "target");
    EXPECT_EQ(chances[0]["teamMember"].toInt32(), 1);
    EXPECT_EQ(chances[0]["memberPos"].toInt32(), 2);
    ASSERT_EQ(chances[0]["consumes"].length(), 2u);
    // The consumed uids keep the order of the selection: "m1", then "m2".
    EXPECT_EQ(chances[0]["consumes"][1].toString(), "m2");

    // Stands in for the server's answer by pushing the chance straight to the open page.
    hub()->sendDataToUI("Skill_ProbData", Value(manager_test::record<lumo::net::data::player::ProbData>(
        R"({"prob": 35, "yinbi": 12000})")));
    frames(2);
    ASSERT_TRUE(p->chanceText());
    EXPECT_EQ(p->chanceText()->text(), "成功概率：35%");
    EXPECT_EQ(p->costLabel()->text(), "12000");
    // Once a chance is shown, the hint and the automatic button give way to it.
    EXPECT_FALSE(p->hint()->visible());
    EXPECT_FALSE(p->autoButton()->visible());
    expectGolden("think_chance");

    // The two taps come one after the other, before a result page is up. The first disables the
    // button, and this keeps the materials from being spent twice.
    tapOn(*p->thinkButton());
    tapOn(*p->thinkButton());
    auto levelUps = sentOf(6, 2);
    ASSERT_EQ(levelUps.size(), 1u) << "a second tap sends nothing";
    EXPECT_EQ(levelUps[0]["consumes"][size_t(0)].toString(), "m1");
    EXPECT_FALSE(p->thinkButton()->isEnabled());
    // The total is unchanged since the selection, so starting the comprehension does not ask for
    // the chance again.
    EXPECT_EQ(sentOf(6, 9).size(), 1u);
}

// The target's name and attribute and the hint stand on the light panel: they read there
// before a choice and after it.
TEST_F(SkillThinkPageTest, TheTargetAndTheHintReadOnTheLightPanel)
{
    auto p = openThink();
    ASSERT_TRUE(p && p->target() && p->target()->nameText() && p->hint());
    EXPECT_EQ(p->target()->attrLabel()->text(), "140");
    // The helper gets the texts to look for and returns the ones that are too faint, so an empty
    // vector is the pass.
    EXPECT_EQ(faint_texts::faint(*engine, { "Ab", "140", "请选择消耗的技能" }), std::vector<std::string>());
    // The second check leaves the hint text out, since a selection replaces it.
    p->setSelectSkills(rows(R"([{"skill_id": 21010002, "uid": "m1"}])"));
    frames(2);
    EXPECT_EQ(faint_texts::faint(*engine, { "Ab", "140" }), std::vector<std::string>());
}

TEST_F(SkillThinkPageTest, TheAutomaticChoiceTakesTheLowestUnequippedBAndCSkills)
{
    // Grades B and C are aptitudes 3 and 4, items 21010003 and 21010004. Seven such skills remain
    // once the target and the worn one are left out, two more than the slots take; "s1" and "a1"
    // have the wrong grade. The bag is out of level order, so the result shows the sorting.
    storeBag(R"({"skills": [
        {"uid": "target", "itemid": 21010003, "level": 1, "teamMember": -1},
        {"uid": "b5", "itemid": 21010003, "level": 5, "teamMember": -1},
        {"uid": "c2", "itemid": 21010004, "level": 2, "teamMember": -1},
        {"uid": "b2", "itemid": 21010003, "level": 2, "teamMember": -1},
        {"uid": "c1", "itemid": 21010004, "level": 1, "teamMember": -1},
        {"uid": "b9", "itemid": 21010003, "level": 9, "teamMember": -1},
        {"uid": "c7", "itemid": 21010004, "level": 7, "teamMember": -1},
        {"uid": "b3", "itemid": 21010003, "level": 3, "teamMember": -1},
        {"uid": "worn", "itemid": 21010004, "level": 1, "teamMember": 0},
        {"uid": "s1", "itemid": 21010001, "level": 1, "teamMember": -1},
        {"uid": "a1", "itemid": 21010002, "level": 1, "teamMember": -1}]})");
    auto p = openThink();
    // One level below the limit: the tap brings the notice and leaves the selection empty.
    setVip(2);
    tapOn(*p->autoButton());
    EXPECT_EQ(noticeTexts(), (std::vector<std::string> { "达到VIP3可享受此功能。" }));
    EXPECT_TRUE(p->selection().empty());

    setVip(3);
    tapOn(*p->autoButton());
    std::vector<std::string> picked;
    for (const auto& row : p->selection())
        picked.push_back(lumo::ui::data::support::fieldOf(row, "uid").toString());
    // The levels run 1, 2, 2, 3, 5, so "c7" and "b9" fall past the fifth place. At level 2 "c2"
    // comes before "b2", as it does in the bag.
    EXPECT_EQ(picked, (std::vector<std::string> { "c1", "c2", "b2", "b3", "b5" }));
    auto chances = sentOf(6, 9);
    ASSERT_EQ(chances.size(), 1u);
    EXPECT_EQ(chances[0]["consumes"].length(), 5u);
    EXPECT_TRUE(p->thinkButton()->isEnabled());

    // What is left is a single skill of aptitude 1, so there is no candidate, and the five chosen
    // before must not be cleared.
    storeBag(R"({"skills": [{"uid": "s1", "itemid": 21010001, "level": 1, "teamMember": -1}]})");
    tapOn(*p->autoButton());
    EXPECT_EQ(noticeTexts().back(), "您已没有B和C级技能，请手动选择！");
    EXPECT_EQ(p->selection().size(), 5u) << "the slots stay as they were";
}

TEST_F(SkillThinkPageTest, AShortAutomaticChoiceFillsTheFirstSlotsOnly)
{
    // The bare 5 and the record with the unknown itemid 99 are passed over, which leaves two
    // usable materials.
    storeBag(R"({"skills": [{"uid": "c1", "itemid": 21010004, "level": 1, "teamMember": -1},
        {"uid": "c2", "itemid": 21010004, "level": 2, "teamMember": -1}, 5, {"itemid": 99}]})");
    auto p = openThink();
    setVip(5);
    tapOn(*p->autoButton());
    EXPECT_EQ(p->selection().size(), 2u);
    EXPECT_TRUE(p->slot(0)->defaultIcon());
    EXPECT_TRUE(p->slot(1)->defaultIcon());
    // Slots past the two materials stay without an icon.
    EXPECT_FALSE(p->slot(2)->defaultIcon());
    // A tap on an empty slot leads to the material list, page "02010302".
    tapOn(*p->slot(3));
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02010302"; }));
}

TEST_F(SkillThinkResultPageTest, ASuccessShowsBothSidesAndCarriesTheNewValuesOn)
{
    // Level 4 gives 120 + 10 * 3 = 150, against the 140 the target held before.
    auto p = openResult(Value(skill(R"({"uid": "target", "itemid": 21010001, "level": 4})")));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->succeeded());
    EXPECT_EQ(p->attrLeft()->text(), "140");
    EXPECT_EQ(p->attrRight()->text(), "150");
    EXPECT_EQ(p->target()->attrLabel()->text(), "150");
    // A reference into the manager, so it shows what the page wrote back: the new level and value
    // are now the target's.
    auto& t = center()->skillData->selectThinkSkill;
    EXPECT_EQ(t["level"].toInt32(), 4);
    EXPECT_EQ(t["attr"].toNumber(), 150);
    expectGolden("think_result");
    tapOn(*p->goOnButton());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02010301"; }));
    auto think = page<SkillThinkPage>();
    waitFor([&] { return think && think->atlasLoadComplete(); });
    // The comprehension page is built anew here and reads 150 from the manager, so a second round
    // starts from the improved skill.
    EXPECT_EQ(think->target()->attrLabel()->text(), "150");
}

TEST_F(SkillThinkResultPageTest, AFailureRepeatsTheBeforeSideAndABuffSkillShowsItsPercent)
{
    // The target is replaced through a reference before the page opens. Item 21010005 at level 2
    // has 2 + 1 * 1 = 3.
    auto& t = center()->skillData->selectThinkSkill;
    t = runtime::JSON::parse(R"({"skill_id": 21010005, "name": "Ef", "apt": 2, "level": 2, "skillType": "hp+", "attr": 3, "uid": "target"})");
    auto p = openResult(Value::null());
    EXPECT_FALSE(p->succeeded());
    // The value is followed by a percent sign for this skillType, whereas "qiang" in the test
    // above shows the bare number.
    EXPECT_EQ(p->attrLeft()->text(), "3%");
    EXPECT_EQ(p->attrRight()->text(), "3%");
    // A failure leaves the stored target as it was.
    EXPECT_EQ(t["level"].toInt32(), 2);
    expectGolden("think_fail");
    tapOn(*p->closeButton());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0103"; }));
}
