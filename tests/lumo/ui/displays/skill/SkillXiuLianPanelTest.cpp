// The training tab: the strip of skill and engraving products in recipe order, one page per
// recipe kept on the same recipe as the strip, what a page shows missing, and where its taps go.

#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/TaBenIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQHelpWindow.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/listRender/SkillHeadRender.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/skill/SkillPage.h"
#include "lumo/ui/displays/skill/SkillTestBase.h"
#include "lumo/ui/displays/skill/xiulian/SkillXiuLianCellRender.h"
#include "lumo/ui/displays/skill/xiulian/SkillXiuLianPanel.h"
#include "lumo/ui/displays/team/RonghePopWindow.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::components::listRender::SkillHeadRender;
using lumo::ui::displays::skill::SkillInfoPanel;
using lumo::ui::displays::skill::SkillPage;
using lumo::ui::displays::skill::xiulian::SkillXiuLianCellRender;
using lumo::ui::displays::skill::xiulian::SkillXiuLianPanel;
using runtime::Value;

namespace {

// Recipes in an enumeration order other than their ids: 1 a skill with an engraving among its
// materials, 2 a skill short of an item with a fourth material past the page, 3 an engraving
// from two engravings, 4 a crew member (not training's).
constexpr const char* RECIPES = R"({"Fuse": {
    "3": {"targetId": 28010003, "tuobens": "28010002/2"},
    "4": {"targetId": 10010003, "roles": "10010001,10010002"},
    "1": {"targetId": 21010003, "skills": "21010001", "tuobens": "28010001"},
    "2": {"targetId": 21010004, "skills": "21010002", "items": "24010001/3,24010002,24010003"}
}})";

// Set against the recipes: 21010001, 21010002 and 28010001 are covered, product 21010004 is
// already owned, and 28010002 is there once where two are needed. The masks expected below follow
// from these amounts.
constexpr const char* BAG = R"({"skills": [{"uid": "a", "itemid": 21010001, "quantity": 1, "level": 1, "teamMember": -1},
    {"uid": "b", "itemid": 21010002, "quantity": 1, "level": 2, "teamMember": -1},
    {"uid": "c", "itemid": 21010004, "quantity": 1, "level": 1, "teamMember": -1}],
    "tuobens": [{"uid": "t1", "itemid": 28010001, "quantity": 1, "skillPos": -1},
                {"uid": "t2", "itemid": 28010002, "quantity": 1, "skillPos": -1}],
    "suiPians": []})";

// The tests reach the training panel through the skill page, as its tab content. The strip and the
// pages share one index: a head at position i stands for page i. Masks are drawn from the bag at
// the time a page is drawn, so a changed bag shows after a refresh and not before.
class SkillXiuLianPanelTest : public skill_test::SkillTestBase {
protected:
    Value tables() const override
    {
        // The base tables are kept and the recipes added, since products and materials are looked
        // up in Skill and TuoBen.
        Value all = SkillTestBase::tables();
        all.set("Fuse", runtime::JSON::parse(recipes));
        return all;
    }
    void SetUp() override
    {
        SkillTestBase::SetUp();
        if (HasFatalFailure())
            return;
        storeBag(BAG);
        // One of the item's three pieces.
        center()->saveClintData("BagData", runtime::JSON::parse(R"({"items": [{"uid": "i1", "itemid": 24010001, "quantity": 1}]})"));
    }
    runtime::Ref<SkillXiuLianPanel> openTraining()
    {
        EXPECT_TRUE(openPage("0103"));
        auto p = page<SkillPage>();
        // The tab is switched once the page has built and the loading display is gone, so that the
        // tab panel is there to take it.
        waitFor([&] { return p && p->atlasLoadComplete() && !lumo::ui::common::Loading::isLoading(); });
        frames(3);
        p->tabPanel()->setSelectIndex(SkillPage::TRAINING);
        frames(3);
        // selfRef gives a shared reference, so the panel lives on as long as a test holds the
        // result, even after the page has dropped it.
        auto panel = p->trainingPanel() ? std::static_pointer_cast<SkillXiuLianPanel>(p->trainingPanel()->selfRef()) : nullptr;
        waitFor([&] { return panel && panel->atlasLoadComplete(); });
        frames(3);
        return panel;
    }
    // Icons report no size of their own: a tap inside the picture's top left quarter.
    void tapIcon(engine::display::DisplayObject& icon)
    {
        frames(2);
        // The point lies 30 in from the icon's own corner and is turned into stage coordinates for
        // the touch.
        auto at = icon.localToGlobal({ 30, 30 });
        touch("began", at.x, at.y);
        touch("ended", at.x, at.y);
        frames(1);
    }
    static SkillXiuLianCellRender& cell(SkillXiuLianPanel& panel, size_t i)
    {
        // The cast is unchecked and relies on the pages being made of this cell type; at() throws
        // for an index past the last page.
        return static_cast<SkillXiuLianCellRender&>(*panel.pages()->cells().at(i));
    }
    std::vector<int32_t> heads(SkillXiuLianPanel& panel)
    {
        std::vector<int32_t> ids;
        auto provider = panel.headList()->dataProvider();
        // Without a data provider the result is empty, which is also what a strip without recipes
        // gives.
        for (int32_t i = 0; provider && i < provider->length(); ++i)
            ids.push_back(provider->getItemAt(i)["targetId"].toInt32());
        return ids;
    }

    // Read by tables(). A derived fixture changes it in its constructor, which gtest runs before
    // SetUp.
    std::string recipes = RECIPES;
};

}

TEST_F(SkillXiuLianPanelTest, TheStripListsSkillAndEngravingProductsByRecipeIdWithOnePageEach)
{
    auto panel = openTraining();
    ASSERT_TRUE(panel && panel->headList() && panel->pages());
    // Recipes 1, 2 and 3 in that order, although the table names 3 first. Recipe 4 makes a crew
    // member and is left out.
    EXPECT_EQ(heads(*panel), (std::vector<int32_t> { 21010003, 21010004, 28010003 })) << "no crew product; id order";
    EXPECT_EQ(panel->pages()->cells().size(), 3u);
    auto engraving = std::dynamic_pointer_cast<SkillHeadRender>(panel->headList()->getRenderByIndex(2));
    ASSERT_TRUE(engraving && engraving->cell());
    // Position 2 is recipe 3, whose product 28010003 is an engraving, so its head must not use the
    // skill icon.
    EXPECT_TRUE(dynamic_cast<lumo::ui::components::TaBenIcon*>(engraving->cell())) << "an engraving's own icon";
    auto p = page<SkillPage>();
    p->tabPanel()->setSelectIndex(SkillPage::SKILLS);
    frames(3);
    // The local reference still holds the panel here; what is checked is that the page no longer
    // does.
    EXPECT_EQ(p->trainingPanel(), nullptr) << "another tab lets the panel go";
    EXPECT_TRUE(p->list()->visible());
}

// The same world with the crew recipe alone, so the training tab has nothing to show.
class SkillXiuLianPanelCrewOnlyTest : public SkillXiuLianPanelTest {
protected:
    SkillXiuLianPanelCrewOnlyTest() { recipes = R"({"Fuse": {"4": {"targetId": 10010003, "roles": "10010001"}}})"; }
};

TEST_F(SkillXiuLianPanelCrewOnlyTest, WithoutTrainingRecipesThereAreNoPagesAndARefreshDoesNothing)
{
    auto panel = openTraining();
    ASSERT_TRUE(panel && panel->pages());
    EXPECT_TRUE(heads(*panel).empty());
    EXPECT_TRUE(panel->pages()->cells().empty());
    // There is no current page to redraw, and index 2 below lies past the end; neither may fail or
    // create a page.
    page<SkillPage>()->refreshRongHeUI();
    panel->selectTargetRongHeRole(2);
    frames(2);
    EXPECT_TRUE(panel->pages()->cells().empty());
}

TEST_F(SkillXiuLianPanelTest, APageMasksWhatIsMissingAndLocksEmptySlots)
{
    auto panel = openTraining();
    ASSERT_TRUE(panel);
    struct Case {
        // The page index equals the recipe id less one, because the pages follow id order.
        size_t page;
        bool product;                        // the product is masked
        std::array<bool, 3> masked;          // per slot
        std::array<bool, 3> locked;
        bool enough;
    } cases[] = {
        // An owned skill and engraving, a product not owned yet; the third slot is locked.
        { 0, true, { false, false, false }, { false, false, true }, true },
        // One of three pieces of an item, none of another; the fourth material is off the page.
        { 1, false, { false, true, true }, { false, false, false }, false },
        // One of the two engravings needed; the product engraving is not owned.
        { 2, true, { true, false, false }, { false, true, true }, false },
    };
    for (const auto& c : cases) {
        auto& page = cell(*panel, c.page);
        EXPECT_EQ(page.targetMasked(), c.product) << c.page;
        ASSERT_EQ(page.materialCells().size(), 3u);
        for (size_t slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(page.slotMasked(slot), c.masked[slot]) << c.page << " slot " << slot;
            // A slot holds either a material cell or a lock, and the lock is known by not being a
            // VQCell. A lock is not masked either, so the two arrays have to be checked
            // separately.
            bool isLock = !dynamic_cast<lumo::ui::components::VQCell*>(page.materialCells()[slot].get());
            EXPECT_EQ(isLock, c.locked[slot]) << c.page << " slot " << slot;
        }
        // Page 1 is short by items alone and page 2 by one engraving. Page 0 has what it needs,
        // although its product is masked: not owning the product does not count as a shortage.
        EXPECT_EQ(page.hasEnoughCaiLiao(), c.enough) << c.page;
        EXPECT_EQ(page.buttonIcon(), c.enough ? "btn_ronghe1" : "btn_ronghe3");
        // A short page keeps its button enabled because the tap is what brings the notice about
        // missing materials.
        EXPECT_TRUE(page.button()->isEnabled()) << "the button always answers";
    }
    // The page short of items, on view.
    tapOn(*panel->headList()->getRenderByIndex(1));
    frames(3);
    // The head tap has to have turned the pages before the picture is taken, or it would show page
    // 0.
    ASSERT_EQ(panel->pages()->horizontalPageIndex(), 1);
    expectGolden("training_missing");
}

// The page is too short for the whole box above the circle: the top material still stands inside
// it, so the page's top edge cuts neither the material nor its count badge, and above the product.
TEST_F(SkillXiuLianPanelTest, TheTopMaterialAndItsCountStandInsideAShortPage)
{
    auto panel = openTraining();
    ASSERT_TRUE(panel && panel->pages());
    auto& stage = *panel->stage();
    // The pages turn sideways, so one top edge serves for all three.
    const double pageTop = panel->pages()->getBounds(&stage).y;
    for (size_t i = 0; i < panel->pages()->cells().size(); ++i) {
        auto& page = cell(*panel, i);
        // Slot 0 is a material on each of the three pages, since every training recipe here names
        // at least one; a lock would make this cast null.
        auto* top = dynamic_cast<lumo::ui::components::VQCell*>(page.materialCells().at(0).get());
        ASSERT_TRUE(top && top->countBadge() && page.targetCell()) << i;
        EXPECT_GE(top->getBounds(&stage).y, pageTop) << i;
        // The badge has bounds of its own and is checked apart from the cell, because it could
        // stick out where the cell does not.
        EXPECT_GE(top->countBadge()->getBounds(&stage).y, pageTop) << i;
        auto material = top->getBounds(&stage);
        // The material's lower edge must end before the product's upper edge begins, so the two do
        // not overlap.
        EXPECT_LT(material.y + material.height, page.targetCell()->getBounds(&stage).y) << i;
    }
}

TEST_F(SkillXiuLianPanelTest, AShortOrMalformedMaterialListLocksTheSlotsItLacks)
{
    auto panel = openTraining();
    ASSERT_TRUE(panel);
    // One cell takes the three cases in turn, so each setData must also replace the slots left by
    // the case before.
    auto& page = cell(*panel, 0);
    struct Case {
        const char* materials;
        size_t locks;
    } cases[] = { { R"([{"type": "skill", "id": 21010001, "count": 1, "has": true}])", 2 }, { "5", 3 }, { R"([null, "x"])", 3 } };
    for (const auto& c : cases) {
        // popData is junk on purpose: it matters for the confirmation, not for drawing the slots.
        Value record = runtime::JSON::parse(R"({"targetId": 21010003, "poolId": 0, "popData": "junk"})");
        record.set("cailiaoDataArr", runtime::JSON::parse(c.materials));
        page.setData("", record);
        size_t locks = 0;
        for (const auto& slot : page.materialCells())
            locks += dynamic_cast<lumo::ui::components::VQCell*>(slot.get()) ? 0 : 1;
        EXPECT_EQ(locks, c.locks) << c.materials;
        // With three locks there is no material to be short of, so this holds even for a list that
        // could not be read.
        EXPECT_TRUE(page.hasEnoughCaiLiao()) << "locks are not missing";
    }
}

TEST_F(SkillXiuLianPanelTest, TheButtonAsksForMaterialsOrOpensTheConfirmationEngravingsStraightToTheQuestion)
{
    auto panel = openTraining();
    ASSERT_TRUE(panel);
    panel->selectTargetRongHeRole(1);
    frames(3);
    // Recipe 2 lacks items, so the tap ends in a notice and no window opens.
    tapOn(*cell(*panel, 1).button());
    EXPECT_EQ(noticeTexts(), (std::vector<std::string> { "修炼材料不足！" }));
    EXPECT_TRUE(open<lumo::ui::displays::team::RonghePopWindow>().empty());

    panel->selectTargetRongHeRole(0);
    frames(3);
    auto& first = cell(*panel, 0);
    // The product 21010003 is itself a skill, but recipe 1 has engraving 28010001 among its
    // materials. Such a page goes straight to the question and passes over the window that offers
    // the inheritance.
    EXPECT_TRUE(first.isTaben());
    tapOn(*first.button());
    EXPECT_TRUE(open<lumo::ui::displays::team::RonghePopWindow>().empty()) << "no inheritance to choose";
    auto question = open<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_EQ(question.size(), 1u);
    EXPECT_EQ(question[0]->title(), "提示");
    // rfind with position 0 can match at the start alone, so this tests how the text begins
    // without fixing the materials named after it.
    EXPECT_EQ(question[0]->desc().rfind("您确定消耗", 0), 0u);
    // The question is still open, and a second one would allow the same fusion to be confirmed
    // twice.
    tapOn(*first.button());
    EXPECT_EQ(open<lumo::ui::displays::pop::NoticePopWindow>().size(), 1u) << "one question at a time";
    question[0]->clickOk();
    // The request goes out on the confirmation, not on the page's button, and -1 says that no
    // inheritance was chosen.
    auto fusions = sentOf(3, 18);
    ASSERT_EQ(fusions.size(), 1u);
    EXPECT_EQ(fusions[0]["targetId"].toInt32(), 21010003);
    EXPECT_EQ(fusions[0]["chuanchengId"].toString(), "-1");
}

TEST_F(SkillXiuLianPanelTest, ProductAndMaterialTapsShowTheirDetails)
{
    auto panel = openTraining();
    ASSERT_TRUE(panel);
    panel->selectTargetRongHeRole(2);
    frames(3);
    auto& engraving = cell(*panel, 2);
    // Both taps land on engravings, which answer with a notice: the product 28010003 with its desc
    // "all", the material 28010002 with its name "ab".
    tapIcon(*engraving.targetCell());
    tapIcon(*engraving.materialCells()[0]);
    EXPECT_EQ(noticeTexts(), (std::vector<std::string> { "all", "ab" })) << "the product's description, the material's name";
    panel->selectTargetRongHeRole(0);
    frames(3);
    // A skill product opens the details panel instead of a notice. The panel works on a skill that
    // is not in the bag, so the itemid is what identifies it.
    tapIcon(*cell(*panel, 0).targetCell());
    auto details = open<SkillInfoPanel>();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->mode(), 101);
    EXPECT_EQ(details[0]->skill()->itemid, 21010003);
}

TEST_F(SkillXiuLianPanelTest, AHeadTapJumpsToItsPageAndARefreshRedrawsThatPageOnly)
{
    auto panel = openTraining();
    ASSERT_TRUE(panel);
    auto head = panel->headList()->getRenderByIndex(2);
    ASSERT_TRUE(head);
    tapOn(*head);
    frames(3);
    // The strip's own record and the page list are checked separately, since the tap has to move
    // both.
    EXPECT_EQ(panel->recordIndex(), 2);
    EXPECT_EQ(panel->pages()->horizontalPageIndex(), 2);
    // The second engraving arrives: the page on view loses its masks, the others keep theirs.
    storeBag(R"({"skills": [], "tuobens": [{"uid": "t2", "itemid": 28010002, "quantity": 1, "skillPos": -1},
        {"uid": "t3", "itemid": 28010002, "quantity": 1, "skillPos": -1},
        {"uid": "t4", "itemid": 28010003, "quantity": 1, "skillPos": -1}], "suiPians": []})");
    // Two pieces of 28010002 now meet the need for two, and "t4" makes the product owned. The
    // stored bag shows on the page once this refresh runs.
    page<SkillPage>()->refreshRongHeUI();
    EXPECT_FALSE(cell(*panel, 2).slotMasked(0));
    EXPECT_FALSE(cell(*panel, 2).targetMasked());
    EXPECT_TRUE(cell(*panel, 2).hasEnoughCaiLiao());
    // The new bag has no skills, so a redraw would mask 21010001 here. The slot staying clear
    // shows that page 0 was not drawn again.
    EXPECT_FALSE(cell(*panel, 0).slotMasked(0)) << "drawn from the old bag, untouched";
}

TEST_F(SkillXiuLianPanelTest, HelpListsSixNumberedRules)
{
    auto panel = openTraining();
    ASSERT_TRUE(panel && panel->helpButton());
    tapOn(*panel->helpButton());
    auto help = open<lumo::ui::components::VQHelpWindow>();
    ASSERT_EQ(help.size(), 1u);
    std::string text = SkillXiuLianPanel::helpText();
    // The text starts with a line break, so the first rule is looked for behind it.
    EXPECT_EQ(text.rfind("\n1、\t修炼技能时", 0), 0u);
    // A blank line stands between two rules; finding it before the sixth shows the numbering
    // reaches that far.
    EXPECT_NE(text.find("\n\n6、\t技能奥义"), std::string::npos);
    // The Chinese full stop takes three bytes in UTF-8, hence the last three bytes. A trailing
    // line break would make this fail.
    EXPECT_EQ(text.substr(text.size() - 3), "。") << "nothing after the last";
}

TEST(SkillXiuLianCellName, AnEngravingNameIsCutBeforeItsGroupEnding)
{
    // The first name loses the group ending with all that follows it. The second has no such
    // ending and stays whole, and the third shows that a skill's name is not cut at all.
    struct Case {
        const char* name;
        bool engraving;
        const char* shown;
    } cases[] = { { "火焰群伤刻印S级", true, "火焰" }, { "寒冰刻印", true, "寒冰刻印" }, { "火焰群伤刻印S级", false, "火焰群伤刻印S级" } };
    for (const auto& c : cases)
        EXPECT_EQ(SkillXiuLianCellRender::shownName(c.name, c.engraving), c.shown) << c.name;
}

TEST(SkillXiuLianQuestion, TheQuestionNamesEachMaterialWithLevelsWhereTheyHaveOne)
{
    // The groups are named in the order roles, skills, equipment, items, engravings. "junk" is
    // passed over without leaving a stray comma, and the record without a name still gives its
    // count.
    Value data = runtime::JSON::parse(R"({"rolesInfo": [{"name": "R", "level": 3, "count": 1}],
        "skillsInfo": [{"name": "Ab", "level": 2, "count": 1}, "junk"], "equipsInfo": [],
        "itemsInfo": [{"name": "I", "count": 3}], "tabensInfo": [{"name": "ab", "count": 2}, {"count": 1}]})");
    // A role or skill reads as count, level, name; an item or engraving as count and name. The
    // commas stand between entries and the question mark closes the list.
    EXPECT_EQ(lumo::ui::displays::team::RonghePopWindow::warningText(data), "您确定消耗1个3级的R,1个2级的Ab,3个I,2个ab,1个?");
    // Without entries the opening words stand alone, with no question mark.
    EXPECT_EQ(lumo::ui::displays::team::RonghePopWindow::warningText(Value::newObject()), "您确定消耗");
}

TEST_F(SkillXiuLianPanelTest, AParkedPageKeepsNoTrainingPanel)
{
    auto panel = openTraining();
    ASSERT_TRUE(panel);
    // A weak reference observes the panel without keeping it alive.
    std::weak_ptr<SkillXiuLianPanel> held = panel;
    // The test's own shared reference has to go first, or the panel would survive no matter what
    // the page does.
    panel = nullptr;
    auto p = page<SkillPage>();
    // Parking the page in the cache must release the panel, not just hide it; expired() below
    // proves that no other owner was left.
    p->addToCache();
    EXPECT_EQ(p->trainingPanel(), nullptr);
    EXPECT_TRUE(held.expired()) << "its pages and pool went with it";
}
