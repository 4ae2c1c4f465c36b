/*
 * Builds the band and its two arrows, lays one cell per provider row into a scrolling list, and
 * keeps track of the selected cell. Provider and atlas may arrive in either order: setDataProvider
 * draws if the atlas is there, and otherwise initUI draws later. Taps reach setSelecetedItem
 * directly, while the arrows go through the derived class's setSelectedItemIndex. Derived strips
 * also supply the list's geometry, the cells and their x positions.
 */
#include "lumo/ui/components/HeaderStripBase.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/HeaderCellBase.h"
#include "lumo/ui/components/VQButton.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using runtime::Ref;

// The pool is taken here, so _poolid is already set when a derived makeCell runs.
HeaderStripBase::HeaderStripBase() : _poolid(bag().pool(runtime::listener(this, &HeaderStripBase::imgFlatten))) {}

void HeaderStripBase::initialize()
{
    VQToolkitControl::initialize();
    addAtlas("ui_qiyu_header");
    loadAtlas();
}

int32_t HeaderStripBase::providerLength() const
{
    // Anything but an array counts as empty, and drawList then shows no row of cells.
    return _dataProvider.isArray() ? static_cast<int32_t>(_dataProvider.length()) : 0;
}

void HeaderStripBase::setDataProvider(const runtime::Value& provider)
{
    if (provider.isNullish())
        return;
    // Kept even when it cannot be drawn yet, because initUI looks for it once the atlas is in.
    _dataProvider = provider;
    if (inStage && atlasLoadComplete())
        drawList();
}

using namespace layout::vocabulary;

namespace {

HeaderStripBase& stripOf(const Ctx& c) { return c.owner<HeaderStripBase>(); }
// Without a band, these three fall back to x 0, the full width c.W and height 0.
double bandX(const Ctx& c) { return stripOf(c).band() ? stripOf(c).band()->x() : 0; }
double bandWidth(const Ctx& c) { return stripOf(c).band() ? stripOf(c).band()->width() : c.W; }
double bandHeight(const Ctx& c) { return stripOf(c).band() ? stripOf(c).band()->height() : 0; }

// An arrow of the left arrow's skin at the UI scale; the right one is that skin mirrored about
// its own middle, so that it draws where it takes touches.
DisplayRef arrow(HeaderStripBase& strip, const Ctx& c, bool mirrored)
{
    auto made = layout::button(strip.getAtlas("ui_qiyu_header"), "qiyu_header_leftArrow");
    if (auto skin = made->defaultSkin()) {
        skin->setScale(c.u);
        if (mirrored) {
            // The width already includes the scale, so dividing by c.u gives the pivot in the
            // skin's own units. A skin 40 wide at c.u = 2 measures 80, gets its pivot at 40 and,
            // once flipped, still covers 0 to 80.
            skin->setPivotX(skin->width() / c.u);
            skin->setScaleX(-c.u);
        }
    }
    // The layout rows read the button's width and height to place it, so its size must be settled
    // before it is returned.
    made->validateSize();
    made->setTouchable(true);
    return made;
}

}

// The band spans the stage; the arrows stand at its ends, centred on its height.
const layout::Row<HeaderStripBase> HeaderStripBase::kLayout[] = {
    { .name = "band", .region = "bg", .scaleY = 1, .width = fill,
        .x = wholeCentred,
        .bind = to<&HeaderStripBase::_band> },
    { .name = "left", .kind = Kind::Custom, .x = bandX, .y = [](const Ctx& c) { return (bandHeight(c) - c.it().height()) * 0.5; },
        .tap = &HeaderStripBase::onLeftArrow,
        .bind = to<&HeaderStripBase::_leftArrow>,
        .make = [](HeaderStripBase& strip, const Ctx& c) { return arrow(strip, c, false); } },
    { .name = "right", .kind = Kind::Custom, .x = [](const Ctx& c) { return bandX(c) + bandWidth(c) - c.it().width(); },
        .y = alignTop("left"), .tap = &HeaderStripBase::onRightArrow,
        .bind = to<&HeaderStripBase::_rightArrow>,
        .make = [](HeaderStripBase& strip, const Ctx& c) { return arrow(strip, c, true); } },
};

void HeaderStripBase::initUI()
{
    VQToolkitControl::initUI();
    _atlas = getAtlas("ui_qiyu_header");
    layout::build(*this, kLayout, { .atlas = _atlas });
    // A _list that already exists means the provider has been drawn, so it is not drawn a second
    // time.
    if (!_dataProvider.isNullish() && !_list)
        drawList();
}

// Arrows that step nothing still look like buttons: a tap tells the player they do not work yet.
void HeaderStripBase::onLeftArrow()
{
    if (wiresArrows())
        stepBack();
    else
        notYet();
}

void HeaderStripBase::onRightArrow()
{
    if (wiresArrows())
        stepOn();
    else
        notYet();
}

void HeaderStripBase::notYet()
{
    if (const auto& shell = hub())
        shell->addSystemNotice(NOT_YET);
}

void HeaderStripBase::drawList()
{
    // The old cells go before the length test, so an empty provider clears the row instead of
    // leaving the last one up.
    clearList();
    if (providerLength() == 0)
        return;
    _list = runtime::make<common::layerScrollController::LayerScrollContainer>();
    _list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("off"));
    Geometry geometry = listGeometry();
    _list->setHeight(geometry.height);
    _list->setX(geometry.x);
    _list->setY(geometry.y);
    _list->setWidth(geometry.width);
    // Index 2 puts the list above the first two children and below later ones; min keeps the index
    // valid when there are fewer.
    addChildAt(_list, std::min(2, numChildren()));
    for (int32_t i = 0; i < providerLength(); ++i) {
        auto cell = makeCell(_dataProvider[static_cast<size_t>(i)]);
        // cellX is given i because the cell's own index is not set until two lines below.
        cell->setX(cellX(i, *cell));
        cell->touchFun = runtime::bind(this, [this](HeaderCellBase& item) { setSelecetedItem(item); });
        cell->index = i;
        _list->addElement(cell);
        _items.push_back(cell);
    }
    // clearList keeps _selectedIndex, so a redraw selects the same position again and reports it
    // to the page. If index 4 is remembered and only 3 cells are drawn, none is selected.
    if (_selectedIndex >= 0 && _selectedIndex < static_cast<int32_t>(_items.size()))
        setSelecetedItem(*_items[static_cast<size_t>(_selectedIndex)]);
    _list->flattenAllLayers();
}

void HeaderStripBase::setSelecetedItem(HeaderCellBase& item)
{
    // Stops repeated calls for the same cell, including one made by the page from inside
    // pageChangedFun, since _selectedItem is updated before that callback.
    if (&item == _selectedItem)
        return;
    if (_selectedItem)
        _selectedItem->setSelected(false);
    _selectedItem = &item;
    _selectedIndex = item.index;
    item.setSelected(true);
    if (_list) {
        // Scrolls just far enough to show the cell. With a list 300 wide at position 0, a cell at
        // 280 that is 60 wide ends at 340, so the position becomes 40. A cell at 100 under
        // position 150 moves it back to 100.
        double right = item.x() + item.renderWidth();
        double position = _list->horizontalScrollPosition();
        if (right > position + _list->width())
            _list->setHorizontalScrollPosition(right - _list->width());
        else if (item.x() < position)
            _list->setHorizontalScrollPosition(item.x());
    }
    if (pageChangedFun)
        pageChangedFun(_selectedIndex);
    // Tested again because the page's callback may have cleared the row.
    if (_list)
        _list->flattenAllLayers();
}

void HeaderStripBase::selectIndex(int32_t value)
{
    for (auto& cell : _items) {
        if (cell->index == value) {
            setSelecetedItem(*cell);
            return;
        }
    }
}

void HeaderStripBase::nextPage(engine::events::Event&) { stepOn(); }

void HeaderStripBase::prePage(engine::events::Event&) { stepBack(); }

void HeaderStripBase::stepOn()
{
    // Stops at the last cell without wrapping: with 3 cells, index 1 steps to 2, and 2 stays.
    if (!_items.empty() && _selectedIndex < static_cast<int32_t>(_items.size()) - 1)
        setSelectedItemIndex(_selectedIndex + 1);
}

void HeaderStripBase::stepBack()
{
    if (_selectedIndex - 1 >= 0)
        setSelectedItemIndex(_selectedIndex - 1);
}

void HeaderStripBase::clearList()
{
    // _selectedItem is a plain pointer to a cell that _items keeps alive, so it is reset before
    // the cells are released.
    _selectedItem = nullptr;
    _items.clear();
    layout::drop(_list);
}

void HeaderStripBase::dispose()
{
    if (isDisposed())
        return;
    // Dropped before the cells are cleared, so the page hears nothing from a strip on its way out.
    pageChangedFun = nullptr;
    clearList();
    _atlas = nullptr;
    // The provider is the page's: the strip only lets go of it.
    _dataProvider = runtime::Value::null();
    VQToolkitControl::dispose();
}

}
