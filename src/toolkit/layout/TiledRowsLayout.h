#pragma once

#include <string>
#include <string_view>

#include "toolkit/layout/ILayout.h"
#include "toolkit/layout/SpacedLayout.h"

namespace toolkit::layout {

// A grid of equal tiles in rows, optionally cut into pages laid side by side or one below
// the other. The tile is the typical item (square by default) or, when not virtual, the
// largest item.
class TiledRowsLayout : public VirtualSpacedLayout<IVirtualLayout> {
public:
    static constexpr const char* VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* VERTICAL_ALIGN_BOTTOM = "bottom";
    static constexpr const char* HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* HORIZONTAL_ALIGN_RIGHT = "right";
    static constexpr const char* TILE_VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* TILE_VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* TILE_VERTICAL_ALIGN_BOTTOM = "bottom";
    static constexpr const char* TILE_VERTICAL_ALIGN_JUSTIFY = "justify";
    static constexpr const char* TILE_HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* TILE_HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* TILE_HORIZONTAL_ALIGN_RIGHT = "right";
    static constexpr const char* TILE_HORIZONTAL_ALIGN_JUSTIFY = "justify";
    static constexpr const char* PAGING_HORIZONTAL = "horizontal";
    static constexpr const char* PAGING_VERTICAL = "vertical";
    static constexpr const char* PAGING_NONE = "none";

    TiledRowsLayout() : VirtualSpacedLayout(VERTICAL_ALIGN_TOP, HORIZONTAL_ALIGN_CENTER, 0) {}

    std::string className() const override { return "toolkit.layout::TiledRowsLayout"; }

    const std::string& tileVerticalAlign() const { return _tileVerticalAlign; }
    void setTileVerticalAlign(std::string_view value);
    const std::string& tileHorizontalAlign() const { return _tileHorizontalAlign; }
    void setTileHorizontalAlign(std::string_view value);
    const std::string& paging() const { return _paging; }
    void setPaging(std::string_view value);
    bool useSquareTiles() const { return _useSquareTiles; }
    void setUseSquareTiles(bool value);

    using ILayout::layout;
    LayoutBoundsResult layout(const LayoutItems& items, const ViewPortBounds* viewPortBounds,
        LayoutBoundsResult* result) override;
    runtime::geom::Point measureViewPort(int32_t itemCount, const ViewPortBounds* viewPortBounds,
        runtime::geom::Point* result = nullptr) override;
    std::vector<int32_t>& getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width,
        double height, int32_t itemCount, std::vector<int32_t>& result) override;
    // Without paging: the top of the index's row; the caller clamps it.
    runtime::geom::Point getScrollPositionForIndex(int32_t index, const LayoutItems& items, double x, double y,
        double width, double height, runtime::geom::Point* result = nullptr) override;

protected:
    void applyHorizontalAlign(const LayoutItems& items, int32_t startIndex, int32_t endIndex, double totalItemWidth,
        double availableWidth);
    void applyVerticalAlign(const LayoutItems& items, int32_t startIndex, int32_t endIndex, double totalItemHeight,
        double availableHeight);

private:
    struct Tile {
        double width;
        double height;
    };
    Tile tileSize(const LayoutItems* items) const;
    // Tiles that fit in `length` along one axis, held to a whole number of at least 1.
    int32_t countFor(double length, double before, double after, double tile) const;
    // The room the bounds give (NaN on an axis they leave free) and the tiles across and down
    // that fit it.
    struct Grid {
        double availableWidth = 0;
        double availableHeight = 0;
        int32_t across = 1;
        int32_t down = 1;
    };
    Grid gridFor(const ViewPortBounds& bounds, const Tile& tile, int32_t itemCount) const;
    // The content's size once the last row stands at `lastRowY`.
    runtime::geom::Point contentSize(const Grid& grid, const Tile& tile, int32_t itemCount, double lastRowY) const;

    std::string _tileVerticalAlign = TILE_VERTICAL_ALIGN_MIDDLE;
    std::string _tileHorizontalAlign = TILE_HORIZONTAL_ALIGN_CENTER;
    std::string _paging = PAGING_NONE;
    bool _useSquareTiles = true;
};

}
