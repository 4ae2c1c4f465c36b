/*
 * Keeps a control in step with the scroller it wraps: it sizes itself and its background skin
 * around the scroller, copies the scroller's positions and page indices into its own fields, and
 * passes scroll events on. The position getters answer from those copies, so they are refreshed
 * after layout and on a scroll. stopScrolling and refreshScrollerStyles accept a null scroller;
 * fitToScroller and readScrollerPositions need a real one.
 */
#include "toolkit/controls/ScrollingControl.h"

#include <cmath>

#include "engine/events/Event.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/ToolkitEventType.h"

namespace toolkit::controls {

ScrollingControl::ScrollingControl() = default;

ScrollingControl::~ScrollingControl() = default;

runtime::Ref<core::PropertyProxy> ScrollingControl::scrollerProperties()
{
    if (!_scrollerProperties)
        _scrollerProperties = runtime::make<core::PropertyProxy>(runtime::listener(this, &ScrollingControl::childProperties_onChange));
    return _scrollerProperties;
}

void ScrollingControl::stopScrolling()
{
    if (scroller)
        scroller->stopScrolling();
}

void ScrollingControl::readScrollerPositions()
{
    _horizontalScrollPosition = scroller->horizontalScrollPosition();
    _verticalScrollPosition = scroller->verticalScrollPosition();
    _maxHorizontalScrollPosition = scroller->maxHorizontalScrollPosition();
    _maxVerticalScrollPosition = scroller->maxVerticalScrollPosition();
    _horizontalPageIndex = scroller->horizontalPageIndex();
    _verticalPageIndex = scroller->verticalPageIndex();
}

void ScrollingControl::fitToScroller(const core::Padding& around, bool sizeInvalid, bool skinInvalid)
{
    const bool needsWidth = std::isnan(explicitWidth);
    const bool needsHeight = std::isnan(explicitHeight);
    if (needsWidth || needsHeight) {
        scroller->validate();
        // An explicit size wins; otherwise a scroller 200 wide with 10 of room on either side
        // makes the control 220 wide.
        const double width = needsWidth ? scroller->width() + around.left + around.right : explicitWidth;
        const double height = needsHeight ? scroller->height() + around.top + around.bottom : explicitHeight;
        // The call stands first in the || so that a size already invalid cannot short-circuit it
        // away.
        sizeInvalid = setSizeInternal(width, height, false) || sizeInvalid;
    }
    if ((sizeInvalid || skinInvalid) && currentBackgroundSkin) {
        currentBackgroundSkin->setWidth(actualWidth);
        currentBackgroundSkin->setHeight(actualHeight);
    }
    // Needed even with both sizes explicit, when the block above was skipped; the positions are
    // read only after it.
    scroller->validate();
    readScrollerPositions();
}

void ScrollingControl::refreshScrollerStyles()
{
    if (!_scrollerProperties || !scroller)
        return;
    for (const auto& entry : _scrollerProperties->entries()) {
        // Names the scroller does not have are skipped.
        if (scroller->hasProperty(entry.first))
            scroller->setProperty(entry.first, entry.second);
    }
}

void ScrollingControl::refreshBackgroundSkin()
{
    currentBackgroundSkin = _backgrounds.show(_isEnabled ? DEFAULT_BACKGROUND : DISABLED_BACKGROUND);
}

void ScrollingControl::childProperties_onChange()
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ScrollingControl::scroller_scrollHandler()
{
    // Copied before the dispatch, so a listener that asks this control for its position gets the
    // new one.
    readScrollerPositions();
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(engine::events::Event::SCROLL, false);
}

void ScrollingControl::scroller_scrollCompleteHandler()
{
    dispatchEventWith(core::ToolkitEventType::SCROLL_COMPLETE, false);
}

}
