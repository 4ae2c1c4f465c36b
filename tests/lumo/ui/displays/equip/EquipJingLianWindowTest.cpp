// The refine page "02010204", its cells and its result: stage sums and the preview walk, picks,
// give-up, the request and the replies, and the result window's bonus and rows.

#include "EquipDialogTest.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/equip/jinglian/EquipCaiLiaoCell.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianCell.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianData.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "lumo/ui/displays/equip/jinglian/JingLianCaiLiaoData.h"
#include "lumo/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"
#include "toolkit/controls/ProgressBar.h"
#include "toolkit/display/Scale3Image.h"
#include "lumo/ui/displays/entry/EntryGolden.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::equip::jinglian::EquipCaiLiaoCell;
using lumo::ui::displays::equip::jinglian::EquipJingLianCell;
using lumo::ui::displays::equip::jinglian::EquipJingLianWindow;
using lumo::ui::displays::equip::jinglian::JingLianReslutPopWindow;
using runtime::Value;

namespace {

// The pack's refine needs are 10 points a stage number for grade S (10, 20, 30, ...), 8 for A;
// its attack material adds 10 points.
constexpr int32_t IRON = 25080003;

// The piece is one the world holds (eq-1): the world refines only what the player owns.
class EquipJingLianWindowTest : public equip_test::EquipDialogTest {
protected:
    // Replaces the whole bag with one stack of iron. A count of 0 still writes an entry, with
    // quantity 0. Tests that pick iron call this before open, so that the page is built with the
    // stock in place.
    void holdMaterials(int32_t count)
    {
        auto bag = runtime::make<lumo::net::data::player::ItemBagData>();
        // The id is spelled out inside the JSON and has to stay equal to IRON, by which iron()
        // finds the cell.
        bag->fromObject(runtime::JSON::parse(R"({"items": [{"itemid": 25080003, "quantity": )" + std::to_string(count) + "}]}"));
        hub()->data()->saveClintData(ClientDataType::BAG_DATA, bag);
    }
    // A weapon of the grade at a stage with points inside it, chosen for refining.
    runtime::Ref<EquipJingLianWindow> open(int32_t equipId, int32_t apt, int32_t stage, int32_t points)
    {
        selectEquip() = runtime::JSON::parse(R"({"equip_id": )" + std::to_string(equipId) + R"(, "name": "blade", "apt": )"
            + std::to_string(apt) + R"(, "attrType": "attack", "uid": "eq-1", "teamMember": 0, "memberPos": 0, "jingLianLevel": )" + std::to_string(stage)
            + R"(, "currJingLianValue": )" + std::to_string(points) + R"(, "level": 12})");
        // Has to follow the write to selectEquip and come before the page opens, so that the
        // refine data belongs to the piece just chosen.
        hub()->data()->equipData->getJingLianEquipData();
        // Callers get null when the page does not open and assert on the result before using it.
        if (!openPage("02010204"))
            return nullptr;
        frames(3);
        return page<EquipJingLianWindow>();
    }
    // Searches the page's current cells on each call and gives null when none of them is iron. A
    // cell fetched before the page rebuilds need not be the one shown afterwards.
    runtime::Ref<EquipCaiLiaoCell> iron(EquipJingLianWindow& w)
    {
        for (auto& cell : w.cailiaos())
            if (cell->itemid() == IRON)
                return cell;
        return nullptr;
    }
};

}

TEST_F(EquipJingLianWindowTest, StageSumsAndTheWalkStopAtTheFirstStageThatDoesNotFit)
{
    holdMaterials(3);
    auto w = open(22010001, 1, 1, 5);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getDjTotalJinDu(0), 0);
    // Stages 1 to 3 need 10 + 20 + 30 points.
    EXPECT_EQ(w->getDjTotalJinDu(3), 60);
    EXPECT_EQ(w->getDjTotalJinDu(12), 550) << "stages past ten count as ten";
    EXPECT_EQ(w->getDjMaxJinDu(10), 100);
    // The points are counted from stage 0, not from the current stage: reaching stage 2 takes 10 +
    // 20 = 30, so 29 falls one short.
    EXPECT_EQ(w->getUpDengJie(29), 1) << "never below the current stage";
    EXPECT_EQ(w->getUpDengJie(30), 2);
    EXPECT_EQ(w->getUpDengJie(-5), 1) << "negative points reach nothing";
    // However many points are given, the walk ends at stage 10.
    EXPECT_EQ(w->getUpDengJie(100000), 10);
}

TEST_F(EquipJingLianWindowTest, OtherGradesReadEveryNeedAsNothing)
{
    holdMaterials(3);
    auto w = open(22010005, 3, 0, 0);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getDjTotalJinDu(5), 0);
    // With every need at 0, a walk that only compared points with needs would run up to the top
    // stage; here it has to stay at 0.
    EXPECT_EQ(w->getUpDengJie(500), 0);
    EXPECT_EQ(w->barText(), "0/0");
}

TEST_F(EquipJingLianWindowTest, PicksPreviewTheStageReachedAndGiveUpPutsEverythingBack)
{
    holdMaterials(3);
    auto w = open(22010001, 1, 1, 5);
    ASSERT_TRUE(w);
    // The second number is the need of the next stage: a piece at stage 1 works towards the 20
    // points of stage 2.
    EXPECT_EQ(w->barText(), "5/20");
    auto cell = iron(*w);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->count(), 3);
    tapOn(*cell);
    EXPECT_EQ(cell->count(), 2);
    EXPECT_FALSE(w->nextStageIcon()) << "15 of 20: stage 2 not reached";
    tapOn(*cell);
    // The two picks add 20 to the 5 points already there. Stage 2 takes 20 of the 25, which leaves
    // 5 towards the 30 of stage 3, and the bar text below shows just that.
    EXPECT_EQ(w->previewStage(), 2);
    ASSERT_TRUE(w->nextStageIcon());
    EXPECT_EQ(w->barText(), "5/30");
    EXPECT_DOUBLE_EQ(w->barMaximum(), 30);
    EXPECT_EQ(w->selection()[std::to_string(IRON)].toInt32(), 2);

    // What give-up does depends on the selection: with picks it returns them to their cells and
    // stays on the page, and with none it leaves. Hence the same button is tapped twice in this
    // test.
    tapOn(*w->cancelButton());
    // The cleared selection is null and not an object without entries.
    EXPECT_TRUE(w->selection().isNull());
    EXPECT_EQ(cell->count(), 3);
    EXPECT_EQ(w->barText(), "5/20");
    EXPECT_FALSE(w->nextStageIcon());
    EXPECT_EQ(w->previewStage(), 1);
    tapOn(*w->cancelButton());
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0102"; }, 20000)) << "a second give-up leaves";
}

TEST_F(EquipJingLianWindowTest, RefineSendsEveryPickOnceAndAReplyRebuilds)
{
    // The request below needs an answer from the world, so the connection has to stand before the
    // page opens.
    connect();
    holdMaterials(1);
    auto w = open(22010001, 1, 1, 5);
    ASSERT_TRUE(w);
    // The next check compares the whole list of notices, so those still on show must have gone
    // first.
    ASSERT_TRUE(waitFor([&] { return notices().empty(); }));
    // Nothing is picked yet, so the tap brings the notice that asks for a pick.
    tapOn(*w->refineButton());
    EXPECT_EQ(notices(), (std::vector<std::string> { EquipJingLianWindow::PICK_NOTICE }));
    auto cell = iron(*w);
    tapOn(*cell);
    EXPECT_EQ(cell->count(), 0);
    // The only iron is already taken; another tap must neither push the count below 0 nor raise
    // the selection.
    tapOn(*cell);
    EXPECT_EQ(w->selection()[std::to_string(IRON)].toInt32(), 1) << "none left to take";
    ASSERT_TRUE(waitFor([&] { return notices().empty(); }));
    tapOn(*w->refineButton());
    ASSERT_TRUE(waitFor([&] { return !sent(5, 9).empty(); }));
    // The picks travel as a map from item id to quantity, beside the uid of the piece.
    Value body = sent(5, 9).back();
    EXPECT_EQ(body["materials"][std::to_string(IRON)].toInt32(), 1);
    EXPECT_EQ(body["uid"].toString(), "eq-1");

    // The world's reply reaches stage 2 with 3 points: the result shows and the page rebuilds.
    ASSERT_TRUE(waitFor([&] { return w->record()->curStage == 2; }));
    EXPECT_TRUE(waitForPopUp<JingLianReslutPopWindow>());
    // These figures come from the reply and not from the preview: one iron on top of 5 points
    // makes 15 of 20, which would not have reached stage 2.
    EXPECT_EQ(w->barText(), "3/30");
    // The button must be ready for another refine once the reply has been handled.
    EXPECT_TRUE(w->refineButton()->isEnabled());

    // A reply without its numbers keeps the record; one with them moves it on.
    hub()->sendDataToUI(ClientDataType::EQUIP_JINGLIAN, runtime::JSON::parse(R"({"strength": 3})"));
    frames(2);
    EXPECT_EQ(w->record()->curStage, 2);
    EXPECT_EQ(w->record()->curJindu, 3);
    // This reply is handed to the page directly, without a request before it, and is applied all
    // the same.
    hub()->sendDataToUI(ClientDataType::EQUIP_JINGLIAN, runtime::JSON::parse(R"({"jingLianLevel": 3, "currJingLianValue": 4, "strength": 12})"));
    frames(2);
    EXPECT_EQ(w->record()->curStage, 3);
    // At stage 3 the bar runs to the need of stage 4, which is 40.
    EXPECT_EQ(w->record()->maxJindu, 40);
    EXPECT_EQ(w->barText(), "4/40");
    ASSERT_TRUE(w->curStageIcon());
}

TEST_F(EquipJingLianWindowTest, AtTheLastStageRefiningIsRefused)
{
    holdMaterials(3);
    auto w = open(22010001, 1, 10, 0);
    ASSERT_TRUE(w);
    // The next stage stays at 10 where it would otherwise be 11, a stage without a need of its
    // own.
    EXPECT_EQ(w->record()->nextStage, 10);
    expectPageGolden("refine_top");
    // With a pick made, an empty selection cannot be the reason for the refusal that follows.
    tapOn(*iron(*w));
    ASSERT_TRUE(waitFor([&] { return notices().empty(); }));
    tapOn(*w->refineButton());
    EXPECT_EQ(notices(), (std::vector<std::string> { EquipJingLianWindow::TOP_NOTICE }));
}

TEST_F(EquipJingLianWindowTest, CellsBadgesByGradeAndCount)
{
    holdMaterials(3);
    auto w = open(22010001, 1, 1, 5);
    ASSERT_TRUE(w);
    const double s = lumo::common::Constants::uiScale();
    struct Badge {
        int32_t count;
        double width;
    };
    // The badge has one width for each number of digits: 31 for one, 40 for two and 60 for three,
    // all times the interface scale. Its right edge stays at 105, so a wider badge grows to the
    // left: x is 74, 65 and 45 before scaling.
    for (const Badge& b : { Badge { 1, 31 }, Badge { 9, 31 }, Badge { 10, 40 }, Badge { 100, 60 } }) {
        auto cell = iron(*w);
        // The count is set directly and is not held to the 3 in the bag, so 100 can be tried.
        cell->setCount(b.count);
        ASSERT_TRUE(cell->numBg());
        EXPECT_DOUBLE_EQ(cell->numBg()->width(), b.width * s) << b.count;
        EXPECT_DOUBLE_EQ(cell->numBg()->x() + cell->numBg()->width(), 105 * s) << b.count;
    }
    holdMaterials(0);
    // Built by hand with a count of 0: such a cell shows its mask, and later counts do not change
    // it.
    auto none = runtime::make<EquipCaiLiaoCell>(w->record()->items.front(), 0, EquipJingLianWindow::_atlas);
    EXPECT_TRUE(none->mask()->visible());
    none->setCount(4);
    EXPECT_EQ(none->count(), 0) << "a cell built with none held keeps no count";

    struct Piece {
        int32_t id, stage;
        bool left, right;
        std::string frame;
    };
    // The right badge needs a stage above 0, so the first piece has only the left one. The third
    // piece has neither, although its stage is 4, because its grade has no badges.
    for (const Piece& p : { Piece { 22010001, 0, true, false, "equip_1_2" }, Piece { 22010003, 4, true, true, "equip_2_2" },
             Piece { 22010006, 4, false, false, "equip_3_1" } }) {
        auto cell = runtime::make<EquipJingLianCell>(p.id, 0, p.stage, 12, EquipJingLianWindow::_atlas);
        EXPECT_EQ(bool(cell->leftBadge()), p.left) << p.id;
        EXPECT_EQ(bool(cell->rightBadge()), p.right) << p.id;
        // The frames come from another atlas than the page's own, so the lookup has to be pointed
        // at it before region is called.
        atlases = { lumo::ui::GameUI::atlas_equip };
        EXPECT_EQ(region(cell->frame().get()), p.frame) << p.id;
    }
}

TEST_F(EquipJingLianWindowTest, TheResultShowsTheBonusOfItsKindAndGrade)
{
    holdMaterials(3);
    auto w = open(22010001, 1, 1, 5);
    ASSERT_TRUE(w);
    struct Case {
        const char* reply;
        const char* add;
    };
    // The bonus depends on the kind, the grade and the stage together. A grade without a bonus,
    // and an item that is no equipment, both give "0" and not an empty text.
    const Case cases[] = {
        { R"({"itemid": 22010001, "subType": "atk", "jingLianLevel": 2})", "20" },
        { R"({"itemid": 22010003, "subType": "def", "jingLianLevel": 2})", "6" },
        { R"({"itemid": 22010005, "subType": "atk", "jingLianLevel": 2})", "0" },
        { R"({"itemid": 25080003, "subType": "hp", "jingLianLevel": 2})", "0" },
    };
    // The bonus is read from a window that is built but never shown, so it must not depend on the
    // window being on the stage.
    for (const auto& c : cases)
        EXPECT_EQ(JingLianReslutPopWindow(runtime::JSON::parse(c.reply)).getAddValue(), c.add) << c.reply;

    // The attribute goes from 40 to 60, a rise of 20 that equals the bonus for this piece, so the
    // label agrees with both.
    auto pop = runtime::make<JingLianReslutPopWindow>(
        runtime::JSON::parse(R"({"itemid": 22010001, "subType": "atk", "jingLianLevel": 2, "strength": 12, "orgArr": 40, "chgArr": 60})"));
    ASSERT_TRUE(showPopUp(pop));
    ASSERT_TRUE(pop->addLabel());
    EXPECT_EQ(pop->addLabel()->text(), "+20");
    ASSERT_TRUE(pop->okButton());
    tapOn(*pop->okButton());
    EXPECT_EQ(popUpCount(), 0u);
}

// The glow lights the stage reached under the piece's name: it covers neither the piece, its
// level nor the name, and every line of the result ends above the button.
TEST_F(EquipJingLianWindowTest, TheResultsGlowCoversNoTextAndItsLinesEndAboveTheButton)
{
    holdMaterials(3);
    // Opening the page is needed even though only the result window is examined: the piece's name
    // is read from the refine data set up on the way.
    ASSERT_TRUE(open(22010001, 1, 1, 5));
    ASSERT_TRUE(hub()->data()->equipData->equipJLData);
    const std::string name = hub()->data()->equipData->equipJLData->equipName;
    ASSERT_FALSE(name.empty());
    auto pop = runtime::make<JingLianReslutPopWindow>(
        runtime::JSON::parse(R"({"itemid": 22010001, "subType": "atk", "jingLianLevel": 2, "strength": 31, "orgArr": 120, "chgArr": 180})"));
    ASSERT_TRUE(showPopUp(pop));
    frames(2);
    ASSERT_TRUE(pop->itemIcon() && pop->okButton());
    auto* stage = engine->stage().get();
    atlases = { pop->getAtlas(EquipJingLianWindow::ATLAS) };
    runtime::geom::Rectangle glow;
    bool haveGlow = false;
    std::vector<std::pair<std::string, runtime::geom::Rectangle>> texts;
    // A field's box can be larger than the letters in it, so the box alone could report an overlap
    // where none is seen. The letters' rectangle is the ink inside the field, moved by the
    // position of the field's box on the stage.
    auto addLetters = [&](engine::text::TextField& field) {
        auto box = field.getBounds(stage);
        auto ink = field.textBounds();
        texts.emplace_back(field.text(), runtime::geom::Rectangle(box.x + ink.x, box.y + ink.y, ink.width, ink.height));
    };
    // Looks only at the window's direct children, taking a label's text from the field inside it.
    // Text within the piece's cell is not collected; the check of the glow against the cell's
    // lower edge covers it.
    for (int32_t i = 0; i < pop->numChildren(); ++i) {
        auto child = pop->getChildAt(i);
        if (region(child) == "guang") {
            glow = child->getBounds(stage);
            haveGlow = true;
        } else if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(child); field && !field->text().empty()) {
            addLetters(*field);
        } else if (auto label = std::dynamic_pointer_cast<lumo::ui::components::VQIconLabel>(child); label && label->txt()) {
            addLetters(*label->txt());
        }
    }
    // Without a glow the rectangle would stay empty, and the overlap checks below would prove
    // nothing.
    ASSERT_TRUE(haveGlow);
    const auto cell = pop->itemIcon()->getBounds(stage);
    EXPECT_GE(glow.y, cell.y + cell.height) << "the glow starts under the piece and its level";
    const auto button = pop->okButton()->getBounds(stage);
    bool sawName = false;
    for (const auto& [text, letters] : texts) {
        // Remembers that the piece's name was among the texts. If the name were missing, the loop
        // could pass without having checked it.
        sawName = sawName || text == name;
        // Two rectangles are apart when one ends before the other begins on either axis; edges
        // that just touch count as apart.
        const bool apart = letters.x + letters.width <= glow.x || glow.x + glow.width <= letters.x
            || letters.y + letters.height <= glow.y || glow.y + glow.height <= letters.y;
        EXPECT_TRUE(apart) << text;
        EXPECT_LE(letters.y + letters.height, button.y) << text;
    }
    EXPECT_TRUE(sawName);
}

namespace {

// Searches depth first, starting with the object itself, and gives null when there is no bar below
// it. The pointer does not own the bar, so it is good only as long as the page keeps it.
toolkit::controls::ProgressBar* findBar(engine::display::DisplayObject* o)
{
    if (auto bar = dynamic_cast<toolkit::controls::ProgressBar*>(o))
        return bar;
    if (auto c = dynamic_cast<engine::display::DisplayObjectContainer*>(o))
        for (int i = 0; i < c->numChildren(); ++i)
            if (auto bar = findBar(c->getChildAt(i).get()))
                return bar;
    return nullptr;
}

}

// The refine bar shows the points gathered as the share of it its fill covers, under its frame.
TEST_F(EquipJingLianWindowTest, TheRefineBarShowsItsPointsAsItsVisibleFill)
{
    // A pixel counts as fill when its green leads red by more than 40 and blue by more than 30:
    // (100, 150, 110) counts, while a grey never does.
    auto isFill = [](uint32_t argb) {
        int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        return g > r + 40 && g > b + 30;
    };
    // The share is the points over the need of the next stage: 5 of 20, 12 of 30, 29 of 30, and
    // none.
    const struct {
        int32_t stage, points;
        double share;
    } cases[] = { { 1, 5, 0.25 }, { 2, 12, 0.4 }, { 2, 29, 29.0 / 30 }, { 1, 0, 0 } };
    for (const auto& c : cases) {
        ASSERT_TRUE(openPage("0102")); // away, so the refine page opens anew
        frames(2);
        auto w = open(22010001, 1, c.stage, c.points);
        ASSERT_TRUE(w);
        auto* bar = findBar(w.get());
        ASSERT_TRUE(bar);
        // The tolerance is just narrow enough to tell 29 of 30, about 0.967, from a full bar at 1.
        EXPECT_NEAR(entry_test::visibleFill(*engine, *bar, isFill, 0.6), c.share, 0.03) << w->barText();
    }
}
