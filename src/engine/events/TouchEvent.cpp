/*
 * Delivers a shared list of touches along one bubble chain after another and answers listeners'
 * questions about it. The visited list carries over from chain to chain, so an object that two
 * touches have in common hears the event once. Restarting clears that record for the next pass,
 * while the touch list itself stays shared with its owner.
 */
#include "engine/events/TouchEvent.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"
#include "engine/events/EventDispatcher.h"

namespace engine::events {

using runtime::Ref;

namespace {

// Scratch list of getTouch, empty between calls.
TouchList& scratchTouches()
{
    static TouchList touches;
    return touches;
}

}

TouchEvent::TouchEvent(std::string_view type, std::shared_ptr<const TouchList> touches, bool shiftKey, bool ctrlKey, bool bubbles)
    : Event(type, bubbles), mTouches(touches ? std::move(touches) : std::make_shared<const TouchList>()), mShiftKey(shiftKey),
      mCtrlKey(ctrlKey)
{
    takeTimestamp();
}

// Takes the latest time among the touches, or -1 if none has one. Times of NaN, 2.5 and 1.0 give
// 2.5.
void TouchEvent::takeTimestamp()
{
    mTimestamp = -1.0;
    for (const Ref<Touch>& touch : *mTouches) {
        if (touch->timestamp() > mTimestamp)
            mTimestamp = touch->timestamp();
    }
}

void TouchEvent::restart(bool shiftKey, bool ctrlKey)
{
    reset(TOUCH, true);
    mShiftKey = shiftKey;
    mCtrlKey = ctrlKey;
    // Objects left in here from the last pass would be skipped in the new one.
    mVisitedObjects.clear();
    takeTimestamp();
}

TouchEvent::TouchEvent(std::string_view type, TouchList touches, bool shiftKey, bool ctrlKey, bool bubbles)
    : TouchEvent(type, std::make_shared<const TouchList>(std::move(touches)), shiftKey, ctrlKey, bubbles)
{
}

// Appends without clearing, so the caller's earlier entries stay. An empty phase matches every
// phase.
TouchList& TouchEvent::getTouches(const display::DisplayObject* target, std::string_view phase, TouchList& result) const
{
    for (const Ref<Touch>& touch : *mTouches) {
        if (touch->isTouching(target) && (phase.empty() || touch->phase() == phase))
            result.push_back(touch);
    }
    return result;
}

TouchList TouchEvent::getTouches(const display::DisplayObject* target, std::string_view phase) const
{
    TouchList result;
    return getTouches(target, phase, result);
}

Touch* TouchEvent::getTouch(const display::DisplayObject* target, std::string_view phase) const
{
    TouchList& found = scratchTouches();
    getTouches(target, phase, found);
    if (found.empty())
        return nullptr;
    Touch* first = found.front().get();
    // References left here would keep touches alive and their use count above one, and the
    // processor reuses an ended touch only when nobody else holds it.
    found.clear();
    return first;
}

bool TouchEvent::interactsWith(const display::DisplayObject* target) const
{
    if (!getTouch(target))
        return false;
    for (auto it = mTouches->rbegin(); it != mTouches->rend(); ++it) {
        if ((*it)->isTouching(target) && (*it)->phase() != "ended")
            return true;
    }
    return false;
}

// With chains {a, s} and {b, s}, s is called for the first and skipped for the second. A stop ends
// only the current chain: objects above it aren't marked as visited, so another touch's chain can
// still reach them.
void TouchEvent::dispatch(const std::vector<Ref<EventDispatcher>>& chain)
{
    if (chain.empty())
        return;
    const size_t n = bubbles() ? chain.size() : 1;
    EventDispatcher* previousTarget = target();
    // Listeners see the head of this chain as the target, even where the head itself was visited
    // before; the former target is put back at the end.
    setTarget(chain[0].get());
    for (size_t i = 0; i < n; ++i) {
        EventDispatcher* dispatcher = chain[i].get();
        if (std::find(mVisitedObjects.begin(), mVisitedObjects.end(), dispatcher) != mVisitedObjects.end())
            continue;
        const bool stop = dispatcher->invokeEvent(*this);
        mVisitedObjects.push_back(dispatcher);
        if (stop)
            break;
    }
    setTarget(previousTarget);
}

}
