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
#include "lumo/ui/components/HeaderCellBase.h"
#include "lumo/ui/components/VQButton.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using runtime::Ref;

HeaderStripBase::HeaderStripBase() : _poolid(bag().pool(runtime::listener(this, &HeaderStripBase::imgFlatten))) {}

void HeaderStripBase::initialize()
{
    VQToolkitControl::initialize();
    addAtlas("ui_qiyu_header");
    loadAtlas();
}

int32_t HeaderStripBase::providerLength() const
{
    return _dataProvider.isArray() ? static_cast<int32_t>(_dataProvider.length()) : 0;
}

void HeaderStripBase::setDataProvider(const runtime::Value& provider)
{
    if (provider.isNullish())
        return;
    _dataProvider = provider;
    if (inStage && atlasLoadComplete())
        drawList();
}

void HeaderStripBase::initUI()
{
    VQToolkitControl::initUI();
    double u = Constants::uiScale();
    _atlas = getAtlas("ui_qiyu_header");
    if ((_band = layout::image(_atlas, "bg"))) {
        _band->setScaleY(u);
        _band->setWidth(Constants::StageWidth());
        _band->setX(static_cast<int32_t>(Constants::StageWidth() - _band->width()) >> 1);
        addChild(_band);
    }
    _leftArrow = common::VQCommonUI::getButton(_atlas, "qiyu_header_leftArrow");
    _rightArrow = common::VQCommonUI::getButton(_atlas, "qiyu_header_leftArrow");
    for (auto* arrow : { &_leftArrow, &_rightArrow }) {
        if (auto skin = (*arrow)->defaultSkin())
            skin->setScale(u);
    }
    // The right arrow is the left one mirrored about its own middle, so that it draws where it
    // takes touches.
    if (auto skin = _rightArrow->defaultSkin()) {
        skin->setPivotX(skin->width() / u);
        skin->setScaleX(-u);
    }
    for (auto* arrow : { &_leftArrow, &_rightArrow })
        (*arrow)->validateSize();
    double bandX = _band ? _band->x() : 0, bandWidth = _band ? _band->width() : Constants::StageWidth();
    double bandHeight = _band ? _band->height() : 0;
    _leftArrow->setY((bandHeight - _leftArrow->height()) * 0.5);
    _rightArrow->setY(_leftArrow->y());
    _leftArrow->setX(bandX);
    _rightArrow->setX(bandX + bandWidth - _rightArrow->width());
    addChild(_leftArrow);
    addChild(_rightArrow);
    _leftArrow->setTouchable(true);
    _rightArrow->setTouchable(true);
    if (!_dataProvider.isNullish() && !_list)
        drawList();
    if (wiresArrows()) {
        bag().listen(*_leftArrow, engine::events::Event::TRIGGERED, runtime::listener(this, &HeaderStripBase::prePage));
        bag().listen(*_rightArrow, engine::events::Event::TRIGGERED, runtime::listener(this, &HeaderStripBase::nextPage));
    } else {
        // Arrows that step nothing still look like buttons: a tap tells the player they do not work yet.
        for (auto* arrow : { &_leftArrow, &_rightArrow })
            bag().listen(**arrow, engine::events::Event::TRIGGERED, runtime::listener(this, &HeaderStripBase::notYet));
    }
}

void HeaderStripBase::notYet()
{
    if (const auto& shell = hub())
        shell->addSystemNotice(NOT_YET);
}

void HeaderStripBase::drawList()
{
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
    addChildAt(_list, std::min(2, numChildren()));
    for (int32_t i = 0; i < providerLength(); ++i) {
        auto cell = makeCell(_dataProvider[static_cast<size_t>(i)]);
        cell->setX(cellX(i, *cell));
        cell->touchFun = runtime::bind(this, [this](HeaderCellBase& item) { setSelecetedItem(item); });
        cell->index = i;
        _list->addElement(cell);
        _items.push_back(cell);
    }
    if (_selectedIndex >= 0 && _selectedIndex < static_cast<int32_t>(_items.size()))
        setSelecetedItem(*_items[static_cast<size_t>(_selectedIndex)]);
    _list->flattenAllLayers();
}

void HeaderStripBase::setSelecetedItem(HeaderCellBase& item)
{
    if (&item == _selectedItem)
        return;
    if (_selectedItem)
        _selectedItem->setSelected(false);
    _selectedItem = &item;
    _selectedIndex = item.index;
    item.setSelected(true);
    if (_list) {
        double right = item.x() + item.renderWidth();
        double position = _list->horizontalScrollPosition();
        if (right > position + _list->width())
            _list->setHorizontalScrollPosition(right - _list->width());
        else if (item.x() < position)
            _list->setHorizontalScrollPosition(item.x());
    }
    if (pageChangedFun)
        pageChangedFun(_selectedIndex);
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

void HeaderStripBase::nextPage(engine::events::Event&)
{
    if (!_items.empty() && _selectedIndex < static_cast<int32_t>(_items.size()) - 1)
        setSelectedItemIndex(_selectedIndex + 1);
}

void HeaderStripBase::prePage(engine::events::Event&)
{
    if (_selectedIndex - 1 >= 0)
        setSelectedItemIndex(_selectedIndex - 1);
}

void HeaderStripBase::clearList()
{
    _selectedItem = nullptr;
    _items.clear();
    layout::drop(_list);
}

void HeaderStripBase::dispose()
{
    if (isDisposed())
        return;
    pageChangedFun = nullptr;
    clearList();
    _atlas = nullptr;
    // The provider is the page's: the strip only lets go of it.
    _dataProvider = runtime::Value::null();
    VQToolkitControl::dispose();
}

}
