// The skill bag's rows: what a skill, engraving and fragment row shows, the exchange ticks,
// the synthesis request and the taps that open details or comprehension.

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/listRender/SkillListRender.h"
#include "lumo/ui/components/listRender/TaBenListRender.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/skill/SkillTestBase.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

using lumo::ui::components::listRender::SkillListRender;
using lumo::ui::components::listRender::TaBenListRender;
using lumo::ui::components::listRender::TaBenSuiPianListRender;
using runtime::Value;

namespace {

// A page holding one list on the skill bag's atlas, as the bag page does.
class RowsProbePage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "skill_test::RowsProbePage";
    std::string className() const override { return NAME; }
    // The atlas is named before loading starts, so that getAtlas() can find it when initUI()
    // builds the list.
    void initialize() override
    {
        UIWindow::initialize();
        addAtlas("ui_disciple");
        loadAtlas();
    }
    void initUI() override
    {
        UIWindow::initUI();
        list = runtime::make<lumo::ui::components::VQList>();
        // The rows take their pictures from the list's atlas, so it is set before any data
        // arrives.
        list->atlas = getAtlas("ui_disciple");
        list->setWidth(600);
        list->setHeight(800);
        list->setY(80);
        auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
        // Justified alignment stretches each row to the list's 600 width, which the golden
        // pictures depend on.
        layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
        list->setLayout(layout);
        addChild(list);
    }
    // Null until initUI() has run. SetUp() checks it before a test uses it.
    runtime::Ref<lumo::ui::components::VQList> list;
};

// Opens the probe page before each test and gives the tests one list to fill. show() picks the row
// class and the data, row() then fetches a drawn row, and skillRows() turns a bag into the data
// the skill rows expect.
class SkillRowsTest : public skill_test::SkillTestBase {
protected:
    void SetUp() override
    {
        SkillTestBase::SetUp();
        // A failed ASSERT in the base SetUp() only returns from that function. Without this check
        // the page would be opened on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        registerPage<RowsProbePage>("79");
        ASSERT_TRUE(openPage("79"));
        probe = page<RowsProbePage>();
        ASSERT_TRUE(probe && probe->list);
    }
    template <class Render>
    void show(const Value& rows)
    {
        // The row class is set before the data, so the new rows are made with the right renderer.
        // The frames afterwards let the list draw them, which row() relies on.
        probe->list->setItemRendererType(toolkit::controls::ItemRendererType::of<Render>());
        probe->list->setDataProvider(runtime::make<toolkit::data::ListCollection>(rows));
        frames(3);
    }
    // The index must be that of a row drawn by the last show(), and Render the class given to it,
    // since the cast result is dereferenced directly.
    template <class Render>
    Render& row(int32_t index)
    {
        return *std::dynamic_pointer_cast<Render>(probe->list->getRenderByIndex(index));
    }
    // Goes through the manager's own list building, so the rows get the fields and the order the
    // real bag would have.
    Value skillRows(const std::string& bag)
    {
        return center()->skillData->getSkillBagListData(
            Value(manager_test::record<lumo::net::data::player::SkillBagData>(bag)), Value::null(), 0)->data();
    }
    runtime::Ref<RowsProbePage> probe;
};

}

TEST_F(SkillRowsTest, SkillRowsShowTheirAttributeAndWhoHasThemEquipped)
{
    // The skills are given as a, b, c and come out as b, a, c. That order fits both equipped
    // before unequipped and the higher worth first: 90, 70, then none.
    show<SkillListRender>(skillRows(R"({"skills": [
        {"uid": "a", "itemid": 21010003, "level": 1, "shenjia": 70, "teamMember": -1},
        {"uid": "b", "itemid": 21010001, "level": 2, "shenjia": 90, "teamMember": 0, "memberPos": 1},
        {"uid": "c", "itemid": 21010004, "level": 1, "teamMember": -1}]})"));
    // Unlike the details panel, a row puts a space before the attack name and shows a missing
    // worth as 0.
    struct Expect {
        const char* name;
        const char* attr;
        const char* price;
        bool equipped;
    } expected[] = {
        { "Ab", "130 单体攻击", "90", true },
        { "Cd", "(全体)5 %", "70", false },
        { "De", "3 %", "0", false },
    };
    for (int32_t i = 0; i < 3; ++i) {
        auto& r = row<SkillListRender>(i);
        ASSERT_TRUE(r.nameText()) << i;
        EXPECT_EQ(r.nameText()->text(), expected[i].name);
        EXPECT_EQ(r.attLabel()->text(), expected[i].attr);
        EXPECT_EQ(r.priceLabel()->text(), expected[i].price);
        // rfind with position 0 asks whether the text starts with the words for equipped. What
        // follows them, the place of the skill, is left to the golden picture.
        EXPECT_EQ(r.stateText()->text().rfind("已装备于", 0) == 0, expected[i].equipped) << i;
        if (!expected[i].equipped) {
            EXPECT_EQ(r.stateText()->text(), "");
        }
    }
    expectGolden("skill_rows");
}

TEST_F(SkillRowsTest, TheIconOpensTheDetailsAndTheButtonComprehension)
{
    show<SkillListRender>(skillRows(R"({"skills": [{"uid": "a", "itemid": 21010001, "level": 3, "teamMember": -1}]})"));
    auto& r = row<SkillListRender>(0);
    tapOn(*r.cell());
    auto panels = open<lumo::ui::displays::skill::SkillInfoPanel>();
    ASSERT_EQ(panels.size(), 1u);
    // The bag opens the details in mode 0, where the first button only closes the panel.
    EXPECT_EQ(panels[0]->mode(), 0);
    EXPECT_EQ(panels[0]->skill()->uid.value_or(""), "a");
    panels[0]->closeWindow();
    frames(2);

    // A drag that starts on the icon opens nothing.
    auto bounds = r.cell()->getBounds(engine->stage().get());
    // The finger goes down on the icon and moves 60 to the right before it lifts, so it must count
    // as scrolling and not as a tap.
    drag(bounds.x + 20, bounds.y + 20, bounds.x + 80, bounds.y + 20);
    frames(2);
    EXPECT_TRUE(open<lumo::ui::displays::skill::SkillInfoPanel>().empty());

    // Another page is written in first, so finding 0103 afterwards proves that the button recorded
    // the bag page.
    center()->skillData->thinkFromPage = "02";
    tapOn(*r.thinkButton());
    EXPECT_EQ(center()->skillData->selectThinkSkill["uid"].toString(), "a");
    EXPECT_EQ(center()->skillData->thinkFromPage, "0103");
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02010301"; }));
}

TEST_F(SkillRowsTest, EngravingRowsTickOnceAndSetOnesNever)
{
    // Engraving rows take the atlas from their own data, so the list's atlas is wrapped as a Value
    // and put into each record below.
    auto atlas = Value(std::static_pointer_cast<runtime::Object>(probe->list->atlas));
    // The three rows are a loose engraving, one set in slot 2, and a loose one whose data already
    // says it is ticked.
    Value rows = runtime::JSON::parse(R"([
        {"uid": "t1", "skill_id": 21010001, "name": "Bc", "skillName": "Ab", "desc": "more", "apt": "A", "type": "STRENGTH", "skillPos": -1},
        {"uid": "t2", "skill_id": 21010001, "name": "ab", "skillName": "Ab", "desc": "hits", "apt": "D", "type": "ATK", "skillPos": 2},
        {"uid": "t3", "skill_id": 21010001, "name": "x", "skillName": "Ab", "desc": "", "apt": "C", "type": "HP", "skillPos": -1, "itemSelected": true}])");
    for (size_t i = 0; i < rows.length(); ++i)
        rows[i].set("atlas", atlas);
    auto& sold = center()->skillData->tanbenToBeSoldIds;
    // The list belongs to the shared manager, so it is emptied before the rows are drawn. Drawing
    // alone adds t3.
    sold.clear();
    show<TaBenListRender>(rows);
    EXPECT_EQ(sold, (std::vector<std::string> { "t3" })) << "a row drawn ticked is in the exchange";
    auto& unset = row<TaBenListRender>(0);
    auto& set = row<TaBenListRender>(1);
    ASSERT_TRUE(unset.check());
    // A set engraving gets no check box but a mark that it is in use.
    EXPECT_FALSE(set.check());
    EXPECT_TRUE(set.keyingDone());
    tapOn(*unset.check());
    EXPECT_TRUE(unset.isselected());
    // The row is ticked already, so setting it again must not add t1 a second time.
    unset.setIsselected(true);
    EXPECT_EQ(sold, (std::vector<std::string> { "t3", "t1" })) << "never twice";
    set.setIsselected(true);
    EXPECT_EQ(sold.size(), 2u) << "a set engraving never enters the exchange";
    // The second tap unticks the row and takes out only its own id, leaving t3 in place.
    tapOn(*unset.check());
    EXPECT_EQ(sold, (std::vector<std::string> { "t3" }));
    expectGolden("engraving_rows");
}

TEST_F(SkillRowsTest, FragmentRowsShowTheShortfallOrSynthesiseTheEngraving)
{
    // The number needed depends on the grade. Grade A with 9 lacks 1, so it takes 10, and grade C
    // with 3 lacks 2, so it takes 5. One piece is enough for D, and also for the unknown grade Q.
    Value rows = runtime::JSON::parse(R"([
        {"itemid": 14010001, "quantity": 9, "skill_id": 21010001, "name": "Bc", "skillName": "Ab", "apt": "A", "type": "STRENGTH"},
        {"itemid": 14010002, "quantity": 10, "skill_id": 21010001, "name": "ab", "skillName": "Ab", "apt": "B", "type": "ATK"},
        {"itemid": 14010003, "quantity": 3, "skill_id": 21010002, "name": "cd", "skillName": "Bc", "apt": "C", "type": "VOLLEY"},
        {"itemid": 14010004, "quantity": 1, "skill_id": 21010001, "name": "d", "skillName": "Ab", "apt": "D", "type": "HP"},
        {"itemid": 14010005, "quantity": 1, "skill_id": 21010001, "name": "z", "skillName": "Ab", "apt": "Q", "type": "HP"}])");
    show<TaBenSuiPianListRender>(rows);
    // A null shortfall means the row has enough pieces and shows the synthesis button in its
    // place. The two never appear together.
    struct Expect {
        const char* shortfall;
    } expected[] = { { "差1个可合成" }, { nullptr }, { "差2个可合成" }, { nullptr }, { nullptr } };
    for (int32_t i = 0; i < 5; ++i) {
        auto& r = row<TaBenSuiPianListRender>(i);
        if (expected[i].shortfall) {
            ASSERT_TRUE(r.shortfallText()) << i;
            EXPECT_EQ(r.shortfallText()->text(), expected[i].shortfall);
            EXPECT_FALSE(r.mergeButton());
        } else {
            EXPECT_TRUE(r.mergeButton()) << i;
            EXPECT_FALSE(r.shortfallText());
        }
    }
    expectGolden("fragment_rows");
    tapOn(*row<TaBenSuiPianListRender>(1).mergeButton());
    auto merges = sentOf(6, 17);
    ASSERT_EQ(merges.size(), 1u);
    // The row holds fragment 14010002, while the request names 28010002, the engraving made from
    // it.
    EXPECT_EQ(merges[0]["id"].toInt32(), 28010002) << "the engraving, not the fragment";
    row<TaBenSuiPianListRender>(3).onHeChengHandler();
    EXPECT_TRUE(lumo::ui::common::Loading::isLoading()) << "until the fragment update comes";
}

TEST_F(SkillRowsTest, RowsWithoutAnItemOrAtlasStayEmpty)
{
    // These two lists have no expectations after them: numbers, nulls and incomplete records only
    // have to be drawn without a crash.
    show<TaBenSuiPianListRender>(runtime::JSON::parse(R"([3, null, {"itemid": "x"}])"));
    show<SkillListRender>(runtime::JSON::parse(R"([3, null, {}])"));
    // A row made outside a list has no atlas from its data either, so it must not build its
    // background.
    TaBenListRender loose;
    loose.setData(runtime::JSON::parse(R"({"uid": "t9"})"));
    EXPECT_FALSE(loose.background());
}
