/*
 * Keeps a list of the direct children in step with the display tree and turns it into one content
 * size at draw time. Added and removed events edit the list. Those edits, child resizes, changes
 * inside the layout and new visible sizes mark the control invalid, so the next draw() measures
 * again. That pass validates the children first, then lets the layout place them or takes their
 * farthest right and bottom edges, and ends in setSizeInternal(). A flag mutes the resize events
 * that the layout itself causes.
 */
#include "toolkit/controls/LayoutViewPort.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "toolkit/core/ToolkitEventType.h"

namespace toolkit::controls {

using engine::display::DisplayObject;
using engine::events::Event;
using runtime::Ref;
using toolkit::core::ToolkitEventType;

namespace {

// Scratch objects shared by all view ports, which saves an allocation per draw. They carry nothing
// from one pass to the next: draw() writes every bound it uses before reading it.
layout::ViewPortBounds HELPER_BOUNDS;
layout::LayoutBoundsResult HELPER_LAYOUT_RESULT;

// ILayout has no listener methods that this code can call, so the dispatcher side is found by a
// cast. Gives null for a null layout as well as for one that is not a dispatcher.
engine::events::EventDispatcher* dispatcherOf(layout::ILayout* layout)
{
    return dynamic_cast<engine::events::EventDispatcher*>(layout);
}

}

LayoutViewPort::LayoutViewPort()
{
    addEventListener(Event::ADDED, runtime::listener(this, &LayoutViewPort::addedHandler));
    addEventListener(Event::REMOVED, runtime::listener(this, &LayoutViewPort::removedHandler));
}

LayoutViewPort::~LayoutViewPort() = default;

void LayoutViewPort::setMinVisibleWidth(double value) { setInvalidating(_minVisibleWidth, requireNumber(value, "minVisibleWidth"), INVALIDATION_FLAG_SIZE); }
void LayoutViewPort::setMaxVisibleWidth(double value) { setInvalidating(_maxVisibleWidth, requireNumber(value, "maxVisibleWidth"), INVALIDATION_FLAG_SIZE); }
void LayoutViewPort::setMinVisibleHeight(double value) { setInvalidating(_minVisibleHeight, requireNumber(value, "minVisibleHeight"), INVALIDATION_FLAG_SIZE); }
void LayoutViewPort::setMaxVisibleHeight(double value) { setInvalidating(_maxVisibleHeight, requireNumber(value, "maxVisibleHeight"), INVALIDATION_FLAG_SIZE); }

// NaN is a legal value here and means "no fixed width, measure the content". As NaN never equals
// itself, the isnan pair is what stops a repeated NaN from invalidating each time.
void LayoutViewPort::setVisibleWidth(double value)
{
    if (_visibleWidth == value || (std::isnan(value) && std::isnan(_visibleWidth)))
        return;
    _visibleWidth = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void LayoutViewPort::setVisibleHeight(double value)
{
    if (_visibleHeight == value || (std::isnan(value) && std::isnan(_visibleHeight)))
        return;
    _visibleHeight = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void LayoutViewPort::setLayout(std::shared_ptr<layout::ILayout> value)
{
    if (_layout == value)
        return;
    // Built once so that the same object and method are used to leave the old layout and to join
    // the new one.
    const runtime::Listener listener = runtime::listener(this, &LayoutViewPort::layout_changeHandler);
    if (auto* old = dispatcherOf(_layout.get()))
        old->removeEventListener(Event::CHANGE, listener);
    _layout = std::move(value);
    if (!_layout)
        return;
    // Every child here is a real display object that must be placed, so virtualization is switched
    // off. This happens before the CHANGE listener is added, so the switch cannot call back into
    // this view port.
    if (auto* virtualLayout = dynamic_cast<layout::IVirtualLayout*>(_layout.get()))
        virtualLayout->setUseVirtualLayout(false);
    auto* dispatcher = dispatcherOf(_layout.get());
    if (!dispatcher)
        throw runtime::TypeError("Type Coercion failed: the layout is not an event dispatcher.", 1034);
    dispatcher->addEventListener(Event::CHANGE, listener);
    invalidate(INVALIDATION_FLAG_DATA);
}

Ref<DisplayObject> LayoutViewPort::addChildAt(const Ref<DisplayObject>& child, int32_t index)
{
    Ref<DisplayObject> result = ToolkitControl::addChildAt(child, index);
    // Only toolkit controls are watched for resizing. Another display object that changes its size
    // does not cause a new measurement by itself.
    if (dynamic_cast<core::IToolkitControl*>(result.get()))
        result->addEventListener(ToolkitEventType::RESIZE, runtime::listener(this, &LayoutViewPort::child_resizeHandler));
    return result;
}

Ref<DisplayObject> LayoutViewPort::removeChildAt(int32_t index, bool dispose)
{
    Ref<DisplayObject> child = ToolkitControl::removeChildAt(index, dispose);
    if (dynamic_cast<core::IToolkitControl*>(child.get()))
        child->removeEventListener(ToolkitEventType::RESIZE, runtime::listener(this, &LayoutViewPort::child_resizeHandler));
    return child;
}

void LayoutViewPort::dispose()
{
    // The layout is shared and may outlive this view port, so the listener must go, or a later
    // change would call into a disposed control.
    if (auto* dispatcher = dispatcherOf(_layout.get()))
        dispatcher->removeEventListener(Event::CHANGE, runtime::listener(this, &LayoutViewPort::layout_changeHandler));
    ToolkitControl::dispose();
}

void LayoutViewPort::addedHandler(Event& event)
{
    // Handles direct children only: an event whose target sits deeper in the tree has another
    // parent and is ignored.
    auto* target = dynamic_cast<DisplayObject*>(event.target());
    if (!target || target->parent() != this)
        return;
    const int32_t index = getChildIndex(target);
    // The index is clamped because `items` can differ from the child list. With 3 items and a
    // child index of 5, the child goes in at 3, the end.
    items.insert(items.begin() + std::clamp<int32_t>(index, 0, static_cast<int32_t>(items.size())), target);
    invalidate(INVALIDATION_FLAG_DATA);
}

void LayoutViewPort::removedHandler(Event& event)
{
    auto* target = dynamic_cast<DisplayObject*>(event.target());
    // Relies on the event arriving while the child's parent is still this view port. Erasing
    // matters because `items` does not keep its objects alive.
    if (!target || target->parent() != this)
        return;
    auto it = std::find(items.begin(), items.end(), target);
    if (it != items.end())
        items.erase(it);
    invalidate(INVALIDATION_FLAG_DATA);
}

void LayoutViewPort::child_resizeHandler()
{
    if (!_ignoreChildResizing)
        invalidate(INVALIDATION_FLAG_DATA);
}

void LayoutViewPort::layout_changeHandler()
{
    invalidate(INVALIDATION_FLAG_DATA);
}

void LayoutViewPort::draw()
{
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    if (!dataInvalid && !sizeInvalid)
        return;
    const size_t count = items.size();
    // Validating a child may run code that removes others, so the current size is checked on each
    // turn. Children appended meanwhile are not visited, as `count` is fixed.
    for (size_t i = 0; i < count && i < items.size(); ++i) {
        if (auto* control = dynamic_cast<core::IToolkitControl*>(items[i]))
            control->validate();
    }
    // Filled only after the children have validated, since a nested view port that draws in that
    // loop writes to the same object.
    HELPER_BOUNDS.x = 0;
    HELPER_BOUNDS.y = 0;
    HELPER_BOUNDS.explicitWidth = _visibleWidth;
    HELPER_BOUNDS.explicitHeight = _visibleHeight;
    HELPER_BOUNDS.minWidth = _minVisibleWidth;
    HELPER_BOUNDS.minHeight = _minVisibleHeight;
    HELPER_BOUNDS.maxWidth = _maxVisibleWidth;
    HELPER_BOUNDS.maxHeight = _maxVisibleHeight;
    if (_layout) {
        _ignoreChildResizing = true;
        // Clears the flag even if the layout throws; otherwise later child resizes would be
        // ignored for good.
        struct Restore {
            bool& flag;
            ~Restore() { flag = false; }
        } restore { _ignoreChildResizing };
        _layout->layout(items, &HELPER_BOUNDS, &HELPER_LAYOUT_RESULT);
        // Cleared here as well, before the size is set, because the guard above acts only when the
        // block is left.
        _ignoreChildResizing = false;
        setSizeInternal(HELPER_LAYOUT_RESULT.contentWidth, HELPER_LAYOUT_RESULT.contentHeight, false);
        return;
    }
    // Without a layout the content is at least as large as the fixed visible size. With no fixed
    // width, a child at x 20 that is 100 wide gives 120.
    double maxX = std::isnan(HELPER_BOUNDS.explicitWidth) ? 0 : HELPER_BOUNDS.explicitWidth;
    double maxY = std::isnan(HELPER_BOUNDS.explicitHeight) ? 0 : HELPER_BOUNDS.explicitHeight;
    for (DisplayObject* child : items) {
        maxX = runtime::ecma::mathMax(maxX, child->x() + child->width());
        maxY = runtime::ecma::mathMax(maxY, child->y() + child->height());
    }
    // The minimum is applied last and so wins over the maximum: 120 with a maximum of 80 and a
    // minimum of 90 becomes 80, then 90.
    const double width = runtime::ecma::mathMax(runtime::ecma::mathMin(maxX, _maxVisibleWidth), _minVisibleWidth);
    const double height = runtime::ecma::mathMax(runtime::ecma::mathMin(maxY, _maxVisibleHeight), _minVisibleHeight);
    setSizeInternal(width, height, false);
}

}
