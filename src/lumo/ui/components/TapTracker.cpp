/*
 * Follows one touch and decides at its end whether it was a tap. The began phase stores its id and
 * starting point and, where a scroll source is set, subscribes to it; a move or a scroll may drop
 * the touch; the ended phase checks distance, place and the loading indicator. An id of -1 means
 * that no touch is followed. ScrollOwner, at the end, instead listens to its list for as long as
 * it holds it, not just during a touch.
 */
#include "lumo/ui/components/TapTracker.h"

#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::components {

using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchPhase;

bool TapTracker::track(TouchEvent& event, const Touch* touch)
{
    if (!touch)
        return false;
    const std::string& phase = touch->phase();
    if (phase == TouchPhase::BEGAN) {
        follow(touch->id(), touch->globalX(), touch->globalY());
        return false;
    }
    if (phase == TouchPhase::MOVED) {
        // With LIST_ROW a touch begun at x 100 is kept at 110 and dropped at 111. An infinite
        // limit never drops one.
        if (_touchBeginPoint && std::abs(_touchBeginPoint->x - touch->globalX()) > _limits.dropBeyond)
            drop();
        return false;
    }
    // A dropped or cancelled touch has left the id at -1, so its release stops here.
    if (phase != TouchPhase::ENDED || touch->id() != _touchPointID)
        return false;
    _touchPointID = -1;
    _scroll.reset();
    // The distance must be strictly below the limit: PAGE_CELL takes a release 7 units away and
    // refuses one at 8, though a move of 8 has not dropped the touch.
    bool tap = !_hasScrolled && _touchBeginPoint && std::abs(_touchBeginPoint->x - touch->globalX()) < _limits.tapUnder
        && (!_limits.onOwner || releasedOverOwner(event, *touch));
    if (!tap)
        return false;
    _touchBeginPoint.reset();
    // A blocked tap has already cleared the tracker's state, but its event travels on, as
    // propagation is stopped only for a tap that is reported.
    if (blockedByLoading(event))
        return false;
    event.stopPropagation();
    return true;
}

void TapTracker::follow(int32_t id, double x, double y)
{
    _touchPointID = id;
    _hasScrolled = false;
    _touchBeginPoint = runtime::geom::Point(x, y);
    // The source is a plain pointer, so its token is asked before it is used. A source that is
    // gone leaves the touch followed without a scroll subscription.
    if (_scrollSource && !_scrollSourceToken.expired())
        _scroll = runtime::Subscription(*_scrollSource, engine::events::Event::SCROLL,
            // The subscription is this tracker's member: it goes with the tracker.
            runtime::Listener::fn([this] { scrolled(); }));
}

void TapTracker::drop()
{
    _touchPointID = -1;
    _touchBeginPoint.reset();
    _scroll.reset();
}

void TapTracker::scrolled()
{
    // Stays set after the drop, until the next touch begins.
    _hasScrolled = true;
    drop();
}

void TapTracker::cancel()
{
    _touchPointID = -1;
    _scroll.reset();
}

void TapTracker::dropOnScrollOf(engine::events::EventDispatcher* source)
{
    // Ends listening to the former source even during a touch; the new one is subscribed to when
    // the next touch begins.
    _scroll.reset();
    _scrollSource = source;
    _scrollSourceToken = source ? source->lifetimeToken() : std::weak_ptr<const void>();
}

bool TapTracker::releasedOverOwner(const TouchEvent& event, const Touch& touch)
{
    // A strip that scrolls only sideways never reports a vertical drag as its scroll: a drag
    // that began on one of its entries and ended far above is told apart by where it ended.
    auto* owner = dynamic_cast<engine::display::DisplayObject*>(event.currentTarget());
    auto* stage = owner ? owner->stage() : nullptr;
    // The owner's own touch area, as a button judges its release: a row may take touches
    // beyond what it draws.
    return !stage || owner->hitTest(owner->globalToLocal({ touch.globalX(), touch.globalY() }), true) != nullptr;
}

bool TapTracker::blockedByLoading(const TouchEvent& event) const
{
    auto* target = dynamic_cast<engine::display::DisplayObject*>(event.currentTarget());
    return target && common::Loading::blocks(*target);
}

Touch* TapTracker::firstTouch(const TouchEvent& event)
{
    auto touches = event.touches();
    return touches.empty() ? nullptr : touches.front().get();
}

Touch* TapTracker::touchOnCurrentTarget(const TouchEvent& event)
{
    auto* target = dynamic_cast<engine::display::DisplayObject*>(event.currentTarget());
    return target ? event.getTouch(target) : nullptr;
}

engine::events::EventDispatcher* ScrollOwner::live() const { return _token.expired() ? nullptr : _owner; }

bool ScrollOwner::follow(engine::events::EventDispatcher* owner, runtime::Listener onScroll)
{
    // Compared with the live owner, so a new object at the address of one that is gone still
    // counts as a change.
    if (owner == live())
        return false;
    _scroll.reset();
    _owner = owner;
    _token = owner ? owner->lifetimeToken() : std::weak_ptr<const void>();
    if (owner)
        _scroll = runtime::Subscription(*owner, engine::events::Event::SCROLL, std::move(onScroll));
    return true;
}

void ScrollOwner::release()
{
    _scroll.reset();
    _owner = nullptr;
    _token.reset();
}

}
