#include "engine/events/TouchProcessor.h"

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/events/TouchMarker.h"
#include "engine/events/TouchPhase.h"
#include "runtime/desktop/NativeApplication.h"

namespace engine::events {

using runtime::Ref;

namespace {

// Ids handled in the current pass, in processing order.
std::vector<int32_t>& processedTouchIDs()
{
    static std::vector<int32_t> ids;
    return ids;
}

// A pointer of the current pass as it was before its sample: its id and the bubble chain of
// the object it was over, target first.
struct HoverRecord {
    int32_t id;
    std::vector<Ref<EventDispatcher>> chain;
};

std::vector<HoverRecord>& hoveringTouchData()
{
    static std::vector<HoverRecord> records;
    return records;
}

}

TouchProcessor::TouchProcessor(Ref<display::Stage> stage)
    : mStage(std::move(stage)), mCurrentTouches(std::make_shared<TouchList>())
{
    mStage->addEventListener(KeyboardEvent::KEY_DOWN, runtime::listener(this, &TouchProcessor::onKey));
    mStage->addEventListener(KeyboardEvent::KEY_UP, runtime::listener(this, &TouchProcessor::onKey));
    monitorInterruptions(true);
}

TouchProcessor::~TouchProcessor() = default;

void TouchProcessor::dispose()
{
    monitorInterruptions(false);
    mStage->removeEventListener(KeyboardEvent::KEY_DOWN, runtime::listener(this, &TouchProcessor::onKey));
    mStage->removeEventListener(KeyboardEvent::KEY_UP, runtime::listener(this, &TouchProcessor::onKey));
    if (mTouchMarker) {
        mTouchMarker->dispose();
        mTouchMarker.reset();
    }
}

void TouchProcessor::enqueue(int32_t touchID, std::string_view phase, double globalX, double globalY, double pressure,
    double width, double height)
{
    pushSample(Sample { touchID, std::string(phase), globalX, globalY, pressure, width, height });
    if (mCtrlDown && mTouchMarker && touchID == 0) {
        mTouchMarker->moveMarker(globalX, globalY, mShiftDown);
        pushSample(Sample { 1, std::string(phase), mTouchMarker->mockX(), mTouchMarker->mockY(), 1.0, 1.0, 1.0 });
    }
}

void TouchProcessor::setSimulateMultitouch(bool value)
{
    if (value == simulateMultitouch())
        return;
    if (value) {
        mTouchMarker = runtime::make<TouchMarker>();
        mTouchMarker->setVisible(false);
        mStage->addChild(mTouchMarker);
    } else {
        mTouchMarker->removeFromParent(true);
        mTouchMarker.reset();
    }
}

void TouchProcessor::advanceTime(double passedTime)
{
    mElapsedTime += passedTime;
    for (size_t i = mLastTaps.size(); i-- > 0;) {
        if (mElapsedTime - mLastTaps[i].timestamp > MULTITAP_TIME)
            mLastTaps.erase(mLastTaps.begin() + static_cast<std::ptrdiff_t>(i));
    }
    while (hasSamples())
        runPass();
}

void TouchProcessor::runPass()
{
    auto& ids = processedTouchIDs();
    ids.clear();
    auto& hovering = hoveringTouchData();
    hovering.clear();
    for (const Ref<Touch>& touch : *mCurrentTouches) {
        if (touch->phase() == TouchPhase::BEGAN || touch->phase() == TouchPhase::MOVED)
            touch->setPhase(TouchPhase::STATIONARY);
    }

    // A second sample of a finger already handled waits for the next pass.
    while (hasSamples() && std::find(ids.begin(), ids.end(), mQueue[mQueueHead].id) == ids.end()) {
        Sample sample = std::move(mQueue[mQueueHead]);
        popSample();
        // A mouse released over an object still hovers it until it moves on. (A hovering
        // pointer that moves onto another object is recorded by processTouch.)
        if (sample.id == MOUSE_ID && !mReleasedMouseChain.empty() && !getCurrentTouch(sample.id)) {
            if (sample.phase == TouchPhase::HOVER)
                hovering.push_back(HoverRecord { sample.id, std::move(mReleasedMouseChain) });
            mReleasedMouseChain.clear();
        }
        processTouch(sample.id, sample.phase, sample.x, sample.y, sample.pressure, sample.width, sample.height);
        ids.push_back(sample.id);
    }

    Ref<TouchEvent> event = passEvent();
    // A listener may run a nested pass that reuses the shared id list; it takes the spare
    // list then, which is empty and so the only case that allocates.
    std::vector<int32_t> passIDs;
    passIDs.swap(mSpareIDs);
    passIDs.assign(ids.begin(), ids.end());
    for (int32_t id : passIDs) {
        Touch* touch = getCurrentTouch(id);
        if (!touch)
            continue;
        Ref<runtime::Object> keepAlive = touch->selfRef();
        touch->dispatchEvent(*event);
    }
    // A pointer that hovered away tells the objects it left: the same event runs along the old
    // chain, skipping those already reached, and their getTouch finds nothing of it any more.
    const std::vector<HoverRecord> left = std::move(hovering);
    for (const HoverRecord& record : left) {
        Touch* touch = getCurrentTouch(record.id);
        EventDispatcher* target = touch ? touch->target() : nullptr;
        if (target != record.chain.front().get())
            event->dispatch(record.chain);
    }

    passIDs.clear();
    mSpareIDs.swap(passIDs);

    auto& touches = *mCurrentTouches;
    for (size_t i = touches.size(); i-- > 0;) {
        if (touches[i]->phase() == TouchPhase::ENDED) {
            if (touches[i]->id() == MOUSE_ID && touches[i]->target())
                mReleasedMouseChain = touches[i]->bubbleChainRefs();
            // A touch nobody else holds serves the next finger (at most a hand's worth).
            if (touches[i].use_count() == 1 && mSpareTouches.size() < 10) {
                touches[i]->setTarget(nullptr);
                mSpareTouches.push_back(std::move(touches[i]));
            }
            touches.erase(touches.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void TouchProcessor::pushSample(Sample sample)
{
    mQueue.push_back(std::move(sample));
}

void TouchProcessor::popSample()
{
    // Emptied, the queue starts again at its front and keeps its storage.
    if (++mQueueHead == mQueue.size()) {
        mQueue.clear();
        mQueueHead = 0;
    }
}

Ref<TouchEvent> TouchProcessor::passEvent()
{
    // An event still held (by a listener, or by the pass around a nested one) stays as it is.
    if (mPassEvent && mPassEvent.use_count() == 1) {
        mPassEvent->restart(mShiftDown, mCtrlDown);
        return mPassEvent;
    }
    mPassEvent = runtime::make<TouchEvent>(TouchEvent::TOUCH, mCurrentTouches, mShiftDown, mCtrlDown);
    return mPassEvent;
}

Ref<Touch> TouchProcessor::newTouch(int32_t id, double globalX, double globalY, std::string_view phase)
{
    if (mSpareTouches.empty())
        return runtime::make<Touch>(id, globalX, globalY, phase, nullptr);
    Ref<Touch> touch = std::move(mSpareTouches.back());
    mSpareTouches.pop_back();
    touch->renew(id, globalX, globalY, phase);
    return touch;
}

void TouchProcessor::processTouch(int32_t touchID, std::string_view phase, double globalX, double globalY,
    double pressure, double width, double height)
{
    Ref<Touch> touch;
    bool wasHovering = false;
    if (Touch* current = getCurrentTouch(touchID)) {
        touch = std::static_pointer_cast<Touch>(current->selfRef());
        wasHovering = current->phase() == TouchPhase::HOVER;
    } else {
        touch = newTouch(touchID, globalX, globalY, phase);
        addCurrentTouch(touch);
    }
    touch->setPosition(globalX, globalY);
    touch->setPhase(phase);
    touch->setTimestamp(mElapsedTime);
    touch->setPressure(pressure);
    touch->setSize(width, height);

    // A touch keeps the object it began (or last hovered) on until it ends.
    if (phase == TouchPhase::HOVER || phase == TouchPhase::BEGAN) {
        display::DisplayObject* target = mStage->hitTest(runtime::geom::Point(globalX, globalY), true);
        // Only a pointer that hovers onto another object keeps the chain it leaves, so hovering
        // within one object costs nothing.
        if (wasHovering && touch->target() && target != touch->target())
            hoveringTouchData().push_back(HoverRecord { touchID, touch->bubbleChainRefs() });
        touch->setTarget(target);
    }
    if (phase == TouchPhase::BEGAN)
        processTap(*touch);
}

void TouchProcessor::processTap(Touch& touch)
{
    const double maxSquared = MULTITAP_DISTANCE * MULTITAP_DISTANCE;
    int32_t tapCount = 1;
    for (auto it = mLastTaps.begin(); it != mLastTaps.end(); ++it) {
        const double dx = it->x - touch.globalX();
        const double dy = it->y - touch.globalY();
        if (dx * dx + dy * dy <= maxSquared) {
            tapCount = it->tapCount + 1;
            mLastTaps.erase(it);
            break;
        }
    }
    touch.setTapCount(tapCount);
    mLastTaps.push_back(TapRecord { touch.globalX(), touch.globalY(), touch.timestamp(), tapCount });
}

void TouchProcessor::addCurrentTouch(const Ref<Touch>& touch)
{
    auto& touches = *mCurrentTouches;
    for (size_t i = touches.size(); i-- > 0;) {
        if (touches[i]->id() == touch->id())
            touches.erase(touches.begin() + static_cast<std::ptrdiff_t>(i));
    }
    touches.push_back(touch);
}

Touch* TouchProcessor::getCurrentTouch(int32_t id) const
{
    for (const Ref<Touch>& touch : *mCurrentTouches) {
        if (touch->id() == id)
            return touch.get();
    }
    return nullptr;
}

void TouchProcessor::onKey(KeyboardEvent& event)
{
    const bool down = event.type() == KeyboardEvent::KEY_DOWN;
    if (event.keyCode() == 16) {
        mShiftDown = down;
        return;
    }
    if (event.keyCode() != 17 && event.keyCode() != 15)
        return;
    const bool wasDown = mCtrlDown;
    mCtrlDown = down;
    if (!mTouchMarker || wasDown == mCtrlDown)
        return;

    mTouchMarker->setVisible(mCtrlDown);
    mTouchMarker->moveCenter(mStage->stageWidth() / 2.0, mStage->stageHeight() / 2.0);
    Touch* mouse = getCurrentTouch(0);
    Touch* mock = getCurrentTouch(1);
    if (mouse)
        mTouchMarker->moveMarker(mouse->globalX(), mouse->globalY());
    if (!mCtrlDown && mock && mock->phase() != TouchPhase::ENDED) {
        pushSample(Sample { 1, TouchPhase::ENDED, mock->globalX(), mock->globalY(), 1.0, 1.0, 1.0 });
    } else if (mCtrlDown && mouse) {
        const bool pressed = mouse->phase() == TouchPhase::BEGAN || mouse->phase() == TouchPhase::MOVED;
        pushSample(Sample { 1, pressed ? TouchPhase::BEGAN : TouchPhase::HOVER, mTouchMarker->mockX(),
            mTouchMarker->mockY(), 1.0, 1.0, 1.0 });
    }
}

void TouchProcessor::monitorInterruptions(bool enable)
{
    const runtime::Ref<runtime::desktop::NativeApplication>& application = runtime::desktop::NativeApplication::nativeApplication();
    if (!application)
        return;
    const runtime::Listener onDeactivate = runtime::listener(this, &TouchProcessor::onInterruption);
    if (enable)
        application->addEventListener(runtime::events::Event::DEACTIVATE, onDeactivate, false, 0, true);
    else
        application->removeEventListener(runtime::events::Event::DEACTIVATE, onDeactivate);
}

void TouchProcessor::onInterruption()
{
    for (const Ref<Touch>& touch : *mCurrentTouches) {
        if (touch->phase() == TouchPhase::BEGAN || touch->phase() == TouchPhase::MOVED
            || touch->phase() == TouchPhase::STATIONARY)
            touch->setPhase(TouchPhase::ENDED);
    }
    auto event = runtime::make<TouchEvent>(TouchEvent::TOUCH, mCurrentTouches, mShiftDown, mCtrlDown);
    // Walk a copy: listeners may start touches of their own.
    const TouchList touches = *mCurrentTouches;
    for (const Ref<Touch>& touch : touches)
        touch->dispatchEvent(*event);
    mCurrentTouches->clear();
}

}
