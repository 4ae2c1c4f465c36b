// Fusion on the cultivation page: the targets the configuration and the server list, in record
// order; each target's page with its ring of materials, locks and masks; the material pop-up's
// choice and question; the help.

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/pop/RongHeHelpWindow.h"
#include "lumo/ui/displays/team/CultivationTest.h"
#include "lumo/ui/displays/team/DisciplePage.h"
#include "lumo/ui/displays/team/RongHeCellRender.h"
#include "lumo/ui/displays/team/RongHePanel.h"
#include "lumo/ui/displays/team/RonghePopWindow.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::displays::team::DisciplePage;
using lumo::ui::displays::team::RongHeCellRender;
using lumo::ui::displays::team::RongHePanel;
using lumo::ui::displays::team::RonghePopWindow;
using runtime::Value;

namespace {

// 5 lacks a skill, 12 is complete, 30 makes a member the tables lack from an item and an
// engraving they lack, 7 is not listed anywhere.
constexpr const char* RECIPES = R"({"Fuse": {
    "30": {"targetId": 10019999, "roles": "10010003", "items": "24009008/3", "tuobens": "28999999"},
    "12": {"targetId": 10010004, "roles": "10010002"},
    "7": {"targetId": 10010007, "roles": "10010001"},
    "5": {"targetId": 10010005, "roles": "10010001", "skills": "21010001"}
}})";

// Opens the fusion tab on recipes of its own. The server's setting lists 10010005 and the game
// configuration lists 10010004 and 10019999, so a target can come from either side, and recipe 7
// comes from neither.
class RongHePanelTest : public cultivation_test::CultivationTest {
protected:
    const char* loginSetting() const override { return R"({"openFuse": true, "openRealm": true, "fuseMemebers": [10010005]})"; }
    Value tables() const override
    {
        Value all = Value::newObject();
        all.set("Fuse", runtime::JSON::parse(RECIPES));
        return all;
    }
    void SetUp() override
    {
        CultivationTest::SetUp();
        if (HasFatalFailure())
            return;
        // One id is text and the other a number on purpose: both forms must match the numeric
        // targetId of a recipe.
        center()->gameConfig = runtime::JSON::parse(R"({"fuseMembers": ["10010004", 10019999]})");
    }
    // Stores the roles first, because the fusion pages compare their materials with the bag. It
    // then opens the page, switches to tab index 2 and waits for the panel's atlas. selfRef()
    // turns the raw pointer into an owning reference, so the panel stays alive in the test's
    // hands. The result is null if the page, its tabs or the panel is missing.
    runtime::Ref<RongHePanel> openFusion()
    {
        storeRoles();
        auto p = open<DisciplePage>("0101");
        if (!p || !p->tabPanel())
            return nullptr;
        p->tabPanel()->setSelectIndex(2);
        frames(3);
        auto panel = p->fusionPanel() ? std::static_pointer_cast<RongHePanel>(p->fusionPanel()->selfRef()) : nullptr;
        waitFor([&] { return panel && panel->atlasLoadComplete(); });
        frames(3);
        return panel;
    }
    // An index past the last page throws through at(), but the cast itself is unchecked, so it
    // relies on the panel filling its list with RongHeCellRender.
    static RongHeCellRender& cell(RongHePanel& panel, size_t i)
    {
        return static_cast<RongHeCellRender&>(*panel.pages()->cells().at(i));
    }
    // A null list gives an empty result, the same as a list without entries.
    static std::vector<int32_t> targets(const runtime::Ref<toolkit::data::ListCollection>& list)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; list && i < list->length(); ++i)
            ids.push_back(list->getItemAt(i)["targetId"].toInt32());
        return ids;
    }
    // Icons report no size of their own: a tap inside the picture's top left quarter.
    void tapIcon(engine::display::DisplayObject& icon)
    {
        frames(2);
        auto at = icon.localToGlobal({ 20, 20 });
        touch("began", at.x, at.y);
        touch("ended", at.x, at.y);
        frames(1);
    }
};

}

TEST_F(RongHePanelTest, TargetsComeFromTheConfigurationAndTheServerInRecordOrder)
{
    // The recipes are written as 30, 12, 7, 5 but listed by their number: 5, 12 and 30 give
    // 10010005, 10010004 and 10019999.
    EXPECT_EQ(targets(RongHePanel::headListData(1)), (std::vector<int32_t> { 10010005, 10010004, 10019999 }))
        << "digits match the number; 7 is listed nowhere";
    center()->gameConfig = runtime::JSON::parse(R"({"fuseMembers": "10010004"})");
    EXPECT_EQ(targets(RongHePanel::headListData(1)), (std::vector<int32_t> { 10010005 })) << "a list that is no list counts as none";
    // The configuration is still the unusable text at this point, so emptying the server's list
    // leaves no source at all.
    lumo::game::GlobalVars::setting->fuseMemebers->clear();
    EXPECT_TRUE(targets(RongHePanel::headListData(1)).empty());
}

TEST_F(RongHePanelTest, EachTargetsPageRingsItsMaterialsAndTellsWhetherAllAreThere)
{
    auto panel = openFusion();
    ASSERT_TRUE(panel && panel->pages());
    // One page for each target in the order above: page 0 is recipe 5, page 1 is recipe 12 and
    // page 2 is recipe 30.
    ASSERT_EQ(panel->pages()->cells().size(), 3u);

    auto& shortOfSkill = cell(*panel, 0);
    EXPECT_FALSE(shortOfSkill.hasEnoughCaiLiao());
    EXPECT_EQ(shortOfSkill.buttonIcon(), "btn_ronghe3");
    // Slots are filled in the order of the recipe's materials: the member 10010001 takes slot 0
    // and the skill 21010001 slot 1.
    EXPECT_FALSE(shortOfSkill.slotMasked(0)) << "the member is owned";
    EXPECT_TRUE(shortOfSkill.slotMasked(1)) << "the skill is not";
    EXPECT_TRUE(shortOfSkill.targetMasked()) << "no 10010005 in the bag";
    EXPECT_EQ(shortOfSkill.targetName()->text(), "楚云");

    auto& complete = cell(*panel, 1);
    EXPECT_TRUE(complete.hasEnoughCaiLiao()) << "locks do not block";
    EXPECT_EQ(complete.buttonIcon(), "btn_ronghe1");
    // Recipe 12 asks for one member, so slot 0 holds it and the remaining slots show a lock, which
    // is a plain image.
    for (size_t slot = 1; slot < RongHeCellRender::SLOTS; ++slot)
        EXPECT_TRUE(std::dynamic_pointer_cast<engine::display::Image>(complete.materialCells()[slot])) << "lock " << slot;
    double s = lumo::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(complete.materialCells()[3]->y(), complete.height() / 2 + 110 * s);

    // A target and an engraving the tables lack: no name; an empty, masked slot that opens nothing.
    auto& unknown = cell(*panel, 2);
    EXPECT_EQ(unknown.targetName()->text(), "");
    // Recipe 30 has a member, an item and an engraving, which puts the engraving in slot 2.
    auto engraving = unknown.materialCells()[2];
    EXPECT_FALSE(std::dynamic_pointer_cast<lumo::ui::components::VQCell>(engraving));
    EXPECT_TRUE(unknown.slotMasked(2));
    EXPECT_FALSE(unknown.hasEnoughCaiLiao());
}

TEST_F(RongHePanelTest, TheButtonOpensTheChoiceOnlyWhenEveryMaterialIsThere)
{
    auto panel = openFusion();
    ASSERT_TRUE(panel && panel->pages());
    panel->selectTargetRongHeRole(0);
    frames(10);
    tapOn(*cell(*panel, 0).button());
    // With a material missing, a tap gives a notice and no pop-up.
    EXPECT_EQ(noticeTexts().back(), RongHeCellRender::SHORT);
    EXPECT_TRUE(manager_test::openPopUps<RonghePopWindow>().empty());
    expectPageGolden("fusion_not_ready");

    panel->selectTargetRongHeRole(1);
    frames(20);
    tapOn(*cell(*panel, 1).button());
    frames(3);
    auto pops = manager_test::openPopUps<RonghePopWindow>();
    ASSERT_EQ(pops.size(), 1u);
    // The pop-up receives the data of the page whose button was tapped, here recipe 12.
    EXPECT_EQ(pops[0]->data()["targetId"].toInt32(), 10010004);
}

TEST_F(RongHePanelTest, ANewBagRebuildsThePanelAndAListTabDropsIt)
{
    auto panel = openFusion();
    ASSERT_TRUE(panel);
    auto p = page<DisciplePage>();
    // The test keeps a weak reference and gives up its own, so it does not keep the old panel
    // alive while the page replaces it.
    std::weak_ptr<RongHePanel> first = panel;
    panel = nullptr;
    storeRoles();
    p->setData("RoleBagData", stored("RoleBagData"));
    frames(3);
    ASSERT_TRUE(p->fusionPanel());
    // Works whether or not the old panel still exists: once it is gone, lock() gives null, and the
    // assertion before has shown the new pointer is not null.
    EXPECT_NE(p->fusionPanel(), first.lock().get());
    EXPECT_FALSE(p->list()->visible());
    // Going back to a list tab removes the panel altogether, not just from view, and the list that
    // was hidden beneath it returns.
    p->tabPanel()->setSelectIndex(0);
    frames(3);
    EXPECT_EQ(p->fusionPanel(), nullptr);
    EXPECT_TRUE(p->list()->visible());
}

TEST(RonghePopWindow, TheQuestionEndsOnlyTheLastItemOrEngravingWithAQuestionMark)
{
    const char* levelled = R"("rolesInfo": [{"name": "R", "level": 3, "count": 1}], "equipsInfo": [{"name": "E", "level": 2, "count": 1}])";
    // The engraving has a level of 9 that must not appear in the text, unlike the levels of roles
    // and equipment.
    const char* counted = R"("itemsInfo": [{"name": "I", "count": 3}, {"name": "J", "count": 1}], "tabensInfo": [{"name": "T", "count": 2, "level": 9}])";
    struct Case {
        std::string json;
        bool isTaben;
        const char* text;
    } cases[] = {
        { std::string("{") + levelled + "}", false, "您确定消耗1个3级的R,1个2级的E," },
        { std::string("{") + levelled + "," + counted + "}", false, "您确定消耗1个3级的R,1个2级的E,3个I,1个J?2个T?" },
        { std::string("{") + counted + "}", true, "您确定消耗3个I,1个J,2个T?" },
        { "{}", false, "您确定消耗" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RonghePopWindow::warningText(runtime::JSON::parse(c.json), c.isTaben), c.text) << c.json;
}

namespace {

class RonghePopWindowTest : public cultivation_test::CultivationTest {
protected:
    runtime::Ref<RonghePopWindow> showChoice(int32_t layout = RonghePopWindow::LAYOUT_TYPE_MEMBER)
    {
        // Seven entries made of three ids, so the choice has to go by position and not by id. The
        // skill and the equipment bring a uid of their own.
        Value data = runtime::JSON::parse(R"({"targetId": 10010004, "roles": [10010001, 10010002, 10010003, 10010001, 10010002,
            10010003, 10010001], "skills": [{"id": 21010001, "uid": "s1"}], "equips": [{"uid": "e1"}], "tabens": [],
            "rolesInfo": [{"name": "R", "level": 1, "count": 7}]})");
        auto window = runtime::make<RonghePopWindow>(data, layout);
        EXPECT_TRUE(showPopUp(window));
        frames(3);
        return window;
    }
};

}

TEST_F(RonghePopWindowTest, OneEntryIsChosenAtATimeAndTheQuestionSendsTheFusionOnce)
{
    auto window = showChoice();
    ASSERT_EQ(window->frames().size(), 7u);
    double s = lumo::common::Constants::uiScale();
    auto rowOf = [&](size_t i) { return window->frames()[i]->parent()->y(); };
    EXPECT_EQ(rowOf(0), rowOf(2));
    EXPECT_DOUBLE_EQ(rowOf(3) - rowOf(0), 130 * s);
    // Index 6 is alone in the third row, two steps of 130 below the first.
    EXPECT_DOUBLE_EQ(rowOf(6) - rowOf(0), 260 * s) << "rows of 3, 3 and 1";

    tapOn(*window->rongHeButton());
    EXPECT_EQ(noticeTexts().back(), "没有选择传承船员~");
    window->select(0);
    // The second call on the same entry takes the choice back, and SIZE_MAX stands for no choice.
    window->select(0);
    EXPECT_EQ(window->selected(), SIZE_MAX) << "the same entry twice chooses none";
    window->select(0);
    window->select(4);
    // Choosing entry 4 releases entry 0: the alpha of their frames shows that the choice moved and
    // was not added to.
    EXPECT_EQ(window->frames()[0]->alpha(), 0);
    EXPECT_EQ(window->frames()[4]->alpha(), 1);

    // Two taps in a row: the first opens the question, and the second must find it open and do
    // nothing.
    tapOn(*window->rongHeButton());
    tapOn(*window->rongHeButton());
    EXPECT_TRUE(window->asking());
    auto questions = manager_test::openPopUps<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_EQ(questions.size(), 1u) << "no second question while one is open";
    EXPECT_EQ(questions[0]->className(), lumo::ui::displays::pop::NoticePopWindow2::NAME) << "the OK on the right";
    EXPECT_NE(questions[0]->desc().find("7个1级的R,"), std::string::npos);
}

TEST_F(RonghePopWindowTest, TheNoteStaysOnItsPaperInBothLayouts)
{
    for (int32_t layout : { RonghePopWindow::LAYOUT_TYPE_MEMBER, RonghePopWindow::LAYOUT_TYPE_SKILL }) {
        auto window = showChoice(layout);
        auto* paper = window->paper();
        auto* note = dynamic_cast<engine::text::TextField*>(window->note());
        ASSERT_TRUE(paper && note) << layout;
        // The paper is measured in the window's space. The text bounds are relative to the field,
        // so the field's x is added before the two are compared.
        auto sheet = paper->getBounds(window.get());
        auto words = note->textBounds();
        const double left = note->x() + words.x, right = left + words.width;
        // The tiny margin allows for rounding when the text ends right at the edge of the paper.
        EXPECT_GE(left, sheet.x - 1e-6) << layout;
        EXPECT_LE(right, sheet.x + sheet.width + 1e-6) << layout << ": the note runs onto the frame";
        // The window is taken off before the next layout is shown, so each layout is measured with
        // no other window left over.
        window->removeFromParent(true);
        frames(1);
    }
}

TEST(RongHeHelpWindow, EveryRuleFollowsAnEmptyLine)
{
    std::string text = lumo::ui::displays::pop::RongHeHelpWindow::helpText();
    // rfind() with a start of 0 can match only at the beginning, so this tests the prefix: even
    // the first rule has an empty line above it.
    EXPECT_EQ(text.rfind("\n\n1、进修时", 0), 0u);
    EXPECT_NE(text.find("继承者。新船员将继承该船员的全部经验，培养属性和进阶次数。\n\n2、"), std::string::npos);
    // The closing "。" takes three bytes in UTF-8, so the last three bytes show that the text ends
    // with it and has no line break after it.
    EXPECT_EQ(text.substr(text.size() - 3), "。");
}
