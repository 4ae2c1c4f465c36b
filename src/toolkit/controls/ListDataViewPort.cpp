/*
 * Turns a collection into the renderers its layout asks for and keeps selection and touch state in
 * step with them. The data, layout and renderer setters store a value and raise an invalidation
 * flag; draw() later reads the flags and runs its steps in a fixed order: typical size, renderers,
 * styles, selection, renderer validation, layout. During a refresh the active renderers become a
 * pool: those whose item is still shown are claimed, spare ones are refilled with other items, and
 * the rest are destroyed. Events from the collection, layout and renderers come back as new flags,
 * and guard flags mute the ones the view port causes itself.
 */
#include "toolkit/controls/ListDataViewPort.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchPhase.h"
#include "runtime/Errors.h"
#include "toolkit/controls/List.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/TokenList.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/events/CollectionEventType.h"

namespace toolkit::controls {

using engine::display::DisplayObject;
using engine::events::Event;
using engine::events::TouchEvent;
using engine::events::TouchList;
using engine::events::TouchPhase;
using renderers::IListItemRenderer;
using runtime::Ref;
using runtime::Value;
using toolkit::core::ToolkitEventType;

namespace {

// Shared by every view port; filled and read within one validation or touch call.
runtime::geom::Point VIEW_PORT_POINT;
layout::ViewPortBounds VIEW_PORT_BOUNDS;
layout::LayoutBoundsResult VIEW_PORT_LAYOUT_RESULT;
// One vector serves every view port, so its capacity is reused between refreshes. It still holds
// the last caller's indices and must be cleared before use.
std::vector<int32_t>& HELPER_VECTOR()
{
    static std::vector<int32_t> indices;
    return indices;
}
TouchList& VIEW_PORT_TOUCHES_VECTOR()
{
    static TouchList touches;
    return touches;
}

// The interface only gives a plain display pointer; this turns it into a counted reference that
// can be passed to addChild() or carried as an event's value.
Ref<runtime::Object> objectOf(IListItemRenderer& renderer)
{
    return renderer.displayObject()->selfRef();
}

}

ListDataViewPort::ListDataViewPort()
{
    // These two are kept as members because they are attached and detached for each renderer.
    // destroyRenderer() must pass the same ones that createRenderer() attached.
    mRendererChangeListener = runtime::listener(this, &ListDataViewPort::renderer_changeHandler);
    mRendererResizeListener = runtime::listener(this, &ListDataViewPort::renderer_resizeHandler);
    addEventListener(Event::REMOVED_FROM_STAGE, runtime::listener(this, &ListDataViewPort::removedFromStageHandler));
    addEventListener(TouchEvent::TOUCH, runtime::listener(this, &ListDataViewPort::touchHandler));
}

ListDataViewPort::~ListDataViewPort() = default;

void ListDataViewPort::setMinVisibleWidth(double value) { setInvalidating(_minVisibleWidth, requireNumber(value, "minVisibleWidth"), INVALIDATION_FLAG_SIZE); }
void ListDataViewPort::setMaxVisibleWidth(double value) { setInvalidating(_maxVisibleWidth, requireNumber(value, "maxVisibleWidth"), INVALIDATION_FLAG_SIZE); }
void ListDataViewPort::setMinVisibleHeight(double value) { setInvalidating(_minVisibleHeight, requireNumber(value, "minVisibleHeight"), INVALIDATION_FLAG_SIZE); }
void ListDataViewPort::setMaxVisibleHeight(double value) { setInvalidating(_maxVisibleHeight, requireNumber(value, "maxVisibleHeight"), INVALIDATION_FLAG_SIZE); }

void ListDataViewPort::setVisibleWidth(double value)
{
    // NaN means no explicit width and never equals itself, so the second test is needed: without
    // it, setting NaN again would invalidate the size each time.
    if (explicitVisibleWidth == value || (std::isnan(value) && std::isnan(explicitVisibleWidth)))
        return;
    explicitVisibleWidth = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void ListDataViewPort::setVisibleHeight(double value)
{
    if (explicitVisibleHeight == value || (std::isnan(value) && std::isnan(explicitVisibleHeight)))
        return;
    explicitVisibleHeight = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void ListDataViewPort::setHorizontalScrollPosition(double value) { setInvalidating(_horizontalScrollPosition, value, INVALIDATION_FLAG_SCROLL); }

void ListDataViewPort::setVerticalScrollPosition(double value) { setInvalidating(_verticalScrollPosition, value, INVALIDATION_FLAG_SCROLL); }

void ListDataViewPort::setOwner(List* value)
{
    if (_owner == value)
        return;
    // Built anew on each call, so removal relies on two listeners for the same object and method
    // being equal. The owner is a plain pointer and is not kept alive from here.
    const runtime::Listener listener = runtime::listener(this, &ListDataViewPort::owner_scrollHandler);
    if (_owner)
        _owner->removeEventListener(Event::SCROLL, listener);
    _owner = value;
    if (_owner)
        _owner->addEventListener(Event::SCROLL, listener);
}

void ListDataViewPort::setDataProvider(const Ref<data::ListCollection>& value)
{
    if (_dataProvider == value)
        return;
    const runtime::Listener change = runtime::listener(this, &ListDataViewPort::dataProvider_changeHandler);
    const runtime::Listener update = runtime::listener(this, &ListDataViewPort::dataProvider_updateItemHandler);
    // The old collection is detached before the new one is stored; otherwise its later changes
    // would still invalidate this view port. The selected index is left as it was.
    if (_dataProvider) {
        _dataProvider->removeEventListener(Event::CHANGE, change);
        _dataProvider->removeEventListener(events::CollectionEventType::UPDATE_ITEM, update);
    }
    _dataProvider = value;
    if (_dataProvider) {
        _dataProvider->addEventListener(Event::CHANGE, change);
        _dataProvider->addEventListener(events::CollectionEventType::UPDATE_ITEM, update);
    }
    invalidate(INVALIDATION_FLAG_DATA);
}

// This flag makes the next refresh destroy the pool instead of reusing it, since renderers made by
// the old type can't stand in for the new one. Types are equal when their ids are.
void ListDataViewPort::setItemRendererType(const ItemRendererType& value) { setInvalidating(_itemRendererType, value, INVALIDATION_FLAG_ITEM_RENDERER_FACTORY); }

void ListDataViewPort::setItemRendererFactory(const ItemRendererFactory& value) { setInvalidating(_itemRendererFactory, value, INVALIDATION_FLAG_ITEM_RENDERER_FACTORY); }

void ListDataViewPort::setItemRendererName(const std::string& value) { setInvalidating(_itemRendererName, value, INVALIDATION_FLAG_ITEM_RENDERER_FACTORY); }

void ListDataViewPort::setTypicalItem(const Value& value)
{
    if (_typicalItem.looseEquals(value))
        return;
    _typicalItem = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void ListDataViewPort::setItemRendererProperties(const Ref<core::PropertyProxy>& value)
{
    if (_itemRendererProperties == value)
        return;
    const runtime::Listener callback = runtime::listener(this, &ListDataViewPort::childProperties_onChange);
    if (_itemRendererProperties)
        _itemRendererProperties->removeOnChangeCallback(callback);
    _itemRendererProperties = value;
    if (_itemRendererProperties)
        _itemRendererProperties->addOnChangeCallback(callback);
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void ListDataViewPort::setLayout(const std::shared_ptr<layout::ILayout>& value)
{
    if (_layout == value)
        return;
    const runtime::Listener listener = runtime::listener(this, &ListDataViewPort::layout_changeHandler);
    // A layout need not be an event dispatcher. The cast gives null for one that isn't, and for a
    // null layout, so both cases simply go without a listener.
    if (auto* old = dynamic_cast<engine::events::EventDispatcher*>(_layout.get()))
        old->removeEventListener(Event::CHANGE, listener);
    _layout = value;
    if (auto* added = dynamic_cast<engine::events::EventDispatcher*>(_layout.get()))
        added->addEventListener(Event::CHANGE, listener);
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void ListDataViewPort::setIsSelectable(bool value)
{
    if (_isSelectable == value)
        return;
    _isSelectable = value;
    // Goes through the setter so that listeners hear of the cleared selection. Turning selection
    // back on does not restore the earlier index.
    if (!value)
        setSelectedIndex(-1);
}

void ListDataViewPort::setSelectedIndex(int32_t value)
{
    if (_selectedIndex == value)
        return;
    // The index is not checked against the collection; one that no renderer has just leaves them
    // all unselected. It is stored before the event goes out, so listeners read the new value,
    // while the renderers follow at the next draw().
    _selectedIndex = value;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(Event::CHANGE, false);
}

runtime::geom::Point ListDataViewPort::getScrollPositionForIndex(int32_t index, runtime::geom::Point* result)
{
    runtime::geom::Point point;
    // Uses the visible size and the items of the last draw(), so the answer can lag behind a
    // change that is not yet validated.
    if (_layout)
        point = _layout->getScrollPositionForIndex(index, _layoutItems, 0, 0, actualVisibleWidth, actualVisibleHeight, result);
    else if (result)
        *result = point;
    return point;
}

// Validation

void ListDataViewPort::draw()
{
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool scrollInvalid = isInvalid(INVALIDATION_FLAG_SCROLL);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool selectionInvalid = isInvalid(INVALIDATION_FLAG_SELECTED);
    const bool factoryInvalid = isInvalid(INVALIDATION_FLAG_ITEM_RENDERER_FACTORY);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    // Holds a reference to this object until draw() returns, because the renderer and listener
    // code run below could drop the last other one.
    auto self = selfRef();

    if (stylesInvalid || dataInvalid || factoryInvalid) {
        // Cached item sizes come from the old data, styles or renderer type, so they are dropped
        // before anything is measured again.
        if (auto* variable = dynamic_cast<layout::IVariableVirtualLayout*>(_layout.get()))
            variable->resetVariableVirtualCache();
        // Must come before refreshRenderers(), which hands the typical size to a virtual layout to
        // work out which indices are visible.
        calculateTypicalValues();
    }
    if (scrollInvalid || sizeInvalid || dataInvalid || factoryInvalid)
        refreshRenderers(factoryInvalid);
    if (scrollInvalid || sizeInvalid || dataInvalid || stylesInvalid || factoryInvalid)
        refreshItemRendererStyles();
    // Needed on more than a selection change: a recycled renderer still carries the selected state
    // of the item it showed before.
    if (scrollInvalid || selectionInvalid || sizeInvalid || dataInvalid || factoryInvalid)
        refreshSelection();
    const bool enable = stateInvalid || dataInvalid || scrollInvalid || factoryInvalid;
    for (size_t i = 0; i < _activeRenderers.size(); ++i) {
        IListItemRenderer& renderer = *_activeRenderers[i];
        if (enable)
            renderer.setIsEnabled(_isEnabled);
        // Renderers are validated before the layout runs, so that it works with their current
        // sizes.
        renderer.validate();
    }
    if ((scrollInvalid || dataInvalid || factoryInvalid || sizeInvalid) && _layout) {
        // The layout may resize renderers, and each resize event would otherwise invalidate this
        // view port again from inside its own draw(). The guard object resets the flag even if the
        // layout throws.
        _ignoreRendererResizing = true;
        struct Restore {
            bool& flag;
            ~Restore() { flag = false; }
        } restore { _ignoreRendererResizing };
        _layout->layout(_layoutItems, &VIEW_PORT_BOUNDS, &VIEW_PORT_LAYOUT_RESULT);
        _ignoreRendererResizing = false;
        // The view port itself takes the size of the whole content; the part that shows through is
        // kept apart in the two visible sizes.
        setSizeInternal(VIEW_PORT_LAYOUT_RESULT.contentWidth, VIEW_PORT_LAYOUT_RESULT.contentHeight, false);
        actualVisibleWidth = VIEW_PORT_LAYOUT_RESULT.viewPortWidth;
        actualVisibleHeight = VIEW_PORT_LAYOUT_RESULT.viewPortHeight;
    }
}

void ListDataViewPort::invalidateParent()
{
    // The scroller is expected two levels up, with a wrapper between. With no wrapper, or another
    // kind of object above it, nothing is invalidated.
    DisplayObject* wrapper = parent();
    if (!wrapper)
        return;
    if (auto* scroller = dynamic_cast<core::ToolkitControl*>(wrapper->parent()))
        scroller->invalidate(INVALIDATION_FLAG_DATA);
}

void ListDataViewPort::calculateTypicalValues()
{
    Value typicalItem = _typicalItem;
    // The test is for truth, not for null, so a falsy typical item such as 0 also falls back to
    // the first item of the collection.
    if (!typicalItem.toBoolean()) {
        // With nothing to measure the size is zero and no renderer is made, so an empty list gets
        // through here without a renderer type or factory.
        if (!_dataProvider || _dataProvider->length() == 0) {
            _typicalItemWidth = 0;
            _typicalItemHeight = 0;
            return;
        }
        typicalItem = _dataProvider->getItemAt(0);
    }
    // A throwaway renderer is styled and validated just like a real one, so that its measured size
    // matches, and is destroyed once its size is read.
    Ref<IListItemRenderer> renderer = createRenderer(typicalItem, 0, true);
    refreshOneItemRendererStyles(*renderer);
    renderer->validate();
    _typicalItemWidth = renderer->width();
    _typicalItemHeight = renderer->height();
    destroyRenderer(*renderer);
}

void ListDataViewPort::refreshItemRendererStyles()
{
    for (const auto& renderer : _activeRenderers)
        refreshOneItemRendererStyles(*renderer);
}

void ListDataViewPort::refreshOneItemRendererStyles(IListItemRenderer& renderer)
{
    if (!_itemRendererProperties)
        return;
    DisplayObject* display = renderer.displayObject();
    for (const auto& entry : _itemRendererProperties->entries()) {
        // Names the renderer doesn't have are skipped, so one set of properties can serve
        // renderers of different classes.
        if (display->hasProperty(entry.first))
            display->setProperty(entry.first, entry.second);
    }
}

void ListDataViewPort::refreshSelection()
{
    // Mutes renderer_changeHandler(). Say the selection moves from 4 to 7: clearing renderer 4 can
    // fire its change event, and the handler, seeing 7 differ from 4, would put the selection back
    // to 4.
    _ignoreSelectionChanges = true;
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } restore { _ignoreSelectionChanges };
    for (const auto& renderer : _activeRenderers)
        renderer->setIsSelected(renderer->index() == _selectedIndex);
}

void ListDataViewPort::refreshRenderers(bool itemRendererTypeIsInvalid)
{
    // Swapping keeps every renderer at its position, which is what makes the slots recorded at the
    // end of the last refresh valid in the pool.
    std::swap(_inactiveRenderers, _activeRenderers);
    _activeRenderers.clear();
    // Emptying the pool here leaves nothing to claim or refill, so every renderer is made anew.
    // Slots recorded earlier then fail the size check in findUnrenderedData().
    if (itemRendererTypeIsInvalid) {
        recoverInactiveRenderers();
        freeInactiveRenderers();
    }
    const int32_t itemCount = _dataProvider ? _dataProvider->length() : 0;
    // One entry per item, null where no renderer exists. With 1000 items of which 10 to 14 are
    // visible, 995 entries stay null, and the layout must cope with them.
    _layoutItems.assign(static_cast<size_t>(std::max(0, itemCount)), nullptr);

    VIEW_PORT_BOUNDS.x = 0;
    VIEW_PORT_BOUNDS.y = 0;
    VIEW_PORT_BOUNDS.explicitWidth = explicitVisibleWidth;
    VIEW_PORT_BOUNDS.explicitHeight = explicitVisibleHeight;
    VIEW_PORT_BOUNDS.minWidth = _minVisibleWidth;
    VIEW_PORT_BOUNDS.minHeight = _minVisibleHeight;
    VIEW_PORT_BOUNDS.maxWidth = _maxVisibleWidth;
    VIEW_PORT_BOUNDS.maxHeight = _maxVisibleHeight;

    // The order matters: claim what still fits, announce the leftovers as removed, refill them
    // with new items, and only then destroy what remains. Freeing earlier would leave nothing to
    // recycle.
    findUnrenderedData();
    recoverInactiveRenderers();
    renderUnrenderedData();
    freeInactiveRenderers();

    // Where each index's renderer sits in the next refresh's pool.
    for (int32_t index : _poolSlotIndices) {
        // Only entries written by the last refresh are reset. The size check guards the write
        // against an index outside the table.
        if (static_cast<size_t>(index) < _poolSlotOfIndex.size())
            _poolSlotOfIndex[index] = -1;
    }
    _poolSlotIndices.clear();
    if (_poolSlotOfIndex.size() < _layoutItems.size())
        _poolSlotOfIndex.resize(_layoutItems.size(), -1);
    for (size_t k = 0; k < _activeRenderers.size(); ++k) {
        const int32_t index = _activeRenderers[k]->index();
        if (index >= 0 && static_cast<size_t>(index) < _poolSlotOfIndex.size()) {
            // If the renderer for index 5 ends up third, entry 5 becomes 2, and the next refresh
            // looks for it at pool position 2.
            _poolSlotOfIndex[index] = static_cast<int32_t>(k);
            _poolSlotIndices.push_back(index);
        }
    }
}

void ListDataViewPort::findUnrenderedData()
{
    const int32_t itemCount = _dataProvider ? _dataProvider->length() : 0;
    auto* virtualLayout = dynamic_cast<layout::IVirtualLayout*>(_layout.get());
    const bool useVirtual = virtualLayout && virtualLayout->useVirtualLayout();
    std::vector<int32_t>& visible = HELPER_VECTOR();
    visible.clear();
    if (useVirtual) {
        // Setting the typical size can make the layout report a change, which would invalidate
        // this view port in the middle of its refresh.
        _ignoreLayoutChanges = true;
        virtualLayout->setTypicalItemWidth(_typicalItemWidth);
        virtualLayout->setTypicalItemHeight(_typicalItemHeight);
        _ignoreLayoutChanges = false;
        // Measuring comes first because the visible indices depend on the view port size it writes
        // to the point.
        virtualLayout->measureViewPort(itemCount, &VIEW_PORT_BOUNDS, &VIEW_PORT_POINT);
        virtualLayout->getVisibleIndicesAtScrollPosition(_horizontalScrollPosition, _verticalScrollPosition,
            VIEW_PORT_POINT.x, VIEW_PORT_POINT.y, itemCount, visible);
    }
    const size_t shown = useVirtual ? visible.size() : static_cast<size_t>(std::max(0, itemCount));
    for (size_t n = 0; n < shown; ++n) {
        const int32_t index = useVirtual ? visible[n] : static_cast<int32_t>(n);
        // Indices the layout reports outside the collection are skipped, as they have neither an
        // item nor an entry in the layout items.
        if (index < 0 || index >= itemCount)
            continue;
        const Value item = _dataProvider->getItemAt(index);
        // The renderer that showed this index keeps it when its item is still there; an item
        // that moved is found in the pool; each renderer is claimed once.
        int32_t slot = static_cast<size_t>(index) < _poolSlotOfIndex.size() ? _poolSlotOfIndex[index] : -1;
        // A recorded slot is only a hint: the pool may have shrunk, the renderer may be claimed
        // already, or the index may now hold another item.
        if (slot < 0 || static_cast<size_t>(slot) >= _inactiveRenderers.size() || !_inactiveRenderers[slot]
            || !_inactiveRenderers[slot]->data().strictEquals(item)) {
            slot = -1;
            // Say A, B, C were shown and X is inserted in front, with three still visible. Index 0
            // finds no renderer for X; index 1 misses at slot 1, which holds B, and finds A at 0;
            // index 2 finds B at 1. C's renderer is left over and gets refilled with X.
            for (size_t k = 0; k < _inactiveRenderers.size(); ++k) {
                if (_inactiveRenderers[k] && _inactiveRenderers[k]->data().strictEquals(item)) {
                    slot = static_cast<int32_t>(k);
                    break;
                }
            }
        }
        if (slot < 0) {
            _unrenderedData.push_back(index);
            continue;
        }
        Ref<IListItemRenderer>& renderer = _inactiveRenderers[slot];
        // The data is the same item, so only the index needs updating.
        renderer->setIndex(index);
        _layoutItems[index] = renderer->displayObject();
        _activeRenderers.push_back(std::move(renderer));
        // The emptied entry stays in place until the loop ends, because erasing it now would shift
        // the later renderers away from their recorded slots.
        renderer = nullptr;
    }
    _inactiveRenderers.erase(std::remove(_inactiveRenderers.begin(), _inactiveRenderers.end(), nullptr),
        _inactiveRenderers.end());
}

void ListDataViewPort::recoverInactiveRenderers()
{
    // The event's value is a heap node: none is made for a recycle nobody listens to, which
    // is every frame of a scrolling list.
    if (!_owner || !_owner->hasEventListener(ToolkitEventType::RENDERER_REMOVE))
        return;
    // This also covers renderers about to be refilled, so a listener sees a recycled one removed
    // and then added again.
    for (size_t i = 0; i < _inactiveRenderers.size(); ++i)
        _owner->dispatchEventWith(ToolkitEventType::RENDERER_REMOVE, false, Value(objectOf(*_inactiveRenderers[i])));
}

void ListDataViewPort::renderUnrenderedData()
{
    const size_t count = _unrenderedData.size();
    for (size_t n = 0; n < count; ++n) {
        const int32_t index = _unrenderedData[n];
        Ref<IListItemRenderer> renderer = createRenderer(_dataProvider->getItemAt(index), index);
        // createRenderer() has already put the renderer among the active ones; here it is also
        // placed at its item's index for the layout.
        _layoutItems[index] = renderer->displayObject();
    }
    _unrenderedData.clear();
}

void ListDataViewPort::freeInactiveRenderers()
{
    // Taken out first: destroying may dispatch, and a listener may start another refresh.
    while (!_inactiveRenderers.empty()) {
        // The local reference keeps the renderer alive through destroyRenderer(), which still uses
        // it after the pool has let go.
        Ref<IListItemRenderer> renderer = std::move(_inactiveRenderers.front());
        _inactiveRenderers.erase(_inactiveRenderers.begin());
        destroyRenderer(*renderer);
    }
}

Ref<IListItemRenderer> ListDataViewPort::createRenderer(const Value& item, int32_t index, bool isTemporary)
{
    Ref<IListItemRenderer> renderer;
    // A temporary renderer never comes from the pool, because its caller destroys it afterwards
    // and a reusable one would be lost. An empty pool also leads here.
    if (isTemporary || _inactiveRenderers.empty()) {
        if (_itemRendererFactory && *_itemRendererFactory)
            renderer = (*_itemRendererFactory)();
        else if (_itemRendererType)
            renderer = _itemRendererType.create();
        if (!renderer)
            throw runtime::TypeError("The list has no item renderer type or factory.", 1034);
        if (!_itemRendererName.empty())
            renderer->nameList()->add(_itemRendererName);
        addChild(std::static_pointer_cast<DisplayObject>(objectOf(*renderer)));
    } else {
        renderer = std::move(_inactiveRenderers.front());
        _inactiveRenderers.erase(_inactiveRenderers.begin());
    }
    // Runs for new and recycled renderers alike, replacing whatever item, index and owner a
    // recycled one had.
    renderer->setData(item);
    renderer->setIndex(index);
    renderer->setOwner(_owner);
    // A temporary renderer stays out of the active list and gets no listeners, so measuring it
    // can't change the selection or raise an added event.
    if (!isTemporary) {
        _activeRenderers.push_back(renderer);
        DisplayObject* display = renderer->displayObject();
        display->addEventListener(Event::CHANGE, mRendererChangeListener);
        display->addEventListener(ToolkitEventType::RESIZE, mRendererResizeListener);
        if (_owner && _owner->hasEventListener(ToolkitEventType::RENDERER_ADD))
            _owner->dispatchEventWith(ToolkitEventType::RENDERER_ADD, false, Value(objectOf(*renderer)));
    }
    return renderer;
}

void ListDataViewPort::destroyRenderer(IListItemRenderer& renderer)
{
    // A destroyed renderer that someone still holds must not keep pointing at the list.
    renderer.setOwner(nullptr);
    DisplayObject* display = renderer.displayObject();
    display->removeEventListener(Event::CHANGE, mRendererChangeListener);
    display->removeEventListener(ToolkitEventType::RESIZE, mRendererResizeListener);
    removeChild(display, true);
}

// Handlers

void ListDataViewPort::childProperties_onChange()
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ListDataViewPort::owner_scrollHandler()
{
    // Stays set until the next touch begins, so a change a renderer reports when the finger lifts
    // after a drag is not taken as a selection.
    _isScrolling = true;
}

void ListDataViewPort::dataProvider_changeHandler()
{
    invalidate(INVALIDATION_FLAG_DATA);
    // The scroller has to be told too, since a different number of items can change the size of
    // the content it scrolls.
    invalidateParent();
}

void ListDataViewPort::dataProvider_updateItemHandler(Event&, const Value& data)
{
    if (!_dataProvider)
        return;
    const int32_t index = data.toInt32();
    // The index comes with the event, so it is checked before use. An update to an item with no
    // active renderer needs no work, as it is read afresh when it comes into view.
    if (index < 0 || index >= _dataProvider->length())
        return;
    const Value item = _dataProvider->getItemAt(index);
    for (const auto& renderer : _activeRenderers) {
        if (renderer->index() == index && renderer->data().strictEquals(item)) {
            // The copy keeps the renderer alive if setting its data leads to a refresh that alters
            // the active list. Returning straight after avoids stepping through a list that may
            // have changed.
            auto held = renderer;
            // Null goes in first because the item is the same object as before, and a setter that
            // compares values would otherwise see no change.
            held->setData(Value::null());
            held->setData(item);
            return;
        }
    }
}

void ListDataViewPort::layout_changeHandler()
{
    if (_ignoreLayoutChanges)
        return;
    invalidate(INVALIDATION_FLAG_SCROLL);
    invalidateParent();
}

void ListDataViewPort::renderer_resizeHandler(Event& event)
{
    if (_ignoreRendererResizing)
        return;
    auto* variable = dynamic_cast<layout::IVariableVirtualLayout*>(_layout.get());
    // With fixed item dimensions one renderer's size does not affect the layout's cache, so the
    // event is ignored.
    if (!variable || !variable->hasVariableItemDimensions())
        return;
    auto* renderer = dynamic_cast<IListItemRenderer*>(event.currentTarget());
    if (!renderer)
        return;
    variable->resetVariableVirtualCacheAtIndex(renderer->index(), renderer->displayObject());
    invalidate(INVALIDATION_FLAG_SCROLL);
    invalidateParent();
}

void ListDataViewPort::renderer_changeHandler(Event& event)
{
    // The change came from refreshSelection(), not from the user.
    if (_ignoreSelectionChanges)
        return;
    auto* renderer = dynamic_cast<IListItemRenderer*>(event.currentTarget());
    if (!renderer)
        return;
    if (_isSelectable && !_isScrolling && _selectedIndex != renderer->index()) {
        setSelectedIndex(renderer->index());
        return;
    }
    // Reached when the change is refused, as during a scroll or when selection is off. The
    // renderer may have toggled itself, so its state is set back to match the stored index.
    renderer->setIsSelected(renderer->index() == _selectedIndex);
}

void ListDataViewPort::removedFromStageHandler()
{
    // Once off the stage, the end of the tracked touch may never arrive here; a stale id would
    // make touchHandler() ignore every new touch.
    touchPointID = -1;
}

void ListDataViewPort::touchHandler(TouchEvent& event)
{
    if (!_isEnabled) {
        touchPointID = -1;
        return;
    }
    TouchList& touches = event.getTouches(this, {}, VIEW_PORT_TOUCHES_VECTOR());
    // Empties the shared list on every way out, so it keeps no touches after the call and the next
    // view port starts clean.
    struct Empty {
        TouchList& list;
        ~Empty() { list.clear(); }
    } empty { touches };
    if (touches.empty())
        return;
    // One touch is followed at a time: while its id is held, others are ignored, and only its end
    // frees the view port for a new one.
    if (touchPointID >= 0) {
        for (const auto& touch : touches) {
            if (touch->id() == touchPointID) {
                if (touch->phase() == TouchPhase::ENDED)
                    touchPointID = -1;
                return;
            }
        }
        return;
    }
    for (const auto& touch : touches) {
        if (touch->phase() == TouchPhase::BEGAN) {
            touchPointID = touch->id();
            // A new touch starts out as a possible tap. If the list scrolls before it ends,
            // owner_scrollHandler() sets the flag again and selection is blocked.
            _isScrolling = false;
            return;
        }
    }
}

}
