// The forge page "0600": stage buttons by the stages forged, the stage texts and bars, the
// cost, the question before forging over later stages, the request and the cell's slide.

#include "EquipDialogTest.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/text/TextField.h"
#include "engine/display/Image.h"
#include "lumo/common/image/ResTextureImageBase.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/displays/chongzhu/ChongZhuPage.h"
#include "lumo/ui/displays/chongzhu/Icon.h"
#include "lumo/ui/displays/chongzhu/ProgressBar.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "toolkit/display/Scale9Image.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::chongzhu::ChongZhuPage;
using runtime::Value;

namespace {

// The pack's forge table: bar maxima 30, 40, 60; a grade S weapon's stage costs 3, 6, 9.
class ChongZhuPageTest : public equip_test::EquipDialogTest {
protected:
    // Opens the page on one piece whose forging records are given as a JSON array, spliced into
    // the bag's text as it stands. The bag and the selected piece share the uid "f" and are both
    // in place before the forge data is asked for and the page opens. Returns null if the page
    // does not open.
    runtime::Ref<ChongZhuPage> open(const std::string& recasts)
    {
        auto bag = runtime::make<lumo::net::data::player::EquipBagData>();
        bag->fromObject(runtime::JSON::parse(R"({"equips": [{"uid": "f", "itemid": 22010001, "strength": 10, "teamMember": 0,
            "memberPos": 0, "recasts": )" + recasts + "}]}"));
        hub()->data()->saveClintData(ClientDataType::EQUIP_BAG_DATA, bag);
        selectEquip() = runtime::JSON::parse(R"({"equip_id": 22010001, "apt": 1, "uid": "f", "teamMember": 0, "memberPos": 0})");
        hub()->data()->equipData->getEquipChongZhuData();
        // The page to go back to; the test of the back button expects to land there.
        hub()->data()->equipData->equipOperateFromPage = "0102";
        if (!openPage("0600"))
            return nullptr;
        frames(3);
        return page<ChongZhuPage>();
    }
    // One flag for each stage; a button that does not exist counts as hidden.
    static std::vector<bool> shown(ChongZhuPage& p)
    {
        std::vector<bool> out;
        for (int32_t k = 0; k < ChongZhuPage::STAGES; ++k)
            out.push_back(p.stageButton(k) && p.stageButton(k)->visible());
        return out;
    }
};

// All three stages forged. The first and last carry the attribute names "null" and "", which both
// stand for no second attribute; the middle one has a real one with the value 4.
const char* kAllThree = R"([{"open": 1, "add": 12, "addValue": 30, "attr": "null", "attrValue": 0},
    {"open": 1, "add": 8, "addValue": 20, "attr": "BSK", "attrValue": 4},
    {"open": 1, "add": 5, "addValue": 10, "attr": "", "attrValue": 0}])";

}

TEST_F(ChongZhuPageTest, StageButtonsFollowTheStagesForged)
{
    struct Case {
        const char* what;
        const char* recasts;
        std::vector<bool> buttons;
        int32_t selected;
    };
    // One button more than the stages forged is shown, up to three, so a single forged stage gives
    // two. Records that are not open count as not forged.
    const Case cases[] = {
        { "never forged", "[]", { true, false, false }, 0 },
        { "records but none open", R"([{"open": 0}, {"open": 0}, {"open": 0}])", { true, false, false }, 0 },
        { "the first forged", R"([{"open": 1, "add": 3}, {"open": 0}, {"open": 0}])", { true, true, false }, 0 },
        { "all three", kAllThree, { true, true, true }, 2 },
    };
    for (const auto& c : cases) {
        // Going to another page first makes each case build the forge page afresh with its own
        // records.
        ASSERT_TRUE(openPage("01"));
        auto p = open(c.recasts);
        ASSERT_TRUE(p) << c.what;
        EXPECT_EQ(shown(*p), c.buttons) << c.what;
        EXPECT_EQ(p->type(), c.selected) << c.what;
        // A stage is already selected on opening, yet the forge button stays hidden until a stage
        // button is tapped.
        EXPECT_FALSE(p->forgeButton()->visible()) << c.what;
    }
}

// The page hands its background to the panel before the panel has built itself.
TEST_F(ChongZhuPageTest, TheTitlePanelShowsTheForgesOwnContentBackgroundInsetByTheFrame)
{
    auto p = open("[]");
    ASSERT_TRUE(p);
    lumo::ui::components::VQTitlePanel* panel = nullptr;
    // The panel is found by its type, whatever its place among the page's children.
    for (int32_t i = 0; i < p->numChildren() && !panel; ++i)
        panel = dynamic_cast<lumo::ui::components::VQTitlePanel*>(p->getChildAt(i).get());
    ASSERT_TRUE(panel && panel->frame() && panel->contentBg());
    const double u = lumo::common::Constants::uiScale();
    auto content = panel->contentBg();
    EXPECT_EQ(content->parent(), panel);
    // Directly above the frame, so the frame does not cover the content's background and the
    // panel's other children stay over it.
    EXPECT_EQ(panel->getChildIndex(content.get()), panel->getChildIndex(panel->frame().get()) + 1);
    EXPECT_DOUBLE_EQ(content->x(), panel->frame()->x() + 10 * u);
    EXPECT_DOUBLE_EQ(content->width(), panel->frame()->width() - 20 * u);
    // The inset is 10 at the sides and the bottom, while the top follows the content's own y. At a
    // scale of 1, a frame of 600 x 800 and a content y of 90 give 580 x 700.
    EXPECT_DOUBLE_EQ(content->height(), panel->frame()->height() - content->y() - 10 * u);
    // Counts the stretched images other than the frame. A default background left in place beside
    // the forge's own would make it two.
    int32_t grounds = 0;
    for (int32_t i = 0; i < panel->numChildren(); ++i) {
        auto child = panel->getChildAt(i);
        grounds += child != panel->frame() && dynamic_cast<toolkit::display::Scale9Image*>(child.get()) ? 1 : 0;
    }
    EXPECT_EQ(grounds, 1) << "no other content background beside the forge's own";
}

// The content's corner ornament keeps to its corner: the white cost and held figures stay on
// the forge's dark ground.
TEST_F(ChongZhuPageTest, TheCornerOrnamentLiesUnderNoFigureOfTheCostRows)
{
    // Reached from a page that holds the panel's atlas, as the equipment page does.
    ASSERT_TRUE(open("[]"));
    ASSERT_TRUE(openPage("02010203"));
    frames(3);
    auto p = open("[]");
    ASSERT_TRUE(p && p->costIcon());
    lumo::ui::components::VQTitlePanel* panel = nullptr;
    for (int32_t i = 0; i < p->numChildren() && !panel; ++i)
        panel = dynamic_cast<lumo::ui::components::VQTitlePanel*>(p->getChildAt(i).get());
    ASSERT_TRUE(panel);
    // The atlas has to be set before region() is asked for the children's names, or the ornament
    // would not be found.
    atlases = { panel->getAtlas("ui_tab") };
    runtime::Ref<engine::display::DisplayObject> ornament;
    for (int32_t i = 0; i < panel->numChildren() && !ornament; ++i)
        if (region(panel->getChildAt(i)) == "diwen")
            ornament = panel->getChildAt(i);
    ASSERT_TRUE(ornament);
    auto* stage = engine->stage().get();
    auto corner = ornament->getBounds(stage);
    // The cost figure and one held figure for each stage. A missing icon is entered as null, so
    // the loop below fails on it instead of passing over it.
    std::vector<engine::text::TextField*> figures { p->costIcon()->countField().get() };
    for (int32_t k = 0; k < ChongZhuPage::STAGES; ++k)
        figures.push_back(p->heldIcon(k) ? p->heldIcon(k)->countField().get() : nullptr);
    for (auto* figure : figures) {
        ASSERT_TRUE(figure);
        EXPECT_FALSE(corner.intersects(figure->getBounds(stage))) << figure->text();
    }
}

TEST_F(ChongZhuPageTest, NeverForgedShowsTheFirstStagesMaterialAndCost)
{
    auto p = open("[]");
    ASSERT_TRUE(p && p->costIcon());
    // The first stage is the one selected for a piece never forged, and its cost in the table is
    // 3.
    EXPECT_EQ(p->costIcon()->countField()->text(), "3");
    EXPECT_EQ(p->stageText(0)->text(), "攻+0%");
}

// The piece's own small picture stands in the middle of the ring once its atlas is in.
TEST_F(ChongZhuPageTest, TheRingShowsThePiecesPictureInItsMiddle)
{
    auto p = open("[]");
    ASSERT_TRUE(p && p->equipIcon() && p->equipRing());
    auto* icon = p->equipIcon();
    EXPECT_EQ(icon->id(), 22010001);
    // The id is known at once, but the texture and its size come with the atlas, so the picture is
    // measured after this wait.
    ASSERT_TRUE(waitFor([&] { return icon->atlasExist(); }));
    frames(2);
    EXPECT_EQ(icon->textureStr().value_or(""), "small_22010001");
    EXPECT_EQ(icon->filePath(), "ZhuangBei/smallIcon_0");
    auto* stage = engine->stage().get();
    auto ring = p->equipRing()->getBounds(stage);
    auto picture = icon->getBounds(stage);
    // An empty picture could still have its centre in the right place, so its width is checked
    // first.
    EXPECT_GT(picture.width, 0);
    EXPECT_LT(picture.width, ring.width);
    EXPECT_NEAR(picture.x + picture.width / 2, ring.x + ring.width / 2, 1);
    EXPECT_NEAR(picture.y + picture.height / 2, ring.y + ring.height / 2, 1);
}

TEST_F(ChongZhuPageTest, StageTextsShowASecondAttributeWithoutItsPercent)
{
    auto p = open(kAllThree);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->stageText(0)->text(), "攻+12%");
    // The second attribute goes on a line of its own as a plain number, while the first is a
    // percentage.
    EXPECT_EQ(p->stageText(1)->text(), "攻+8%\n暴击+4");
    EXPECT_EQ(p->stageText(2)->text(), "攻+5%");
    // The bar shows the stage's "add" of 8, not its "addValue" of 20.
    EXPECT_DOUBLE_EQ(p->stageBar(1)->value(), 8);
    // With all three stages forged the page opens on the last one, so the cost shown is 9.
    EXPECT_EQ(p->costIcon()->countField()->text(), "9");
    expectPageGolden("forge_all");
}

TEST_F(ChongZhuPageTest, SelectingAStageSetsOnlyItsBarsMaximum)
{
    auto p = open(R"([{"open": 1, "add": 3}, {"open": 0}, {"open": 0}])");
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->stageBar(0)->maximum(), 30);
    // Before a stage is selected its bar has a starting maximum that differs from the table: 20
    // here, and 40 once the stage is tapped. The third bar stays at 30 although the table gives
    // 60.
    EXPECT_DOUBLE_EQ(p->stageBar(1)->maximum(), 20);
    tapOn(*p->stageButton(1));
    EXPECT_EQ(p->type(), 1);
    EXPECT_DOUBLE_EQ(p->stageBar(1)->maximum(), 40);
    EXPECT_DOUBLE_EQ(p->stageBar(2)->maximum(), 30) << "the last stage keeps its first maximum";
    EXPECT_TRUE(p->forgeButton()->visible());
    // The forge button takes the place of the selected stage's button, which is hidden but keeps
    // its x.
    EXPECT_FALSE(p->stageButton(1)->visible());
    EXPECT_DOUBLE_EQ(p->forgeButton()->x(), p->stageButton(1)->x());
}

TEST_F(ChongZhuPageTest, ForgingBelowTheHighestStageAsksAndTheHighestSendsAtOnce)
{
    connect();
    auto p = open(kAllThree);
    ASSERT_TRUE(p);
    // Notices lie on the stage as well, so the taps wait until the last of them has gone.
    ASSERT_TRUE(waitFor([&] { return notices().empty(); }));
    tapOn(*p->stageButton(2));
    tapOn(*p->forgeButton());
    ASSERT_TRUE(waitFor([&] { return !sent(5, 16).empty(); }));
    // The request names the stage counting from 0, so the third stage is sent as 2.
    EXPECT_EQ(sent(5, 16).back()["type"].toInt32(), 2);
    EXPECT_EQ(sent(5, 16).back()["uid"].toString(), "f");

    // The first stage has later ones forged over it, so this tap leads to the question and the
    // request waits for the answer.
    tapOn(*p->stageButton(0));
    tapOn(*p->forgeButton());
    auto ask = waitForPopUp<lumo::ui::displays::pop::NoticePopWindow2>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->desc(), ChongZhuPage::STAGE_TABLE[0].reforge);
    // The one request counted here is the third stage's from above.
    EXPECT_EQ(sent(5, 16).size(), 1u) << "nothing before the answer";
    ask->clickOk();
    ASSERT_TRUE(waitFor([&] { return sent(5, 16).size() == 2; }));
    EXPECT_EQ(sent(5, 16).back()["type"].toInt32(), 0);
}

TEST_F(ChongZhuPageTest, ANewSlideTakesTheOldOffTheJuggler)
{
    auto p = open(kAllThree);
    ASSERT_TRUE(p);
    tapOn(*p->stageButton(0));
    // The reference keeps the first slide alive after it is replaced, so the juggler can still be
    // asked about it.
    auto first = p->slide();
    // The stage is selected directly, with no frames run by the test in between. Were the old
    // slide to stay on the juggler, two tweens would move the cell at the same time.
    p->selectStage(1);
    auto* juggler = engine::core::Engine::currentJuggler();
    ASSERT_TRUE(juggler && first);
    EXPECT_FALSE(juggler->contains(first.get()));
    EXPECT_TRUE(juggler->contains(p->slide().get()));
}

TEST_F(ChongZhuPageTest, BackReturnsToTheEquipmentPage)
{
    auto p = open("[]");
    ASSERT_TRUE(p);
    tapOn(*p->backButton());
    // The target is the page that open() recorded as the one the forge was entered from.
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0102"; }, 20000));
}
