// The trial tower's page of the fight hub: one view per key, the gate's skip rule and
// opponents, the bonus options, the entry's run count, the five-gate prize and the end window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/net/data/battle/BattleNodePrize.h"
#include "lumo/net/data/battle/BattlePaiHang.h"
#include "lumo/net/data/battle/BattleRecord.h"
#include "lumo/net/data/battle/BattlePaihangPrize.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel_XueZhan.h"
#include "lumo/ui/data/XueZhanDataManager.h"
#include "lumo/ui/displays/pop/XueZhanRankPrizeWindow.h"
#include "lumo/ui/displays/qiyu/XueZhanRankItemRenderer.h"
#include "lumo/ui/displays/qiyu/XueZhanRankWindow.h"
#include "toolkit/data/ListCollection.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/fire/FirePage.h"
#include "lumo/ui/displays/qiyu/XueZhanCell.h"
#include "lumo/ui/displays/qiyu/XueZhanIndexCell.h"
#include "lumo/ui/displays/qiyu/XueZhanPrizeCell_IOS.h"
#include "lumo/ui/displays/qiyu/XueZhanResultCell.h"
#include "lumo/ui/displays/qiyu/XueZhanSelectedPropCell2_IOS.h"
#include "lumo/ui/displays/qiyu/XueZhanSelectedPropCell_IOS.h"
#include "lumo/ui/displays/qiyu/XueZhanTeamCell_IOS.h"
#include "../entry/EntryGolden.h"
#include "support/ManagerTest.h"
#include "toolkit/core/PopUpManager.h"

using namespace lumo::ui::displays::qiyu;
using lumo::net::data::battle::BattleNodePrize;

namespace {

// Checks only static rules that need no stage or server, so it runs without the fixture. Each
// figure sits on or next to a boundary, so an off-by-one in a rule shows up here before any view
// test.
TEST(XueZhanRules, SkipRuleTextsAndPlacement)
{
    struct Skip {
        int gates, history;
        bool skip;
    };
    // Every row fits a threshold of nine anchors per gate, counting the gate about to be fought:
    // one gate passed needs 18, so 26 skips; two passed need 27, so 26 does not; none passed needs
    // 9, so 8 fails and 9 succeeds.
    for (auto [gates, history, skip] : { Skip { 1, 26, true }, Skip { 2, 26, false }, Skip { 0, 8, false }, Skip { 0, 9, true } })
        EXPECT_EQ(XueZhanTeamCell_IOS::skippable(gates, history), skip) << gates << " " << history;

    // Three cells of 150 take 450 of the 600 units. The spare 150 is halved above and below the
    // stack, so the first cell starts at 75 and the step stays a full cell height.
    auto roomy = XueZhanTeamCell_IOS::place(600, 150, 1);
    EXPECT_EQ(roomy.first, 75);
    EXPECT_EQ(roomy.step, 150);
    EXPECT_EQ(roomy.scale, 1);
    // A short band: the cells overlap by at most 30 units and the last one ends inside the band,
    // shrunk when even that does not fit.
    struct Band {
        double avail, h, u, scale;
    };
    // With two overlaps of 30u the tightest stack is 3h - 60u: 390 for h 150 and u 1, 780 for h
    // 300 and u 2. A band of 400 therefore keeps full scale, 300 shrinks to 300/390, and 10 would
    // need about 0.026, so the minimum scale takes over.
    for (auto [avail, h, u, scale] : { Band { 400, 150, 1, 1 }, Band { 300, 150, 1, 300.0 / 390 }, Band { 290, 150, 1, 290.0 / 390 },
             Band { 600, 300, 2, 600.0 / 780 }, Band { 10, 150, 1, XueZhanTeamCell_IOS::MIN_SCALE } }) {
        auto at = XueZhanTeamCell_IOS::place(avail, h, u);
        EXPECT_EQ(at.first, 0) << avail;
        EXPECT_DOUBLE_EQ(at.scale, scale) << avail;
        // The first cell starts at 0, so two steps plus one scaled height is where the last cell
        // ends. At the minimum scale the stack may run past the band, so the fit is checked only
        // above it.
        if (scale > XueZhanTeamCell_IOS::MIN_SCALE) {
            EXPECT_LE(2 * at.step + h * at.scale, avail) << avail;
            EXPECT_LE(h * at.scale - at.step, 30 * u) << avail;
        }
    }
    EXPECT_EQ(XueZhanTeamCell_IOS::place(300, 0, 1).step, 0) << "a cell of no height";

    // The second figure is three minus the runs made, and it is not clamped: a count of 4 reads as
    // -1 left.
    EXPECT_EQ(XueZhanIndexCell::countText(0), "已闯关 0 场  剩 3 场机会");
    EXPECT_EQ(XueZhanIndexCell::countText(2), "已闯关 2 场  剩 1 场机会");
    EXPECT_EQ(XueZhanIndexCell::countText(4), "已闯关 4 场  剩 -1 场机会");
    // Places up to and including 20 print as plain numbers, 0 among them. From 21 on the exact
    // place is dropped for a fixed text.
    EXPECT_EQ(XueZhanIndexCell::rankText(20), "20");
    EXPECT_EQ(XueZhanIndexCell::rankText(0), "0");
    EXPECT_EQ(XueZhanIndexCell::rankText(21), "20开外");

    // These three numbers serve twice in the bonus view: as the percentage an option gives and as
    // the anchors it costs. The limits in the bonus options test follow from them.
    EXPECT_EQ(XueZhanPropCell::valueOf(0), 3);
    EXPECT_EQ(XueZhanPropCell::valueOf(1), 15);
    EXPECT_EQ(XueZhanPropCell::valueOf(2), 30);
    EXPECT_EQ(XueZhanResultCell::resultText(0), "本次战斗结束，您的船员们闯过了0关");
}

TEST(XueZhanRules, ThePrizeStretchAndItsClaimList)
{
    auto prize = runtime::make<BattleNodePrize>();
    // Gold is zero at first, so the record stands for a prize with silver and two items. It is
    // raised further down to bring the gold entry into the claim list.
    prize->fromObject(runtime::JSON::parse(
        R"({"gate":10,"yuanbao":0,"yinbi":500,"nodeStars":8,"maxStars":7,"items":[{"itemid":7001,"quantity":2},{"itemid":7002,"quantity":1}]})"));
    // The gate in the record is the last of its stretch of five, so gate 10 is written as 6-10.
    // The carriage return splits the title into two lines.
    EXPECT_EQ(XueZhanPrizeCell_IOS::titleText(*prize), "每过5关，就有奖励。        1\r6-10关得船锚数:8");
    // With both currencies above zero the claim list has four entries: the currencies come first
    // under the negative ids -1 and -2, then the items in the order of the record.
    prize->yuanbao = 20;
    auto list = XueZhanPrizeCell_IOS::claimItems(*prize);
    // A fatal check, because the loop below indexes four entries and must not run on a shorter
    // list.
    ASSERT_EQ(list.length(), 4u);
    const int32_t ids[] = { -1, -2, 7001, 7002 };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(list[i]["itemid"].toInt32(), ids[i]) << i;
}

// Opens the fight hub for every test and keeps its page and the trial cell at hand. Tests drive
// the cell by pushing server messages of module 24 and read the answers from the list of sent
// actions.
class XueZhanCellTest : public testing_support::ManagerTest {
protected:
    // The buff number in a server record picks a row by zero-based index: buff 1 gives atk, def,
    // mp, while buff 0 would start with hp. With two rows here, buff 9 has none, which the bonus
    // test relies on.
    runtime::Value tables() const override
    {
        return runtime::JSON::parse(R"({"Battle":{"Buffs":[["hp","atk","def"],["atk","def","mp"]]}})");
    }
    void SetUp() override
    {
        ManagerTest::SetUp();
        // A fatal check in the base set-up returns only from that function, so the failure has to
        // be tested here before its managers are used.
        if (HasFatalFailure())
            return;
        if (!center()->player)
            center()->player = runtime::make<lumo::net::data::player::PlayerData>();
        // Set before the page is opened, so that the hub is built for a player of this level.
        center()->player->level = 13;
        ASSERT_TRUE(openPage("09"));
        hubPage = page<lumo::ui::displays::fire::FirePage>();
        ASSERT_TRUE(hubPage);
        // The trial is the hub's second cell, index 1. The cast gives null if another kind of cell
        // stands there, and the check below then ends the set-up.
        cell = std::dynamic_pointer_cast<XueZhanCell>(hubPage->cellAt(1));
        ASSERT_TRUE(cell);
    }
    void TearDown() override
    {
        // Both references are dropped before the base class tears down, so the fixture does not
        // keep the views alive past it.
        cell = nullptr;
        hubPage = nullptr;
        // This value is static and would carry over into the next test. NAN puts it back to unset.
        lumo::ui::data::QiYuDataManager::pageHeight = NAN;
        ManagerTest::TearDown();
    }
    // Brings the trial page into view and waits for its view of `T`.
    template <class T>
    runtime::Ref<T> show(int act, const char* json)
    {
        // The push is handled before this call returns, so the cell has already swapped its view
        // when the wait begins.
        serverPush(24, act, json);
        runtime::Ref<T> view;
        // The cast yields null while a view of another type is current, so the wait covers the
        // type, the loaded atlas and the built children together. Its result is not checked: after
        // a timeout the caller gets null for a wrong type, but may get a view that is not yet
        // complete.
        waitFor([&] { return (view = std::dynamic_pointer_cast<T>(cell->currentView())) && view->atlasLoadComplete() && view->numChildren() > 0; });
        frames(2);
        return view;
    }
    void tapOn(engine::display::DisplayObject& target)
    {
        // Layout has to catch up first, since the bounds read next decide where the tap lands.
        frames(2);
        // Bounds are taken in stage coordinates, because the tap goes to a point on the stage and
        // not to the object itself. Whatever lies on top at that centre receives it.
        auto bounds = target.getBounds(engine->stage().get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        frames(2);
        settle();
    }
    std::string text(const runtime::Ref<engine::display::DisplayObject>& piece)
    {
        auto field = std::dynamic_pointer_cast<engine::text::TextField>(piece);
        return field ? field->text() : "<none>";
    }
    runtime::Ref<lumo::ui::displays::fire::FirePage> hubPage;
    runtime::Ref<XueZhanCell> cell;
};

TEST_F(XueZhanCellTest, ThePageAsksWhenBuiltThenShowsOneViewPerKey)
{
    // Beside the boss page in view, the trial page is built and asks for the tower.
    ASSERT_EQ(hubPage->currentPage(), 0);
    ASSERT_TRUE(waitFor([&] { return cell->built(); }));
    settle();
    size_t asked = 0;
    // Each comparison adds 0 or 1. The total must be exactly one: building the page asks for the
    // tower, and nothing else may repeat the request.
    for (auto& action : sentActions())
        asked += action == std::pair { 24, 1 };
    EXPECT_EQ(asked, 1u);

    struct Row {
        int act;
        const char* json;
        std::string view;
    };
    // Each record carries a single field, so every view also has to come up from a mostly empty
    // record.
    const Row rows[] = {
        { 1, R"({"enter":1})", XueZhanIndexCell::NAME },
        { 3, R"({"buffValue":10})", XueZhanSelectedPropCell_IOS::NAME },
        { 2, R"({"npclist":[]})", XueZhanTeamCell_IOS::NAME },
        { 4, R"({"starsRemain":3})", XueZhanSelectedPropCell2_IOS::NAME },
        { 7, R"({"gate":5})", XueZhanPrizeCell_IOS::NAME },
    };
    runtime::Ref<XueZhanView> last;
    for (auto& row : rows) {
        serverPush(24, row.act, row.json);
        // No frame runs between the push and this read, so the swap must be finished inside the
        // push.
        auto view = cell->currentView();
        ASSERT_TRUE(view) << row.view;
        EXPECT_EQ(view->className(), row.view);
        // The reference held in `last` keeps the replaced view's object alive, which is what
        // allows its disposed state to be read after the cell has let go of it.
        if (last) {
            EXPECT_TRUE(last->isDisposed()) << "the old view goes first";
        }
        last = view;
    }
    // Something that is no record of its key empties the page.
    cell->setData("xueZhanGateInfo", runtime::Value("gate"));
    EXPECT_FALSE(cell->currentView());
    EXPECT_TRUE(last->isDisposed());
}

TEST_F(XueZhanCellTest, TheGateShowsSkipAndThreeOpponentsWhoseButtonsFight)
{
    // Brings the trial page into view. Without this the boss page stays in front, and taps aimed
    // at the trial's buttons would miss them.
    hubPage->onPageChanged(1);
    ASSERT_TRUE(waitFor([&] { return cell->built(); }));
    // One record covers several cases: one gate passed with 26 anchors is skippable, the second
    // opponent has seven-digit figures to force shrinking, the third has no figures, and the
    // fourth is one too many.
    const char* four = R"({"currGates":1,"historyStars":26,"currStars":4,"starsRemain":2,"atk":0,"def":15,"npclist":[
        {"role_id":10010001,"vs0":1,"vs1":2,"star":1},{"role_id":10010002,"vs0":1234567,"vs1":7654321,"star":2},{"role_id":10010003,"star":3},{"role_id":10010001}]})";
    auto gate = show<XueZhanTeamCell_IOS>(2, four);
    ASSERT_TRUE(gate);
    ASSERT_EQ(gate->cells().size(), 3u) << "a fourth opponent is ignored";
    EXPECT_TRUE(gate->piece("skip")->visible());
    EXPECT_EQ(text(gate->statsPiece("atkFig")), "0%");
    EXPECT_EQ(text(gate->statsPiece("defFig")), "15%");
    EXPECT_EQ(text(gate->cells()[0]->piece("vs0")), "1");
    EXPECT_EQ(text(gate->cells()[0]->piece("vs1")), "2");
    // The figures stand either side of the mark, whatever their length.
    auto& first = *gate->cells()[0];
    EXPECT_LE(first.piece("vs0")->x() + std::dynamic_pointer_cast<engine::text::TextField>(first.piece("vs0"))->textBounds().right(),
        first.piece("vs")->x());
    EXPECT_GE(first.piece("vs1")->x(), first.piece("vs")->x() + first.piece("vs")->width());
    // Figures too long for their room are drawn smaller, the second one short of the fight button.
    auto& second = *gate->cells()[1];
    // Measures where the drawn glyphs end, not where the field ends: the text bounds are relative
    // to the field, so its x is added. A field may be wider than its text, and its width would say
    // nothing about an overlap.
    auto glyphsEnd = [&](const char* name) {
        return second.piece(name)->x() + std::dynamic_pointer_cast<engine::text::TextField>(second.piece(name))->textBounds().right();
    };
    EXPECT_LE(glyphsEnd("vs0"), second.piece("vs")->x());
    EXPECT_GE(second.piece("vs1")->x(), second.piece("vs")->x() + second.piece("vs")->width());
    // The one unit of slack allows for rounding when the text is scaled down.
    EXPECT_LE(glyphsEnd("vs1"), second.button()->x() + 1);
    for (const char* name : { "vs0", "vs1" }) {
        auto bounds = std::dynamic_pointer_cast<engine::text::TextField>(second.piece(name))->textBounds();
        EXPECT_LE(second.piece(name)->y() + bounds.bottom(), second.piece("starLabel")->y()) << name << " keeps to one line";
    }
    // The rules field holds its three lines, and the three opponents end above the panel.
    auto* title = gate->titleField().get();
    ASSERT_TRUE(title);
    // The two checks bracket the height: tall enough that no line is cut off, yet less than twice
    // the text, so the field takes no needless room from the opponents below.
    EXPECT_GE(title->height(), title->textBounds().bottom());
    EXPECT_LT(title->height(), 2 * title->textBounds().bottom());
    for (size_t i = 1; i < 3; ++i)
        EXPECT_GE(gate->cells()[i]->y(), gate->cells()[i - 1]->y());
    auto& last = *gate->cells()[2];
    // The cells are bounded from both sides: the last ends above the info panel, and the first,
    // checked next, starts below the skip note.
    EXPECT_LE(last.y() + last.height(), gate->piece("info")->y());
    EXPECT_GE(gate->cells()[0]->y(), gate->piece("skip")->y() + gate->piece("skip")->height());

    ASSERT_TRUE(gate->cells()[1]->button());
    tapOn(*gate->cells()[1]->button());
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sentActions().back(), (std::pair { 24, 5 }));
    // The opponent is sent by its zero-based position in the list, so the second button sends 1
    // and not the role id.
    EXPECT_EQ(sent().back().data["mobIndex"].toInt32(), 1);
    EXPECT_EQ(center()->warData->jumpRound, 0) << "a skippable gate";

    // Two opponents: nothing to fight, no skip note, whatever the anchors.
    auto two = show<XueZhanTeamCell_IOS>(2, R"({"currGates":0,"historyStars":900,"npclist":[{"role_id":1},{"role_id":2}]})");
    ASSERT_TRUE(two);
    EXPECT_TRUE(two->cells().empty());
    EXPECT_FALSE(two->piece("skip")->visible());
}

TEST_F(XueZhanCellTest, BonusOptionsArePaidInUnspentAnchors)
{
    hubPage->onPageChanged(1);
    ASSERT_TRUE(waitFor([&] { return cell->built(); }));
    struct Case {
        int remain;
        bool enabled[3];
    };
    // The remains sit around the prices 3, 15 and 30: 2 buys nothing, 14 falls one short of the
    // second option, and 15 and 30 show that an exact amount is enough.
    for (auto& [remain, enabled] : { Case { 2, { false, false, false } }, Case { 14, { true, false, false } }, Case { 15, { true, true, false } },
             Case { 30, { true, true, true } } }) {
        // The temporary string lives until the end of this full expression, so the pointer stays
        // valid for the whole call, waiting included.
        auto view = show<XueZhanSelectedPropCell2_IOS>(4, ("{\"buff\":1,\"starsRemain\":" + std::to_string(remain) + "}").c_str());
        ASSERT_TRUE(view);
        ASSERT_EQ(view->cells().size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(view->cells()[i]->button()->isEnabled(), enabled[i]) << remain << " option " << i;
    }
    // The last pass of the loop left 30 anchors, so all options are enabled and the tap below
    // reaches a live button.
    auto view = std::dynamic_pointer_cast<XueZhanSelectedPropCell2_IOS>(cell->currentView());
    EXPECT_EQ(view->cells()[0]->type(), "atk");
    EXPECT_EQ(view->cells()[2]->type(), "mp");
    EXPECT_EQ(text(view->cells()[2]->piece("bonus")), "+30%");
    EXPECT_EQ(text(view->cells()[2]->piece("price")), "消耗    30");
    tapOn(*view->cells()[1]->button());
    EXPECT_EQ(sentActions().back(), (std::pair { 24, 4 }));
    EXPECT_EQ(sent().back().data["select"].toInt32(), 1);

    // A bonus row the table lacks shows its options without icons.
    auto unknown = show<XueZhanSelectedPropCell2_IOS>(4, R"({"buff":9,"starsRemain":30})");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->cells()[0]->type(), "");
    EXPECT_FALSE(unknown->cells()[0]->piece("icon"));

    auto start = show<XueZhanSelectedPropCell_IOS>(3, R"({"yestodayStars":12,"buffValue":10})");
    ASSERT_TRUE(start);
    EXPECT_EQ(text(start->piece("prop")), "10%");
    // The starting bonus is sent by name under "type", whereas the options bought between gates
    // are sent by index under "select".
    tapOn(*start->button(2));
    EXPECT_EQ(sentActions().back(), (std::pair { 24, 3 }));
    EXPECT_EQ(sent().back().data["type"].toString(), "def");
}

TEST_F(XueZhanCellTest, TheEntryStartsOnlyWhileRunsAreLeft)
{
    hubPage->onPageChanged(1);
    ASSERT_TRUE(waitFor([&] { return cell->built(); }));
    // Three runs made is the limit, so none is left, and place 21 is the first to show the text
    // for places past 20.
    auto used = show<XueZhanIndexCell>(1, R"({"enter":3,"gates":4,"stars":9,"paihang":21})");
    ASSERT_TRUE(used && used->pkButton());
    EXPECT_EQ(used->titleField()->text(), "已闯关 3 场  剩 0 场机会");
    EXPECT_EQ(text(used->piece("rankFig")), "20开外");
    // The list of sent messages only grows, so a tap that must send nothing is proved by comparing
    // its length before and after.
    size_t before = sent().size();
    tapOn(*used->pkButton());
    EXPECT_EQ(sent().size(), before) << "runs used up: a notice only";

    // Two runs made leave one, the last count at which the button still starts a run.
    auto open = show<XueZhanIndexCell>(1, R"({"enter":2})");
    ASSERT_TRUE(open);
    tapOn(*open->pkButton());
    EXPECT_EQ(sentActions().back(), (std::pair { 24, 2 }));
}

TEST_F(XueZhanCellTest, APrizeIsClaimedThenTheRunGoesOnAndNoPrizeOnlyGoesOn)
{
    hubPage->onPageChanged(1);
    ASSERT_TRUE(waitFor([&] { return cell->built(); }));
    // The record names no gold, so silver and the two items make three cells. The eight anchors
    // beat the earlier best of seven, which is what earns the prize.
    auto prize = show<XueZhanPrizeCell_IOS>(7,
        R"({"gate":10,"yinbi":500,"nodeStars":8,"maxStars":7,"items":[{"itemid":7001,"quantity":2},{"itemid":7002,"quantity":1}]})");
    ASSERT_TRUE(prize && prize->prizeButton());
    ASSERT_EQ(prize->prizeCells().size(), 3u) << "no gold cell for 0 gold";
    const double rw = lumo::common::Constants::RationScreenWidth;
    // Cells stand 120 apart from a start of 80, scaled to the screen width: 80, 200 and 320 before
    // scaling. The dropped gold cell leaves no gap.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(prize->prizeCells()[i]->x(), (80 + 120 * double(i)) * rw);
    // Claiming takes two steps: the tap sends the claim and opens the item list, and only closing
    // that list asks for the tower again.
    tapOn(*prize->prizeButton());
    EXPECT_EQ(sentActions().back(), (std::pair { 24, 8 }));
    auto list = lumo::ui::common::VQPopUpManager::getPopUpByClassName<lumo::ui::displays::bag::LiBaoInfoWindow>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->items().length(), 3u);
    list->closeWindow();
    settle();
    EXPECT_EQ(sentActions().back(), (std::pair { 24, 1 })) << "the list's close goes on with the run";

    // Seven anchors against a best of seven is a tie, and a tie earns nothing: the 50 gold in the
    // record must not produce a cell.
    auto none = show<XueZhanPrizeCell_IOS>(7, R"({"gate":5,"yuanbao":50,"nodeStars":7,"maxStars":7})");
    ASSERT_TRUE(none && none->prizeButton());
    EXPECT_TRUE(none->prizeCells().empty());
    EXPECT_FALSE(none->piece("claim"));
    EXPECT_EQ(text(none->piece("noPrizeLine")), "未超出今天最佳成绩（7船锚），无奖励");
    // Counting shows that the tap sends one message alone. A claim sent ahead of the request to go
    // on would make it two.
    size_t before = sent().size();
    tapOn(*none->prizeButton());
    ASSERT_EQ(sent().size(), before + 1);
    EXPECT_EQ(sentActions().back(), (std::pair { 24, 1 }));
}

TEST_F(XueZhanCellTest, TheEndWindowLeadsBackToTheHubEitherWay)
{
    // Each pass pushes a new end message and leaves by another button. Both ways must send the
    // same single request and remove the window, so the second pass also shows that the window can
    // open again.
    for (bool byClose : { false, true }) {
        serverPush(24, 5, R"({"gate":0,"star":0})");
        auto window = lumo::ui::common::VQPopUpManager::getPopUpByClassName<XueZhanResultCell>();
        ASSERT_TRUE(window);
        // The window is registered as a popup before its contents exist, so its fields and buttons
        // may be read only after this wait.
        ASSERT_TRUE(waitFor([&] { return window->okButton() != nullptr; }));
        EXPECT_EQ(window->resultField()->text(), "本次战斗结束，您的船员们闯过了0关");
        EXPECT_EQ(window->starField()->text(), "0");
        size_t before = sent().size();
        // The close button gets its event directly, so this pass tests the handler and not the
        // button's place on the stage.
        if (byClose)
            window->closeButton()->dispatchEventWith(engine::events::Event::TRIGGERED);
        else
            tapOn(*window->okButton());
        settle();
        ASSERT_EQ(sent().size(), before + 1) << byClose;
        EXPECT_EQ(sentActions().back(), (std::pair { 24, 1 }));
        EXPECT_FALSE(lumo::ui::common::VQPopUpManager::getPopUpByClassName<XueZhanResultCell>());
    }
}

}

namespace {

TEST_F(XueZhanCellTest, PicturesOfTheEntryBonusPrizesAndEnd)
{
    hubPage->onPageChanged(1);
    ASSERT_TRUE(waitFor([&] { return cell->built(); }));
    // The comparison returns an empty string on a match and otherwise a message. Because the check
    // is not fatal, one differing picture does not stop the others from being compared.
    auto shot = [&](const char* name) {
        frames(3);
        EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, name, "lumo/golden/campaign"), "") << name;
    };
    ASSERT_TRUE(show<XueZhanIndexCell>(1, R"({"enter":1,"gates":3,"stars":7,"paihang":25})"));
    shot("trial_index");
    ASSERT_TRUE(show<XueZhanSelectedPropCell_IOS>(3, R"({"yestodayStars":12,"buffValue":10})"));
    shot("trial_start_bonus");
    ASSERT_TRUE(show<XueZhanPrizeCell_IOS>(7,
        R"({"gate":10,"yuanbao":20,"yinbi":500,"nodeStars":8,"maxStars":7,"items":[{"itemid":7001,"quantity":2}]})"));
    shot("trial_prize");
    ASSERT_TRUE(show<XueZhanPrizeCell_IOS>(7, R"({"gate":5,"nodeStars":7,"maxStars":7})"));
    shot("trial_no_prize");
    serverPush(24, 5, R"({"gate":6,"star":17})");
    auto end = lumo::ui::common::VQPopUpManager::getPopUpByClassName<XueZhanResultCell>();
    ASSERT_TRUE(end && waitFor([&] { return end->okButton() != nullptr; }));
    shot("trial_end");
    // The end window has to go first, or it would still be on the stage in the rank prize picture.
    toolkit::core::PopUpManager::removeAllPopup();
    auto prize = runtime::make<lumo::net::data::battle::BattlePaihangPrize>();
    prize->fromObject(runtime::JSON::parse(R"({"rank":4,"yuanbao":0,"yinbi":800})"));
    auto window = runtime::make<lumo::ui::displays::pop::XueZhanRankPrizeWindow>(prize);
    lumo::ui::common::VQPopUpManager::addPopUp(window, true);
    ASSERT_TRUE(waitFor([&] { return window->claimButton() != nullptr; }));
    shot("trial_rank_prize");
}

TEST(XueZhanRankTexts, PlacesPast20AreNotRanked)
{
    EXPECT_EQ(XueZhanRankWindow::currentRankText(20), "当前排名:20");
    EXPECT_EQ(XueZhanRankWindow::currentRankText(21), "当前排名:未进榜");
    EXPECT_EQ(XueZhanRankWindow::forecastText(21), "预测今日排名:20开外");
    // Team sizes below 5 open the window on 5, the smallest size ranked; 7 opens on itself.
    for (auto [limit, size] : { std::pair { 3, 5 }, std::pair { 4, 5 }, std::pair { 7, 7 } })
        EXPECT_EQ(XueZhanRankWindow::startingSize(limit), size) << limit;
}

// Walks the display tree depth first and appends every ranking row, without descending into a row.
// Callers must clear the vector before calling again, and must not take the result to be in rank
// order.
void collect(engine::display::DisplayObjectContainer& parent, std::vector<runtime::Ref<XueZhanRankItemRenderer>>& rows)
{
    for (int32_t i = 0; i < parent.numChildren(); ++i) {
        auto child = parent.getChildAt(i);
        if (auto row = std::dynamic_pointer_cast<XueZhanRankItemRenderer>(child))
            rows.push_back(row);
        else if (auto inner = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(child))
            collect(*inner, rows);
    }
}

// Opens the ranking through its data manager, as the manager owns the window and feeds it the
// replies. Tests close it through the same manager at their end.
class XueZhanRankTest : public testing_support::ManagerTest {
protected:
    runtime::Ref<XueZhanRankWindow> openWindow()
    {
        center()->xueZhanData->showRankWindow();
        auto window = center()->xueZhanData->rankWindow();
        // The tab panel and list are built some time after the window is opened. Without a window
        // there is nothing to wait for, and the null goes back to the caller to check.
        if (window)
            waitFor([&] { return window->tabPanel() && window->list(); });
        frames(3);
        settle();
        return window;
    }
    // Counts ranking requests for one team size, so a test can tell a repeated question from one
    // about another size.
    size_t asks(int players) const
    {
        size_t n = 0;
        for (auto& s : sent())
            n += s.mod == 24 && s.act == 6 && s.data["players"].toInt32() == players;
        return n;
    }
};

TEST_F(XueZhanRankTest, TabsAskOnceAndRedrawFromTheCache)
{
    auto window = openWindow();
    ASSERT_TRUE(window);
    EXPECT_GE(asks(5), 1u) << "below team size 5 it opens on the first tab";
    serverPush(24, 6, R"({"players":6,"oldPaihang":20,"newPaihang":21,"paihang":[{"name":"甲","serverid":0,"playerid":3}]})");
    EXPECT_EQ(window->currentRank()->text(), "当前排名:20") << "a reply of another size is drawn at once";
    EXPECT_EQ(window->remainCount()->text(), "预测今日排名:20开外");
    // Size 5 now replaces what the reply for size 6 had drawn. Both replies stay cached, which the
    // tab changes below depend on.
    serverPush(24, 6, R"({"players":5,"oldPaihang":21,"newPaihang":3,"paihang":[{"name":"乙","serverid":1,"playerid":7},{"name":"丙"}]})");
    EXPECT_EQ(window->currentRank()->text(), "当前排名:未进榜");
    frames(3);
    auto rows = window->list()->dataProvider();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->length(), 2u);

    // The cached size redraws without asking; the selected tab again does nothing.
    size_t before = sent().size();
    // Tabs count up from team size 5, so index 1 is size 6, whose reply came in above, and index 3
    // is size 8, which has not been asked for yet.
    window->tabPanel()->setSelectIndex(1);
    frames(2);
    window->tabBar_changeHandler();
    EXPECT_EQ(window->currentRank()->text(), "当前排名:20");
    // Called a second time with the same tab selected: the unchanged message count proves that
    // neither this nor the cached redraw asked the server.
    window->tabBar_changeHandler();
    EXPECT_EQ(sent().size(), before);
    // A new size asks once and empties the list meanwhile.
    window->tabPanel()->setSelectIndex(3);
    frames(2);
    window->tabBar_changeHandler();
    EXPECT_EQ(asks(8), 1u);
    // The list must be empty until the reply comes, or the rows of the previous size would stand
    // under the new tab.
    EXPECT_EQ(window->list()->dataProvider()->length(), 0u);
    center()->xueZhanData->closeRankWindow();
}

// A ranking pushed a thousand times in one frame holds one timer back to the list's top, which
// comes a second after the last.
TEST_F(XueZhanRankTest, AThousandRankingsInOneFrameHoldOneTimer)
{
    auto window = openWindow();
    ASSERT_TRUE(window);
    // Builds a ranking without the server and hands it straight to the window. The number makes
    // each one differ from the last, so none can be passed over as unchanged.
    auto ranking = [](int n) {
        auto rank = runtime::make<lumo::net::data::battle::BattlePaiHang>();
        rank->players = 5;
        rank->oldPaihang = n;
        rank->newPaihang = 3;
        auto row = runtime::make<lumo::net::data::battle::BattleRecord>();
        row->name = "乙" + std::to_string(n);
        rank->paihang.push_back(row);
        return runtime::Value(rank);
    };
    window->setData("", ranking(1));
    frames(2);
    // The baseline is taken after one ranking, so it already includes what a single ranking holds.
    // A thousand more may add at most one entry; a timer left behind by each would add a thousand.
    const size_t held = window->bag().size();
    for (int n = 2; n < 1002; ++n)
        window->setData("", ranking(n));
    frames(2);
    EXPECT_LE(window->bag().size(), held + 1);
    // Moves the list off its top, so that the position of 0 checked below can only come from the
    // timer.
    window->list()->setVerticalScrollPosition(30);
    // Eleven steps of 100 make 1100 milliseconds, just past the one second delay.
    for (int i = 0; i < 11; ++i)
        loop().advance(100);
    frames(1);
    EXPECT_EQ(window->list()->verticalScrollPosition(), 0);
    center()->xueZhanData->closeRankWindow();
}

TEST_F(XueZhanRankTest, RowsTakeTheirPlaceFromThePositionAndShowOnlyReachableLineUps)
{
    auto window = openWindow();
    ASSERT_TRUE(window);
    // The rows carry no place of their own, so it must come from their position. The first has
    // server 0 and the second server 2, which decides whether a line-up can be asked for.
    serverPush(24, 6, R"({"players":5,"paihang":[{"name":"乙","serverid":0,"playerid":7,"gates":3,"stars":9,"paihangCount":2},
        {"name":"丙","serverid":2,"playerid":8}]})");
    frames(3);
    std::vector<runtime::Ref<XueZhanRankItemRenderer>> rows;
    waitFor([&] {
        // The search appends, so each attempt starts from an empty vector; otherwise rows found
        // twice would satisfy the count.
        rows.clear();
        collect(*window->list(), rows);
        return rows.size() >= 2;
    });
    ASSERT_GE(rows.size(), 2u);
    // Tree order need not match the ranking, so the rows are sorted before being addressed by
    // index.
    std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a->rank() < b->rank(); });
    auto place = std::dynamic_pointer_cast<engine::text::TextField>(rows[0]->piece("place"));
    ASSERT_TRUE(place);
    EXPECT_EQ(place->text(), "1");
    auto results = std::dynamic_pointer_cast<engine::text::TextField>(rows[0]->piece("results"));
    EXPECT_EQ(results->text(), "闯关：3   得船锚：9\r连续进榜2天");
    size_t before = sent().size();
    // The handler is called directly, so the missing request comes from the row's own check on its
    // server and not from a tap that missed.
    rows[0]->onTouchHandler();
    settle();
    EXPECT_EQ(sent().size(), before) << "no line-up without a server";
    rows[1]->onTouchHandler();
    settle();
    EXPECT_EQ(sentActions().back(), (std::pair { 9, 5 }));
    center()->xueZhanData->closeRankWindow();
}

TEST_F(XueZhanRankTest, ThePrizeWindowShowsZeroGoldAndLeavesByTheClaim)
{
    auto prize = runtime::make<lumo::net::data::battle::BattlePaihangPrize>();
    prize->fromObject(runtime::JSON::parse(R"({"rank":4,"yuanbao":0,"yinbi":800})"));
    auto window = runtime::make<lumo::ui::displays::pop::XueZhanRankPrizeWindow>(prize);
    lumo::ui::common::VQPopUpManager::addPopUp(window, true);
    ASSERT_TRUE(waitFor([&] { return window->claimButton() != nullptr; }));
    // Zero gold is written out here, unlike the gate prize page, which leaves the gold cell away.
    EXPECT_EQ(window->goldField()->text(), "0");
    EXPECT_EQ(window->silverField()->text(), "800");
    // With no close button, claiming is the way out, so the claim must both send its request and
    // remove the window.
    EXPECT_FALSE(window->closeButton());
    window->claimButton()->dispatchEventWith(engine::events::Event::TRIGGERED);
    settle();
    EXPECT_EQ(sentActions().back(), (std::pair { 24, 9 }));
    EXPECT_FALSE(lumo::ui::common::VQPopUpManager::getPopUpByClassName<lumo::ui::displays::pop::XueZhanRankPrizeWindow>());
}

}
