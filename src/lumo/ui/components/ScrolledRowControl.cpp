/*
 * Feeds touches, the owner's scrolling and removal from the stage into one tap tracker, and calls
 * onTouch when the tracker reports a tap.
 */
#include "lumo/ui/components/ScrolledRowControl.h"

#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

ScrolledRowControl::ScrolledRowControl(bool canTouch, TapTracker::Limits limits)
    : _canTouch(canTouch)
    , _tap(limits)
{
    addEventListener(engine::events::Event::REMOVED_FROM_STAGE,
        runtime::listener(this, &ScrolledRowControl::removedFromStageHandler));
    // Without canTouch no touch is listened for, so the tracker never sees one and onTouch is not
    // called from here.
    if (_canTouch)
        addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &ScrolledRowControl::touchEventHandle));
}

void ScrolledRowControl::followOwner(engine::events::EventDispatcher* owner)
{
    if (_owner.follow(owner, runtime::listener(this, &ScrolledRowControl::owner_scrollHandler)))
        invalidate(INVALIDATION_FLAG_DATA);
}

void ScrolledRowControl::owner_scrollHandler()
{
    _tap.scrolled();
}

void ScrolledRowControl::removedFromStageHandler()
{
    // A touch still in progress when the row leaves the stage must not end as a tap later.
    _tap.cancel();
}

void ScrolledRowControl::touchEventHandle(engine::events::TouchEvent& event)
{
    if (_tap.track(event, TapTracker::firstTouch(event)))
        onTouch(event);
}

void ScrolledRowControl::onTouch(engine::events::TouchEvent&)
{
}

void ScrolledRowControl::dispose()
{
    // Let go before the base is disposed, so the owner's scrolling does not reach a row being torn
    // down.
    _owner.release();
    VQToolkitControl::dispose();
}

}
