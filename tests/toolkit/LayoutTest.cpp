/*
 * Checks the arithmetic of the vertical, horizontal and tiled layouts against positions worked out
 * by hand. A layout receives a list of item pointers and optional view port bounds, moves or
 * resizes the items, and returns the content and view port sizes. With virtual layout a slot may
 * be null, and the typical item's size stands in for it; the visible-index and scroll-position
 * queries work from that size or from cached ones. Changes that affect placement are announced
 * through CHANGE events, which the tests count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "runtime/Listener.h"
#include "toolkit/layout/HorizontalLayout.h"
#include "toolkit/layout/TiledRowsLayout.h"
#include "toolkit/layout/VerticalLayout.h"
#include "support/Numbers.h"

using engine::display::DisplayObject;
using engine::display::Quad;
using runtime::make;
using runtime::Ref;
using toolkit::layout::HorizontalLayout;
using toolkit::layout::LayoutBoundsResult;
using toolkit::layout::LayoutItems;
using toolkit::layout::TiledRowsLayout;
using toolkit::layout::VerticalLayout;
using toolkit::layout::ViewPortBounds;

namespace {

using testing_support::NaN;

// Items of one size, kept alive by the fixture; `slots` is what a layout receives.
struct Items {
    // The slots are raw pointers into these references, so an Items object has to outlive the
    // layout calls that use it. Growing the vector moves the references, not the quads, so earlier
    // pointers stay valid.
    std::vector<Ref<Quad>> quads;
    LayoutItems slots;

    Items(int count, double width, double height)
    {
        for (int i = 0; i < count; ++i) {
            quads.push_back(make<Quad>(width, height));
            slots.push_back(quads.back().get());
        }
    }
    DisplayObject& operator[](size_t i) { return *quads[i]; }
};

// Counts the CHANGE events raised while the action runs. The listener refers to a local counter,
// so it is removed before returning; left attached, it would write to a dead variable on the next
// change.
template <class Layout>
int changeCount(Layout& layout, const std::function<void()>& action)
{
    int count = 0;
    auto listener = runtime::Listener::fn([&] { ++count; });
    layout.addEventListener(engine::events::Event::CHANGE, listener);
    action();
    layout.removeEventListener(engine::events::Event::CHANGE, listener);
    return count;
}

ViewPortBounds explicitBounds(double width, double height)
{
    ViewPortBounds bounds;
    bounds.explicitWidth = width;
    bounds.explicitHeight = height;
    return bounds;
}

}

TEST(VerticalLayout, StacksWithGapAndPaddingsAndTakesTheLastGapBack)
{
    VerticalLayout layout;
    // Virtual layout is turned off so that the items' own sizes are used and not the typical size.
    layout.setUseVirtualLayout(false);
    layout.setGap(5);
    layout.setPaddingTop(10);
    layout.setPaddingBottom(10);
    Items items(4, 30, 20);
    // Items advance by 20 + 5 from the top padding of 10. The content is 10 + 4 * 20 + 3 * 5 + 10
    // = 115: no gap counts after the last item.
    LayoutBoundsResult result = layout.layout(items.slots);
    EXPECT_EQ(items[0].y(), 10);
    EXPECT_EQ(items[1].y(), 35);
    EXPECT_EQ(items[2].y(), 60);
    EXPECT_EQ(items[3].y(), 85);
    EXPECT_EQ(result.contentHeight, 115);
    EXPECT_EQ(result.viewPortHeight, 115);

    VerticalLayout empty;
    empty.setGap(10);
    // The last gap is taken back even when no item added one, so empty content measures -10; the
    // view port height is held at 0.
    result = empty.layout({});
    EXPECT_EQ(result.contentHeight, -10);
    EXPECT_EQ(result.viewPortHeight, 0);
}

TEST(VerticalLayout, ShortStackFollowsVerticalAlign)
{
    // The stack is 115 high in a view of 215, which leaves 100 spare: "middle" shifts it by 50 and
    // "bottom" by 100. An unknown alignment behaves like "top".
    struct Case {
        const char* align;
        double offset;
    };
    for (const Case& c : { Case { "top", 0 }, Case { "middle", 50 }, Case { "bottom", 100 }, Case { "other", 0 } }) {
        VerticalLayout layout;
        layout.setUseVirtualLayout(false);
        layout.setGap(5);
        layout.setPaddingTop(10);
        layout.setPaddingBottom(10);
        layout.setVerticalAlign(c.align);
        Items items(4, 30, 20);
        ViewPortBounds bounds;
        bounds.explicitHeight = 215;
        layout.layout(items.slots, &bounds, nullptr);
        EXPECT_EQ(items[0].y(), 10 + c.offset) << c.align;
        EXPECT_EQ(items[3].y(), 85 + c.offset) << c.align;
    }
}

TEST(VerticalLayout, JustifyStretchesAcrossAndReportsTheAvailableWidth)
{
    VerticalLayout layout;
    layout.setUseVirtualLayout(false);
    layout.setHorizontalAlign("justify");
    layout.setPaddingLeft(10);
    layout.setPaddingRight(10);
    Items items(2, 500, 20);
    ViewPortBounds bounds;
    bounds.explicitWidth = 300;
    LayoutBoundsResult result;
    // The items start out 500 wide and are cut to 300 - 10 - 10 = 280. The content width follows
    // the view, not the items' earlier size, and the result object passed in agrees with the
    // returned one.
    LayoutBoundsResult returned = layout.layout(items.slots, &bounds, &result);
    EXPECT_EQ(items[1].x(), 10);
    EXPECT_EQ(items[1].width(), 280);
    EXPECT_EQ(result.contentWidth, 300);
    EXPECT_EQ(returned.contentWidth, 300);
}

TEST(VerticalLayout, VirtualNullSlotsAdvanceByTheTypicalHeight)
{
    VerticalLayout layout;
    layout.setGap(2);
    Items items(1, 10, 20);
    // Null slots around one real item show how a virtual list leaves room for items that have no
    // renderer.
    LayoutItems slots { nullptr, items.slots[0], nullptr };
    // Never measured: the real item keeps its height, a null slot advances by gap - 1.
    layout.layout(slots);
    EXPECT_EQ(items[0].y(), 1);
    // Once the typical height is 30 the first null slot advances by 30 + 2 = 32, the real item is
    // resized to 30, and the content is 3 * 30 + 2 * 2 = 94.
    layout.setTypicalItemHeight(30);
    LayoutBoundsResult result = layout.layout(slots);
    EXPECT_EQ(items[0].y(), 32);
    EXPECT_EQ(items[0].height(), 30);
    EXPECT_EQ(result.contentHeight, 94);
}

TEST(VerticalLayout, VisibleIndicesWithFixedHeights)
{
    VerticalLayout layout;
    layout.setTypicalItemHeight(30);
    // The old contents show that the query replaces the vector and does not append to it.
    std::vector<int32_t> indices { 42, 43 };
    layout.getVisibleIndicesAtScrollPosition(0, 0, 100, 100, 10, indices);
    EXPECT_EQ(indices, (std::vector<int32_t> { 0, 1, 2, 3, 4 }));
    // Position 200 is within item 6 (180 to 210), but five items from there would pass the end, so
    // the range is moved back to 5 through 9 and keeps its length.
    layout.getVisibleIndicesAtScrollPosition(0, 200, 100, 100, 10, indices);
    EXPECT_EQ(indices, (std::vector<int32_t> { 5, 6, 7, 8, 9 }));
    // A 100-high view of 30-high items shows ceil(100 / 30) + 1 of them, starting at the item the
    // position has reached, held within the list at both ends.
    struct Case {
        double scroll;
        int32_t count;
        std::vector<int32_t> shown;
    };
    // At 29 item 0 is still partly in view; at 30 it has just left, and the range begins at 1.
    // Positions before the start or past the end give the first or last five, and a short list
    // gives what it has.
    const Case cases[] = {
        { 29, 10, { 0, 1, 2, 3, 4 } },
        { 30, 10, { 1, 2, 3, 4, 5 } },
        { 60, 10, { 2, 3, 4, 5, 6 } },
        { -50, 10, { 0, 1, 2, 3, 4 } },
        { 1000, 10, { 5, 6, 7, 8, 9 } },
        { 0, 5, { 0, 1, 2, 3, 4 } },
        { 0, 3, { 0, 1, 2 } },
        { 0, 0, {} },
    };
    for (const auto& c : cases) {
        layout.getVisibleIndicesAtScrollPosition(0, c.scroll, 100, 100, c.count, indices);
        EXPECT_EQ(indices, c.shown) << c.scroll << " of " << c.count;
    }
}

// Items 50 high: a typical height of 30 asks for four and pads in front; one of 100 asks for one,
// so only the items the view touches are listed, an item ending at the scroll position not among them.
TEST(VerticalLayout, VisibleIndicesWithVariableHeightsPadInFrontFirst)
{
    // At 60 the view covers 60 to 160 and touches items 1, 2 and 3; four are wanted, so item 0 is
    // added in front. At 50 items 1 and 2 fill the view exactly. One unit less brings item 0 in,
    // and one unit more brings in item 3.
    struct Case {
        double typical, scroll;
        std::vector<int32_t> visible;
    };
    for (const Case& c : { Case { 30, 60, { 0, 1, 2, 3 } }, Case { 100, 50, { 1, 2 } }, Case { 100, 49, { 0, 1, 2 } },
             Case { 100, 51, { 1, 2, 3 } } }) {
        VerticalLayout layout;
        layout.setTypicalItemHeight(c.typical);
        layout.setHasVariableItemDimensions(true);
        Items items(6, 10, 50);
        // This pass records the actual heights; the query below has no items to measure and relies
        // on that cache.
        layout.layout(items.slots);
        std::vector<int32_t> indices;
        layout.getVisibleIndicesAtScrollPosition(0, c.scroll, 100, 100, 6, indices);
        EXPECT_EQ(indices, c.visible) << c.typical << " at " << c.scroll;
    }
}

TEST(VerticalLayout, SizeCacheRecordsOnceAndResetsAnIndex)
{
    VerticalLayout layout;
    layout.setHasVariableItemDimensions(true);
    Items items(6, 10, 50);
    // Each of the six heights raises one change when first recorded; a second pass finds them
    // unchanged and stays silent.
    EXPECT_EQ(changeCount(layout, [&] { layout.layout(items.slots); }), 6);
    EXPECT_EQ(changeCount(layout, [&] { layout.layout(items.slots); }), 0);
    // Resetting without an item forgets the height, which then reads as NaN, and raises nothing.
    // Neighbouring entries are kept.
    EXPECT_EQ(changeCount(layout, [&] { layout.resetVariableVirtualCacheAtIndex(3); }), 0);
    EXPECT_TRUE(std::isnan(layout.cachedSizeAt(3)));
    EXPECT_EQ(layout.cachedSizeAt(4), 50);
    // Given the item, the reset measures it straight away, and storing the new height raises a
    // change.
    EXPECT_EQ(changeCount(layout, [&] { layout.resetVariableVirtualCacheAtIndex(3, &items[3]); }), 1);
    EXPECT_EQ(layout.cachedSizeAt(3), 50);
    // A negative index is ignored; the cache never grows past what was measured.
    EXPECT_EQ(changeCount(layout, [&] { layout.resetVariableVirtualCacheAtIndex(-1, &items[0]); }), 0);
    EXPECT_EQ(layout.sizeCacheLength(), 6u);
}

TEST(VerticalLayout, ScrollPositionForIndexByAlignment)
{
    // Item 5 starts at 5 * 30 = 150, and the 100-high view has 70 to spare around it. "top"
    // scrolls to 150, "bottom" to 150 - 70 = 80, and "middle" to 150 - 35 = 115.
    struct Case {
        const char* align;
        double y;
    };
    for (const Case& c : { Case { "middle", 115 }, Case { "top", 150 }, Case { "bottom", 80 } }) {
        VerticalLayout layout;
        layout.setTypicalItemHeight(30);
        layout.setScrollPositionVerticalAlign(c.align);
        LayoutItems slots(10, nullptr);
        runtime::geom::Point point = layout.getScrollPositionForIndex(5, slots, 0, 0, 100, 100);
        EXPECT_EQ(point.x, 0);
        EXPECT_EQ(point.y, c.y) << c.align;
    }
}

TEST(VerticalLayout, MeasureViewPortFromTheTypicalItem)
{
    VerticalLayout layout;
    layout.setTypicalItemWidth(80);
    layout.setTypicalItemHeight(20);
    layout.setGap(5);
    layout.setPaddingLeft(3);
    ViewPortBounds bounds;
    bounds.maxHeight = 100;
    // Ten items need 10 * 20 + 9 * 5 = 245, which the maximum cuts to 100; the width is 80 + 3 of
    // padding.
    runtime::geom::Point size = layout.measureViewPort(10, &bounds);
    EXPECT_EQ(size.x, 83);
    EXPECT_EQ(size.y, 100);
    // Without bounds nothing limits the result: 2 * 20 + 5 = 45.
    size = layout.measureViewPort(2, nullptr);
    EXPECT_EQ(size.y, 45);
    // Explicit sizes win over the content, even when they are smaller than it.
    bounds = explicitBounds(7, 9);
    size = layout.measureViewPort(2, &bounds);
    EXPECT_EQ(size.x, 7);
    EXPECT_EQ(size.y, 9);
}

TEST(VerticalLayout, SettersRaiseChangeOnlyWhenPlacementChanges)
{
    VerticalLayout layout;
    EXPECT_EQ(changeCount(layout, [&] { layout.setGap(4); }), 1);
    EXPECT_EQ(changeCount(layout, [&] { layout.setGap(4); }), 0);
    EXPECT_EQ(changeCount(layout, [&] { layout.setGap(NaN); }), 1);
    // NaN is not equal to itself, so the setter's comparison sees a new value each time and raises
    // a change again.
    EXPECT_EQ(changeCount(layout, [&] { layout.setGap(NaN); }), 1);
    // The typical height and, below, the scroll alignment are stored without an event; gap and
    // horizontal alignment do raise one.
    EXPECT_EQ(changeCount(layout, [&] { layout.setTypicalItemHeight(12); }), 0);
    EXPECT_EQ(changeCount(layout, [&] { layout.setHorizontalAlign("center"); }), 1);
    EXPECT_EQ(changeCount(layout, [&] { layout.setScrollPositionVerticalAlign("top"); }), 0);
}

TEST(HorizontalLayout, MirrorsTheVerticalLayout)
{
    HorizontalLayout layout;
    layout.setUseVirtualLayout(false);
    layout.setGap(8);
    layout.setPaddingLeft(12);
    layout.setPaddingRight(12);
    Items items(3, 40, 10);
    // Items advance by 40 + 8 from the left padding of 12, and the content is 12 + 3 * 40 + 2 * 8
    // + 12 = 160.
    LayoutBoundsResult result = layout.layout(items.slots);
    EXPECT_EQ(items[0].x(), 12);
    EXPECT_EQ(items[1].x(), 60);
    EXPECT_EQ(items[2].x(), 108);
    EXPECT_EQ(result.contentWidth, 160);

    for (auto [align, offset] : { std::pair { "center", 50.0 }, std::pair { "right", 100.0 } }) {
        layout.setHorizontalAlign(align);
        ViewPortBounds bounds;
        // The view is 100 wider than the content, so centring moves the first item by 50 and right
        // alignment by 100.
        bounds.explicitWidth = 260;
        layout.layout(items.slots, &bounds, nullptr);
        EXPECT_EQ(items[0].x(), 12 + offset) << align;
    }

    HorizontalLayout justified;
    justified.setUseVirtualLayout(false);
    justified.setVerticalAlign("justify");
    justified.setPaddingTop(5);
    justified.setPaddingBottom(5);
    ViewPortBounds bounds;
    bounds.explicitHeight = 90;
    // Across the row, items fill 90 - 5 - 5 = 80.
    result = justified.layout(items.slots, &bounds, nullptr);
    EXPECT_EQ(items[2].y(), 5);
    EXPECT_EQ(items[2].height(), 80);
    EXPECT_EQ(result.contentHeight, 90);
}

TEST(HorizontalLayout, VisibleIndicesAndScrollPosition)
{
    HorizontalLayout layout;
    layout.setTypicalItemWidth(100);
    std::vector<int32_t> indices;
    // The same rule as for heights: ceil(320 / 100) + 1 gives five items.
    layout.getVisibleIndicesAtScrollPosition(0, 0, 320, 50, 10, indices);
    EXPECT_EQ(indices, (std::vector<int32_t> { 0, 1, 2, 3, 4 }));
    LayoutItems slots(10, nullptr);
    // No scroll alignment is set, and the item comes out centred: it starts at 200, and half of
    // the spare 320 - 100 is 110, giving 90.
    runtime::geom::Point point = layout.getScrollPositionForIndex(2, slots, 0, 0, 320, 50);
    EXPECT_EQ(point.x, 90);
    EXPECT_EQ(point.y, 0);
    layout.setGap(4);
    // With no slots there is nothing to add up on the way to index 7, so what remains is the gap
    // taken back, -4, less half the view width.
    point = layout.getScrollPositionForIndex(7, {}, 0, 0, 320, 50);
    EXPECT_EQ(point.x, -4 - 160);
}

TEST(TiledRowsLayout, StartsCenteredAcrossAndItsSettersRaiseChangeLikeTheStacks)
{
    // The grid starts out centred across with a typical size of 0, whereas the stacks below start
    // at the left with -1. Code that handles both kinds cannot assume a common default.
    TiledRowsLayout layout;
    EXPECT_EQ(layout.verticalAlign(), "top");
    EXPECT_EQ(layout.horizontalAlign(), "center");
    EXPECT_TRUE(layout.useVirtualLayout());
    EXPECT_EQ(layout.typicalItemWidth(), 0);
    EXPECT_EQ(layout.typicalItemHeight(), 0);
    EXPECT_EQ(changeCount(layout, [&] { layout.setVerticalAlign("bottom"); }), 1);
    EXPECT_EQ(changeCount(layout, [&] { layout.setVerticalAlign("bottom"); }), 0);
    EXPECT_EQ(changeCount(layout, [&] { layout.setUseVirtualLayout(false); }), 1);
    EXPECT_EQ(changeCount(layout, [&] { layout.setUseVirtualLayout(false); }), 0);
    // The typical item is noted quietly: the view port sets it while it lays out.
    EXPECT_EQ(changeCount(layout, [&] { layout.setTypicalItemWidth(40); }), 0);
    EXPECT_EQ(layout.typicalItemWidth(), 40);

    VerticalLayout vertical;
    HorizontalLayout horizontal;
    for (const toolkit::layout::LinearLayout* stack : { static_cast<toolkit::layout::LinearLayout*>(&vertical),
             static_cast<toolkit::layout::LinearLayout*>(&horizontal) }) {
        EXPECT_EQ(stack->verticalAlign(), "top");
        EXPECT_EQ(stack->horizontalAlign(), "left");
        EXPECT_EQ(stack->typicalItemWidth(), -1);
        EXPECT_EQ(stack->typicalItemHeight(), -1);
    }
}

TEST(TiledRowsLayout, GridWithoutPagingIsCenteredAcross)
{
    TiledRowsLayout layout;
    layout.setUseVirtualLayout(false);
    layout.setGap(10);
    Items items(10, 80, 80);
    ViewPortBounds bounds = explicitBounds(360, 180);
    // Four tiles with three gaps take 350 of the 360, so columns start at 5. Item 9 is in the
    // second column of the third row, at (5 + 90, 180). The content is three rows high, 3 * 80 + 2
    // * 10 = 260, while the view port keeps its explicit size.
    LayoutBoundsResult result = layout.layout(items.slots, &bounds, nullptr);
    EXPECT_EQ(items[0].x(), 5);
    EXPECT_EQ(items[3].x(), 275);
    EXPECT_EQ(items[4].y(), 90);
    EXPECT_EQ(items[9].y(), 180);
    EXPECT_EQ(items[9].x(), 95);
    EXPECT_EQ(result.contentWidth, 350);
    EXPECT_EQ(result.contentHeight, 260);
    EXPECT_EQ(result.viewPortWidth, 360);
    EXPECT_EQ(result.viewPortHeight, 180);
}

TEST(TiledRowsLayout, HorizontalPagesSitSideBySide)
{
    TiledRowsLayout layout;
    layout.setUseVirtualLayout(false);
    layout.setGap(10);
    layout.setPaging("horizontal");
    Items items(10, 80, 80);
    ViewPortBounds bounds = explicitBounds(360, 180);
    // Two rows of four fit in 360 x 180, so a page holds eight. Item 8 opens the second page at
    // 360 + 5, back on the first row. The content width counts whole pages, 2 * 360, although the
    // second page has two items.
    LayoutBoundsResult result = layout.layout(items.slots, &bounds, nullptr);
    EXPECT_EQ(items[7].y(), 90);
    EXPECT_EQ(items[8].x(), 365);
    EXPECT_EQ(items[8].y(), 0);
    EXPECT_EQ(items[9].x(), 455);
    EXPECT_EQ(result.contentWidth, 720);
    EXPECT_EQ(result.contentHeight, 180);
}

TEST(TiledRowsLayout, TileSizeFromTheTypicalItem)
{
    TiledRowsLayout layout;
    layout.setTypicalItemWidth(60);
    layout.setTypicalItemHeight(40);
    layout.setTileHorizontalAlign("justify");
    layout.setTileVerticalAlign("justify");
    layout.setHorizontalAlign("left");
    Items items(1, 1, 1);
    ViewPortBounds bounds = explicitBounds(200, 200);
    // Square tiles take the larger typical side, 60, and "justify" stretches the 1 x 1 item to
    // fill the tile in both directions. With square tiles off, the height falls back to the
    // typical 40.
    layout.layout(items.slots, &bounds, nullptr);
    EXPECT_EQ(items[0].width(), 60);
    EXPECT_EQ(items[0].height(), 60);
    layout.setUseSquareTiles(false);
    layout.layout(items.slots, &bounds, nullptr);
    EXPECT_EQ(items[0].height(), 40);
}

// A smaller item in a tile the larger one sets: each alignment on each axis.
TEST(TiledRowsLayout, AnItemStandsInItsTileAsItsAlignmentsSay)
{
    // The second tile covers x from 80 to 160 and is 40 high. A 40 x 20 item has 40 spare across
    // and 20 down, so centring puts it at (100, 10) and the far edges at (120, 20). Only "justify"
    // changes its size.
    struct Case {
        const char* across;
        const char* down;
        double x, y, width, height;
    };
    const Case cases[] = {
        { "left", "top", 80, 0, 40, 20 },
        { "right", "bottom", 120, 20, 40, 20 },
        { "center", "middle", 100, 10, 40, 20 },
        { "justify", "justify", 80, 0, 80, 40 },
        { "right", "top", 120, 0, 40, 20 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.across) + " " + c.down);
        TiledRowsLayout layout;
        layout.setUseVirtualLayout(false);
        layout.setUseSquareTiles(false);
        layout.setHorizontalAlign("left");
        layout.setVerticalAlign("top");
        layout.setTileHorizontalAlign(c.across);
        layout.setTileVerticalAlign(c.down);
        // The first item keeps 80 x 40 and so sets the tile size for both. Items are built anew
        // for each case because "justify" resizes them.
        Items items(2, 80, 40);
        items[1].setWidth(40);
        items[1].setHeight(20);
        ViewPortBounds bounds = explicitBounds(160, 40);
        layout.layout(items.slots, &bounds, nullptr);
        EXPECT_EQ(items[1].x(), c.x);
        EXPECT_EQ(items[1].y(), c.y);
        EXPECT_EQ(items[1].width(), c.width);
        EXPECT_EQ(items[1].height(), c.height);
    }
}

TEST(TiledRowsLayout, VisibleIndices)
{
    TiledRowsLayout layout;
    layout.setTypicalItemWidth(80);
    layout.setTypicalItemHeight(80);
    layout.setGap(10);
    std::vector<int32_t> indices;
    layout.getVisibleIndicesAtScrollPosition(0, 0, 360, 180, 10, indices);
    std::vector<int32_t> expected;
    // Without paging the indices come row by row from the start, and may run past the ten items
    // the query was told about.
    for (int i = 0; i <= 16; ++i)
        expected.push_back(i);
    EXPECT_EQ(indices, expected);

    layout.setPaging("horizontal");
    layout.getVisibleIndicesAtScrollPosition(360, 0, 360, 180, 10, indices);
    // In horizontal pages the indices go column by column, top row then bottom row: 8, 12, then 9,
    // 13. After the second page come the first two columns of the third.
    EXPECT_EQ(indices, (std::vector<int32_t> { 8, 12, 9, 13, 10, 14, 11, 15, 16, 20, 17, 21 }));

    layout.setPaging("vertical");
    layout.getVisibleIndicesAtScrollPosition(0, 180, 360, 180, 40, indices);
    // Position 180 is exactly one page down, so the list begins with the second page's first item;
    // it ends with the last item of the third page, 23.
    EXPECT_EQ(indices.front(), 8);
    EXPECT_EQ(indices.back(), 8 + 8 + 8 - 1);
}

// The tiles a paged list needs while a swipe is between pages: the columns or rows of both pages
// that show, from the first one the padding and the alignment leave in view. Tiles of 80 and a
// gap of 10 make four columns a page.
TEST(TiledRowsLayout, VisibleIndicesBetweenPages)
{
    struct Case {
        const char* paging;
        double scrollX, scrollY, height, paddingRight, paddingBottom;
        std::vector<int32_t> indices;
    };
    // In the first case the padding leaves exactly 350, so columns start at 0 and the third ends
    // at 260, out of view at 265. In the second the centring moves columns by 5, so the third ends
    // at 265 and still shows at 260. In the last case the page starts at 360 with sixteen tiles;
    // its first row ends at 440, before 480, so the list starts at 16 + 4 = 20.
    const Case cases[] = {
        // Horizontal pages of two rows, 95 short of the second one: the left page's last column
        // still shows beside the right page's columns.
        { "horizontal", 265, 0, 180, 10, 0, { 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 16, 20 } },
        // 100 short of it: its last two columns, once the centring is counted.
        { "horizontal", 260, 0, 180, 0, 0, { 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15 } },
        // Vertical pages of two rows, half a page short of the third: its row above shows.
        { "vertical", 0, 270, 180, 0, 5, { 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27 } },
        // Vertical pages of four rows, 120 into the second: its first row has left the view.
        { "vertical", 0, 480, 360, 0, 0, { 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43 } },
    };
    for (const auto& c : cases) {
        // A new layout per case keeps one case's paging and paddings out of the next.
        TiledRowsLayout layout;
        layout.setTypicalItemWidth(80);
        layout.setTypicalItemHeight(80);
        layout.setGap(10);
        layout.setPaging(c.paging);
        layout.setPaddingRight(c.paddingRight);
        layout.setPaddingBottom(c.paddingBottom);
        std::vector<int32_t> indices;
        layout.getVisibleIndicesAtScrollPosition(c.scrollX, c.scrollY, 360, c.height, 60, indices);
        EXPECT_EQ(indices, c.indices) << c.paging << " at " << c.scrollX << ", " << c.scrollY;
    }
}

// A grid shorter and narrower than its view stands where the alignments say; vertical pages lie
// one below the other, each page aligned on its own.
TEST(TiledRowsLayout, AGridStandsAsItsAlignmentsSayAndVerticalPagesStack)
{
    struct Case {
        const char* across;
        const char* down;
        double x0, y0;
    };
    // Five tiles of 80 with gaps of 10 in 360 x 300: rows of four, 350 wide, 170 high.
    const Case cases[] = {
        { "left", "top", 0, 0 }, { "center", "middle", 5, 65 }, { "right", "bottom", 10, 130 }, { "right", "top", 10, 0 },
    };
    for (const auto& c : cases) {
        TiledRowsLayout layout;
        layout.setUseVirtualLayout(false);
        layout.setGap(10);
        layout.setHorizontalAlign(c.across);
        layout.setVerticalAlign(c.down);
        Items items(5, 80, 80);
        ViewPortBounds bounds = explicitBounds(360, 300);
        // The spare room is 10 across and 130 down, so the middle case starts at (5, 65). Item 4
        // stands alone in the second row yet lines up with item 0: the grid is aligned as a whole,
        // not row by row.
        layout.layout(items.slots, &bounds, nullptr);
        EXPECT_EQ(items[0].x(), c.x0) << c.across << " " << c.down;
        EXPECT_EQ(items[0].y(), c.y0) << c.across << " " << c.down;
        EXPECT_EQ(items[4].x(), c.x0) << c.across << " " << c.down;
        EXPECT_EQ(items[4].y(), c.y0 + 90) << c.across << " " << c.down;
    }

    TiledRowsLayout paged;
    paged.setUseVirtualLayout(false);
    paged.setGap(10);
    paged.setPaging("vertical");
    paged.setVerticalAlign("bottom");
    Items items(10, 80, 80);
    ViewPortBounds bounds = explicitBounds(360, 200);
    LayoutBoundsResult result = paged.layout(items.slots, &bounds, nullptr);
    // Pages of two rows (170 high) sit 30 down their 200; the second page starts 200 lower.
    EXPECT_EQ(items[0].y(), 30);
    EXPECT_EQ(items[4].y(), 120);
    EXPECT_EQ(items[8].y(), 230);
    EXPECT_EQ(items[8].x(), 5);
    // Two whole pages of 200 are counted, although the second holds a single row.
    EXPECT_EQ(result.contentHeight, 400);
}

TEST(TiledRowsLayout, ScrollPositionForIndex)
{
    TiledRowsLayout layout;
    layout.setTypicalItemWidth(80);
    layout.setTypicalItemHeight(80);
    layout.setGap(10);
    layout.setPaddingTop(7);
    LayoutItems slots(20, nullptr);
    // Without paging: the top of the index's row.
    runtime::geom::Point point = layout.getScrollPositionForIndex(9, slots, 0, 0, 360, 180);
    // With four columns item 9 is in the third row, two steps of 80 + 10 below the top padding.
    EXPECT_EQ(point.y, 7 + 2 * 90);
    layout.setPaddingTop(0);
    layout.setPaging("horizontal");
    point = layout.getScrollPositionForIndex(9, slots, 0, 0, 360, 180);
    // A page holds eight tiles, so index 9 scrolls to the start of the second page and index 7
    // stays on the first. The position is a page boundary, not the item's own column.
    EXPECT_EQ(point.x, 360);
    point = layout.getScrollPositionForIndex(7, slots, 0, 0, 360, 180);
    EXPECT_EQ(point.x, 0);
}

TEST(TiledRowsLayout, UnboundedOrZeroTilesKeepWholeCounts)
{
    // With tile and gap both 0, the number of tiles that fit cannot come from a plain division, so
    // this covers the cases where it would give infinity or NaN.
    TiledRowsLayout layout;
    Items items(3, 0, 0);
    // Infinite maxima and no explicit size, and tile and gap both 0: nothing is infinite or NaN.
    LayoutBoundsResult result = layout.layout(items.slots);
    EXPECT_TRUE(std::isfinite(result.contentWidth));
    EXPECT_TRUE(std::isfinite(result.viewPortHeight));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::isfinite(items[i].x()));
        EXPECT_TRUE(std::isfinite(items[i].y()));
    }
    std::vector<int32_t> indices;
    layout.getVisibleIndicesAtScrollPosition(0, 0, 100, 100, 3, indices);
    // The list of indices has to stay short as well; an unlimited tile count would otherwise turn
    // into an unlimited loop.
    EXPECT_LT(indices.size(), 10u);
    runtime::geom::Point size = layout.measureViewPort(3, nullptr);
    EXPECT_TRUE(std::isfinite(size.x));
    // No items: one empty row is counted.
    layout.setTypicalItemWidth(20);
    layout.setPaddingTop(3);
    layout.setPaddingBottom(4);
    // The typical height is still 0, but square tiles make the row as high as the typical width,
    // 20, which with the paddings gives 27.
    result = layout.layout({});
    EXPECT_EQ(result.contentHeight, 3 + 20 + 4);
}
