#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/TouchEvent.h"
#include "runtime/Object.h"
#include "engine/Forward.h"

namespace engine::events {

class KeyboardEvent;
class TouchMarker;

// Turns native pointer samples into touches and touch events. Samples are only queued by
// the native handlers; once per frame advanceTime applies them in passes, one event per
// pass, delivered along the chains of the touches that changed.
class TouchProcessor : public runtime::Object {
public:
    static constexpr double MULTITAP_TIME = 0.3;
    static constexpr double MULTITAP_DISTANCE = 25;
    // The mouse pointer's touch id; other ids are fingers.
    static constexpr int32_t MOUSE_ID = 0;

    explicit TouchProcessor(runtime::Ref<display::Stage> stage);
    ~TouchProcessor() override;

    std::string className() const override { return "engine.events::TouchProcessor"; }

    virtual void dispose();
    virtual void advanceTime(double passedTime);
    virtual void enqueue(int32_t touchID, std::string_view phase, double globalX, double globalY, double pressure = 1.0,
        double width = 1.0, double height = 1.0);

    // Seconds of engine time passed through advanceTime.
    double elapsedTime() const { return mElapsedTime; }
    // The touches alive now (at most one per id).
    const TouchList& currentTouches() const { return *mCurrentTouches; }
    Touch* getCurrentTouch(int32_t id) const;

    // Simulates a second finger mirrored about the stage centre while Ctrl (Cmd) is held.
    bool simulateMultitouch() const { return mTouchMarker != nullptr; }
    virtual void setSimulateMultitouch(bool value);

    // Ends every active touch, as when the application is sent to the background.
    virtual void onInterruption();
    virtual void monitorInterruptions(bool enable);

protected:
    virtual void processTouch(int32_t touchID, std::string_view phase, double globalX, double globalY, double pressure = 1.0,
        double width = 1.0, double height = 1.0);
    virtual void onKey(KeyboardEvent& event);
    virtual void processTap(Touch& touch);
    virtual void addCurrentTouch(const runtime::Ref<Touch>& touch);

private:
    struct Sample {
        int32_t id;
        std::string phase;
        double x, y, pressure, width, height;
    };

    void runPass();
    bool hasSamples() const { return mQueueHead < mQueue.size(); }
    void pushSample(Sample sample);
    void popSample();
    runtime::Ref<TouchEvent> passEvent();
    runtime::Ref<Touch> newTouch(int32_t id, double globalX, double globalY, std::string_view phase);

    // Where and when a tap began, for counting the taps that follow it.
    struct TapRecord {
        double x, y, timestamp;
        int32_t tapCount;
    };

    runtime::Ref<display::Stage> mStage;
    double mElapsedTime = 0;
    runtime::Ref<TouchMarker> mTouchMarker;
    // Shared with each pass's event, which reports the live list.
    std::shared_ptr<TouchList> mCurrentTouches;
    // Oldest first, from mQueueHead on.
    std::vector<Sample> mQueue;
    size_t mQueueHead = 0;
    // The mouse's bubble chain at its last release, until its next sample.
    std::vector<runtime::Ref<EventDispatcher>> mReleasedMouseChain;
    std::vector<TapRecord> mLastTaps;
    // Reused between passes while no listener keeps them, so touching allocates nothing.
    runtime::Ref<TouchEvent> mPassEvent;
    std::vector<int32_t> mSpareIDs;
    TouchList mSpareTouches;
    bool mShiftDown = false;
    bool mCtrlDown = false;
};

}
