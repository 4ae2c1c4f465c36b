/*
 * Carries the position, id, pressure and size of one touch contact. All values are fixed by the
 * constructor and listeners only read them. The id tells contacts apart when several are down at
 * once.
 */
#pragma once

#include "runtime/events/Event.h"

namespace runtime::events {

// A native touch event; stage coordinates in native stage pixels.
class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_TAP = "touchTap";

    // There is no cancelable argument, so the base flag stays false: preventDefault() does nothing
    // on a touch event. Bubbling is on unless switched off.
    TouchEvent(std::string type, double stageX = 0, double stageY = 0, int touchPointID = 0, double pressure = 1.0,
        double sizeX = 1.0, double sizeY = 1.0, bool isPrimaryTouchPoint = false, bool bubbles = true)
        : Event(std::move(type), bubbles), mStageX(stageX), mStageY(stageY), mTouchPointID(touchPointID),
          mPressure(pressure), mSizeX(sizeX), mSizeY(sizeY), mIsPrimaryTouchPoint(isPrimaryTouchPoint) {}

    std::string className() const override { return "runtime.events::TouchEvent"; }

    double stageX() const { return mStageX; }
    double stageY() const { return mStageY; }
    int touchPointID() const { return mTouchPointID; }
    double pressure() const { return mPressure; }
    double sizeX() const { return mSizeX; }
    double sizeY() const { return mSizeY; }
    bool isPrimaryTouchPoint() const { return mIsPrimaryTouchPoint; }

private:
    double mStageX;
    double mStageY;
    int mTouchPointID;
    double mPressure;
    double mSizeX;
    double mSizeY;
    bool mIsPrimaryTouchPoint;
};

}
