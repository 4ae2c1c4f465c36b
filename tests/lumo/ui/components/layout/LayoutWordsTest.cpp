// The layout words: each places an element exactly where the arithmetic it stands for did, to
// the last bit (a pixel's rounding shifts a picture otherwise), and a word that cannot be read
// is reported with the word and the element it names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Words.h"
#include "support/PageTest.h"
#include "../WidgetAtlas.h"

namespace {

using lumo::common::Constants;
using namespace lumo::ui::components::layout;

class Board : public lumo::ui::components::VQToolkitControl {
public:
    using Row = lumo::ui::components::layout::Row<Board>;
};

enum class Measured { X, Y, Width, Height };

class LayoutWords : public testing_support::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // A screen whose scale and ratios are no round numbers, so any change of operation
        // order shows in the last bits.
        useScreen(333, 577);
        Constants::setMainBoardHeight(501);
        atlas = widget_test::colourAtlas({ { "wide", 121, 37 }, { "small", 33, 19 } });
        board = runtime::make<Board>();
        engine->stage()->addChild(board);
    }
    void TearDown() override
    {
        engine::utils::StrictMode::setHandler(nullptr);
        Constants::setMainBoardHeight(0);
        useScreen(640, 960);
        PageTest::TearDown();
    }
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
    };

    runtime::Ref<engine::textures::TextureAtlas> atlas;
    runtime::Ref<Board> board;
};

// Every word against the expression it replaces in the tables: the same double, bit for bit.
TEST_F(LayoutWords, EachWordIsTheArithmeticItStandsFor)
{
    struct Case {
        const char* said;
        Measured field;
        Len word;
        Len arithmetic;
    };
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
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.said);
        auto& seen = collectReports();
        seen.clear();
        const Board::Row rows[] = {
            kAnchors[0],
            kAnchors[1],
            { .name = "word", .region = "small", .scale = 0.9, .width = one.field == Measured::Width ? one.word : Len(),
                .height = one.field == Measured::Height ? one.word : Len(), .x = one.field == Measured::X ? one.word : Len(),
                .y = one.field == Measured::Y ? one.word : Len() },
            { .name = "sum", .region = "small", .scale = 0.9, .width = one.field == Measured::Width ? one.arithmetic : Len(),
                .height = one.field == Measured::Height ? one.arithmetic : Len(),
                .x = one.field == Measured::X ? one.arithmetic : Len(), .y = one.field == Measured::Y ? one.arithmetic : Len() },
        };
        auto built = build(*board, rows, { .atlas = atlas });
        ASSERT_TRUE(built["word"] && built["sum"]);
        EXPECT_TRUE(seen.empty()) << seen.front();
        EXPECT_EQ(read(*built["word"], one.field), read(*built["sum"], one.field));
        EXPECT_NE(read(*built["word"], one.field), 0) << "the case measures something";
        board->removeChildren();
    }
}

// The index-th column of a table built once per item.
TEST_F(LayoutWords, AColumnFollowsTheItemsIndex)
{
    const Board::Row frame[] = { kAnchors[0] };
    const Board::Row item[] = {
        { .name = "word", .region = "small", .x = column("a", 20, 107) },
        { .name = "sum", .region = "small", .x = [](const Ctx& c) { return c["a"].x() + 20 * c.u + double(c.index) * 107 * c.u; } },
    };
    auto& seen = collectReports();
    const auto anchors = build(*board, frame, { .atlas = atlas });
    double last = 0;
    for (int i = 0; i < 4; ++i) {
        auto built = build(*board, item, { .atlas = atlas, .earlier = &anchors, .index = i });
        ASSERT_TRUE(built["word"]);
        EXPECT_EQ(built["word"]->x(), built["sum"]->x()) << i;
        EXPECT_GT(built["word"]->x(), last);
        last = built["word"]->x();
    }
    EXPECT_TRUE(seen.empty()) << seen.front();
}

// A text's box reads words too, as its size is given when it is made.
TEST_F(LayoutWords, ATextsBoxMayBeAWord)
{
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
    EXPECT_EQ(built["t"]->width(), built["sum"]->width());
    EXPECT_EQ(built["t"]->height(), built["sum"]->height());
    EXPECT_GT(built["t"]->width(), built["a"]->width()) << "four units wider than the picture";
    EXPECT_DOUBLE_EQ(built["t"]->x(), built["a"]->x() + built["a"]->width());
}

// A word that cannot be read names itself and its element; the element is still made, and the
// measure it gives stays as it was.
TEST_F(LayoutWords, AWordThatCannotBeReadIsReportedByName)
{
    struct Case {
        const char* report;
        Board::Row row;
    };
    const Case cases[] = {
        { "\"find\": rightOf searchBg: no element searchBg", { .name = "find", .region = "small", .x = rightOf("searchBg", 30) } },
        { "alignTop gone: no element gone", { .name = "c", .region = "small", .y = alignTop("gone", -15) } },
        { "rest a gone: no element gone", { .name = "c", .region = "small", .height = rest("a", "gone") } },
        { "fromRight gone: no element gone", { .name = "c", .region = "small", .x = fromRight(6, "gone") } },
        { "rightOf a: not a vertical field", { .name = "c", .region = "small", .y = rightOf("a") } },
        { "below a: not a horizontal field", { .name = "c", .region = "small", .width = below("a") } },
        { "widthOf a: not a place or size field", { .name = "c", .region = "small", .scale = widthOf("a") } },
        { "fill: not a place or size field", { .name = "c", .region = "small", .scaleX = fill } },
    };
    auto& seen = collectReports();
    for (const auto& one : cases) {
        SCOPED_TRACE(one.report);
        seen.clear();
        const Board::Row rows[] = { kAnchors[0], one.row };
        Built built;
        EXPECT_NO_THROW(built = build(*board, rows, { .atlas = atlas }));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_NE(seen.front().find(one.report), std::string::npos) << seen.front();
        ASSERT_EQ(built.elements().size(), 2u) << "the element is made all the same";
        EXPECT_EQ(built.elements().back().second->x(), 0);
        EXPECT_EQ(built.elements().back().second->y(), 0);
        board->removeChildren();
    }
}

}
