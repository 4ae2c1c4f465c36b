#pragma once

#include <cstdint>
#include <vector>

#include "runtime/geom/Point.h"
#include "toolkit/layout/LayoutBoundsResult.h"
#include "toolkit/layout/ViewPortBounds.h"
#include "engine/Forward.h"

namespace toolkit::layout {

// Items in layout order; a virtual layout may receive null slots for items without a
// renderer and sizes them from its typical item (or its size cache).
using LayoutItems = std::vector<engine::display::DisplayObject*>;

// Every layout is also an engine event dispatcher that raises "change" when a setting that
// alters the placement changes.
class ILayout {
public:
    virtual ~ILayout() = default;

    // Fills and returns `result`, or a new record when it is null. Null bounds read as the
    // record's initial values.
    virtual LayoutBoundsResult layout(const LayoutItems& items, const ViewPortBounds* viewPortBounds,
        LayoutBoundsResult* result) = 0;
    LayoutBoundsResult layout(const LayoutItems& items) { return layout(items, nullptr, nullptr); }
    // The scroll position that brings the item at `index` into view; the caller clamps it.
    virtual runtime::geom::Point getScrollPositionForIndex(int32_t index, const LayoutItems& items, double x, double y,
        double width, double height, runtime::geom::Point* result = nullptr) = 0;
};

class IVirtualLayout : public ILayout {
public:
    virtual bool useVirtualLayout() const = 0;
    virtual void setUseVirtualLayout(bool value) = 0;
    virtual double typicalItemWidth() const = 0;
    virtual void setTypicalItemWidth(double value) = 0;
    virtual double typicalItemHeight() const = 0;
    virtual void setTypicalItemHeight(double value) = 0;
    // The view port size for `itemCount` typical items, without touching any item.
    virtual runtime::geom::Point measureViewPort(int32_t itemCount, const ViewPortBounds* viewPortBounds,
        runtime::geom::Point* result = nullptr) = 0;
    // Replaces the contents of `result` with the indices that need renderers and returns it;
    // some may lie outside 0 .. itemCount - 1 and are skipped by the caller.
    virtual std::vector<int32_t>& getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width,
        double height, int32_t itemCount, std::vector<int32_t>& result) = 0;
};

class IVariableVirtualLayout : public IVirtualLayout {
public:
    virtual bool hasVariableItemDimensions() const = 0;
    virtual void setHasVariableItemDimensions(bool value) = 0;
    virtual void resetVariableVirtualCache() = 0;
    // With an item, records its size at once and raises "change".
    virtual void resetVariableVirtualCacheAtIndex(int32_t index, engine::display::DisplayObject* item = nullptr) = 0;
};

}
