#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "lumo/ui/components/VQToolkitControl.h"
#include "toolkit/Forward.h"

namespace lumo::ui::components {

class VQLayerPageListRender;

// A horizontally paged list of page cells: one cell per page, snapping to pages, and only the
// shown page's cell and its two neighbours keep their display objects; the others keep only
// their data.
//
// The container is built when the list first reaches the stage. Cells added before that are
// kept and go into it then; scrolling and reordering before it do nothing.
class VQLayerPageList : public VQToolkitControl {
public:
    using CellRef = runtime::Ref<VQLayerPageListRender>;

    explicit VQLayerPageList(std::string direction = "horizontal");

    std::string className() const override { return "lumo.ui.components::VQLayerPageList"; }

    // The page size; the list's own control size stays as it is.
    void setWidth(double value) override;
    void setHeight(double value) override;
    void setPaddingTop(double value);
    void setPaddingBottom(double value);
    void setPaddingRight(double value);
    void setPaddingLeft(double value);
    // Called with the new page index as soon as it changes during a drag or throw.
    void setOnScrollComplete(std::function<void(int32_t)> value) { _onScrollComplete = std::move(value); }
    const std::vector<CellRef>& cells() const { return _cells; }

    virtual void scrollToPageIndex(int32_t page);
    virtual void childrenFlatten();
    // Builds the cells at page - 1, page and page + 1 (a negative page counts as 0) and strips
    // the others.
    virtual void setQiYuCellInitState(int32_t page);
    // A null cell or one already in the list changes nothing.
    virtual void addCell(const CellRef& cell);
    // An index outside 0 .. count - 1 appends. The later cells keep their indexes.
    virtual void addCellAt(const CellRef& cell, int32_t index);
    // Moves the cell's display position only; an index outside 0 .. count - 1 moves it last.
    virtual void setCellIndex(const VQLayerPageListRender* cell, int32_t index);
    // Takes the cell out without disposing it; the others keep their indexes.
    virtual void removeCell(const VQLayerPageListRender* cell);

    void dispose() override;

    toolkit::controls::ScrollContainer* scroll() const { return _scroll.get(); }
    int32_t horizontalPageIndex() const { return _horizontalPageIndex; }

protected:
    void initialize() override;
    void initUI() override;
    virtual void list_scrollHandler();
    virtual void owner_scrollHandler();

private:
    void placeCell(VQLayerPageListRender& cell, int32_t index, int32_t childIndex);
    // Named apart from the display container's contains(), which it would hide.
    bool holdsCell(const VQLayerPageListRender* cell) const;

    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    std::shared_ptr<toolkit::layout::TiledRowsLayout> _listLayout;
    runtime::Ref<toolkit::controls::ScrollContainer> _scroll;
    std::vector<CellRef> _cells;
    std::function<void(int32_t)> _onScrollComplete;
    double _scrollWidth = 100;
    double _scrollHeight = 100;
    std::string _direction;
    double _paddingTop = NaN;
    double _paddingBottom = NaN;
    double _paddingLeft = NaN;
    double _paddingRight = NaN;
    int32_t _horizontalPageIndex = 0;
};

}
