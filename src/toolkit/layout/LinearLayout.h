#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/layout/ILayout.h"
#include "toolkit/layout/SpacedLayout.h"

namespace toolkit::layout {

// The one algorithm behind VerticalLayout and HorizontalLayout, which are mirror images:
// items are stacked along one axis with a gap and aligned across the other. "Along" is y
// for the vertical layout and x for the horizontal one.
class LinearLayout : public VirtualSpacedLayout<IVariableVirtualLayout> {
public:
    bool hasVariableItemDimensions() const override { return _hasVariableItemDimensions; }
    void setHasVariableItemDimensions(bool value) override;

    using ILayout::layout;
    LayoutBoundsResult layout(const LayoutItems& items, const ViewPortBounds* viewPortBounds,
        LayoutBoundsResult* result) override;
    runtime::geom::Point measureViewPort(int32_t itemCount, const ViewPortBounds* viewPortBounds,
        runtime::geom::Point* result = nullptr) override;
    void resetVariableVirtualCache() override { _sizeCache.clear(); }
    void resetVariableVirtualCacheAtIndex(int32_t index, engine::display::DisplayObject* item = nullptr) override;
    std::vector<int32_t>& getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width,
        double height, int32_t itemCount, std::vector<int32_t>& result) override;
    runtime::geom::Point getScrollPositionForIndex(int32_t index, const LayoutItems& items, double x, double y,
        double width, double height, runtime::geom::Point* result = nullptr) override;

    // The measured size along the main axis at an index; NaN when absent.
    double cachedSizeAt(int32_t index) const;
    size_t sizeCacheLength() const { return _sizeCache.size(); }

protected:
    LinearLayout(bool vertical, std::string_view verticalAlign, std::string_view horizontalAlign,
        std::string_view scrollPositionAlign);


    bool _hasVariableItemDimensions = false;
    std::string _scrollPositionAlign;

private:
    struct Axis;
    Axis axis() const;
    // The cache entry when sizes vary and it is present, else the typical size.
    double sizeOf(int32_t index) const;
    void record(int32_t index, double size);
    // A virtual layout's item: its size noted once where sizes vary, else given the typical one.
    void measureVirtual(int32_t index, engine::display::DisplayObject* item, const Axis& a);

    const bool mVertical;
    // Measured sizes along the main axis by item index; NaN marks an absent entry.
    std::vector<double> _sizeCache;
};

}
