// The layout words: each places an element exactly where the arithmetic it stands for did, to
// the last bit (a pixel's rounding shifts a picture otherwise), and a word that cannot be read
// is reported with the word and the element it names.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Words.h"
#include "runtime/Ecma.h"
#include "support/PageTest.h"
#include "../WidgetAtlas.h"

namespace {

using lumo::common::Constants;
using namespace lumo::ui::components::layout;

// A bare owner for the tables. It adds nothing to the control but the Row type bound to it, which
// is what lets a table's lambdas ask for c.owner<Board>() and read this control's own width and
// height.
class Board : public lumo::ui::components::VQToolkitControl {
public:
    using Row = lumo::ui::components::layout::Row<Board>;
};

// Names the row field a case fills and, through read(), the getter its result is taken from. The
// two must agree: a word put in the x field has to be read back from x, as the other three
// measures say nothing of it.
enum class Measured { X, Y, Width, Height };

// Gives each test a new atlas and an empty board on the stage, with a screen and page height set
// for the whole process. The tests share one method: build a table in which one row uses the word
// and another Len spells out the sum, then compare what the finished elements measure. Both sides
// go through build(), so a difference comes from the word and not from how the element was made.
class LayoutWords : public testing_support::PageTest {
protected:
    // The base set-up has to run first, since the engine whose stage takes the board comes from
    // it. The screen and the page height are in place before a table is built, because the words
    // and the lambdas both take their scale and lengths from them.
    void SetUp() override
    {
        PageTest::SetUp();
        // A screen whose scale and ratios are no round numbers, so any change of operation
        // order shows in the last bits.
        useScreen(333, 577);
        // Keeps the page's height apart from the stage's, so that a word measuring to the page's
        // foot (c.B) and one measuring to the stage's foot (c.H) give different numbers. With
        // equal heights, a word that read the wrong one of the two would still pass.
        Constants::setMainBoardHeight(501);
        // Both regions have odd sides, so halving a difference of sizes seldom comes out whole and
        // the rounding forms have something to round. The rows refer to these pictures by the
        // names given here.
        atlas = widget_test::colourAtlas({ { "wide", 121, 37 }, { "small", 33, 19 } });
        board = runtime::make<Board>();
        // The owner's own size, as a window sets it, for the words that read the owner.
        board->setSize(301.7, 455.3);
        // The board joins the stage before any table is built on it, and each build in the tests
        // then adds its elements to this one board.
        engine->stage()->addChild(board);
    }
    // The report handler, the page's height and the screen are set through static or shared calls
    // and would outlive this fixture, so they are put back here for whichever test runs next. The
    // base is torn down last, the reverse of the order in SetUp.
    void TearDown() override
    {
        engine::utils::StrictMode::setHandler(nullptr);
        Constants::setMainBoardHeight(0);
        useScreen(640, 960);
        PageTest::TearDown();
    }
    // Returns the getter's value untouched, as the callers compare bits and any conversion on the
    // way could hide a difference. The switch names all four enumerators; the return after it is
    // there only for a value outside them.
    static double read(engine::display::DisplayObject& element, Measured field)
    {
        switch (field) {
        case Measured::X:
            return element.x();
        case Measured::Y:
            return element.y();
        case Measured::Width:
            return element.width();
        case Measured::Height:
            return element.height();
        }
        return 0;
    }

    // Two anchors at awkward places and sizes, and a picture whose own size the words read.
    static constexpr Board::Row kAnchors[] = {
        { .name = "a", .region = "wide", .scale = 0.7, .x = px(17.3), .y = r(41.7) },
        { .name = "b", .region = "small", .scale = 1.3, .x = rw(203.9), .y = 389.1 },
        // Narrower and lower than the element placed, so centring in it is a negative space.
        { .name = "t", .region = "small", .scale = 0.3, .x = 5, .y = 7 },
    };
    // A page height a hub keeps, not the board's.
    static double stripPage() { return 433.7; }

    // Held for the whole test and handed to every build, so the word's element and the sum's
    // element are cut from the same regions and start from the same size.
    runtime::Ref<engine::textures::TextureAtlas> atlas;
    // The owner passed to every build and the parent that is emptied between cases. Its size of
    // 301.7 by 455.3 is what the forms taking `owner` must read, and it differs from the stage's
    // size and from each anchor's.
    runtime::Ref<Board> board;
};

// Every word against the expression it replaces in the tables: the same double, bit for bit.
TEST_F(LayoutWords, EachWordIsTheArithmeticItStandsFor)
{
    // The word and its sum are both a Len: a lambda over Ctx fills a row's field just as a word
    // does, so measured() can treat the two alike. The said text is only for the trace of a
    // failing case and takes no part in the comparison.
    struct Case {
        const char* said;
        Measured field;
        Len word;
        Len arithmetic;
    };
    // Each lambda must keep the word's own order of operations, since floating-point sums depend
    // on it: (0.1 + 0.2) + 0.3 and 0.1 + (0.2 + 0.3) differ in the last bit. That is why leftOf
    // takes off the element's width and then the gap, while leftOfGapFirst takes them the other
    // way round and has its own case. Some rewrites are exact and may be mixed: halving by / 2 or
    // * 0.5, and taking off a gap of -3 or adding 3. Two thirds is W * 2 / 3, multiplied before it
    // is divided.
    const Case cases[] = {
        { "rightOf", Measured::X, rightOf("a", 30), [](const Ctx& c) { return c["a"].x() + c["a"].width() + 30 * c.u; } },
        { "rightOf, no gap", Measured::X, rightOf("a"), [](const Ctx& c) { return c["a"].x() + c["a"].width(); } },
        { "rightOf, back", Measured::X, rightOf("a", -7), [](const Ctx& c) { return c["a"].x() + c["a"].width() - 7 * c.u; } },
        { "leftOf", Measured::X, leftOf("b", 12.5), [](const Ctx& c) { return c["b"].x() - c.it().width() - 12.5 * c.u; } },
        { "leftOf, overlapping", Measured::X, leftOf("b", -3), [](const Ctx& c) { return c["b"].x() - c.it().width() + 3 * c.u; } },
        { "below", Measured::Y, below("a", 10), [](const Ctx& c) { return c["a"].y() + c["a"].height() + 10 * c.u; } },
        { "below, no gap", Measured::Y, below("a"), [](const Ctx& c) { return c["a"].y() + c["a"].height(); } },
        { "above", Measured::Y, above("b", 4), [](const Ctx& c) { return c["b"].y() - c.it().height() - 4 * c.u; } },
        { "alignLeft", Measured::X, alignLeft("b"), [](const Ctx& c) { return c["b"].x(); } },
        { "alignLeft, in", Measured::X, alignLeft("b", 9), [](const Ctx& c) { return c["b"].x() + 9 * c.u; } },
        { "alignTop, up", Measured::Y, alignTop("a", -15), [](const Ctx& c) { return c["a"].y() - 15 * c.u; } },
        { "alignTop, by ratio", Measured::Y, alignTop("a", r(13)), [](const Ctx& c) { return c["a"].y() + 13 * c.r; } },
        { "alignLeft, by ratio", Measured::X, alignLeft("a", rw(6)), [](const Ctx& c) { return c["a"].x() + 6 * c.rw; } },
        { "alignRight", Measured::X, alignRight("a", -11),
            [](const Ctx& c) { return c["a"].x() + c["a"].width() - c.it().width() - 11 * c.u; } },
        { "alignBottom", Measured::Y, alignBottom("b"), [](const Ctx& c) { return c["b"].y() + c["b"].height() - c.it().height(); } },
        { "centreX", Measured::X, centreX("a"), [](const Ctx& c) { return c["a"].x() + (c["a"].width() - c.it().width()) / 2; } },
        { "centreX, halved by a half", Measured::X, centreX("a"),
            [](const Ctx& c) { return c["a"].x() + (c["a"].width() - c.it().width()) * 0.5; } },
        { "centreY, lower", Measured::Y, centreY("b", 3),
            [](const Ctx& c) { return c["b"].y() + (c["b"].height() - c.it().height()) / 2 + 3 * c.u; } },
        { "centred, across", Measured::X, centred, [](const Ctx& c) { return (c.W - c.it().width()) / 2; } },
        { "centred, down", Measured::Y, centred, [](const Ctx& c) { return (c.H - c.it().height()) / 2; } },
        { "centredIn, across", Measured::X, centredIn("a"), [](const Ctx& c) { return (c["a"].width() - c.it().width()) / 2; } },
        { "centredIn, down", Measured::Y, centredIn("a"), [](const Ctx& c) { return (c["a"].height() - c.it().height()) / 2; } },
        { "fromRight", Measured::X, fromRight(60), [](const Ctx& c) { return c.W - c.it().width() - 60 * c.u; } },
        { "fromRight of a parent", Measured::X, fromRight(8, "a"), [](const Ctx& c) { return c["a"].width() - c.it().width() - 8 * c.u; } },
        { "fromBottom", Measured::Y, fromBottom(70), [](const Ctx& c) { return c.B - c.it().height() - 70 * c.u; } },
        { "fromBottom of a parent", Measured::Y, fromBottom(2, "b"),
            [](const Ctx& c) { return c["b"].height() - c.it().height() - 2 * c.u; } },
        { "fill, across", Measured::Width, fill, [](const Ctx& c) { return c.W; } },
        { "fill, down", Measured::Height, fill, [](const Ctx& c) { return c.H; } },
        { "fillWidth", Measured::Width, fillWidth(40), [](const Ctx& c) { return c.W - 40 * c.u; } },
        { "fillHeight", Measured::Height, fillHeight(25), [](const Ctx& c) { return c.H - 25 * c.u; } },
        { "widthOf", Measured::Width, widthOf("a"), [](const Ctx& c) { return c["a"].width(); } },
        { "widthOf, narrower", Measured::Width, widthOf("a", -30), [](const Ctx& c) { return c["a"].width() - 30 * c.u; } },
        { "heightOf", Measured::Height, heightOf("b", 5), [](const Ctx& c) { return c["b"].height() + 5 * c.u; } },
        { "rest, between", Measured::Height, rest("a", "b", 10),
            [](const Ctx& c) { return c["b"].y() - (c["a"].y() + c["a"].height()) - 10 * c.u; } },
        { "rest, to the page's bottom", Measured::Height, rest("a", nullptr, 10),
            [](const Ctx& c) { return c.B - (c["a"].y() + c["a"].height()) - 10 * c.u; } },
        { "fromBottom of a hub's page", Measured::Y, fromBottom(10, stripPage),
            [](const Ctx& c) { return stripPage() - c.it().height() - 10 * c.u; } },
        { "fillPage", Measured::Height, fillPage(30), [](const Ctx& c) { return c.B - 30 * c.u; } },
        { "fillPage, a place", Measured::Y, fillPage(12, stripPage), [](const Ctx& c) { return stripPage() - 12 * c.u; } },
        { "share, a third", Measured::X, share(1, 3, 10), [](const Ctx& c) { return c.W / 3 + 10 * c.u; } },
        { "share, a quarter less", Measured::X, share(0.25, 1, -4), [](const Ctx& c) { return c.W * 0.25 - 4 * c.u; } },
        { "share, two thirds", Measured::X, share(2, 3), [](const Ctx& c) { return c.W * 2 / 3; } },
        { "share, down", Measured::Y, share(1, 2), [](const Ctx& c) { return c.H / 2; } },
        { "endAt, across", Measured::X, endAt(40), [](const Ctx& c) { return 40 * c.u - c.it().width(); } },
        { "endAt, down", Measured::Y, endAt(r(52)), [](const Ctx& c) { return 52 * c.r - c.it().height(); } },
        { "wholePx heightOf", Measured::Height, wholePx(heightOf("a")), [](const Ctx& c) { return std::trunc(c["a"].height()); } },
        { "wholePx widthOf, narrower", Measured::Width, wholePx(widthOf("a", -10)),
            [](const Ctx& c) { return std::trunc(c["a"].width() - 10 * c.u); } },
        { "wholePx units", Measured::Height, wholePx(31), [](const Ctx& c) { return std::trunc(31 * c.u); } },
        { "int32 units", Measured::Width, int32(47), [](const Ctx& c) { return double(runtime::ecma::toInt32(47 * c.u)); } },
        { "wholeCentred, odd across", Measured::X, wholeCentred,
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c.W - c.it().width()) >> 1); } },
        { "wholeCentred, down", Measured::Y, wholeCentred,
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c.H - c.it().height()) >> 1); } },
        { "wholeCentredIn, a negative space", Measured::X, wholeCentredIn("t"),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c["t"].width() - c.it().width()) >> 1); } },
        { "wholeCentredIn, down and lower", Measured::Y, wholeCentredIn("a", 6),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c["a"].height() - c.it().height()) >> 1) + 6 * c.u; } },
        { "wholeCentreX", Measured::X, wholeCentreX("a", 3),
            [](const Ctx& c) { return c["a"].x() + double(runtime::ecma::toInt32(c["a"].width() - c.it().width()) >> 1) + 3 * c.u; } },
        { "wholeCentreY, on a lower one", Measured::Y, wholeCentreY("t"),
            [](const Ctx& c) { return c["t"].y() + double(runtime::ecma::toInt32(c["t"].height() - c.it().height()) >> 1); } },
        { "centredIn the owner, across", Measured::X, centredIn(owner),
            [](const Ctx& c) { return (c.owner<Board>().width() - c.it().width()) / 2; } },
        { "centredIn the owner, down and lower", Measured::Y, centredIn(owner, 4),
            [](const Ctx& c) { return (c.owner<Board>().height() - c.it().height()) / 2 + 4 * c.u; } },
        { "wholeCentredIn the owner", Measured::X, wholeCentredIn(owner),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c.owner<Board>().width() - c.it().width()) >> 1); } },
        { "fromRight of the owner", Measured::X, fromRight(9, owner),
            [](const Ctx& c) { return c.owner<Board>().width() - c.it().width() - 9 * c.u; } },
        { "fromBottom of the owner", Measured::Y, fromBottom(r(3), owner),
            [](const Ctx& c) { return c.owner<Board>().height() - c.it().height() - 3 * c.r; } },
        { "widthOf the owner, narrower", Measured::Width, widthOf(owner, -20),
            [](const Ctx& c) { return c.owner<Board>().width() - 20 * c.u; } },
        { "heightOf the owner", Measured::Height, heightOf(owner), [](const Ctx& c) { return c.owner<Board>().height(); } },
        { "leftOfShare, a third", Measured::X, leftOfShare(1, 3, 10),
            [](const Ctx& c) { return c.W / 3 - c.it().width() - 10 * c.u; } },
        { "leftOfShare, a half, no gap", Measured::X, leftOfShare(0.5), [](const Ctx& c) { return c.W * 0.5 - c.it().width(); } },
        { "leftOfShare, two thirds overlapping", Measured::X, leftOfShare(2, 3, -6),
            [](const Ctx& c) { return c.W * 2 / 3 - c.it().width() + 6 * c.u; } },
        { "leftOfShare, down", Measured::Y, leftOfShare(0.3, 1, rw(5)),
            [](const Ctx& c) { return c.H * 0.3 - c.it().height() - 5 * c.rw; } },
        { "centredOnPage", Measured::Y, centredOnPage(), [](const Ctx& c) { return (c.B - c.it().height()) / 2; } },
        { "centredOnPage, lower", Measured::Y, centredOnPage(7), [](const Ctx& c) { return (c.B - c.it().height()) / 2 + 7 * c.u; } },
        { "centredOnPage of a hub's page", Measured::Y, centredOnPage(0, stripPage),
            [](const Ctx& c) { return (stripPage() - c.it().height()) * 0.5; } },
        { "wholeCentredOnPage", Measured::Y, wholeCentredOnPage(),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c.B - c.it().height()) >> 1); } },
        { "wholeCentredBy, left", Measured::X, wholeCentredBy(-20),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c.W - c.it().width()) >> 1) - 20 * c.u; } },
        { "wholeCentredBy, down", Measured::Y, wholeCentredBy(r(9)),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c.H - c.it().height()) >> 1) + 9 * c.r; } },
        { "leftOfGapFirst", Measured::X, leftOfGapFirst("b", 20), [](const Ctx& c) { return c["b"].x() - 20 * c.u - c.it().width(); } },
        { "leftOfGapFirst, overlapping", Measured::X, leftOfGapFirst("b", -3),
            [](const Ctx& c) { return c["b"].x() + 3 * c.u - c.it().width(); } },
        { "aboveGapFirst", Measured::Y, aboveGapFirst("b", 55), [](const Ctx& c) { return c["b"].y() - 55 * c.u - c.it().height(); } },
        { "alignRightGapFirst", Measured::X, alignRightGapFirst("a", -5),
            [](const Ctx& c) { return c["a"].x() + c["a"].width() - 5 * c.u - c.it().width(); } },
        { "alignBottomGapFirst", Measured::Y, alignBottomGapFirst("b", -70),
            [](const Ctx& c) { return c["b"].y() + c["b"].height() - 70 * c.u - c.it().height(); } },
        { "fromRightGapFirst", Measured::X, fromRightGapFirst(60), [](const Ctx& c) { return c.W - 60 * c.u - c.it().width(); } },
        { "fromRightGapFirst of a parent", Measured::X, fromRightGapFirst(8, "a"),
            [](const Ctx& c) { return c["a"].width() - 8 * c.u - c.it().width(); } },
        { "fromBottomGapFirst", Measured::Y, fromBottomGapFirst(r(70)), [](const Ctx& c) { return c.B - 70 * c.r - c.it().height(); } },
        { "fromBottomGapFirst of the owner", Measured::Y, fromBottomGapFirst(65, owner),
            [](const Ctx& c) { return c.owner<Board>().height() - 65 * c.u - c.it().height(); } },
        { "fromBottomGapFirst of a hub's page", Measured::Y, fromBottomGapFirst(80, stripPage),
            [](const Ctx& c) { return stripPage() - 80 * c.u - c.it().height(); } },
        { "middleOf, across", Measured::X, middleOf("a", -155), [](const Ctx& c) { return c["a"].x() + c["a"].width() / 2 - 155 * c.u; } },
        { "middleOf, across, no gap", Measured::X, middleOf("b"), [](const Ctx& c) { return c["b"].x() + c["b"].width() / 2; } },
        { "middleOf, down", Measured::Y, middleOf("b", 25), [](const Ctx& c) { return c["b"].y() + c["b"].height() / 2 + 25 * c.u; } },
        { "restAcross", Measured::Width, restAcross("a", "b", 40),
            [](const Ctx& c) { return c["b"].x() + c["b"].width() - c["a"].x() - c["a"].width() - 40 * c.u; } },
        { "restAcross, no gap", Measured::Width, restAcross("a", "b"),
            [](const Ctx& c) { return c["b"].x() + c["b"].width() - c["a"].x() - c["a"].width(); } },
        { "wholeHalf of the stage less a gap", Measured::X, wholeHalf(fillWidth(60)),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c.W - 60 * c.u) >> 1); } },
        { "wholeHalf of the owner", Measured::X, wholeHalf(widthOf(owner)),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c.owner<Board>().width()) >> 1); } },
        { "wholeHalf of the space under a", Measured::Y, wholeHalf(rest("a", nullptr)),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c.B - (c["a"].y() + c["a"].height())) >> 1); } },
        // Gaps that are sums of two units, taken in the order written.
        { "fillPage less ratio heights and units", Measured::Height, fillPage(r(245) + 45),
            [](const Ctx& c) { return c.B - 245 * c.r - 45 * c.u; } },
        { "heightOf the owner less ratio heights and units", Measured::Height, heightOf(owner, -(r(170) + 70)),
            [](const Ctx& c) { return c.owner<Board>().height() - 170 * c.r - 70 * c.u; } },
        { "widthOf less ratio widths then units", Measured::Width, widthOf("b", -rw(50) - 20),
            [](const Ctx& c) { return c["b"].width() - 50 * c.rw - 20 * c.u; } },
        { "fillPage, a ratio back up", Measured::Y, fillPage(r(173) - r(40)), [](const Ctx& c) { return c.B - 173 * c.r + 40 * c.r; } },
        { "alignLeft by units and ratio widths", Measured::X, alignLeft("a", 215 + rw(15)),
            [](const Ctx& c) { return c["a"].x() + 215 * c.u + 15 * c.rw; } },
        { "endAt a sum", Measured::X, endAt(r(52) + 3), [](const Ctx& c) { return (52 * c.r + 3 * c.u) - c.it().width(); } },
        { "leftFromRight of b, a sum", Measured::X, leftFromRight(r(20) + 7, "b"),
            [](const Ctx& c) { return c["b"].width() - 20 * c.r - 7 * c.u; } },
        { "a plain sum", Measured::Y, r(100) + 20, [](const Ctx& c) { return 100 * c.r + 20 * c.u; } },
        // Points of the screen's density.
        { "fromStageBottom by device points", Measured::Y, fromStageBottom(dp(10)),
            [](const Ctx& c) { return c.H - c.it().height() - lumo::common::VQUtil::numberDPITrans(10); } },
        { "leftOfShare by device points", Measured::X, leftOfShare(1, 2, dp(40)),
            [](const Ctx& c) { return c.W / 2 - c.it().width() - lumo::common::VQUtil::numberDPITrans(40); } },
        { "a height in type points", Measured::Height, pt(30), [](const Ctx&) { return lumo::common::VQUtil::numberDPITransPC(30); } },
        { "rightOf by device points", Measured::X, rightOf("a", dp(10)),
            [](const Ctx& c) { return c["a"].x() + c["a"].width() + lumo::common::VQUtil::numberDPITrans(10); } },
        // The owner's middle, and ending short of a middle.
        { "middleOf the owner, right", Measured::X, middleOf(owner, 40), [](const Ctx& c) { return c.owner<Board>().width() / 2 + 40 * c.u; } },
        { "middleOf the owner, down", Measured::Y, middleOf(owner), [](const Ctx& c) { return c.owner<Board>().height() / 2; } },
        { "leftOfMiddle of the owner", Measured::X, leftOfMiddle(owner, 40),
            [](const Ctx& c) { return c.owner<Board>().width() / 2 - c.it().width() - 40 * c.u; } },
        { "leftOfMiddle of the owner, by halving", Measured::X, leftOfMiddle(owner, 40),
            [](const Ctx& c) { return c.owner<Board>().width() * 0.5 - c.it().width() - 40 * c.u; } },
        { "leftOfMiddle of b", Measured::X, leftOfMiddle("b", -3),
            [](const Ctx& c) { return c["b"].x() + c["b"].width() / 2 - c.it().width() + 3 * c.u; } },
        // A set size centred.
        { "centredAs across", Measured::X, centredAs(480), [](const Ctx& c) { return (c.W - 480 * c.u) / 2; } },
        { "centredAs down, by ratio", Measured::Y, centredAs(r(300)), [](const Ctx& c) { return (c.H - 300 * c.r) / 2; } },
        { "centredAs in b", Measured::X, centredAs(5, "b"), [](const Ctx& c) { return (c["b"].width() - 5 * c.u) / 2; } },
        { "centredAs in the owner", Measured::Y, centredAs(600, owner), [](const Ctx& c) { return (c.owner<Board>().height() - 600 * c.u) / 2; } },
        // Integer division: a negative odd space is cut toward zero, not floored.
        { "towardZero wholeHalf of the stage less a gap", Measured::X, towardZero(wholeHalf(fillWidth(120))),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c.W - 120 * c.u) / 2); } },
        { "towardZero wholeCentredIn, a negative space", Measured::X, towardZero(wholeCentredIn("t")),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c["t"].width() - c.it().width()) / 2); } },
        { "towardZero wholeCentred", Measured::X, towardZero(wholeCentred),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(c.W - c.it().width()) / 2); } },
        { "towardZero wholeHalf of a set width", Measured::X, towardZero(wholeHalf(240)),
            [](const Ctx& c) { return double(runtime::ecma::toInt32(240 * c.u) / 2); } },
        // Rests from past an element's foot, or from its top.
        { "restAfter to the page's bottom", Measured::Height, restAfter("a", 5, nullptr, 45),
            [](const Ctx& c) { return c.B - (c["a"].y() + c["a"].height() + 5 * c.u) - 45 * c.u; } },
        { "restAfter to b", Measured::Height, restAfter("a", r(10), "b"),
            [](const Ctx& c) { return c["b"].y() - (c["a"].y() + c["a"].height() + 10 * c.r); } },
        { "restFromTop to the page's bottom", Measured::Height, restFromTop("b", nullptr, 80),
            [](const Ctx& c) { return c.B - c["b"].y() - 80 * c.u; } },
        { "restFromTop to b", Measured::Height, restFromTop("a", "b"), [](const Ctx& c) { return c["b"].y() - c["a"].y(); } },
    };
    // The word and the sum each built alone on the same anchors: a word reading the owner's
    // size reads it before the other one was added.
    const auto measured = [&](const Len& len, Measured field) {
        // The anchors stand before the placed row so that its word finds them by name. Only the
        // field under test receives the Len and the other three get an empty one, so a position is
        // worked out from the picture's own scaled size. The placed row and anchor t use the same
        // region at 0.9 and 0.3, which makes t the smaller and the space left for centring in it
        // negative.
        const Board::Row rows[] = {
            kAnchors[0],
            kAnchors[1],
            kAnchors[2],
            { .name = "placed", .region = "small", .scale = 0.9, .width = field == Measured::Width ? len : Len(),
                .height = field == Measured::Height ? len : Len(), .x = field == Measured::X ? len : Len(),
                .y = field == Measured::Y ? len : Len() },
        };
        // A fresh table is built on each call, so the word and the sum never stand on the board
        // together, and neither can change a size the other reads.
        auto built = build(*board, rows, { .atlas = atlas });
        const double value = built["placed"] ? read(*built["placed"], field) : std::numeric_limits<double>::quiet_NaN();
        // The value has already been copied out as a plain double, so the elements can go. Without
        // this the next build would start on a board that still holds these, and a word reading
        // the owner's size could give another number.
        board->removeChildren();
        return value;
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.said);
        // The list is a reference to the shared collection of reports, so it is emptied for each
        // case; otherwise one unreadable word would make every later case fail as well. It is
        // cleared before both builds and checked after both, so a report from either side counts.
        auto& seen = collectReports();
        seen.clear();
        const double word = measured(one.word, one.field);
        const double sum = measured(one.arithmetic, one.field);
        // The message after << is evaluated only when the check fails, that is when the list holds
        // something, so front() is not called on an empty list.
        EXPECT_TRUE(seen.empty()) << seen.front();
        // Comparing the bit patterns is stricter than comparing doubles: it also tells 0.0 from
        // -0.0. The message prints the two as ordinary numbers, which may look alike when only the
        // last bit differs.
        EXPECT_EQ(std::bit_cast<uint64_t>(word), std::bit_cast<uint64_t>(sum)) << word << " against " << sum;
        // Two zeros would match without showing anything, for example if both sides left the field
        // at its starting place. A new case therefore needs numbers whose result is not exactly
        // zero.
        EXPECT_NE(word, 0) << "the case measures something";
    }
}

// The whole-pixel forms round as the pages' own helpers did, where the two ways part: a
// negative or odd length, half a pixel, NaN and the infinities, past 2^31.
TEST(LayoutWholePixels, RoundAsTheScriptsIntegersDid)
{
    // NaN and the infinities matter because the integer conversion turns all three into 0, while
    // truncating and plain halving pass them on.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The values sit where the forms differ. 303.3 and 304 are an odd and an even whole part, and
    // 7.5 has a half to drop. -0.4 truncates to -0.0 as a double but to a plain 0 as an integer.
    // -7.6 and -19.8 are odd negatives once cut, and -20 is an even one on which shift and
    // division agree. The last three lie outside 32 bits: 2147483648.5 wraps to -2147483648, while
    // -2147483649 and 6442450943 both wrap to 2147483647.
    const double cases[] = { 303.3, 304, 7.5, -0.4, -7.6, -19.8, -20, nan, inf, -inf, 2147483648.5, -2147483649.0, 6442450943.0 };
    // Bits are compared because == would call NaN different from itself, failing the cases where
    // NaN should come through, and would accept 0.0 for -0.0, which the -0.4 case is there to tell
    // apart.
    const auto same = [](double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); };
    for (double v : cases) {
        SCOPED_TRACE(v);
        // Truncation stays in doubles, so there is no wrap at 2^31: 2147483648.5 gives 2147483648,
        // and an infinity stays one.
        EXPECT_TRUE(same(roundLength(Round::Trunc, v), std::trunc(v)));
        // The fraction is dropped first and the rest taken modulo 2^32 into the signed range, so
        // -7.6 gives -7, and the result becomes a double again for the layout.
        EXPECT_TRUE(same(roundLength(Round::Int32, v), double(runtime::ecma::toInt32(v))));
        EXPECT_TRUE(same(roundLength(Round::None, v), v));
        // The space is made whole before it is halved, and the shift then drops what is left of
        // the half: 7.5 becomes 7 and then 3, where plain halving would give 3.75.
        EXPECT_TRUE(same(halfOf(Round::Halves, v), double(runtime::ecma::toInt32(v) >> 1)));
        // With no rounding asked for, the half keeps its fraction, as the plain centring words do.
        EXPECT_TRUE(same(halfOf(Round::None, v), v / 2));
        // Here the halving is part of the rounding itself, so roundLength with Half must give the
        // same number as halfOf with Halves. wholeHalf needs this form, since it takes any length
        // and not only a centring space.
        EXPECT_TRUE(same(roundLength(Round::Half, v), double(runtime::ecma::toInt32(v) >> 1)));
        // The integer is divided instead of shifted. They part only on odd negatives: -7.6 becomes
        // -7, which divides to -3 but shifts to -4.
        EXPECT_TRUE(same(roundLength(Round::HalfToZero, v), double(runtime::ecma::toInt32(v) / 2)));
        // The centring form of the same division, the counterpart of Halves for a space that
        // towardZero is applied to.
        EXPECT_TRUE(same(halfOf(Round::HalvesToZero, v), double(runtime::ecma::toInt32(v) / 2)));
    }
    // These lines state the results as literal numbers, so they hold even if the conversion used
    // in the loop above were to change. -19.8 is first cut to -19; dividing that by 2 gives -9,
    // and shifting it right by one gives -10.
    EXPECT_EQ(roundLength(Round::HalfToZero, -19.8), -9) << "integer division cuts an odd negative toward zero";
    EXPECT_EQ(roundLength(Round::Half, -19.8), -10) << "where the shift floors it";
    // 19.8 is cut to 19 and both ways give 9, so the choice between the two forms shows only when
    // an element is larger than the space it is centred in.
    EXPECT_EQ(roundLength(Round::HalfToZero, 19.8), roundLength(Round::Half, 19.8)) << "the two agree for positives";
    EXPECT_EQ(halfOf(Round::Halves, -19.8), -10) << "an odd negative space rounds down";
    EXPECT_EQ(halfOf(Round::Halves, nan), 0) << "NaN centres at the edge";
    // Dropping the fraction leaves 2^31, one past the largest signed 32-bit value, and taking off
    // 2^32 brings it to -2^31.
    EXPECT_EQ(roundLength(Round::Int32, 2147483648.5), -2147483648.0) << "wraps as the script did";
    // NaN is unequal to everything, itself included, so it has to be asked for by isnan and not by
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(roundLength(Round::Trunc, nan)));
}

// The index-th column of a table built once per item.
TEST_F(LayoutWords, AColumnFollowsTheItemsIndex)
{
    // The anchor has a table of its own because it is built once, while the item table below is
    // built again for each index.
    const Board::Row frame[] = { kAnchors[0] };
    // The word's arguments are the element to start from, the first offset and the step, both in
    // units. Index 0 stands 20 units in from a's left side, and index 3 stands 20 + 3 * 107 = 341
    // units in.
    const Board::Row item[] = {
        { .name = "word", .region = "small", .x = column("a", 20, 107) },
        { .name = "sum", .region = "small", .x = [](const Ctx& c) { return c["a"].x() + 20 * c.u + double(c.index) * 107 * c.u; } },
    };
    // Fetched before the first build, so a report from the frame table is caught by the check at
    // the end as well as one from the items.
    auto& seen = collectReports();
    // Must stay alive through the loop, as each later build is given its address. It is how a row
    // of the item table can name an element made by another table.
    const auto anchors = build(*board, frame, { .atlas = atlas });
    double last = 0;
    for (int i = 0; i < 4; ++i) {
        // The index is handed to the whole build and read back as c.index by the sum. The board is
        // not emptied between rounds, since that would take the anchor off it too; the items
        // simply gather there.
        auto built = build(*board, item, { .atlas = atlas, .earlier = &anchors, .index = i });
        // Ends the test here if the element was not made, as the lines below read through it.
        ASSERT_TRUE(built["word"]);
        EXPECT_EQ(built["word"]->x(), built["sum"]->x()) << i;
        // Agreeing with the sum is not enough if both ignored the index, so each column must also
        // lie strictly further right than the one before. As `last` starts at 0, the first column
        // must be right of the edge too.
        EXPECT_GT(built["word"]->x(), last);
        last = built["word"]->x();
    }
    EXPECT_TRUE(seen.empty()) << seen.front();
}

// A text's box reads words too, as its size is given when it is made.
TEST_F(LayoutWords, ATextsBoxMayBeAWord)
{
    // The same box is given once in words and once as lambdas. The sum row has no x because only
    // its size is compared; the place of the first text is checked against the anchor itself.
    const Board::Row rows[] = {
        kAnchors[0],
        { .name = "t", .kind = Kind::Text, .text = "x", .width = widthOf("a", 4), .height = heightOf("a"), .x = rightOf("a") },
        { .name = "sum", .kind = Kind::Text, .text = "x", .width = [](const Ctx& c) { return c["a"].width() + 4 * c.u; },
            .height = [](const Ctx& c) { return c["a"].height(); } },
    };
    auto& seen = collectReports();
    auto built = build(*board, rows, { .atlas = atlas });
    ASSERT_TRUE(built["t"]);
    EXPECT_TRUE(seen.empty()) << seen.front();
    // An exact comparison: both widths come from the same expression, a's width plus 4 units, so
    // there is no rounding to allow for.
    EXPECT_EQ(built["t"]->width(), built["sum"]->width());
    EXPECT_EQ(built["t"]->height(), built["sum"]->height());
    EXPECT_GT(built["t"]->width(), built["a"]->width()) << "four units wider than the picture";
    // Here the sum is worked out again in the test from the getters, so the comparison allows the
    // few last-bit steps that EXPECT_DOUBLE_EQ does.
    EXPECT_DOUBLE_EQ(built["t"]->x(), built["a"]->x() + built["a"]->width());
}

// A word that cannot be read names itself and its element; the element is still made, and the
// measure it gives stays as it was.
TEST_F(LayoutWords, AWordThatCannotBeReadIsReportedByName)
{
    // The report is a piece of text looked for anywhere in the message, not the whole of it, so a
    // case can give just the word and the reason, or add the element's name in quotes in front as
    // the first one does.
    struct Case {
        const char* report;
        Board::Row row;
    };
    // Only anchor a is built beside the row, so any other name counts as missing, b and t
    // included. The reasons are a name nobody has, a field of the other axis, a field that is
    // neither place nor size, and a form the word does not have. A wrapped word is reported with
    // its wrapper, as in wholePx(centreX gone), while a shorthand appears under the word it is
    // made of: wholeCentredBy reports as wholeCentred.
    const Case cases[] = {
        { "\"find\": rightOf searchBg: no element searchBg", { .name = "find", .region = "small", .x = rightOf("searchBg", 30) } },
        { "alignTop gone: no element gone", { .name = "c", .region = "small", .y = alignTop("gone", -15) } },
        { "rest a gone: no element gone", { .name = "c", .region = "small", .height = rest("a", "gone") } },
        { "fromRight gone: no element gone", { .name = "c", .region = "small", .x = fromRight(6, "gone") } },
        { "rightOf a: not a vertical field", { .name = "c", .region = "small", .y = rightOf("a") } },
        { "below a: not a horizontal field", { .name = "c", .region = "small", .width = below("a") } },
        { "widthOf a: not a place or size field", { .name = "c", .region = "small", .scale = widthOf("a") } },
        { "fill: not a place or size field", { .name = "c", .region = "small", .scaleX = fill } },
        { "wholeCentredIn gone: no element gone", { .name = "c", .region = "small", .x = wholeCentredIn("gone") } },
        { "wholePx(centreX gone): no element gone", { .name = "c", .region = "small", .x = wholePx(centreX("gone")) } },
        { "int32(below a): not a horizontal field", { .name = "c", .region = "small", .x = int32(below("a")) } },
        { "fillPage: not a horizontal field", { .name = "c", .region = "small", .x = fillPage(3) } },
        { "share: not a place or size field", { .name = "c", .region = "small", .scale = share(1, 2) } },
        { "rightOf the owner: only the owner's size is read", { .name = "c", .region = "small", .x = rightOf(owner, 5) } },
        { "centredOnPage: not a horizontal field", { .name = "c", .region = "small", .x = centredOnPage() } },
        { "leftOfShare: not a place or size field", { .name = "c", .region = "small", .scaleY = leftOfShare(1, 3) } },
        { "leftOfGapFirst gone: no element gone", { .name = "c", .region = "small", .x = leftOfGapFirst("gone", 20) } },
        { "aboveGapFirst a: not a horizontal field", { .name = "c", .region = "small", .x = aboveGapFirst("a", 5) } },
        { "fromBottomGapFirst gone: no element gone", { .name = "c", .region = "small", .y = fromBottomGapFirst(65, "gone") } },
        { "alignRightGapFirst the owner: only the owner's size is read",
            { .name = "c", .region = "small", .x = alignRightGapFirst(owner, 5) } },
        { "belowGapFirst a: no form with the gap first", { .name = "c", .region = "small", .y = gapFirst(below("a", 5)) } },
        { "wholeCentred: not a place or size field", { .name = "c", .region = "small", .scale = wholeCentredBy(-20) } },
        { "middleOf gone: no element gone", { .name = "c", .region = "small", .x = middleOf("gone", 3) } },
        { "below the owner: only the owner's size is read", { .name = "c", .region = "small", .y = below(owner) } },
        { "towardZero: not a whole halving", { .name = "c", .region = "small", .x = towardZero(widthOf("a")) } },
        { "towardZero: not a whole halving", { .name = "c", .region = "small", .x = towardZero(40) } },
        { "towardZero(wholeHalf(widthOf gone)): no element gone", { .name = "c", .region = "small", .x = towardZero(wholeHalf(widthOf("gone"))) } },
        { "towardZero(wholeCentredIn gone): no element gone", { .name = "c", .region = "small", .x = towardZero(wholeCentredIn("gone")) } },
        { "leftOfMiddle a: not a vertical field", { .name = "c", .region = "small", .y = leftOfMiddle("a", 40) } },
        { "centredAs gone: no element gone", { .name = "c", .region = "small", .x = centredAs(480, "gone") } },
        { "centredAs: not a place or size field", { .name = "c", .region = "small", .scale = centredAs(480) } },
        { "restAfter gone: no element gone", { .name = "c", .region = "small", .height = restAfter("gone", 5) } },
        { "restAfter a: a gap that is not a length", { .name = "c", .region = "small", .height = restAfter("a", r(5) + 5) } },
        { "restFromTop a: not a horizontal field", { .name = "c", .region = "small", .width = restFromTop("a") } },
        { "restFromTop a gone: no element gone", { .name = "c", .region = "small", .height = restFromTop("a", "gone", 3) } },
        { "rest: no element named", { .name = "c", .region = "small", .height = rest(nullptr) } },
        { "restAcross a gone: no element gone", { .name = "c", .region = "small", .width = restAcross("a", "gone", 40) } },
        { "restAcross a a: not a vertical field", { .name = "c", .region = "small", .height = restAcross("a", "a") } },
        { "wholeHalf(fillWidth): not a vertical field", { .name = "c", .region = "small", .y = wholeHalf(fillWidth(60)) } },
        { "wholeHalf(widthOf gone): no element gone", { .name = "c", .region = "small", .x = wholeHalf(widthOf("gone")) } },
    };
    auto& seen = collectReports();
    for (const auto& one : cases) {
        SCOPED_TRACE(one.report);
        seen.clear();
        // Two rows per case, a sound anchor and the row under test, so that a report can come only
        // from the second.
        const Board::Row rows[] = { kAnchors[0], one.row };
        // Declared outside the macro so that what build() returns is still there for the checks
        // after it.
        Built built;
        // An unreadable word must go to the report handler and not come out as an exception, which
        // would cost the rest of the table its elements.
        EXPECT_NO_THROW(built = build(*board, rows, { .atlas = atlas }));
        // Exactly one: none would mean the word was accepted, and two would mean the same row was
        // reported twice. It also has to stop the test, because front() below needs an entry.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_NE(seen.front().find(one.report), std::string::npos) << seen.front();
        // The anchor and the row's own element. The check ends the test on failure, since the next
        // lines take the last entry, which is the element made from the row under test.
        ASSERT_EQ(built.elements().size(), 2u) << "the element is made all the same";
        // Holds for every case: each row sets a single field, and that is the one not read, so
        // neither x nor y was given a value by anything else.
        EXPECT_EQ(built.elements().back().second->x(), 0);
        EXPECT_EQ(built.elements().back().second->y(), 0);
        board->removeChildren();
    }
}

// A place n units in from the far edge, the element's own size not counted: of the stage, of
// a parent, of the owner; in the other axis's field it is reported.
TEST_F(LayoutWords, AnEdgeInFromTheFarEdgeIsTheArithmeticItStandsFor)
{
    // Each word is followed by a row with its sum, both in one table. These words measure to the
    // element's near side, so its own width is not taken off: leftFromRight(130) is W - 130 units,
    // where fromRight(130) would also subtract the width. A gap of -3 places the element beyond
    // the edge, which the sum writes as + 3.
    const Board::Row rows[] = {
        kAnchors[0],
        { .name = "right", .region = "small", .x = leftFromRight(130) },
        { .name = "rightSum", .region = "small", .x = [](const Ctx& c) { return c.W - 130 * c.u; } },
        { .name = "down", .region = "small", .y = topFromBottom(r(80)) },
        { .name = "downSum", .region = "small", .y = [](const Ctx& c) { return c.H - 80 * c.r; } },
        { .name = "inA", .region = "small", .x = leftFromRight(7.5, "a"), .y = topFromBottom(-3, "a") },
        { .name = "inASum", .region = "small", .x = [](const Ctx& c) { return c["a"].width() - 7.5 * c.u; },
            .y = [](const Ctx& c) { return c["a"].height() + 3 * c.u; } },
        { .name = "owned", .region = "small", .x = leftFromRight(20, owner), .y = topFromBottom(170, owner) },
        { .name = "ownedSum", .region = "small", .x = [](const Ctx& c) { return c.owner<Board>().width() - 20 * c.u; },
            .y = [](const Ctx& c) { return c.owner<Board>().height() - 170 * c.u; } },
    };
    auto& seen = collectReports();
    seen.clear();
    auto built = build(*board, rows, { .atlas = atlas });
    EXPECT_TRUE(seen.empty()) << seen.front();
    // ASSERT_TRUE leaves only this lambda, not the test, so a missing element fails its own pair
    // and the other pairs are still compared. It needs a function returning void, which is why the
    // lambda returns nothing.
    const auto same = [&](const char* word, const char* sum, Measured field) {
        ASSERT_TRUE(built[word] && built[sum]);
        EXPECT_EQ(std::bit_cast<uint64_t>(read(*built[word], field)), std::bit_cast<uint64_t>(read(*built[sum], field))) << word;
        EXPECT_NE(read(*built[word], field), 0) << word;
    };
    same("right", "rightSum", Measured::X);
    same("down", "downSum", Measured::Y);
    same("inA", "inASum", Measured::X);
    same("inA", "inASum", Measured::Y);
    same("owned", "ownedSum", Measured::X);
    same("owned", "ownedSum", Measured::Y);
    EXPECT_LT(built["right"]->x(), board->width()) << "in from the stage's right, not past it";
    board->removeChildren();

    // Starts the second half with an empty list, so the two entries read by index below belong to
    // this table alone.
    seen.clear();
    // One row uses the word in the field of the other axis, and one names a parent that is not
    // there. The first is in y with no parent, the second in x with a name.
    const Board::Row wrong[] = { kAnchors[0], { .name = "c", .region = "small", .y = leftFromRight(5) },
        { .name = "d", .region = "small", .x = topFromBottom(5, "gone") } };
    build(*board, wrong, { .atlas = atlas });
    // Both entries are then read by index, so the count must hold before going on.
    ASSERT_EQ(seen.size(), 2u);
    // The report names the word this one is built from: a place in from the stage's far edge is
    // read as the stage's length less the gap, which is fillWidth across, and with a parent named
    // it is that parent's length, so the next line expects heightOf.
    EXPECT_NE(seen[0].find("fillWidth: not a vertical field"), std::string::npos) << seen[0];
    EXPECT_NE(seen[1].find("heightOf gone: no element gone"), std::string::npos) << seen[1];
    board->removeChildren();
}


// The stage's foot, not the page's: a form's buttons stand on the screen's bottom edge whatever
// height the bottom menu leaves the pages.
TEST_F(LayoutWords, FromStageBottomIsTheStagesFootLessTheGap)
{
    // Three gaps: units, ratio heights and none. The first two have a row spelling out the sum
    // with c.H, where fromBottom would use c.B. The flush row has no such partner, as it is
    // checked against the stage's height directly.
    const Board::Row rows[] = {
        { .name = "units", .region = "small", .scale = 0.9, .y = fromStageBottom(70) },
        { .name = "ratio", .region = "small", .scale = 0.9, .y = fromStageBottom(r(20)) },
        { .name = "flush", .region = "small", .scale = 0.9, .y = fromStageBottom(0) },
        { .name = "unitsSum", .region = "small", .scale = 0.9, .y = [](const Ctx& c) { return c.H - c.it().height() - 70 * c.u; } },
        { .name = "ratioSum", .region = "small", .scale = 0.9, .y = [](const Ctx& c) { return c.H - c.it().height() - 20 * c.r; } },
    };
    auto& seen = collectReports();
    seen.clear();
    auto built = build(*board, rows, { .atlas = atlas });
    EXPECT_TRUE(seen.empty()) << seen.front();
    // Returns the bits and not the double, so the comparisons below are exact to the last one.
    const auto bits = [&](const char* name) { return std::bit_cast<uint64_t>(built[name]->y()); };
    EXPECT_EQ(bits("units"), bits("unitsSum"));
    EXPECT_EQ(bits("ratio"), bits("ratioSum"));
    // Adding the height back to H - height can round differently in the last bit, so this check
    // allows for it while the two above do not.
    EXPECT_DOUBLE_EQ(built["flush"]->y() + built["flush"]->height(), Constants::StageHeight) << "on the stage's edge";
    // Shows that the two feet really are apart on this screen; if the page were as tall as the
    // stage, the check above could not tell which of them the word had used.
    EXPECT_GT(built["flush"]->y() + built["flush"]->height(), Constants::MainBoardHeight()) << "not the page's";
}

// The gap is added after the halving, so it moves the element by its full length: across, the
// place is (W - width) / 2 - 7 units, not half of that gap. One word serves both axes and takes
// its length from the field it is put in.
TEST_F(LayoutWords, CentredByIsTheCentreMovedByTheGap)
{
    // The last row puts the word in a scale, which has no axis to centre along, so it must be
    // reported while the other two rows are still read.
    const Board::Row rows[] = {
        { .name = "lower", .region = "small", .scale = 0.9, .x = centredBy(-7), .y = centredBy(20) },
        { .name = "sum", .region = "small", .scale = 0.9, .x = [](const Ctx& c) { return (c.W - c.it().width()) / 2 - 7 * c.u; },
            .y = [](const Ctx& c) { return (c.H - c.it().height()) / 2 + 20 * c.u; } },
        { .name = "gone", .region = "small", .scale = centredBy(3) },
    };
    auto& seen = collectReports();
    seen.clear();
    auto built = build(*board, rows, { .atlas = atlas });
    const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    EXPECT_EQ(bits(built["lower"]->x()), bits(built["sum"]->x()));
    EXPECT_EQ(bits(built["lower"]->y()), bits(built["sum"]->y()));
    // A count of one also shows that the first two rows were read without a report.
    ASSERT_EQ(seen.size(), 1u);
    // The report says centred and not centredBy: the form with a gap is the same word to the
    // reader of the table, so a search for the longer name in a report would find nothing.
    EXPECT_NE(seen.front().find("centred: not a place or size field"), std::string::npos) << seen.front();
}

}
