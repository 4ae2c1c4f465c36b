// The gem-aware equipment information window: slots, forge stages, the shown attribute, its
// buttons by mode and owner, and the selection record each button leaves.

#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/displays/baoshi/EquipXiangQianData.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "lumo/ui/displays/baoshi/GemstonePage.h"
#include "lumo/ui/displays/equip/EquipSelectPage.h"
#include "lumo/ui/displays/equip/EquipStrengthenWindow.h"
#include "EquipDialogTest.h"
#include "lumo/ui/displays/guide/GuideSteps.h"
#include "runtime/JSON.h"
#include "toolkit/controls/ScrollContainer.h"

using lumo::net::data::player::EquipData;
using lumo::ui::displays::baoshi::GemForgeRow;
using lumo::ui::displays::baoshi::GemSlotCell;
using lumo::ui::displays::baoshi::GemStoneDataManger;
using lumo::ui::displays::baoshi::GemstoneItemInfoPopWindow;
using runtime::Value;

namespace {

// The pack's S weapon: base 120, 6 a strengthen step; a level-7 attack gem.
constexpr int32_t SWORD = 22010001;
constexpr int32_t ATK_GEM_7 = 27020007;

// Each test opens the window on a piece written as JSON and reads its parts. The open helper also
// fills the inherited atlases list, which has to happen before a test asks region for a picture's
// name.
class GemstoneItemInfoPopWindowTest : public equip_test::EquipDialogTest {
protected:
    // The tests pass mode 4 for a piece opened from the list and 5 for one opened from the crew;
    // isMe is false for a piece that belongs to someone else.
    runtime::Ref<GemstoneItemInfoPopWindow> open(const runtime::Ref<EquipData>& equip, int32_t mode, bool isMe = true)
    {
        auto window = runtime::make<GemstoneItemInfoPopWindow>(equip, mode, isMe, "装备信息");
        // A failed EXPECT lets the function go on and return the window. An ASSERT could not be
        // used here, because it needs a function that returns void.
        EXPECT_TRUE(showPopUp(window));
        atlases = { window->getAtlas(GemstoneItemInfoPopWindow::GEM_ATLAS), window->getAtlas("ui_infopanel"),
            lumo::ui::GameUI::atlas_equip_jinglian };
        return window;
    }
    // Gives one entry per child of the gem column, in slot order. A missing column gives an empty
    // list, and a child of another type gives a null entry, so the indexes still match the slots;
    // callers check an entry before using it.
    static std::vector<runtime::Ref<GemSlotCell>> slots(GemstoneItemInfoPopWindow& window)
    {
        std::vector<runtime::Ref<GemSlotCell>> cells;
        auto column = window.gemColumn();
        for (int32_t i = 0; column && i < column->numChildren(); ++i)
            cells.push_back(std::dynamic_pointer_cast<GemSlotCell>(column->getChildAt(i)));
        return cells;
    }
    template <class T>
    std::string region(const lumo::ui::components::layout::Handle<T>& image) const
    {
        // The template hides the base class's region of the same name, so the call has to be
        // qualified to reach it.
        return EquipDialogTest::region(image.get());
    }
};

}

TEST_F(GemstoneItemInfoPopWindowTest, SlotsShowGemsEmptyAndSealedByTheOpeningLevels)
{
    // The pack opens the slots at strengthen levels 1, 30 and 60.
    auto window = open(piece(R"({"itemid": 22010001, "strength": 20, "uid": "s1", "stones": [0, 0, 0]})"), 4);
    // Strengthen level 20 has passed 1 but not 30 or 60, so the first slot is open and empty and
    // the other two are sealed.
    auto cells = slots(*window);
    ASSERT_EQ(cells.size(), 3u);
    const char* texts[] = { GemSlotCell::EMPTY_TEXT, GemSlotCell::LOCKED_TEXT, GemSlotCell::LOCKED_TEXT };
    const char* marks[] = { "bs_hei", "bs_feng", "bs_feng" };
    for (size_t i = 0; i < cells.size(); ++i) {
        ASSERT_TRUE(cells[i]);
        EXPECT_EQ(cells[i]->textField()->text(), texts[i]) << i;
        EXPECT_EQ(region(cells[i]->mark()), marks[i]) << i;
        EXPECT_FALSE(cells[i]->attrLabel()) << i;
    }
    // A slot holding a gem shows it whatever its opening level; 100 is no gem.
    auto gems = open(piece(R"({"itemid": 22010001, "strength": 20, "stones": [100, 27020007, 27039999]})"), 4);
    // The vector is filled anew from the second window; the cells of the first are no longer
    // looked at.
    cells = slots(*gems);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->textField()->text(), GemSlotCell::EMPTY_TEXT);
    EXPECT_EQ(region(cells[1]->mark()), "bs_zi");
    EXPECT_EQ(region(cells[1]->stoneImage()), "stone_zi");
    // The level stands in the same text field that carries the empty or sealed wording in a slot
    // without a gem.
    EXPECT_EQ(cells[1]->textField()->text(), "7");
    ASSERT_TRUE(cells[1]->attrLabel());
    EXPECT_EQ(cells[1]->attrLabel()->text(), "84");
    ASSERT_TRUE(cells[1]->attrLabel()->icon()) << "the attack gem icon";
    // The attribute follows the level's drawn width, 5 units after it, not the empty field's.
    auto& level = *cells[1]->textField();
    const double u = lumo::common::Constants::uiScale();
    EXPECT_GT(level.textBounds().width, 0);
    EXPECT_DOUBLE_EQ(cells[1]->attrLabel()->x(), level.x() + level.textBounds().width + 5 * u);
    // A gem the table lacks keeps its level and a neutral picture, without an attribute.
    EXPECT_EQ(region(cells[2]->mark()), "bs_hei");
    // With no record to supply it, the level can only come from the id: 27039999 ends in 99.
    EXPECT_EQ(cells[2]->textField()->text(), "99");
    EXPECT_FALSE(cells[2]->attrLabel());
}

TEST_F(GemstoneItemInfoPopWindowTest, ForgeStagesAndRefineAddToTheShownAttribute)
{
    // Three forge stages: the first is open with an attribute, the second is closed, and the third
    // is open but has the text "null" for its attribute. Their addValue figures sum to 12 + 0 + 0
    // = 12.
    auto equip = piece(R"({"itemid": 22010001, "strength": 15, "jingLianLevel": 2, "shenjia": 300, "stones": [],
        "recasts": [{"open": 1, "add": 5, "attr": "ATK", "attrValue": 30, "addValue": 12},
                    {"open": 0, "add": 0, "attr": "null", "addValue": 0},
                    {"open": 1, "add": 9, "attr": "null", "addValue": 0}]})");
    auto window = open(equip, 4);
    // The refine increment is read from the data manager instead of being written as a number, so
    // the expectation follows the loaded table.
    double inc = lumo::ui::data::EquipDataManager::getAddValue("attack", 1);
    // Level 15 counts 14 steps, because level 1 is the base itself. The sum is 12 + 120 + 84 + 3 *
    // inc, and the cast drops the fraction once, after everything has been added.
    EXPECT_EQ(window->shownAttr(), int32_t(12 + 120 + 14 * 6 + 2 * 1.5 * inc));
    EXPECT_EQ(window->attrLabel()->text(), std::to_string(window->shownAttr()));
    ASSERT_TRUE(window->forgeRows());
    ASSERT_EQ(window->forgeRows()->numChildren(), 2) << "a closed stage shows no row";
    auto first = std::dynamic_pointer_cast<GemForgeRow>(window->forgeRows()->getChildAt(0));
    // Rows are packed without gaps, so child 1 is the third stage. Its picture is "lian" and not
    // the second stage's "zhi", which shows that a row keeps its stage's index and not its place
    // in the column.
    auto third = std::dynamic_pointer_cast<GemForgeRow>(window->forgeRows()->getChildAt(1));
    EXPECT_EQ(region(first->stageImage()), "zhu");
    EXPECT_EQ(first->percent()->text(), "5%");
    ASSERT_TRUE(first->attrLabel());
    EXPECT_EQ(first->attrLabel()->text(), "30");
    EXPECT_EQ(region(third->stageImage()), "lian");
    EXPECT_FALSE(third->attrLabel()) << "\"null\" is no forge attribute";
    EXPECT_EQ(region(window->refineMark()), "dengjie_2");
    ASSERT_TRUE(window->priceLabel());
    EXPECT_EQ(window->priceLabel()->text(), "300");
    EXPECT_EQ(window->levelLabel()->numberImage() != nullptr, true);

    // Nothing of value, refine or forge: none of their pieces.
    auto plain = open(piece(R"({"itemid": 22010001, "strength": 1, "stones": [0]})"), 4);
    EXPECT_FALSE(plain->priceLabel());
    EXPECT_FALSE(plain->refineMark());
    EXPECT_EQ(plain->forgeRows()->numChildren(), 0);
    EXPECT_EQ(plain->attrLabel()->text(), "120");
}

TEST_F(GemstoneItemInfoPopWindowTest, FiguresOnThePictureBlockReadInItsLevelsBrownAndStagesKeepWhite)
{
    // The picture block is a light ground that carries the level in brown; the stages' own
    // pictures are dark.
    constexpr uint32_t kCaptionBrown = 0x442E13, kWhite = 0xFFFFFE;
    auto window = open(piece(R"({"itemid": 22010001, "strength": 8, "stones": [],
        "recasts": [{"open": 1, "add": 5, "attr": "ATK", "attrValue": 30, "addValue": 12}]})"), 4);
    // The label and its inner text field are both checked first, since the colour is read through
    // the two of them.
    ASSERT_TRUE(window->attrLabel() && window->attrLabel()->txt());
    EXPECT_EQ(window->attrLabel()->txt()->color(), kCaptionBrown);
    ASSERT_EQ(window->forgeRows()->numChildren(), 1);
    auto stage = std::dynamic_pointer_cast<GemForgeRow>(window->forgeRows()->getChildAt(0));
    ASSERT_TRUE(stage && stage->attrLabel() && stage->attrLabel()->txt());
    EXPECT_EQ(stage->attrLabel()->txt()->color(), kCaptionBrown) << "the stage's attribute stands on the block";
    EXPECT_EQ(stage->percent()->color(), kWhite) << "the percentage stands on the stage's picture";
}

TEST_F(GemstoneItemInfoPopWindowTest, ForgeAndGemTablesNameTheirIcons)
{
    // The colours come in pairs of attributes, while the forge icon differs for each one. SPEED is
    // the fallback case: it gets the neutral "hei" and an empty icon name.
    struct Case {
        const char* attr;
        const char* colour;
        const char* forgeIcon;
    } cases[] = { { "HP", "hong", "hp_white" }, { "BSK", "hong", "baoji" }, { "ATK", "zi", "attack_white" },
        { "UNTI_BSK", "zi", "fangbao" }, { "DEF", "huang", "define_white" }, { "REDUCE", "huang", "gedang" },
        { "MP", "lan", "mp_white" }, { "AVD", "lan", "shanbi" }, { "HIT", "lv", "mingzhong" },
        { "REFLECT", "lv", "pozhao" }, { "SPEED", "hei", "" } };
    for (const auto& c : cases) {
        EXPECT_EQ(GemstoneItemInfoPopWindow::getAttrType(c.attr), c.colour) << c.attr;
        EXPECT_EQ(GemForgeRow::getAttrStr(c.attr), c.forgeIcon) << c.attr;
    }
    EXPECT_STREQ(GemForgeRow::stageRegion(0), "zhu");
    EXPECT_STREQ(GemForgeRow::stageRegion(1), "zhi");
    // Index 5 lies beyond the three stages used in these records and still gets the third stage's
    // picture.
    EXPECT_STREQ(GemForgeRow::stageRegion(5), "lian");
}

TEST_F(GemstoneItemInfoPopWindowTest, FromTheListTheLeftButtonOnlyClosesButStoresTheSelection)
{
    // The piece carries a gem, a refine level and a forge stage, so that each of them can be found
    // again in the stored selection.
    auto window = open(piece(R"({"itemid": 22010001, "strength": 15, "jingLianLevel": 1, "uid": "u7", "teamMember": -1,
        "shenjia": 50, "stones": [27020007, 0], "recasts": [{"open": 1, "addValue": 4}]})"), 4);
    ASSERT_TRUE(window->changeButton() && window->transformButton() && window->inlayButton());
    tapOn(*window->changeButton());
    // In mode 4 the tap opens no page, but the selection must already have been written by the
    // time the window is gone.
    EXPECT_FALSE(popUp<GemstoneItemInfoPopWindow>());
    const Value& record = selectEquip();
    ASSERT_TRUE(record.isObject());
    std::vector<std::string> keys;
    // The two vectors are compared element by element, so the order in which the record lists its
    // keys counts as well as their names.
    for (const auto& [key, value] : record.asObject().entries())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string> { "name", "level", "price", "apt", "attr", "jingLianLevel", "attrType", "uid",
                        "teamMember", "memberPos", "teamMemberName", "stones", "equip_id", "recasts" }));
    double inc = lumo::ui::data::EquipDataManager::getAddValue("attack", 1);
    // Here 120 + 84 + 1.5 * inc + 4 keeps its fraction, whereas the figure shown in the window is
    // cut to a whole number. Code that reads the selection must not expect the displayed value.
    EXPECT_DOUBLE_EQ(record["attr"].toNumber(), 120 + 14 * 6 + 1 * 1.5 * inc + 4) << "unrounded";
    EXPECT_EQ(record["uid"].toString(), "u7");
    EXPECT_EQ(record["equip_id"].toInt32(), SWORD);
    // The index is spelled size_t(0) because a bare 0 is also a null pointer constant and could
    // match an overload that takes a text key.
    EXPECT_EQ(record["stones"][size_t(0)].toInt32(), ATK_GEM_7);
    EXPECT_EQ(record["recasts"].length(), 1u);
    EXPECT_EQ(record["attrType"].toString(), "attack");
}

TEST_F(GemstoneItemInfoPopWindowTest, StrengthenAndInlayLeadToTheirPages)
{
    auto window = open(piece(R"({"itemid": 22010001, "strength": 59, "uid": "u1", "stones": [0, 0, 0]})"), 4);
    // At the level cap the gem window still leads to the strengthen window.
    tapOn(*window->transformButton());
    // The page does not have to be there as soon as the tap returns, so the test waits for it
    // before checking that the window has closed.
    EXPECT_TRUE(waitFor([&] { return page<lumo::ui::displays::equip::EquipStrengthenWindow>() != nullptr; }));
    EXPECT_FALSE(popUp<GemstoneItemInfoPopWindow>());
    EXPECT_EQ(selectEquip()["uid"].toString(), "u1");

    // A different uid from the first half, so the selection left by the strengthen button cannot
    // satisfy the checks that follow.
    window = open(piece(R"({"itemid": 22010001, "strength": 35, "uid": "u2", "stones": [27020007, 0, 0]})"), 4);
    tapOn(*window->inlayButton());
    EXPECT_TRUE(waitFor([&] { return page<lumo::ui::displays::baoshi::GemstonePage>() != nullptr; }));
    // The inlay button also leaves the view that the gem page works from, with the uid, the
    // strengthen level and the whole list of three slots, empty ones included.
    auto view = hub()->data()->equipData->equipXiangQianData;
    ASSERT_TRUE(view);
    EXPECT_EQ(view->uid, "u2");
    EXPECT_EQ(view->qianhuaLevel, 35);
    EXPECT_EQ(view->stones.length(), 3u);
}

TEST_F(GemstoneItemInfoPopWindowTest, FromTheCrewTheLeftButtonChangesOnlyTheOwnPiece)
{
    // For someone else's piece the three buttons still exist and are only made invisible, which is
    // why they can be asked for their visibility without a null check.
    auto other = open(piece(R"({"itemid": 22010001, "strength": 5, "stones": [0]})"), 5, false);
    for (auto* button : { &other->changeButton(), &other->transformButton() })
        EXPECT_FALSE((*button)->visible());
    EXPECT_FALSE(other->inlayButton()->visible());
    expectPageGolden("gem_info_other");
    // With its buttons hidden, this window is closed directly before the next one is opened.
    other->closeWindow();

    // The same mode with isMe left at its default of true: the left button now shows and leads to
    // the selection page.
    auto own = open(piece(R"({"itemid": 22010001, "strength": 5, "uid": "w", "teamMember": 1, "memberPos": 0, "stones": [0]})"), 5);
    ASSERT_TRUE(own->changeButton()->visible());
    tapOn(*own->changeButton());
    EXPECT_TRUE(waitFor([&] { return page<lumo::ui::displays::equip::EquipSelectPage>() != nullptr; }));
    // The member the piece belongs to travels in the stored selection, so it is still known after
    // the window has closed.
    EXPECT_EQ(selectEquip()["teamMember"].toInt32(), 1);
}

TEST_F(GemstoneItemInfoPopWindowTest, APieceWithoutARecordOrGemListStillOpens)
{
    // 22990001 has no record, so the attribute reads 0 in spite of strengthen level 3. With no
    // "stones" key there are no slot cells either.
    auto window = open(piece(R"({"itemid": 22990001, "strength": 3})"), 4);
    ASSERT_TRUE(window && window->attrLabel());
    EXPECT_EQ(window->attrLabel()->text(), "0");
    EXPECT_EQ(slots(*window).size(), 0u);
    tapOn(*window->changeButton());
    // The selection is stored even so. Its name may be undefined or null, and either is accepted.
    EXPECT_TRUE(selectEquip()["name"].isUndefined() || selectEquip()["name"].isNull());
}

// Tutorial step 12 rings the left button: its middle on the stage, circle scale 0.8, arrow 2,
// the guide figure at (100, 20) units; finishing the step closes the window.
TEST_F(GemstoneItemInfoPopWindowTest, TheTutorialRingsTheChangeButtonWithItsStepsArguments)
{
    const double u = lumo::common::Constants::uiScale();
    // The step is made pending before the window opens, because it is the opened window that has
    // its button ringed.
    auto& guide = guide_steps::pendingStep(*hub()->data(), 12);
    auto own = open(piece(R"({"itemid": 22010001, "strength": 5, "uid": "w", "teamMember": 1, "memberPos": 0, "stones": [0]})"), 5);
    ASSERT_TRUE(own && own->changeButton() && own->changeButton()->visible());
    ASSERT_TRUE(waitFor([&] { return guide.lastShown().index == 12; }));
    const auto& shown = guide.lastShown();
    // Where the button stands once the window has come to rest.
    frames(10);
    // Bounds are taken in the stage's space, the same space as the guide's position, and the
    // circle is expected at their centre to within half a unit.
    const auto bounds = own->changeButton()->getBounds(engine->stage().get());
    EXPECT_NEAR(shown.x, bounds.x + bounds.width / 2, 0.5);
    EXPECT_NEAR(shown.y, bounds.y + bounds.height / 2, 0.5);
    EXPECT_DOUBLE_EQ(shown.scale, 0.8);
    EXPECT_EQ(shown.arrowDirection, 2);
    EXPECT_DOUBLE_EQ(shown.npcX, 100 * u);
    EXPECT_DOUBLE_EQ(shown.npcY, 20 * u);
    guide.finishOneGuide(12);
    // The window gets two frames to leave the display after the step is finished.
    frames(2);
    EXPECT_FALSE(popUp<GemstoneItemInfoPopWindow>());
}

