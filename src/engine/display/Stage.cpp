/*
 * Drives the root of the display tree: advanceTime refills one event made in the constructor and
 * broadcasts it, and hitTest falls back to the stage itself where no child is hit. The inherited
 * setters for position, size, scale and rotation throw, so the stage dimensions change through
 * setStageWidth and setStageHeight instead.
 */
#include "engine/display/Stage.h"

#include "runtime/Errors.h"

namespace engine::display {

Stage::Stage(int32_t width, int32_t height, uint32_t color)
    : mEnterFrameEvent(runtime::make<events::EnterFrameEvent>(events::Event::ENTER_FRAME, 0.0, false)),
      mWidth(width), mHeight(height), mColor(color)
{
}

void Stage::advanceTime(double passedTime)
{
    // The reset also clears the target and stop flags that the previous frame's listeners may have
    // left.
    mEnterFrameEvent->reset(events::Event::ENTER_FRAME, false, passedTime);
    broadcastEvent(*mEnterFrameEvent);
}

DisplayObject* Stage::hitTest(const Point& localPoint, bool forTouch)
{
    if (forTouch && (!visible() || !touchable()))
        return nullptr;
    // The negated range test also rejects NaN coordinates, for which every comparison is false.
    if (!(localPoint.x >= 0 && localPoint.x <= mWidth && localPoint.y >= 0 && localPoint.y <= mHeight))
        return nullptr;
    if (DisplayObject* target = DisplayObjectContainer::hitTest(localPoint, forTouch))
        return target;
    return this;
}

void Stage::setWidth(double) { throw runtime::IllegalOperationError("Cannot set width of stage"); }
void Stage::setHeight(double) { throw runtime::IllegalOperationError("Cannot set height of stage"); }
void Stage::setX(double) { throw runtime::IllegalOperationError("Cannot set x-coordinate of stage"); }
void Stage::setY(double) { throw runtime::IllegalOperationError("Cannot set y-coordinate of stage"); }
void Stage::setScaleX(double) { throw runtime::IllegalOperationError("Cannot scale stage"); }
void Stage::setScaleY(double) { throw runtime::IllegalOperationError("Cannot scale stage"); }
void Stage::setRotation(double) { throw runtime::IllegalOperationError("Cannot rotate stage"); }

}
