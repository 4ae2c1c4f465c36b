/*
 * Shows a collection of items through a scroller that contains a data view port, and keeps scroll
 * position and selection as the list's own state. Setters store a value and invalidate; draw()
 * later copies the stored state down to both children. Changes travel back up through event
 * handlers that call the same setters, whose equality checks end the round trip. Requests to
 * scroll to an item or a page wait in fields until the end of the next draw(). initialize() must
 * have run before draw(), which uses both children without checking them.
 */
#include "toolkit/controls/List.h"

#include <cmath>

#include "engine/events/Event.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/controls/renderers/DefaultListItemRenderer.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/TokenList.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/events/CollectionEventType.h"
#include "toolkit/layout/VerticalLayout.h"

namespace toolkit::controls {

using engine::display::DisplayObject;
using engine::events::Event;
using runtime::Ref;
using runtime::Value;
using toolkit::core::PropertyProxy;

namespace {

// Scratch output for scroll(), read right after it is filled.
runtime::geom::Point LIST_HELPER_POINT;

}

List::List()
    : _itemRendererType(ItemRendererType::of<renderers::DefaultListItemRenderer>())
{
}

List::~List()
{
    // Renderers may outlive the list; they must not keep pointing at it.
    if (!dataViewPort)
        return;
    for (const auto& renderer : dataViewPort->activeRenderers())
        renderer->setOwner(nullptr);
    // The view port is reference-counted too, so someone else may still hold it after the list is
    // gone.
    dataViewPort->setOwner(nullptr);
}

void List::initialize()
{
    // Read before the default layout is created below, since the scroll policy depends on whether
    // the caller supplied one.
    const bool hasLayout = _layout != nullptr;
    // Each part is created only when it is still null, so an existing one is kept along with its
    // settings.
    if (!scroller) {
        scroller = runtime::make<Scroller>();
        scroller->nameList()->add(scrollerName);
        scroller->setHorizontalScrollPolicy(Scroller::SCROLL_POLICY_AUTO);
        // The default layout is vertical, so vertical scrolling is on from the start. For a
        // supplied layout the direction is unknown, and both axes are left on auto.
        scroller->setVerticalScrollPolicy(hasLayout ? Scroller::SCROLL_POLICY_AUTO : Scroller::SCROLL_POLICY_ON);
        scroller->addEventListener(Event::SCROLL, runtime::listener(this, &List::scroller_scrollHandler));
        scroller->addEventListener(core::ToolkitEventType::SCROLL_COMPLETE, runtime::listener(this, &List::scroller_scrollCompleteHandler));
        addChild(scroller);
    }
    if (!dataViewPort) {
        dataViewPort = runtime::make<ListDataViewPort>();
        // Set before the view port goes into the scroller, so the owner is known by the time it
        // can be validated there.
        dataViewPort->setOwner(this);
        dataViewPort->addEventListener(Event::CHANGE, runtime::listener(this, &List::dataViewPort_changeHandler));
        scroller->setViewPort(dataViewPort);
    }
    if (!hasLayout) {
        auto layout = runtime::make<layout::VerticalLayout>();
        // The default layout is virtual, unlike what LayoutViewPort asks of its layouts, as a list
        // need not have a renderer for every item.
        layout->setUseVirtualLayout(true);
        layout->setPaddingLeft(0);
        layout->setPaddingBottom(0);
        layout->setPaddingRight(0);
        layout->setPaddingTop(0);
        layout->setGap(0);
        layout->setHorizontalAlign(layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
        layout->setVerticalAlign(layout::VerticalLayout::VERTICAL_ALIGN_TOP);
        _layout = layout;
    }
}

// Properties

void List::setLayout(std::shared_ptr<layout::ILayout> value)
{
    if (_layout == value)
        return;
    // Before initialization null is fine, because initialize() then supplies the default.
    // Afterwards nothing would replace it, so it is refused.
    if (!value && _isInitialized)
        throw runtime::ArgumentError("The layout of an initialized list cannot be null.");
    _layout = std::move(value);
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void List::setHorizontalScrollPosition(double value)
{
    // The stored position is never NaN, so a NaN argument always gets past this test and reaches
    // the throw. The value is not clamped here; scroll() limits the targets it computes itself.
    if (_horizontalScrollPosition == value)
        return;
    if (std::isnan(value))
        throw runtime::ArgumentError("horizontalScrollPosition cannot be NaN.");
    _horizontalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    // Sent last and at once, so listeners already read the new position, although the scroller
    // receives it only in the next draw().
    dispatchEventWith(Event::SCROLL, false);
}

void List::setVerticalScrollPosition(double value)
{
    if (_verticalScrollPosition == value)
        return;
    if (std::isnan(value))
        throw runtime::ArgumentError("verticalScrollPosition cannot be NaN.");
    _verticalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(Event::SCROLL, false);
}

void List::setDataProvider(const Ref<data::ListCollection>& value)
{
    if (_dataProvider == value)
        return;
    // The provider can be shared and outlive the list, so the old one must be left before the new
    // one is joined.
    const runtime::Listener reset = runtime::listener(this, &List::dataProvider_resetHandler);
    if (_dataProvider)
        _dataProvider->removeEventListener(events::CollectionEventType::RESET, reset);
    _dataProvider = value;
    if (_dataProvider)
        _dataProvider->addEventListener(events::CollectionEventType::RESET, reset);
    // A position in the old data has no meaning in the new. Each call sends a scroll event only if
    // its position was not already 0.
    setHorizontalScrollPosition(0);
    setVerticalScrollPosition(0);
    invalidate(INVALIDATION_FLAG_DATA);
}

void List::setIsSelectable(bool value)
{
    if (_isSelectable == value)
        return;
    _isSelectable = value;
    // Switching selection off also clears it, which sends a change event if an item was selected.
    if (!value)
        setSelectedIndex(-1);
    invalidate(INVALIDATION_FLAG_SELECTED);
}

void List::setSelectedIndex(int32_t value)
{
    if (_selectedIndex == value)
        return;
    // Stored without a range check, and -1 means no selection. The index may thus lie beyond the
    // data, which selectedItem() allows for.
    _selectedIndex = value;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(Event::CHANGE, false);
}

Value List::selectedItem()
{
    // With 5 items, a selected index of 7 or -1 gives null instead of asking the collection for an
    // item it does not have.
    if (!_dataProvider || _selectedIndex < 0 || _selectedIndex >= _dataProvider->length())
        return Value::null();
    return _dataProvider->getItemAt(_selectedIndex);
}

void List::setSelectedItem(const Value& value)
{
    setSelectedIndex(_dataProvider ? _dataProvider->getItemIndex(value) : -1);
}

void List::setScrollerProperties(const Value& value)
{
    const runtime::Listener callback = runtime::listener(this, &List::childProperties_onChange);
    if (value.isNullish()) {
        // The callback is taken off first, because a caller may still hold the proxy and writes to
        // it would keep invalidating this list.
        if (_scrollerProperties)
            _scrollerProperties->removeOnChangeCallback(callback);
        _scrollerProperties = nullptr;
    } else if (!PropertyProxy::replace(_scrollerProperties, value, callback)) {
        return;
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}

Ref<PropertyProxy> List::itemRendererProperties()
{
    // Created on first use with the callback already attached, so a caller can write to the
    // returned proxy directly and the list takes notice.
    if (!_itemRendererProperties)
        _itemRendererProperties = runtime::make<PropertyProxy>(runtime::listener(this, &List::childProperties_onChange));
    return _itemRendererProperties;
}

void List::setItemRendererProperties(const Value& value)
{
    if (PropertyProxy::replace(_itemRendererProperties, value, runtime::listener(this, &List::childProperties_onChange)))
        invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setBackgroundSkin(const Ref<DisplayObject>& value)
{
    if (_backgrounds.replace(DEFAULT_BACKGROUND, value, this, [this](const Ref<DisplayObject>& skin) { removeChild(skin.get()); },
            [this](const Ref<DisplayObject>& skin) { addChildAt(skin, 0); }))
        invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setBackgroundDisabledSkin(const Ref<DisplayObject>& value)
{
    if (_backgrounds.replace(DISABLED_BACKGROUND, value, this, [this](const Ref<DisplayObject>& skin) { removeChild(skin.get()); },
            [this](const Ref<DisplayObject>& skin) { addChildAt(skin, 0); }))
        invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setPaddingTop(double value) { setInvalidating(_padding.top, value, INVALIDATION_FLAG_STYLES); }
void List::setPaddingRight(double value) { setInvalidating(_padding.right, value, INVALIDATION_FLAG_STYLES); }
void List::setPaddingBottom(double value) { setInvalidating(_padding.bottom, value, INVALIDATION_FLAG_STYLES); }
void List::setPaddingLeft(double value) { setInvalidating(_padding.left, value, INVALIDATION_FLAG_STYLES); }

void List::setItemRendererType(const ItemRendererType& value) { setInvalidating(_itemRendererType, value, INVALIDATION_FLAG_STYLES); }

void List::setItemRendererFactory(const ItemRendererFactory& value) { setInvalidating(_itemRendererFactory, value, INVALIDATION_FLAG_STYLES); }

// Compared loosely, so a value that is loosely equal to the stored one neither replaces it nor
// invalidates.
void List::setTypicalItem(const Value& value)
{
    if (_typicalItem.looseEquals(value))
        return;
    _typicalItem = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setItemRendererName(const std::string& value) { setInvalidating(_itemRendererName, value, INVALIDATION_FLAG_STYLES); }

// Only records the request, and scroll() carries it out at the end of the next draw(). A page
// request still waiting is dropped, so the latest call wins. Repeating the waiting index changes
// nothing, not even the duration.
void List::scrollToDisplayIndex(int32_t index, double animationDuration)
{
    if (_scrollToIndex == index)
        return;
    _scrollToHorizontalPageIndex = -1;
    _scrollToVerticalPageIndex = -1;
    _scrollToIndex = index;
    _scrollToIndexDuration = animationDuration;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

// The counterpart for pages, which drops a waiting item request in turn. An axis given as -1 names
// no page; one axis of 0 or more is enough for scroll() to act.
void List::scrollToPageIndex(int32_t horizontalPageIndex, int32_t verticalPageIndex, double animationDuration)
{
    if (horizontalPageIndex == _scrollToHorizontalPageIndex && verticalPageIndex == _scrollToVerticalPageIndex)
        return;
    _scrollToHorizontalPageIndex = horizontalPageIndex;
    _scrollToVerticalPageIndex = verticalPageIndex;
    _scrollToIndex = -1;
    _scrollToIndexDuration = animationDuration;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

// Validation

void List::draw()
{
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    // Holds a reference until draw() returns, since the calls below can send events whose
    // listeners might release the last other one.
    auto self = selfRef();

    if (stylesInvalid)
        refreshScrollerStyles();
    if (sizeInvalid || stylesInvalid || stateInvalid)
        refreshBackgroundSkin();

    // The whole state is copied on every draw, whatever was invalidated, so no setter has to reach
    // into the view port, which does not exist before initialize().
    dataViewPort->setIsSelectable(_isSelectable);
    dataViewPort->setSelectedIndex(_selectedIndex);
    dataViewPort->setDataProvider(_dataProvider);
    dataViewPort->setItemRendererType(_itemRendererType);
    dataViewPort->setItemRendererFactory(_itemRendererFactory);
    dataViewPort->setItemRendererProperties(_itemRendererProperties);
    dataViewPort->setItemRendererName(_itemRendererName);
    dataViewPort->setTypicalItem(_typicalItem);
    dataViewPort->setLayout(_layout);

    scroller->setIsEnabled(_isEnabled);
    scroller->setX(_padding.left);
    scroller->setY(_padding.top);
    scroller->setHorizontalScrollPosition(_horizontalScrollPosition);
    scroller->setVerticalScrollPosition(_verticalScrollPosition);

    if (sizeInvalid || stylesInvalid) {
        // An explicit size that is NaN is passed on as NaN, leaving that dimension of the scroller
        // unset. Otherwise the padding comes off and the result stops at 0: a width of 300 with
        // paddings of 10 and 20 gives 270, while a width of 20 gives 0 instead of -10.
        const double nan = std::nan("");
        using runtime::ecma::mathMax;
        scroller->setWidth(std::isnan(explicitWidth) ? nan : mathMax(0, explicitWidth - _padding.left - _padding.right));
        scroller->setHeight(std::isnan(explicitHeight) ? nan : mathMax(0, explicitHeight - _padding.top - _padding.bottom));
        scroller->setMinWidth(mathMax(0, _minWidth - _padding.left - _padding.right));
        scroller->setMaxWidth(mathMax(0, _maxWidth - _padding.left - _padding.right));
        scroller->setMinHeight(mathMax(0, _minHeight - _padding.top - _padding.bottom));
        scroller->setMaxHeight(mathMax(0, _maxHeight - _padding.top - _padding.bottom));
    }
    fitToScroller(_padding, sizeInvalid, stylesInvalid || stateInvalid);
    // Comes last so that a waiting request meets the data, layout and sizes set in this pass.
    scroll();
}

void List::scroll()
{
    // Pages are looked at first, but the two kinds of request never wait together, as each
    // scrollTo method clears the other kind.
    if (_scrollToHorizontalPageIndex >= 0 || _scrollToVerticalPageIndex >= 0) {
        const int32_t horizontal = _scrollToHorizontalPageIndex;
        const int32_t vertical = _scrollToVerticalPageIndex;
        // Cleared before the throw, so a new request made by a listener during it is not wiped out
        // afterwards.
        _scrollToHorizontalPageIndex = -1;
        _scrollToVerticalPageIndex = -1;
        scroller->throwToPage(horizontal, vertical, _scrollToIndexDuration);
        return;
    }
    if (_scrollToIndex < 0)
        return;
    const int32_t index = _scrollToIndex;
    _scrollToIndex = -1;
    // Without a collection, or for an index without an item, the request is dropped.
    if (!_dataProvider || index >= _dataProvider->length())
        return;
    const Value item = _dataProvider->getItemAt(index);
    if (item.isNullish())
        return;
    // The view port knows where its layout puts an item and writes the position into the shared
    // point.
    dataViewPort->getScrollPositionForIndex(index, &LIST_HELPER_POINT);
    using runtime::ecma::mathMax;
    using runtime::ecma::mathMin;
    // Keeps the target within the scrollable range: an item at 450 with a maximum of 400 scrolls
    // to 400, and a negative position becomes 0.
    const double x = mathMax(0, mathMin(LIST_HELPER_POINT.x, _maxHorizontalScrollPosition));
    const double y = mathMax(0, mathMin(LIST_HELPER_POINT.y, _maxVerticalScrollPosition));
    // With a positive duration the scroller moves there over time. Otherwise the list sets its own
    // position, which invalidates it again so that a later draw() hands the value to the scroller.
    if (_scrollToIndexDuration > 0) {
        scroller->throwTo(x, y, _scrollToIndexDuration);
    } else {
        setHorizontalScrollPosition(x);
        setVerticalScrollPosition(y);
    }
}

// Handlers

void List::dataProvider_resetHandler()
{
    // A reset replaces the contents while the collection object stays the same, so
    // setDataProvider() is not involved and the positions must return to the start here.
    setHorizontalScrollPosition(0);
    setVerticalScrollPosition(0);
}

void List::dataViewPort_changeHandler()
{
    // Brings a selection made in the view port up to the list. If the change came from draw()
    // pushing the index down, both values are equal and the setter returns without sending another
    // event.
    setSelectedIndex(dataViewPort->selectedIndex());
}

const runtime::PropertyTable& List::staticPropertyTable()
{
    using runtime::property;
    // The two proxy properties are written out by hand because their getters return a proxy while
    // their setters accept any Value. The casts rely on the object being a List or derived from
    // it.
    static const runtime::PropertyEntry entries[] = {
        property<&List::horizontalScrollPosition, &List::setHorizontalScrollPosition>("horizontalScrollPosition"),
        property<&List::verticalScrollPosition, &List::setVerticalScrollPosition>("verticalScrollPosition"),
        property<&List::isSelectable, &List::setIsSelectable>("isSelectable"),
        property<&List::selectedIndex, &List::setSelectedIndex>("selectedIndex"),
        property<&List::paddingTop, &List::setPaddingTop>("paddingTop"),
        property<&List::paddingRight, &List::setPaddingRight>("paddingRight"),
        property<&List::paddingBottom, &List::setPaddingBottom>("paddingBottom"),
        property<&List::paddingLeft, &List::setPaddingLeft>("paddingLeft"),
        { "scrollerProperties", [](runtime::Object& o) -> Value { return Value(static_cast<List&>(o).scrollerProperties()); },
            [](runtime::Object& o, const Value& v) { static_cast<List&>(o).setScrollerProperties(v); } },
        { "itemRendererProperties",
            [](runtime::Object& o) -> Value { return Value(static_cast<List&>(o).itemRendererProperties()); },
            [](runtime::Object& o, const Value& v) { static_cast<List&>(o).setItemRendererProperties(v); } },
    };
    // Linked to the base class table, so properties declared there can be found through this one.
    // Both statics are built on the first call and shared by all lists.
    static const runtime::PropertyTable table { &ToolkitControl::staticPropertyTable(), entries };
    return table;
}

}
