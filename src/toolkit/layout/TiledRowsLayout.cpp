/*
 * Places items row by row in a grid of equal tiles, optionally cut into pages. tileSize fixes the
 * tile, gridFor turns the bounds into columns and rows, layout walks the items and puts each in
 * its tile, then shifts them for alignment, and contentSize totals the result. measureViewPort and
 * the two scroll methods repeat the same arithmetic without moving anything, so a change to how
 * tile, gap or padding count must be made there too.
 */
#include "toolkit/layout/TiledRowsLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"

namespace toolkit::layout {

using engine::display::DisplayObject;
using runtime::ecma::mathMax;
using runtime::geom::Point;

namespace {

// Scratch list for virtual layouts, shared by all instances. layout empties it on entry and before
// returning, so nothing carries over between calls.
LayoutItems& tiledRowsItems()
{
    static LayoutItems vector;
    return vector;
}

DisplayObject* tiledChecked(DisplayObject* item)
{
    if (!item)
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    return item;
}

const ViewPortBounds& boundsOrDefault(const ViewPortBounds* bounds)
{
    // With the defaults neither axis has a bound, so the content decides both lengths.
    static const ViewPortBounds defaults;
    return bounds ? *bounds : defaults;
}

// One axis of an item: its place and its size.
struct Axis {
    void (DisplayObject::*setPlace)(double);
    void (DisplayObject::*setSize)(double);
    double (DisplayObject::*size)();
};
constexpr Axis kAcross { &DisplayObject::setX, &DisplayObject::setWidth, &DisplayObject::width };
constexpr Axis kDown { &DisplayObject::setY, &DisplayObject::setHeight, &DisplayObject::height };

// An item in its tile along one axis: stretched over it ("justify"), at its start or end, or
// centred (any other alignment).
void placeInTile(DisplayObject& item, const Axis& axis, const std::string& align, const char* start, const char* end,
    double position, double tile)
{
    // The single comparison below serves both axes, which works only while the two constants spell
    // the same word.
    static_assert(std::string_view(TiledRowsLayout::TILE_HORIZONTAL_ALIGN_JUSTIFY) == TiledRowsLayout::TILE_VERTICAL_ALIGN_JUSTIFY);
    // Only this branch resizes the item. For a tile of 100 at position 200 and an item of 40,
    // start gives 200, end 260 and centre 230.
    if (align == TiledRowsLayout::TILE_HORIZONTAL_ALIGN_JUSTIFY) {
        (item.*axis.setPlace)(position);
        (item.*axis.setSize)(tile);
    } else if (align == start) {
        (item.*axis.setPlace)(position);
    } else if (align == end) {
        (item.*axis.setPlace)(position + tile - (item.*axis.size)());
    } else {
        (item.*axis.setPlace)(position + (tile - (item.*axis.size)()) / 2);
    }
}

// A whole number from a quotient that may be NaN or infinite (those give 0).
int32_t whole(double value)
{
    // A plain cast of NaN or infinity to an integer is undefined in C++, hence the ECMAScript
    // conversion.
    return runtime::ecma::toInt32(value);
}

}

void TiledRowsLayout::setTileVerticalAlign(std::string_view value) { setChanging(_tileVerticalAlign, value); }
void TiledRowsLayout::setTileHorizontalAlign(std::string_view value) { setChanging(_tileHorizontalAlign, value); }
void TiledRowsLayout::setPaging(std::string_view value) { setChanging(_paging, value); }

void TiledRowsLayout::setUseSquareTiles(bool value) { setChanging(_useSquareTiles, value); }

// The typical size is a floor: real items can enlarge the tile but not shrink it. Virtual layouts
// and callers passing null get the typical size alone.
TiledRowsLayout::Tile TiledRowsLayout::tileSize(const LayoutItems* items) const
{
    double tileWidth = _useSquareTiles ? mathMax(0, mathMax(_typicalItemWidth, _typicalItemHeight)) : _typicalItemWidth;
    double tileHeight = _useSquareTiles ? tileWidth : _typicalItemHeight;
    if (items && !_useVirtualLayout) {
        for (DisplayObject* item : *items) {
            if (!item)
                continue;
            if (_useSquareTiles) {
                // Width grows first and is then carried into height, so the tile stays square:
                // from 60 by 60, an item of 80 by 30 gives 80 by 80.
                tileWidth = mathMax(tileWidth, mathMax(item->width(), item->height()));
                tileHeight = mathMax(tileWidth, tileHeight);
            } else {
                tileWidth = mathMax(tileWidth, item->width());
                tileHeight = mathMax(tileHeight, item->height());
            }
        }
    }
    return { tileWidth, tileHeight };
}

namespace {

// The length a bound gives one axis: its explicit size, else a finite maximum, else NaN.
double axisBound(double explicitSize, double maxSize)
{
    return !std::isnan(explicitSize) ? explicitSize : std::isfinite(maxSize) ? maxSize : std::nan("");
}

}

// Callers divide by this count, so a length too short for one tile still yields 1.
int32_t TiledRowsLayout::countFor(double length, double before, double after, double tile) const
{
    // A row of n tiles has n - 1 gaps, so one gap is added before dividing. Length 320, padding 10
    // on both sides, gap 10 and tile 90 give 310 / 100 = 3.1, so 3 tiles fit.
    const double quotient = (length - before - after + _gap) / (tile + _gap);
    // An infinite or undefined quotient (no bound, or tile and gap both 0) is one tile.
    if (!std::isfinite(quotient) || quotient < 1)
        return 1;
    return static_cast<int32_t>(std::min(quotient, 32768.0));
}

// Shifts an already placed range by one offset, keeping its inner spacing. endIndex is included,
// and a range of 0 to -1 moves nothing. The offset is added to the current x, so aligning the same
// items twice would move them twice.
void TiledRowsLayout::applyHorizontalAlign(const LayoutItems& items, int32_t startIndex, int32_t endIndex,
    double totalItemWidth, double availableWidth)
{
    if (totalItemWidth >= availableWidth)
        return;
    // With 290 of 320 used, right gives 30 and centre 15. A value other than right or left is
    // centred.
    double offset;
    if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT)
        offset = availableWidth - totalItemWidth;
    else if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT)
        return;
    else
        offset = (availableWidth - totalItemWidth) / 2;
    if (offset == 0)
        return;
    for (int32_t i = startIndex; i <= endIndex; ++i) {
        DisplayObject* item = tiledChecked(items.at(i));
        item->setX(item->x() + offset);
    }
}

void TiledRowsLayout::applyVerticalAlign(const LayoutItems& items, int32_t startIndex, int32_t endIndex,
    double totalItemHeight, double availableHeight)
{
    if (totalItemHeight >= availableHeight)
        return;
    // Unlike the horizontal case, an unknown value leaves the items where they are, at the top.
    double offset = 0;
    if (_verticalAlign == VERTICAL_ALIGN_BOTTOM)
        offset = availableHeight - totalItemHeight;
    else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE)
        offset = (availableHeight - totalItemHeight) / 2;
    if (offset == 0)
        return;
    for (int32_t i = startIndex; i <= endIndex; ++i) {
        DisplayObject* item = tiledChecked(items.at(i));
        item->setY(item->y() + offset);
    }
}

namespace {

// Columns (or rows) and the available length along one axis. A bound that is neither
// explicit nor finite is "not set": the grid then decides the length itself.
struct AxisCount {
    int32_t count;
    double available;
};

}

TiledRowsLayout::Grid TiledRowsLayout::gridFor(const ViewPortBounds& b, const Tile& tile, int32_t itemCount) const
{
    Grid grid;
    grid.availableWidth = axisBound(b.explicitWidth, b.maxWidth);
    // Without a width bound all items share one row; the minimum of 1 avoids a zero divisor when
    // there are no items.
    grid.across = std::isnan(grid.availableWidth) ? std::max(1, itemCount)
                                                  : countFor(grid.availableWidth, _padding.left, _padding.right, tile.width);
    grid.availableHeight = axisBound(b.explicitHeight, b.maxHeight);
    // Without a height bound a page is one row high.
    grid.down = std::isnan(grid.availableHeight) ? 1 : countFor(grid.availableHeight, _padding.top, _padding.bottom, tile.height);
    return grid;
}

Point TiledRowsLayout::contentSize(const Grid& grid, const Tile& tile, int32_t itemCount, double lastRowY) const
{
    // Dividing as double lets ceil see the fraction: 10 items in a 3 by 2 grid give 10 / 6, so 2
    // pages.
    const double pages = std::ceil(static_cast<double>(itemCount) / (grid.across * grid.down));
    // All columns count, even when the items do not fill them. lastRowY already contains the top
    // padding, so only the bottom padding is added.
    Point total(grid.across * (tile.width + _gap) - _gap + _padding.left + _padding.right, lastRowY + tile.height + _padding.bottom);
    if (!std::isnan(grid.availableWidth) && _paging == PAGING_HORIZONTAL)
        total.x = pages * grid.availableWidth;
    if (!std::isnan(grid.availableHeight)) {
        if (_paging == PAGING_HORIZONTAL)
            total.y = grid.availableHeight;
        else if (_paging == PAGING_VERTICAL)
            total.y = pages * grid.availableHeight;
    }
    return total;
}

// Positions are assigned from each page's top left first and shifted by the alignment afterwards.
// A non-virtual layout throws on a null entry; a virtual one leaves its tile empty.
LayoutBoundsResult TiledRowsLayout::layout(const LayoutItems& items, const ViewPortBounds* viewPortBounds,
    LayoutBoundsResult* result)
{
    const ViewPortBounds& b = boundsOrDefault(viewPortBounds);
    LayoutItems& helper = tiledRowsItems();
    helper.clear();
    const Tile tile = tileSize(&items);
    const int32_t itemCount = static_cast<int32_t>(items.size());

    const Grid grid = gridFor(b, tile, itemCount);
    double availableWidth = grid.availableWidth;
    double availableHeight = grid.availableHeight;
    const int32_t hCount = grid.across;
    const int32_t vCount = grid.down;

    const double totalPageWidth = hCount * (tile.width + _gap) - _gap + _padding.left + _padding.right;
    const double totalPageHeight = vCount * (tile.height + _gap) - _gap + _padding.top + _padding.bottom;
    // On an axis without a bound the page is exactly as large as its tiles, which leaves page
    // alignment no spare room.
    const double availablePageWidth = std::isnan(availableWidth) ? totalPageWidth : availableWidth;
    const double availablePageHeight = std::isnan(availableHeight) ? totalPageHeight : availableHeight;
    const bool paged = _paging != PAGING_NONE;

    const double startX = b.x + _padding.left;
    const double startY = b.y + _padding.top;
    const int32_t perPage = hCount * vCount;
    int32_t pageIndex = 0;
    int32_t nextPageStartIndex = perPage;
    double pageStartX = startX;
    double positionX = startX;
    double positionY = startY;
    for (int32_t i = 0; i < itemCount; ++i) {
        DisplayObject* item = items[i];
        // This must come before the page step: perPage is a multiple of hCount, so a page start is
        // also a row start, and the paging code below then overrides the position set here.
        if (i != 0 && i % hCount == 0) {
            positionX = pageStartX;
            positionY += tile.height + _gap;
        }
        if (i == nextPageStartIndex) {
            if (paged) {
                // Each finished page is aligned before the next begins. The helper holds just this
                // page's non-null items; the index range, with 6 per page and i at 6, is 0 to 5.
                if (_useVirtualLayout) {
                    applyHorizontalAlign(helper, 0, static_cast<int32_t>(helper.size()) - 1, totalPageWidth, availablePageWidth);
                    applyVerticalAlign(helper, 0, static_cast<int32_t>(helper.size()) - 1, totalPageHeight, availablePageHeight);
                } else {
                    applyHorizontalAlign(items, i - perPage, i - 1, totalPageWidth, availablePageWidth);
                    applyVerticalAlign(items, i - perPage, i - 1, totalPageHeight, availablePageHeight);
                }
                helper.clear();
            }
            ++pageIndex;
            nextPageStartIndex += perPage;
            if (_paging == PAGING_HORIZONTAL) {
                pageStartX = startX + availablePageWidth * pageIndex;
                positionX = pageStartX;
                positionY = startY;
            } else if (_paging == PAGING_VERTICAL) {
                positionY = startY + availablePageHeight * pageIndex;
            }
        }
        if (item) {
            placeInTile(*item, kAcross, _tileHorizontalAlign, TILE_HORIZONTAL_ALIGN_LEFT, TILE_HORIZONTAL_ALIGN_RIGHT,
                positionX, tile.width);
            placeInTile(*item, kDown, _tileVerticalAlign, TILE_VERTICAL_ALIGN_TOP, TILE_VERTICAL_ALIGN_BOTTOM, positionY,
                tile.height);
            if (_useVirtualLayout)
                helper.push_back(item);
        } else if (!_useVirtualLayout) {
            tiledChecked(item);
        }
        // Advances past a null entry too, so later items in the row keep their own tiles.
        positionX += tile.width + _gap;
    }
    // The loop aligns a page only when the next one starts, so the last page is left for here.
    // With 10 items and 6 per page, nextPageStartIndex ends at 12 and the range is 6 to 9. Passing
    // the full page size keeps a partly filled page in line with the others.
    if (paged) {
        if (_useVirtualLayout) {
            applyHorizontalAlign(helper, 0, static_cast<int32_t>(helper.size()) - 1, totalPageWidth, availablePageWidth);
            applyVerticalAlign(helper, 0, static_cast<int32_t>(helper.size()) - 1, totalPageHeight, availablePageHeight);
        } else {
            applyHorizontalAlign(items, nextPageStartIndex - perPage, itemCount - 1, totalPageWidth, availablePageWidth);
            applyVerticalAlign(items, nextPageStartIndex - perPage, itemCount - 1, totalPageHeight, availablePageHeight);
        }
    }

    const Point total = contentSize(grid, tile, itemCount, positionY);
    const double totalWidth = total.x;
    const double totalHeight = total.y;
    // A free axis takes the content's size before the minimums apply. Content 100 wide with a
    // minimum of 200 gives a view port of 200, and the unpaged alignment below shares out the
    // spare 100.
    if (std::isnan(availableWidth))
        availableWidth = totalWidth;
    if (std::isnan(availableHeight))
        availableHeight = totalHeight;
    availableWidth = mathMax(b.minWidth, availableWidth);
    availableHeight = mathMax(b.minHeight, availableHeight);

    if (!paged) {
        // Without paging the helper is not emptied at page breaks, so it holds every item a
        // virtual layout placed.
        const LayoutItems& placed = _useVirtualLayout ? helper : items;
        const int32_t last = static_cast<int32_t>(placed.size()) - 1;
        applyHorizontalAlign(placed, 0, last, totalWidth, availableWidth);
        applyVerticalAlign(placed, 0, last, totalHeight, availableHeight);
    }
    helper.clear();

    LayoutBoundsResult out;
    out.contentWidth = totalWidth;
    out.contentHeight = totalHeight;
    out.viewPortWidth = availableWidth;
    out.viewPortHeight = availableHeight;
    if (result)
        *result = out;
    return out;
}

// An explicit size is returned as given; a free axis is worked out from the typical item and
// itemCount alone.
Point TiledRowsLayout::measureViewPort(int32_t itemCount, const ViewPortBounds* viewPortBounds, Point* result)
{
    const ViewPortBounds& b = boundsOrDefault(viewPortBounds);
    Point out(b.explicitWidth, b.explicitHeight);
    if (std::isnan(b.explicitWidth) || std::isnan(b.explicitHeight)) {
        const Tile tile = tileSize(nullptr);
        const Grid grid = gridFor(b, tile, itemCount);
        const double availableHeight = grid.availableHeight;
        const int32_t hCount = grid.across;
        const int32_t vCount = grid.down;
        const double totalPageHeight = vCount * (tile.height + _gap) - _gap + _padding.top + _padding.bottom;
        const double pageHeight = std::isnan(availableHeight) ? totalPageHeight : availableHeight;
        const int32_t perPage = hCount * vCount;
        const double startY = b.y + _padding.top;
        double positionY = startY;
        int32_t pageIndex = 0;
        int32_t nextPageStartIndex = perPage;
        // Takes the same row and page steps as layout to find the last row's y; contentSize gets
        // the width from the grid. With 7 items, 3 columns, tile height 50, gap 10, no paging and
        // a start at 0, y steps at items 3 and 6 and ends at 120.
        for (int32_t i = 0; i < itemCount; ++i) {
            if (i != 0 && i % hCount == 0)
                positionY += tile.height + _gap;
            if (i == nextPageStartIndex) {
                ++pageIndex;
                nextPageStartIndex += perPage;
                if (_paging == PAGING_HORIZONTAL)
                    positionY = startY;
                else if (_paging == PAGING_VERTICAL)
                    positionY = startY + pageHeight * pageIndex;
            }
        }
        const Point total = contentSize(grid, tile, itemCount, positionY);
        if (std::isnan(b.explicitWidth))
            out.x = mathMax(b.minWidth, total.x);
        if (std::isnan(b.explicitHeight))
            out.y = mathMax(b.minHeight, total.y);
    }
    if (result)
        *result = out;
    return out;
}

// result is emptied, filled and returned by reference. Its indices are not cut to itemCount, so
// some may have no item behind them.
std::vector<int32_t>& TiledRowsLayout::getVisibleIndicesAtScrollPosition(double scrollX, double scrollY,
    double width, double height, int32_t itemCount, std::vector<int32_t>& result)
{
    result.clear();
    const Tile tile = tileSize(nullptr);
    const int32_t hCount = countFor(width, _padding.left, _padding.right, tile.width);
    const double rowStep = tile.height + _gap;
    const double columnStep = tile.width + _gap;

    if (_paging == PAGING_NONE) {
        const double totalRowHeight = std::ceil(static_cast<double>(itemCount) / hCount) * rowStep - _gap;
        int32_t rowIndexOffset = 0;
        // Aligned rows start lower in the view, so the window must begin that many rows earlier.
        // Two rows of 100 without gap or padding, at the bottom of a height of 500, give an offset
        // of 3; at scrollY 0 the window then covers rows -3 to 2, which includes both real rows.
        if (totalRowHeight < height) {
            if (_verticalAlign == VERTICAL_ALIGN_BOTTOM)
                rowIndexOffset = whole(std::ceil((height - totalRowHeight) / rowStep));
            else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE)
                rowIndexOffset = whole(std::ceil((height - totalRowHeight) / rowStep / 2));
        }
        const int32_t startRow = whole(std::floor((scrollY - _padding.top + _gap) / rowStep)) - rowIndexOffset;
        // The extra row allows for rows cut at both edges: scrollY 250, rows of 100 and height 300
        // need rows 2 to 5.
        const int32_t rowsShown = whole(std::ceil((height - _padding.top + _gap) / rowStep)) + 1;
        const int32_t startIndex = startRow * hCount;
        const int32_t endIndex = startIndex + hCount * rowsShown;
        for (int32_t i = startIndex; i <= endIndex; ++i)
            result.push_back(i);
        return result;
    }

    const int32_t vCount = countFor(height, _padding.top, _padding.bottom, tile.height);
    const int32_t perPage = hCount * vCount;
    if (_paging == PAGING_HORIZONTAL) {
        // Rounds to the nearest page, so pageOffset is negative when that page starts right of the
        // view's left edge. Width 400 and scrollX 650 give page 2 and an offset of -150.
        const int32_t startPage = whole(runtime::ecma::mathRound(scrollX / width));
        int32_t minimum = perPage * startPage;
        const double totalRowWidth = hCount * columnStep - _gap;
        double leftSide = 0;
        double rightSide = 0;
        if (totalRowWidth < width) {
            // Spare width beside the columns is discounted below like padding, since no column
            // stands there; the alignment decides on which side it lies.
            const double extra = (width - _padding.left - _padding.right) - totalRowWidth;
            if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT) {
                leftSide = extra;
            } else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER) {
                leftSide = extra / 2;
                rightSide = extra / 2;
            } else if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT) {
                rightSide = extra;
            }
        }
        const double pageOffset = scrollX - startPage * width;
        int32_t columnOffset = 0;
        // The end of the previous page still shows, so the start moves back into it. With 4
        // columns of 100, 2 rows, no padding and the offset of -150, columnOffset is -1 - 1 = -2
        // and minimum 16 - 8 + 4 - 2 = 10, column 2 of page 1.
        if (pageOffset < 0) {
            const double hidden = mathMax(0, -pageOffset - _padding.right - rightSide);
            columnOffset = -1 - whole(std::floor(hidden / columnStep));
            minimum = minimum - perPage + hCount + columnOffset;
        } else if (pageOffset > 0) {
            const double hidden = mathMax(0, pageOffset - _padding.left - leftSide);
            columnOffset = whole(std::floor(hidden / columnStep));
            minimum += columnOffset;
        }
        // Before the first page there is nothing to show, so the list starts at index 0.
        if (minimum < 0) {
            minimum = 0;
            columnOffset = 0;
        }
        int32_t column = (hCount + columnOffset) % hCount;
        // Lists hCount + 2 columns, to cover partly shown ones. maxColumn drops by hCount each
        // time column wraps to 0, so the two still meet.
        int32_t maxColumn = column + hCount + 2;
        int32_t pageStart = perPage * (minimum / perPage);
        int32_t index = minimum;
        int32_t row = 0;
        // Whole columns, top to bottom, crossing into the next page when needed.
        do {
            result.push_back(index);
            ++row;
            if (row == vCount) {
                ++column;
                if (column == hCount) {
                    pageStart += perPage;
                    column = 0;
                    maxColumn -= hCount;
                }
                // Set one row early because index += hCount follows at once.
                index = pageStart + column - hCount;
                row = 0;
            }
            index += hCount;
        } while (column != maxColumn);
        return result;
    }

    const int32_t startPage = whole(runtime::ecma::mathRound(scrollY / height));
    int32_t minimum = perPage * startPage;
    if (minimum > 0) {
        // Going back uses ceil and going forward floor, so a partly shown row stays in. With
        // height 400, 4 by 4 tiles of 100, no padding and scrollY 650, page 2 has an offset of
        // -150; 2 rows go back and minimum is 32 - 8 = 24.
        const double pageOffset = scrollY - startPage * height;
        if (pageOffset < 0)
            minimum -= hCount * whole(std::ceil((-pageOffset - _padding.bottom) / rowStep));
        else if (pageOffset > 0)
            minimum += hCount * whole(std::floor((pageOffset - _padding.top) / rowStep));
    }
    // One page plus two rows: from 24 in that case, this runs to 47.
    const int32_t maximum = minimum + perPage + 2 * hCount - 1;
    for (int32_t i = minimum; i <= maximum; ++i)
        result.push_back(i);
    return result;
}

Point TiledRowsLayout::getScrollPositionForIndex(int32_t index, const LayoutItems& items, double, double,
    double width, double height, Point* result)
{
    const Tile tile = tileSize(&items);
    const int32_t hCount = countFor(width, _padding.left, _padding.right, tile.width);
    Point out;
    if (_paging == PAGING_NONE) {
        // Integer division gives the row: index 7 with 3 columns is in row 2, so tile height 50,
        // gap 10 and top padding 5 put y at 125.
        const int32_t row = index / hCount;
        out.setTo(0, _padding.top + row * (tile.height + _gap));
    } else {
        const int32_t vCount = countFor(height, _padding.top, _padding.bottom, tile.height);
        // Paged scrolling goes to the start of the page, not to the item's row: index 7 in pages
        // of 3 by 2 is on page 1.
        const int32_t page = index / (hCount * vCount);
        if (_paging == PAGING_HORIZONTAL)
            out.setTo(page * width, 0);
        else
            out.setTo(0, page * height);
    }
    if (result)
        *result = out;
    return out;
}

}
