/*
 * Keeps two child lists apart: the usual child operations are forwarded to a layout view port,
 * while the raw operations work on the container's own list, which holds the background skins and
 * the scroller. The scroller is made in initialize and given that view port to move. Setters store
 * their values and raise flags, and draw hands the changes on in a fixed order: content and
 * layout, then skins and styles, then the scroller's state, position and size, and last a pending
 * page jump. Scroll position and page requests therefore reach the scroller only when the
 * container validates.
 */
#include "toolkit/controls/ScrollContainer.h"

#include <cmath>

#include "engine/events/Event.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "toolkit/controls/LayoutViewPort.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/TokenList.h"
#include "toolkit/core/ToolkitEventType.h"

namespace toolkit::controls {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::events::Event;
using runtime::Ref;
using runtime::Value;
using toolkit::core::PropertyProxy;

// The view port exists from construction on, since children may be added well before initialize
// makes the scroller.
ScrollContainer::ScrollContainer()
    : viewPort(runtime::make<LayoutViewPort>())
{
}

ScrollContainer::~ScrollContainer() = default;

void ScrollContainer::initialize()
{
    // A scroller that is already there is kept, along with its setup.
    if (!scroller) {
        scroller = runtime::make<Scroller>();
        scroller->setViewPort(viewPort);
        scroller->nameList()->add(scrollerName);
        scroller->addEventListener(Event::SCROLL, runtime::listener(this, &ScrollContainer::scroller_scrollHandler));
        scroller->addEventListener(core::ToolkitEventType::SCROLL_COMPLETE,
            runtime::listener(this, &ScrollContainer::scroller_scrollCompleteHandler));
        // The qualified call bypasses the override, which would put the scroller inside its own
        // view port. The index is the end of the own list, above the background skins.
        DisplayObjectContainer::addChildAt(scroller, rawNumChildren());
    }
    // Adds content that was set before initialization; the ready flag keeps the later call from
    // draw from adding it twice.
    refreshMXMLContent();
}

// Content

int32_t ScrollContainer::numChildren() const
{
    return viewPort->numChildren();
}

// The index counts content children only; skins and scroller are not part of it.
Ref<DisplayObject> ScrollContainer::addChildAt(const Ref<DisplayObject>& child, int32_t index)
{
    return viewPort->addChildAt(child, index);
}

Ref<DisplayObject> ScrollContainer::removeChildAt(int32_t index, bool dispose)
{
    return viewPort->removeChildAt(index, dispose);
}

Ref<DisplayObject> ScrollContainer::getChildAt(int32_t index)
{
    return viewPort->getChildAt(index);
}

Ref<DisplayObject> ScrollContainer::getChildByName(std::string_view name)
{
    return viewPort->getChildByName(name);
}

int32_t ScrollContainer::getChildIndex(const DisplayObject* child) const
{
    return viewPort->getChildIndex(child);
}

void ScrollContainer::setChildIndex(DisplayObject* child, int32_t index)
{
    viewPort->setChildIndex(child, index);
}

void ScrollContainer::swapChildrenAt(int32_t index1, int32_t index2)
{
    viewPort->swapChildrenAt(index1, index2);
}

void ScrollContainer::sortChildren(const CompareFunction& compareFunction)
{
    viewPort->sortChildren(compareFunction);
}

// The own list

int32_t ScrollContainer::rawNumChildren() const
{
    // Qualified, as in the other raw operations: an unqualified call would come back to the
    // override and count the view port's children.
    return DisplayObjectContainer::numChildren();
}

Ref<DisplayObject> ScrollContainer::rawGetChildByName(std::string_view name)
{
    return DisplayObjectContainer::getChildByName(name);
}

Ref<DisplayObject> ScrollContainer::rawGetChildAt(int32_t index)
{
    return DisplayObjectContainer::getChildAt(index);
}

int32_t ScrollContainer::rawGetChildIndex(const DisplayObject* child) const
{
    return DisplayObjectContainer::getChildIndex(child);
}

Ref<DisplayObject> ScrollContainer::rawAddChild(const Ref<DisplayObject>& child)
{
    return DisplayObjectContainer::addChildAt(child, rawNumChildren());
}

Ref<DisplayObject> ScrollContainer::rawAddChildAt(const Ref<DisplayObject>& child, int32_t index)
{
    return DisplayObjectContainer::addChildAt(child, index);
}

Ref<DisplayObject> ScrollContainer::rawRemoveChild(DisplayObject* child, bool dispose)
{
    // A child that isn't in the own list is left alone and its own reference is returned, so
    // callers get the same result either way; null gives null.
    const int32_t index = rawGetChildIndex(child);
    if (index >= 0)
        return DisplayObjectContainer::removeChildAt(index, dispose);
    return child ? std::static_pointer_cast<DisplayObject>(child->selfRef()) : nullptr;
}

Ref<DisplayObject> ScrollContainer::rawRemoveChildAt(int32_t index)
{
    return DisplayObjectContainer::removeChildAt(index, false);
}

void ScrollContainer::rawSetChildIndex(DisplayObject* child, int32_t index)
{
    // The held reference keeps the child alive while it is in no list. The index applies after the
    // removal: moving A to 2 in A, B, C first leaves B, C and then gives B, C, A.
    Ref<DisplayObject> held = rawRemoveChild(child);
    rawAddChildAt(held, index);
}

void ScrollContainer::rawSwapChildren(DisplayObject* child1, DisplayObject* child2)
{
    const int32_t index1 = rawGetChildIndex(child1);
    const int32_t index2 = rawGetChildIndex(child2);
    // Both are looked up before anything moves, so a failed call leaves the order as it was.
    if (index1 < 0 || index2 < 0)
        throw runtime::ArgumentError("Not a child of this container");
    rawSwapChildrenAt(index1, index2);
}

void ScrollContainer::rawSwapChildrenAt(int32_t index1, int32_t index2)
{
    DisplayObjectContainer::swapChildrenAt(index1, index2);
}

// Properties

void ScrollContainer::setLayout(std::shared_ptr<layout::ILayout> value) { setInvalidating(_layout, std::move(value), INVALIDATION_FLAG_DATA); }

void ScrollContainer::setHorizontalScrollPosition(double value)
{
    // Setting the position already held neither invalidates nor dispatches.
    if (_horizontalScrollPosition == value)
        return;
    _horizontalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    // Dispatched at once, with the new position already readable here, although the scroller
    // receives it only in draw.
    dispatchEventWith(Event::SCROLL, false);
}

void ScrollContainer::setVerticalScrollPosition(double value)
{
    if (_verticalScrollPosition == value)
        return;
    _verticalScrollPosition = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(Event::SCROLL, false);
}

void ScrollContainer::setMxmlContent(std::shared_ptr<std::vector<Ref<DisplayObject>>> value)
{
    // Compares the pointers, not the contents: changing the same vector in place and setting it
    // again has no effect.
    if (_mxmlContent == value)
        return;
    // Only content that has really been added is removed, and it is disposed with it. A list
    // replaced before it was added is simply dropped.
    if (_mxmlContent && _mxmlContentIsReady) {
        for (const auto& child : *_mxmlContent)
            removeChild(child.get(), true);
    }
    _mxmlContent = std::move(value);
    _mxmlContentIsReady = false;
    invalidate(INVALIDATION_FLAG_MXML_CONTENT);
}

void ScrollContainer::setBackgroundSkin(const Ref<DisplayObject>& value)
{
    // The callbacks use the raw operations so that the skin joins the own list, at index 0 behind
    // the scroller, rather than the scrolled content.
    if (_backgrounds.replace(DEFAULT_BACKGROUND, value, this, [this](const Ref<DisplayObject>& skin) { rawRemoveChild(skin.get()); },
            [this](const Ref<DisplayObject>& skin) { rawAddChildAt(skin, 0); }))
        invalidate(INVALIDATION_FLAG_STYLES);
}

void ScrollContainer::setBackgroundDisabledSkin(const Ref<DisplayObject>& value)
{
    if (_backgrounds.replace(DISABLED_BACKGROUND, value, this, [this](const Ref<DisplayObject>& skin) { rawRemoveChild(skin.get()); },
            [this](const Ref<DisplayObject>& skin) { rawAddChildAt(skin, 0); }))
        invalidate(INVALIDATION_FLAG_STYLES);
}

void ScrollContainer::setScrollerProperties(const Value& value)
{
    if (PropertyProxy::replace(_scrollerProperties, value, runtime::listener(this, &ScrollContainer::childProperties_onChange)))
        invalidate(INVALIDATION_FLAG_STYLES);
}

double ScrollContainer::scrollerDelayMoveDuration() const
{
    return scroller ? scroller->scrollerDelayMoveDuration() : 0;
}

void ScrollContainer::setScrollerDelayMoveDuration(double value)
{
    if (scroller)
        scroller->setScrollerDelayMoveDuration(value);
}

void ScrollContainer::scrollToPageIndex(int32_t horizontalPageIndex, int32_t verticalPageIndex, double animationDuration)
{
    // Repeating the pending pages changes nothing, the duration included: pages 2 and 0 asked for
    // with 0.5 and again with 1 before validation still run with 0.5. Once scroll has taken the
    // request, the same pages can be asked for again.
    if (horizontalPageIndex == _scrollToHorizontalPageIndex && verticalPageIndex == _scrollToVerticalPageIndex)
        return;
    _scrollToHorizontalPageIndex = horizontalPageIndex;
    _scrollToVerticalPageIndex = verticalPageIndex;
    _scrollToIndexDuration = animationDuration;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

// Validation

void ScrollContainer::draw()
{
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool scrollInvalid = isInvalid(INVALIDATION_FLAG_SCROLL);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    // Content comes first so that the children are in the view port before the scroller is fitted
    // below.
    if (isInvalid(INVALIDATION_FLAG_MXML_CONTENT))
        refreshMXMLContent();
    if (dataInvalid) {
        // The view port holds real children, so a layout able to work virtually is told not to.
        // The cast gives null for a null layout, which is then passed on as it is.
        if (auto* virtualLayout = dynamic_cast<layout::IVirtualLayout*>(_layout.get()))
            virtualLayout->setUseVirtualLayout(false);
        viewPort->setLayout(_layout);
    }
    if (sizeInvalid || stylesInvalid || stateInvalid)
        refreshBackgroundSkin();
    if (stylesInvalid)
        refreshScrollerStyles();
    // Everything below talks to the scroller; the content, layout and skin steps above don't
    // depend on it here.
    if (!scroller)
        return;
    if (stateInvalid)
        scroller->setIsEnabled(_isEnabled);
    if (scrollInvalid) {
        scroller->setVerticalScrollPosition(_verticalScrollPosition);
        scroller->setHorizontalScrollPosition(_horizontalScrollPosition);
    }
    if (sizeInvalid) {
        const double nan = std::nan("");
        // NaN stands for a size nobody set and is passed on as such; a set size is raised to at
        // least 0, so -5 becomes 0.
        scroller->setWidth(std::isnan(explicitWidth) ? nan : runtime::ecma::mathMax(0, explicitWidth));
        scroller->setHeight(std::isnan(explicitHeight) ? nan : runtime::ecma::mathMax(0, explicitHeight));
        scroller->setMinWidth(runtime::ecma::mathMax(0, _minWidth));
        scroller->setMaxWidth(runtime::ecma::mathMax(0, _maxWidth));
        scroller->setMinHeight(runtime::ecma::mathMax(0, _minHeight));
        scroller->setMaxHeight(runtime::ecma::mathMax(0, _maxHeight));
    }
    fitToScroller({}, sizeInvalid, stylesInvalid || stateInvalid);
    // Last, so that a page jump starts from a scroller that already has this pass's size and
    // position.
    scroll();
}

void ScrollContainer::scroll()
{
    // One index of 0 or more is enough to jump; the other may still be -1 and is passed on
    // unchanged.
    if (_scrollToHorizontalPageIndex < 0 && _scrollToVerticalPageIndex < 0)
        return;
    const double duration = _scrollToIndexDuration;
    const int32_t horizontal = _scrollToHorizontalPageIndex;
    const int32_t vertical = _scrollToVerticalPageIndex;
    // Cleared before the throw, so that a new request made by a listener during it is kept instead
    // of being wiped afterwards.
    _scrollToHorizontalPageIndex = -1;
    _scrollToVerticalPageIndex = -1;
    scroller->throwToPage(horizontal, vertical, duration);
}

void ScrollContainer::refreshMXMLContent()
{
    // Does nothing unless a list is waiting, which lets both initialize and draw call it freely.
    if (!_mxmlContent || _mxmlContentIsReady)
        return;
    for (const auto& child : *_mxmlContent)
        addChild(child);
    // Set only after the whole loop; setMxmlContent reads it to decide whether the old children
    // have to be removed.
    _mxmlContentIsReady = true;
}

const runtime::PropertyTable& ScrollContainer::staticPropertyTable()
{
    using runtime::property;
    // Entries with a single accessor can be read but not written. Layout, background skins and
    // MXML content are not offered by name here.
    static const runtime::PropertyEntry entries[] = {
        property<&ScrollContainer::horizontalScrollPosition, &ScrollContainer::setHorizontalScrollPosition>("horizontalScrollPosition"),
        property<&ScrollContainer::verticalScrollPosition, &ScrollContainer::setVerticalScrollPosition>("verticalScrollPosition"),
        property<&ScrollContainer::maxHorizontalScrollPosition>("maxHorizontalScrollPosition"),
        property<&ScrollContainer::maxVerticalScrollPosition>("maxVerticalScrollPosition"),
        property<&ScrollContainer::horizontalPageIndex>("horizontalPageIndex"),
        property<&ScrollContainer::verticalPageIndex>("verticalPageIndex"),
        property<&ScrollContainer::scrollerDelayMoveDuration, &ScrollContainer::setScrollerDelayMoveDuration>("scrollerDelayMoveDuration"),
        { "scrollerProperties",
            [](runtime::Object& o) -> Value { return Value(static_cast<ScrollContainer&>(o).scrollerProperties()); },
            [](runtime::Object& o, const Value& v) { static_cast<ScrollContainer&>(o).setScrollerProperties(v); } },
    };
    static const runtime::PropertyTable table { &ToolkitControl::staticPropertyTable(), entries };
    return table;
}

}
