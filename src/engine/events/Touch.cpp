/*
 * Keeps one pointer's state between samples: its current and previous global position, its phase
 * and the object it is on. Positions stay in global coordinates and are converted only when a
 * listener asks for them in some space. Setting the target also rebuilds the bubble chain, which
 * both event delivery and isTouching read, so later changes in the display tree don't show until
 * the chain is rebuilt.
 */
#include "engine/events/Touch.h"

#include <algorithm>
#include <limits>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/events/TouchEvent.h"
#include "engine/utils/MatrixUtil.h"
#include "engine/utils/formatString.h"

namespace engine::events {

using runtime::Ref;
using runtime::geom::Point;

Touch::Touch(int32_t id, double globalX, double globalY, std::string_view phase, display::DisplayObject* target)
    : mID(id), mGlobalX(globalX), mGlobalY(globalY), mPreviousGlobalX(globalX), mPreviousGlobalY(globalY), mPhase(phase),
      mTimestamp(std::numeric_limits<double>::quiet_NaN())
{
    setTarget(target);
}

void Touch::renew(int32_t id, double globalX, double globalY, std::string_view phase)
{
    mID = id;
    mGlobalX = mPreviousGlobalX = globalX;
    mGlobalY = mPreviousGlobalY = globalY;
    mTapCount = 0;
    mPhase.assign(phase);
    mTimestamp = std::numeric_limits<double>::quiet_NaN();
    mPressure = mWidth = mHeight = 1.0;
    setTarget(nullptr);
}

// The matrix leads from the root of the space's own tree into the space, so x and y must be in
// that root's coordinates.
Point Touch::locationOf(display::DisplayObject* space, double x, double y) const
{
    return utils::MatrixUtil::transformCoords(space->base()->getTransformationMatrix(space), x, y);
}

Point Touch::getLocation(display::DisplayObject* space) const { return locationOf(space, mGlobalX, mGlobalY); }

Point Touch::getPreviousLocation(display::DisplayObject* space) const
{
    return locationOf(space, mPreviousGlobalX, mPreviousGlobalY);
}

// Both points are converted before subtracting, so the space's scale and rotation apply to the
// movement while its offset cancels out.
Point Touch::getMovement(display::DisplayObject* space) const
{
    Point current = getLocation(space);
    Point previous = getPreviousLocation(space);
    return Point(current.x - previous.x, current.y - previous.y);
}

// Compares addresses along the chain. No entry is null, so a null target gives false, as does a
// touch without a target.
bool Touch::isTouching(const display::DisplayObject* target) const
{
    return std::any_of(mBubbleChain.begin(), mBubbleChain.end(), [&](const Ref<EventDispatcher>& d) { return d.get() == target; });
}

std::string Touch::toString() const
{
    return utils::formatString("Touch {0}: globalX={1}, globalY={2}, phase={3}", mID, mGlobalX, mGlobalY, mPhase);
}

// The chain is not copied but built anew from the target's parents as they are now, so it can
// differ from this touch's chain.
Ref<Touch> Touch::clone() const
{
    auto copy = runtime::make<Touch>(mID, mGlobalX, mGlobalY, mPhase, mTarget.get());
    copy->mPreviousGlobalX = mPreviousGlobalX;
    copy->mPreviousGlobalY = mPreviousGlobalY;
    copy->mTapCount = mTapCount;
    copy->mTimestamp = mTimestamp;
    copy->mPressure = mPressure;
    copy->mWidth = mWidth;
    copy->mHeight = mHeight;
    return copy;
}

// Lists the target first and then its parents up to the root. Without a target the chain ends up
// empty.
void Touch::updateBubbleChain()
{
    mBubbleChain.clear();
    for (display::DisplayObject* d = mTarget.get(); d; d = d->parent()) {
        Ref<runtime::Object> owner = d->selfRef();
        // An object without a reference to itself gets an entry that points to it but doesn't own
        // it, so it must outlive the chain.
        mBubbleChain.push_back(owner ? Ref<EventDispatcher>(owner, d) : Ref<EventDispatcher>(Ref<EventDispatcher>(), d));
    }
}

void Touch::dispatchEvent(TouchEvent& event)
{
    if (mTarget)
        event.dispatch(mBubbleChain);
}

std::vector<EventDispatcher*> Touch::bubbleChain() const
{
    std::vector<EventDispatcher*> chain;
    chain.reserve(mBubbleChain.size());
    for (const auto& d : mBubbleChain)
        chain.push_back(d.get());
    return chain;
}

void Touch::setTarget(display::DisplayObject* target)
{
    if (!target) {
        mTarget.reset();
    } else if (Ref<runtime::Object> owner = target->selfRef()) {
        mTarget = Ref<display::DisplayObject>(owner, target);
    } else {
        mTarget = Ref<display::DisplayObject>(Ref<display::DisplayObject>(), target);
    }
    updateBubbleChain();
}

// The old position has to be saved before it is overwritten. From x = 10, a move to 25 leaves
// previous 10 and current 25, a global movement of 15.
void Touch::setPosition(double globalX, double globalY)
{
    mPreviousGlobalX = mGlobalX;
    mPreviousGlobalY = mGlobalY;
    mGlobalX = globalX;
    mGlobalY = globalY;
}

}
