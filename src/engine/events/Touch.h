#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Object.h"
#include "runtime/geom/Point.h"
#include "engine/Forward.h"

namespace engine::events {

class EventDispatcher;
class TouchEvent;

// One finger or mouse pointer. The bubble chain is captured when the target is set and
// holds the objects on it, so an object removed during the touch still hears it.
class Touch : public runtime::Object {
public:
    Touch(int32_t id, double globalX, double globalY, std::string_view phase, display::DisplayObject* target);

    std::string className() const override { return "engine.events::Touch"; }

    // The position in the space's coordinates.
    runtime::geom::Point getLocation(display::DisplayObject* space) const;
    runtime::geom::Point getPreviousLocation(display::DisplayObject* space) const;
    runtime::geom::Point getMovement(display::DisplayObject* space) const;
    // Whether the target is the touch's target or was one of its ancestors when it was set.
    bool isTouching(const display::DisplayObject* target) const;
    std::string toString() const;
    runtime::Ref<Touch> clone() const;
    void updateBubbleChain();

    int32_t id() const { return mID; }
    double globalX() const { return mGlobalX; }
    double globalY() const { return mGlobalY; }
    double previousGlobalX() const { return mPreviousGlobalX; }
    double previousGlobalY() const { return mPreviousGlobalY; }
    int32_t tapCount() const { return mTapCount; }
    const std::string& phase() const { return mPhase; }
    display::DisplayObject* target() const { return mTarget.get(); }
    double timestamp() const { return mTimestamp; }
    double pressure() const { return mPressure; }
    double width() const { return mWidth; }
    double height() const { return mHeight; }

    // Engine-internal: the touch processor drives these.
    // Makes a spare touch new for another finger, as the constructor would, keeping storage.
    void renew(int32_t id, double globalX, double globalY, std::string_view phase);
    void dispatchEvent(TouchEvent& event);
    std::vector<EventDispatcher*> bubbleChain() const;
    // The chain as held, so that it outlives a change of target.
    const std::vector<runtime::Ref<EventDispatcher>>& bubbleChainRefs() const { return mBubbleChain; }
    void setTarget(display::DisplayObject* target);
    void setPosition(double globalX, double globalY);
    void setSize(double width, double height)
    {
        mWidth = width;
        mHeight = height;
    }
    void setPhase(std::string_view phase) { mPhase.assign(phase); }
    void setTapCount(int32_t tapCount) { mTapCount = tapCount; }
    void setTimestamp(double timestamp) { mTimestamp = timestamp; }
    void setPressure(double pressure) { mPressure = pressure; }

private:
    runtime::geom::Point locationOf(display::DisplayObject* space, double x, double y) const;

    int32_t mID;
    double mGlobalX;
    double mGlobalY;
    double mPreviousGlobalX;
    double mPreviousGlobalY;
    int32_t mTapCount = 0;
    std::string mPhase;
    runtime::Ref<display::DisplayObject> mTarget;
    double mTimestamp;
    double mPressure = 1.0;
    double mWidth = 1.0;
    double mHeight = 1.0;
    std::vector<runtime::Ref<EventDispatcher>> mBubbleChain;
};

}
