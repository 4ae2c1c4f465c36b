/*
 * Stacks items along one axis and aligns them across the other, using a single algorithm that
 * reads every coordinate, size and padding through an orientation view built anew per call. A
 * layout pass first stacks the items and finds the largest cross size, then aligns across, and
 * last shifts a short stack within the spare room. Three further queries answer from typical or
 * cached sizes where no item exists: the view port size, the indices in view, and the scroll
 * position of an item. They share the size cache, which is filled as items are met and read back
 * for empty slots.
 */
#include "toolkit/layout/LinearLayout.h"

#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"

namespace toolkit::layout {

using engine::display::DisplayObject;
using runtime::geom::Point;

namespace {

// Layout calls are never nested, so one scratch vector serves both layouts.
LayoutItems& helperVector()
{
    // A nested call would clear the list that the outer pass is still filling.
    static LayoutItems vector;
    return vector;
}

DisplayObject* checked(DisplayObject* item)
{
    // Without virtual layout every slot must hold an item, so a null one throws here before it is
    // dereferenced.
    if (!item)
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    return item;
}

double orDefault(const ViewPortBounds* bounds, double ViewPortBounds::*field)
{
    // One record of initial values serves all calls; the member pointer lets callers choose the
    // field by orientation.
    static const ViewPortBounds defaults;
    return bounds ? bounds->*field : defaults.*field;
}

}

// The two orientations as one set of names: "along" is the stacking axis.
struct LinearLayout::Axis {
    // Paddings and typical sizes are copied, while the two alignments are references into the
    // layout, so an Axis must not outlive it. The alignments are std::string, so comparing them
    // with the literals compares text, not pointers.
    bool vertical;
    double padBefore, padAfter, crossBefore, crossAfter;
    double typicalAlong, typicalCross;
    const std::string& stackAlign;
    const char* stackEnd;
    const char* stackMiddle;
    const std::string& crossAlign;
    const char* crossEnd;
    const char* crossMiddle;

    double along(DisplayObject* o) const { return vertical ? o->y() : o->x(); }
    void setAlong(DisplayObject* o, double v) const { vertical ? o->setY(v) : o->setX(v); }
    double alongSize(DisplayObject* o) const { return vertical ? o->height() : o->width(); }
    void setAlongSize(DisplayObject* o, double v) const { vertical ? o->setHeight(v) : o->setWidth(v); }
    double cross(DisplayObject* o) const { return vertical ? o->x() : o->y(); }
    void setCross(DisplayObject* o, double v) const { vertical ? o->setX(v) : o->setY(v); }
    double crossSize(DisplayObject* o) const { return vertical ? o->width() : o->height(); }
    void setCrossSize(DisplayObject* o, double v) const { vertical ? o->setWidth(v) : o->setHeight(v); }
};

// The typical size starts at -1, which measureVirtual() takes as unset: it imposes a typical size
// on items only from 0 upwards.
LinearLayout::LinearLayout(bool vertical, std::string_view verticalAlign, std::string_view horizontalAlign,
    std::string_view scrollPositionAlign)
    : VirtualSpacedLayout(verticalAlign, horizontalAlign, -1)
    , _scrollPositionAlign(scrollPositionAlign)
    , mVertical(vertical)
{
}

LinearLayout::Axis LinearLayout::axis() const
{
    // Aggregate initialisation goes by position, so both lists must follow the field order of Axis
    // exactly.
    if (mVertical)
        return { true, _padding.top, _padding.bottom, _padding.left, _padding.right, _typicalItemHeight, _typicalItemWidth,
            _verticalAlign, "bottom", "middle", _horizontalAlign, "right", "center" };
    return { false, _padding.left, _padding.right, _padding.top, _padding.bottom, _typicalItemWidth, _typicalItemHeight,
        _horizontalAlign, "right", "center", _verticalAlign, "bottom", "middle" };
}

// The cache is kept when this is switched off; sizeOf() merely ignores it, and old entries count
// again once it is switched back on.
void LinearLayout::setHasVariableItemDimensions(bool value) { setChanging(_hasVariableItemDimensions, value); }

double LinearLayout::cachedSizeAt(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _sizeCache.size())
        return std::nan("");
    return _sizeCache[index];
}

double LinearLayout::sizeOf(int32_t index) const
{
    if (_hasVariableItemDimensions) {
        const double cached = cachedSizeAt(index);
        if (!std::isnan(cached))
            return cached;
    }
    return mVertical ? _typicalItemHeight : _typicalItemWidth;
}

void LinearLayout::record(int32_t index, double size)
{
    // A negative index must stop here, since the cast to size_t would turn it into a huge length.
    if (index < 0)
        return;
    // Growing fills the skipped slots with NaN, so they still read as absent: recording 40 at
    // index 3 of an empty cache gives NaN, NaN, NaN, 40.
    if (static_cast<size_t>(index) >= _sizeCache.size())
        _sizeCache.resize(static_cast<size_t>(index) + 1, std::nan(""));
    _sizeCache[index] = size;
}

void LinearLayout::measureVirtual(int32_t index, DisplayObject* item, const Axis& a)
{
    if (_hasVariableItemDimensions) {
        // Only an absent entry is measured, so a later pass finds it present and does not raise
        // "change" again. An item that is resized afterwards keeps its old entry until that is
        // reset.
        if (std::isnan(cachedSizeAt(index))) {
            record(index, a.alongSize(item));
            changed();
        }
    } else if (a.typicalAlong >= 0) {
        a.setAlongSize(item, a.typicalAlong);
    }
}

void LinearLayout::resetVariableVirtualCacheAtIndex(int32_t index, DisplayObject* item)
{
    if (index < 0)
        return;
    // The entry is blanked rather than erased, so the sizes of later items keep their indices.
    // Without an item this is silent, and the next measurement fills it.
    if (static_cast<size_t>(index) < _sizeCache.size())
        _sizeCache[index] = std::nan("");
    if (!item)
        return;
    record(index, mVertical ? item->height() : item->width());
    changed();
}

LayoutBoundsResult LinearLayout::layout(const LayoutItems& items, const ViewPortBounds* bounds, LayoutBoundsResult* result)
{
    const Axis a = axis();
    const double boundsAlong = orDefault(bounds, mVertical ? &ViewPortBounds::y : &ViewPortBounds::x);
    const double boundsCross = orDefault(bounds, mVertical ? &ViewPortBounds::x : &ViewPortBounds::y);
    const double minAlong = orDefault(bounds, mVertical ? &ViewPortBounds::minHeight : &ViewPortBounds::minWidth);
    const double minCross = orDefault(bounds, mVertical ? &ViewPortBounds::minWidth : &ViewPortBounds::minHeight);
    const double maxAlong = orDefault(bounds, mVertical ? &ViewPortBounds::maxHeight : &ViewPortBounds::maxWidth);
    const double maxCross = orDefault(bounds, mVertical ? &ViewPortBounds::maxWidth : &ViewPortBounds::maxHeight);
    const double explicitAlong = orDefault(bounds, mVertical ? &ViewPortBounds::explicitHeight : &ViewPortBounds::explicitWidth);
    const double explicitCross = orDefault(bounds, mVertical ? &ViewPortBounds::explicitWidth : &ViewPortBounds::explicitHeight);

    LayoutItems& helper = helperVector();
    helper.clear();
    // Empty slots have no cross size to measure, so a virtual pass starts from the typical one as
    // a minimum.
    double maxItemCross = _useVirtualLayout ? a.typicalCross : 0;
    double position = boundsAlong + a.padBefore;
    const int32_t count = static_cast<int32_t>(items.size());
    for (int32_t i = 0; i < count; ++i) {
        DisplayObject* item = items[i];
        if (!_useVirtualLayout || item) {
            checked(item);
            a.setAlong(item, position);
            // Must come before the size is read below, because with fixed dimensions it sets the
            // item to the typical size.
            if (_useVirtualLayout)
                measureVirtual(i, item, a);
            position += a.alongSize(item) + _gap;
            maxItemCross = runtime::ecma::mathMax(maxItemCross, a.crossSize(item));
            if (_useVirtualLayout)
                helper.push_back(item);
        } else {
            position += sizeOf(i) + _gap;
        }
    }
    const LayoutItems& placed = _useVirtualLayout ? helper : items;

    const double totalCross = maxItemCross + a.crossBefore + a.crossAfter;
    // The minimum is applied first and the maximum last, so the maximum wins a conflict: a total
    // of 120 with minimum 150 and maximum 100 gives 100. An explicit size skips both.
    const double availableCross = std::isnan(explicitCross)
        ? runtime::ecma::mathMin(maxCross, runtime::ecma::mathMax(minCross, totalCross))
        : explicitCross;
    for (DisplayObject* item : placed) {
        if (a.crossAlign == a.crossEnd) {
            a.setCross(item, boundsCross + availableCross - a.crossAfter - a.crossSize(item));
        } else if (a.crossAlign == a.crossMiddle) {
            // Centres within the padded area: with 100 available, paddings 10 and 20 and an item
            // of 30, the item lands at 10 + (100 - 30 - 30) / 2 = 30.
            a.setCross(item, boundsCross + a.crossBefore + (availableCross - a.crossBefore - a.crossAfter - a.crossSize(item)) / 2);
        } else if (a.crossAlign == "justify") {
            a.setCross(item, boundsCross + a.crossBefore);
            a.setCrossSize(item, availableCross - a.crossBefore - a.crossAfter);
        } else {
            a.setCross(item, boundsCross + a.crossBefore);
        }
    }

    // Each item added a gap after itself, so the last one is taken back. Two items of 50 with gap
    // 5 and paddings of 10 total 10 + 55 + 55 - 5 + 10 = 125.
    const double totalAlong = position - _gap + a.padAfter - boundsAlong;
    const double availableAlong = std::isnan(explicitAlong)
        ? runtime::ecma::mathMin(maxAlong, runtime::ecma::mathMax(minAlong, totalAlong))
        : explicitAlong;
    // Content that fills or exceeds the room stays at the start. A total of 125 in 200 moves by 75
    // for the end alignment and 37.5 for the middle.
    if (totalAlong < availableAlong) {
        double offset = 0;
        if (a.stackAlign == a.stackEnd)
            offset = availableAlong - totalAlong;
        else if (a.stackAlign == a.stackMiddle)
            offset = (availableAlong - totalAlong) / 2;
        if (offset != 0) {
            for (DisplayObject* item : placed)
                a.setAlong(item, a.along(item) + offset);
        }
    }
    // The vector is static, so clearing it leaves no pointers to items behind between passes.
    helper.clear();

    // Justified items were stretched to the available size, so that is the content size too, even
    // where their own sizes were larger.
    const double contentCross = a.crossAlign == "justify" ? availableCross : totalCross;
    LayoutBoundsResult out;
    out.contentWidth = mVertical ? contentCross : totalAlong;
    out.contentHeight = mVertical ? totalAlong : contentCross;
    out.viewPortWidth = mVertical ? availableCross : availableAlong;
    out.viewPortHeight = mVertical ? availableAlong : availableCross;
    if (result)
        *result = out;
    return out;
}

Point LinearLayout::measureViewPort(int32_t itemCount, const ViewPortBounds* bounds, Point* result)
{
    Point out;
    const double explicitWidth = orDefault(bounds, &ViewPortBounds::explicitWidth);
    const double explicitHeight = orDefault(bounds, &ViewPortBounds::explicitHeight);
    // With both sizes given there is nothing to compute, so neither the cache nor the typical item
    // is consulted.
    if (!std::isnan(explicitWidth) && !std::isnan(explicitHeight)) {
        out.setTo(explicitWidth, explicitHeight);
    } else {
        const Axis a = axis();
        double position = 0;
        // Varying sizes have to be summed one by one, with the typical size standing in for
        // unmeasured items; equal sizes need one product.
        if (_hasVariableItemDimensions) {
            for (int32_t i = 0; i < itemCount; ++i)
                position += sizeOf(i) + _gap;
        } else {
            position = itemCount * (a.typicalAlong + _gap);
        }
        const double explicitAlong = mVertical ? explicitHeight : explicitWidth;
        const double explicitCross = mVertical ? explicitWidth : explicitHeight;
        const double minAlong = orDefault(bounds, mVertical ? &ViewPortBounds::minHeight : &ViewPortBounds::minWidth);
        const double minCross = orDefault(bounds, mVertical ? &ViewPortBounds::minWidth : &ViewPortBounds::minHeight);
        const double maxAlong = orDefault(bounds, mVertical ? &ViewPortBounds::maxHeight : &ViewPortBounds::maxWidth);
        const double maxCross = orDefault(bounds, mVertical ? &ViewPortBounds::maxWidth : &ViewPortBounds::maxHeight);
        // Only the typical cross size counts here, so layout() can report a larger value once it
        // meets a larger item.
        const double cross = std::isnan(explicitCross)
            ? runtime::ecma::mathMin(maxCross, runtime::ecma::mathMax(minCross, a.typicalCross + a.crossBefore + a.crossAfter))
            : explicitCross;
        const double along = std::isnan(explicitAlong)
            ? runtime::ecma::mathMin(maxAlong, runtime::ecma::mathMax(minAlong, position - _gap + a.padBefore + a.padAfter))
            : explicitAlong;
        out.setTo(mVertical ? cross : along, mVertical ? along : cross);
    }
    if (result)
        *result = out;
    return out;
}

std::vector<int32_t>& LinearLayout::getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width,
    double height, int32_t itemCount, std::vector<int32_t>& result)
{
    result.clear();
    const Axis a = axis();
    const double scroll = mVertical ? scrollY : scrollX;
    const double size = mVertical ? height : width;
    const double step = a.typicalAlong + _gap;
    const double quotient = std::ceil(size / step);
    // A step of 0 makes the quotient infinite or NaN, which must not reach the integer conversion.
    // Otherwise it rounds up: size 100 with step 30 gives 4.
    const int32_t visibleItemCount = std::isfinite(quotient) ? runtime::ecma::toInt32(quotient) : 0;

    if (_hasVariableItemDimensions) {
        double position = a.padBefore;
        const double end = scroll + size;
        for (int32_t i = 0; i < itemCount; ++i) {
            const double next = position + sizeOf(i) + _gap;
            // Both tests are strict, so an item that merely touches an edge is left out. With
            // sizes of 50, no gap or padding, scroll 50 and size 100, the result is 1 and 2.
            if (next > scroll && position < end)
                result.push_back(i);
            if (next >= end)
                break;
            position = next;
        }
        // Larger than typical items leave fewer indices than visibleItemCount, so neighbours top
        // the list up to that number, those in front first. From 5, 6 with a count of 4 it becomes
        // 3, 4, 5, 6.
        int32_t difference = visibleItemCount - static_cast<int32_t>(result.size());
        if (difference > 0 && !result.empty()) {
            const int32_t first = result.front();
            const int32_t lowest = std::max(0, first - difference);
            // Inserted in front one by one, so the vector stays ascending.
            for (int32_t i = first - 1; i >= lowest; --i)
                result.insert(result.begin(), i);
        }
        // Counted again because the front may have run out at index 0: from 0, 1 with a count of
        // 4, this part appends 2 and 3.
        difference = visibleItemCount - static_cast<int32_t>(result.size());
        if (difference > 0) {
            const int32_t start = result.empty() ? 0 : result.back() + 1;
            const int32_t stop = std::min(itemCount, start + difference);
            for (int32_t i = start; i < stop; ++i)
                result.push_back(i);
        }
        return result;
    }

    const double totalSize = itemCount * step - _gap;
    double indexOffset = 0;
    // A short stack is moved by its alignment, so the first index is moved back by as many steps.
    // Two items of 20 without gap in 100 give 3 steps for the end and 2 for the middle.
    if (totalSize < size) {
        if (a.stackAlign == a.stackEnd)
            indexOffset = std::ceil((size - totalSize) / step);
        else if (a.stackAlign == a.stackMiddle)
            indexOffset = std::ceil((size - totalSize) / step / 2);
    }
    int32_t startIndex = runtime::ecma::toInt32(runtime::ecma::mathMax(0, (scroll - a.padBefore) / step) - indexOffset);
    // The end is inclusive, giving one index more than visibleItemCount for items cut off at both
    // edges: scroll 45, step 20, size 100 and no padding give 2 to 7.
    const int32_t endIndex = std::min(itemCount - 1, startIndex + visibleItemCount);
    // Recomputed from the end, so the number of indices holds near the last item: of 50 such items
    // at scroll 900, the range is 44 to 49 instead of 45 to 49. Zero items make the end -1, and
    // the loop adds nothing.
    startIndex = std::max(0, endIndex - visibleItemCount);
    for (int32_t i = startIndex; i <= endIndex; ++i)
        result.push_back(i);
    return result;
}

Point LinearLayout::getScrollPositionForIndex(int32_t index, const LayoutItems& items, double x, double y,
    double width, double height, Point* result)
{
    const Axis a = axis();
    double position = (mVertical ? y : x) + a.padBefore;
    double lastSize = 0;
    if (!items.empty()) {
        if (index >= static_cast<int32_t>(items.size()))
            throw runtime::RangeError("Index " + std::to_string(index) + " is out of range.", 1125);
        // Walks from the first item, so the cost grows with the index. Measuring on the way can
        // resize an item or raise "change", as in a layout pass.
        for (int32_t i = 0; i <= index; ++i) {
            DisplayObject* item = items[i];
            if (_useVirtualLayout && !item) {
                lastSize = sizeOf(i);
            } else {
                checked(item);
                measureVirtual(i, item, a);
                lastSize = a.alongSize(item);
            }
            position += lastSize + _gap;
        }
    }
    // The loop ran past the wanted item, so its size and gap are taken off to reach its leading
    // edge. Items of 50 with gap 5 and padding 10 give 175 - 55 = 120 for index 2.
    position -= lastSize + _gap;
    const double size = mVertical ? height : width;
    const char* middle = mVertical ? "middle" : "center";
    const char* end = mVertical ? "bottom" : "right";
    // Moves back by the room left beside the item: with a view of 200, the 120 above becomes 45
    // for the middle and -30 for the end.
    if (_scrollPositionAlign == middle)
        position -= (size - lastSize) / 2;
    else if (_scrollPositionAlign == end)
        position -= size - lastSize;
    Point out = mVertical ? Point(0, position) : Point(position, 0);
    if (result)
        *result = out;
    return out;
}

}
