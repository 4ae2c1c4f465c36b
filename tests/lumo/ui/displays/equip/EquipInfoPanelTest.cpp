// The equipment information panel: its blocks, the buttons of each mode, the strengthen cap,
// the shown attribute against the stored one, and the tutorial's hand-over.

#include "EquipDialogTest.h"
#include "engine/text/TextField.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/equip/EquipSelectPage.h"
#include "lumo/ui/displays/equip/EquipStrengthenWindow.h"
#include "toolkit/controls/ScrollContainer.h"

using lumo::ui::displays::equip::EquipInfoPanel;
using lumo::ui::displays::equip::EquipSelectPage;
using lumo::ui::displays::equip::EquipStrengthenWindow;
using runtime::Value;

namespace {

// Opens the information panel for a piece built from JSON in a given mode, then checks its buttons
// and labels and what a tap leads to. The open helper also fills the fixture's atlases with the
// panel's own and the refine one, so it has to run before icon or skin can turn a texture into a
// region name. Taps write the selection record in the shared data, which outlives a panel, so a
// later check in a test may depend on an earlier tap.
class EquipInfoPanelTest : public equip_test::EquipDialogTest {
protected:
    runtime::Ref<EquipInfoPanel> open(const std::string& json, int32_t mode, const std::string& title = {})
    {
        auto panel = runtime::make<EquipInfoPanel>(piece(json), mode, title);
        EXPECT_TRUE(showPopUp(panel));
        atlases = { panel->getAtlas("ui_infopanel"), lumo::ui::GameUI::atlas_equip_jinglian };
        return panel;
    }
    // An absent button gives "", the same as an icon without a picture; "?" means the region is in
    // neither atlas that open listed.
    std::string icon(const lumo::ui::components::layout::Handle<lumo::ui::components::VQButton>& button) const
    {
        return button ? region(button->defaultIcon()) : "";
    }
    std::string skin(const lumo::ui::components::layout::Handle<lumo::ui::components::VQButton>& button) const
    {
        return button ? region(button->defaultSkin()) : "";
    }
};

}

TEST_F(EquipInfoPanelTest, EachModeHasItsButtons)
{
    // The modes differ in the left button's icon, in whether that button is centred, and in
    // whether the strengthen button exists at all: modes 2 and 3 have none, which leaves the left
    // button alone in the middle.
    struct Case {
        int32_t mode;
        const char* left;
        bool centred;
        bool strengthen;
    } cases[] = { { 0, "txt_changeequip", false, true }, { 1, "txt_close", false, true }, { 2, "text_accept", true, false },
        { 3, "txt_close", true, false } };
    for (const auto& c : cases) {
        auto panel = open(R"({"itemid": 22010001, "strength": 5, "uid": "a"})", c.mode);
        ASSERT_TRUE(panel->changeButton()) << c.mode;
        EXPECT_EQ(icon(panel->changeButton()), c.left) << c.mode;
        double scrollWidth = panel->scroll()->width();
        // The gap is cut to a whole number before it is halved, and the shift drops the half
        // again: a gap of 301.7 becomes 301 and then 150.
        double x = c.centred ? double(int32_t(scrollWidth - panel->changeButton()->width()) >> 1) : 80 * lumo::common::Constants::uiScale();
        EXPECT_DOUBLE_EQ(panel->changeButton()->x(), x) << c.mode;
        EXPECT_EQ(bool(panel->transformButton()), c.strengthen) << c.mode;
        panel->closeWindow();
    }
}

TEST_F(EquipInfoPanelTest, TheStrengthenButtonClosesAtThreeTimesThePlayerLevel)
{
    // Level 20: 59 may still be strengthened, 60 may not.
    auto open59 = open(R"({"itemid": 22010001, "strength": 59, "uid": "a"})", 1);
    EXPECT_EQ(skin(open59->transformButton()), "btn_upSkin2");
    tapOn(*open59->transformButton());
    // The strengthen window is a page and not a pop-up, so it is waited for as one, and the panel
    // must be gone once it shows.
    EXPECT_TRUE(waitFor([&] { return page<EquipStrengthenWindow>() != nullptr; }));
    EXPECT_FALSE(popUp<EquipInfoPanel>());

    auto capped = open(R"({"itemid": 22010001, "strength": 60, "uid": "b"})", 1);
    EXPECT_EQ(skin(capped->transformButton()), "btn_disabled");
    tapOn(*capped->transformButton());
    EXPECT_TRUE(popUp<EquipInfoPanel>()) << "a tap on the closed button does nothing";
    // The record still holds the piece of the first panel, whose tap stored it; a refused tap must
    // not overwrite it.
    EXPECT_EQ(selectEquip()["uid"].toString(), "a");
}

TEST_F(EquipInfoPanelTest, TheLeftButtonStoresTheSelectionThenChangesOnlyInModeZero)
{
    // Mode 1 labels the button as a plain close, yet the tap still stores the piece before the
    // panel goes.
    auto listed = open(R"({"itemid": 22010001, "strength": 15, "jingLianLevel": 2, "shenjia": 9, "uid": "l", "teamMember": -1})", 1);
    tapOn(*listed->changeButton());
    EXPECT_FALSE(popUp<EquipInfoPanel>());
    std::vector<std::string> keys;
    for (const auto& [key, value] : selectEquip().asObject().entries())
        keys.push_back(key);
    // The keys are compared as a list, so their order counts as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string> { "name", "level", "price", "apt", "attr", "attrType", "uid", "teamMember",
                        "memberPos", "teamMemberName", "equip_id" }));
    // Strength 15 counts 14 steps above the first, so the stored value is 120 + 84 = 204 even
    // though the piece has refine level 2.
    EXPECT_EQ(selectEquip()["attr"].toNumber(), 120 + 14 * 6) << "without the refine bonus";
    // A teamMember of -1 means nobody wears the piece, and the name is then empty.
    EXPECT_EQ(selectEquip()["teamMemberName"].toString(), "");

    auto worn = open(R"({"itemid": 22010001, "strength": 5, "jingLianLevel": 2, "uid": "w", "teamMember": 0, "memberPos": 1})", 0);
    // The picture has to be taken before the tap, while the panel is still open.
    expectPageGolden("info_worn");
    tapOn(*worn->changeButton());
    EXPECT_TRUE(waitFor([&] { return page<EquipSelectPage>() != nullptr; }));
    EXPECT_EQ(selectEquip()["uid"].toString(), "w");
}

TEST_F(EquipInfoPanelTest, TheAttributeAddsTheRefineBonusToTheTruncatedStrength)
{
    auto refined = open(R"({"itemid": 22010003, "strength": 15, "jingLianLevel": 2, "shenjia": 120})", 1, "意外收获");
    EXPECT_EQ(refined->titleField()->text(), "意外收获");
    // The A sword: base 90, 4.5 a step.
    int32_t expected = int32_t(int32_t(90 + 14 * 4.5) + 2 * 1.5 * lumo::ui::data::EquipDataManager::getAddValue("attack", 2));
    // Strength 15 gives 90 + 63 = 153, and the refine bonus adds 2 * 1.5 = 3 times the table's
    // value for attack. The strength part is cut to a whole number before the bonus joins it, and
    // the sum is cut again.
    EXPECT_EQ(refined->shownAttr(), expected);
    EXPECT_EQ(refined->attrLabel()->text(), std::to_string(expected));
    EXPECT_EQ(region(refined->refineMark().get()), "dengjie_2");
    ASSERT_TRUE(refined->priceLabel());
    EXPECT_EQ(refined->priceLabel()->text(), "120");
    EXPECT_EQ(refined->descField()->text(), "战斧，锻造精良的装备。");
    refined->closeWindow();
    // The next picture draws the whole stage, so this panel must be gone before another one opens.
    ASSERT_TRUE(waitFor([&] { return popUpCount() == 0; }));

    // Without a title, a price or a refine level the panel falls back to its default title and
    // builds neither the price label nor the refine mark. Strength 1 counts no steps, so the base
    // of 120 shows unchanged.
    auto plain = open(R"({"itemid": 22010001, "strength": 1})", 3);
    EXPECT_EQ(plain->titleField()->text(), "装备信息");
    EXPECT_FALSE(plain->priceLabel());
    EXPECT_FALSE(plain->refineMark());
    EXPECT_EQ(plain->attrLabel()->text(), "120");
    expectPageGolden("info_view");

    // A piece the table lacks opens with what it has.
    auto unknown = open(R"({"itemid": 22990001, "strength": 4, "jingLianLevel": 3})", 1);
    // With no table row there is no base to count from, so strength 4 and refine level 3 add up to
    // nothing.
    EXPECT_EQ(unknown->attrLabel()->text(), "0");
    EXPECT_EQ(unknown->descField()->text(), "");
}

