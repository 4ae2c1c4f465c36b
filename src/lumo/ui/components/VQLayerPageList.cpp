/*
 * Shows cells as pages of a snapping scroll container and keeps only the current page and its
 * neighbours built. The list holds its cells in _cells whether or not the container exists yet;
 * initUI() makes the container and hands over the cells gathered so far. While it scrolls, a
 * change of page rebuilds the cells around the new page and then tells the owner through
 * _onScrollComplete. Sizes should be set before cells are added, as each cell copies them when it
 * is placed.
 */
#include "lumo/ui/components/VQLayerPageList.h"

#include <algorithm>

#include "engine/events/Event.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toolkit/layout/TiledRowsLayout.h"

namespace lumo::ui::components {

using runtime::Value;
using toolkit::layout::TiledRowsLayout;

namespace {

// The value is kept for the container or layout made later, and passed on to one made already.
template <class Target, class Setter>
void keepAndPass(double& field, double value, Target* target, Setter set)
{
    // Setter is a template parameter of its own because a pointer to a setter inherited from a
    // base class has the base's type, not Target's.
    field = value;
    if (target)
        (target->*set)(value);
}

}

VQLayerPageList::VQLayerPageList(std::string direction) : _direction(std::move(direction))
{
}

void VQLayerPageList::initialize()
{
    VQToolkitControl::initialize();
    initUI();
}

void VQLayerPageList::initUI()
{
    VQToolkitControl::initUI();
    // A repeated call keeps the container there is; without this test it would build a second one
    // and move the cells into it.
    if (_scroll)
        return;
    _scroll = runtime::make<toolkit::controls::ScrollContainer>();
    addChild(_scroll);
    _listLayout = std::make_shared<TiledRowsLayout>();
    _listLayout->setPaging(_direction);
    _listLayout->setTileVerticalAlign(TiledRowsLayout::TILE_VERTICAL_ALIGN_TOP);
    _listLayout->setTileHorizontalAlign(TiledRowsLayout::TILE_HORIZONTAL_ALIGN_LEFT);
    // Sizes set before this point were only stored, so they are passed on here.
    _scroll->setWidth(_scrollWidth);
    _scroll->setHeight(_scrollHeight);
    _scroll->setLayout(_listLayout);
    _scroll->addEventListener(toolkit::core::ToolkitEventType::SCROLL_COMPLETE,
        runtime::listener(this, &VQLayerPageList::list_scrollHandler));
    // SCROLL drives the page change, through owner_scrollHandler(); the SCROLL_COMPLETE handler is
    // empty.
    _scroll->addEventListener(engine::events::Event::SCROLL, runtime::listener(this, &VQLayerPageList::owner_scrollHandler));
    auto properties = _scroll->scrollerProperties();
    properties->setProperty("snapToPages", Value(true));
    properties->setProperty("horizontalScrollPolicy", Value("on"));
    properties->setProperty("verticalScrollPolicy", Value("off"));
    properties->setProperty("elasticSnapDuration", Value(0.1));
    properties->setProperty("pageThrowDuration", Value(0.1));
    // Cells added before the container existed join it now, in list order.
    for (size_t i = 0; i < _cells.size(); ++i) {
        _cells[i]->setOwner(_scroll.get());
        _scroll->addChild(_cells[i]);
    }
}

void VQLayerPageList::setWidth(double value)
{
    keepAndPass(_scrollWidth, value, _scroll.get(), &toolkit::controls::ScrollContainer::setWidth);
}

void VQLayerPageList::setHeight(double value)
{
    keepAndPass(_scrollHeight, value, _scroll.get(), &toolkit::controls::ScrollContainer::setHeight);
}

void VQLayerPageList::setPaddingTop(double value)
{
    keepAndPass(_paddingTop, value, _listLayout.get(), &TiledRowsLayout::setPaddingTop);
}

void VQLayerPageList::setPaddingBottom(double value)
{
    keepAndPass(_paddingBottom, value, _listLayout.get(), &TiledRowsLayout::setPaddingBottom);
}

void VQLayerPageList::setPaddingRight(double value)
{
    keepAndPass(_paddingRight, value, _listLayout.get(), &TiledRowsLayout::setPaddingRight);
}

void VQLayerPageList::setPaddingLeft(double value)
{
    keepAndPass(_paddingLeft, value, _listLayout.get(), &TiledRowsLayout::setPaddingLeft);
}

void VQLayerPageList::scrollToPageIndex(int32_t page)
{
    if (!_scroll)
        return;
    // Owners ask for page -1 before anything was chosen; below the first page there is only
    // empty space, so such a page is the first, as it is for the cells built.
    page = std::max(page, 0);
    // Horizontal pages are reached by position, each as wide as the list: page 2 of a list 640
    // wide is at 1280. Otherwise the container is asked for the vertical page with a duration of
    // 0.
    if (_direction == TiledRowsLayout::PAGING_HORIZONTAL)
        _scroll->setHorizontalScrollPosition(page * _scrollWidth);
    else
        _scroll->scrollToPageIndex(0, page, 0);
}

void VQLayerPageList::childrenFlatten()
{
    for (auto& cell : _cells)
        cell->flatten();
}

void VQLayerPageList::setQiYuCellInitState(int32_t page)
{
    // Page 3 builds cells 2, 3 and 4 and strips the others down to their data. Page -1 counts as 0
    // and builds cells 0 and 1.
    const int32_t p = std::max(page, 0);
    // Keeps the list alive should a cell's build release the last other reference to it.
    auto self = selfRef();
    // A copy: a cell's build may add or remove cells.
    auto cells = _cells;
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto at = static_cast<int32_t>(i);
        if (at >= p - 1 && at <= p + 1)
            cells[i]->createUIWidthData();
        else
            cells[i]->removeDisExceptData();
    }
}

bool VQLayerPageList::holdsCell(const VQLayerPageListRender* cell) const
{
    return std::any_of(_cells.begin(), _cells.end(), [&](const CellRef& c) { return c.get() == cell; });
}

// A negative childIndex appends. Without a container the cell gets its index and sizes only, and
// initUI() sets its owner and adds it later.
void VQLayerPageList::placeCell(VQLayerPageListRender& cell, int32_t index, int32_t childIndex)
{
    cell.setIndex(index);
    cell.setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, _scrollWidth, _scrollHeight));
    cell.setOwnerWidth(_scrollWidth);
    cell.setOwnerHeight(_scrollHeight);
    if (!_scroll)
        return;
    cell.setOwner(_scroll.get());
    auto ref = std::static_pointer_cast<VQLayerPageListRender>(cell.selfRef());
    // The clamp matters when the container has fewer children than the index asks for: index 5
    // with 3 children inserts at 3, the end.
    if (childIndex < 0)
        _scroll->addChild(ref);
    else
        _scroll->addChildAt(ref, std::min(childIndex, _scroll->numChildren()));
}

void VQLayerPageList::addCell(const CellRef& cell)
{
    // Null and cells already held are ignored. Each cell is therefore in _cells once, and
    // removeCell() can stop at the first match.
    if (!cell || holdsCell(cell.get()))
        return;
    placeCell(*cell, static_cast<int32_t>(_cells.size()), -1);
    _cells.push_back(cell);
}

void VQLayerPageList::addCellAt(const CellRef& cell, int32_t index)
{
    if (!cell || holdsCell(cell.get()))
        return;
    // An index outside the list, one equal to its size included, appends instead of failing.
    if (index < 0 || index >= static_cast<int32_t>(_cells.size())) {
        addCell(cell);
        return;
    }
    placeCell(*cell, index, index);
    _cells.insert(_cells.begin() + index, cell);
}

void VQLayerPageList::setCellIndex(const VQLayerPageListRender* cell, int32_t index)
{
    if (!cell || !_scroll || !holdsCell(cell) || _scroll->getChildIndex(cell) < 0)
        return;
    const int32_t last = _scroll->numChildren() - 1;
    // With 5 cells and 5 children, index 2 stays 2, while -1 and 9 both mean the last place, 4.
    const int32_t target = index < 0 || index >= static_cast<int32_t>(_cells.size()) ? last : std::min(index, last);
    _scroll->setChildIndex(const_cast<VQLayerPageListRender*>(cell), target);
}

void VQLayerPageList::removeCell(const VQLayerPageListRender* cell)
{
    auto it = std::find_if(_cells.begin(), _cells.end(), [&](const CellRef& c) { return c.get() == cell; });
    if (it == _cells.end())
        return;
    // Holds the cell past the erase, which may drop the last other reference, so the container can
    // still be asked about it.
    CellRef held = *it;
    _cells.erase(it);
    // Taken out without being disposed, so a caller that holds the cell can add it again.
    if (_scroll && _scroll->getChildIndex(held.get()) >= 0)
        _scroll->removeChild(held.get(), false);
}

void VQLayerPageList::list_scrollHandler()
{
}

void VQLayerPageList::owner_scrollHandler()
{
    if (!_scroll)
        return;
    const int32_t page = _scroll->horizontalPageIndex();
    // Scroll events arrive many times within a page; just a change of page goes further.
    if (page == _horizontalPageIndex)
        return;
    // The rebuild or the owner's callback may release the list, so it is held until this method
    // ends.
    auto self = selfRef();
    // Stored before the calls below, so a scroll event they raise for the same page returns at
    // once.
    _horizontalPageIndex = page;
    setQiYuCellInitState(page);
    if (_onScrollComplete)
        _onScrollComplete(page);
}

void VQLayerPageList::dispose()
{
    auto self = selfRef();
    // Each cell leaves _cells before it is disposed, so a call back into the list during its
    // disposal no longer finds it. A cell in a container is removed and disposed in one step; one
    // that never got a parent is disposed directly.
    while (!_cells.empty()) {
        CellRef cell = std::move(_cells.back());
        _cells.pop_back();
        if (cell->parent())
            cell->removeFromParent(true);
        else
            cell->dispose();
    }
    if (_scroll) {
        _scroll->removeFromParent(true);
        _scroll = nullptr;
    }
    // Dropped so that the list no longer keeps alive whatever the callback has captured.
    _onScrollComplete = nullptr;
    _listLayout = nullptr;
    VQToolkitControl::dispose();
}

}
