/*
 * Shows a view port through a window of its own size and moves it by drag, throw, mouse wheel or
 * scroll bar. Setters store a value and mark a flag; draw() then measures the view port, works out
 * the maximum positions, updates the bars and shifts the wrapper sprite that holds the view port.
 * A touch that begins on the scroller is followed through a stage listener, while a frame listener
 * turns its positions into speeds and scroll positions. On release the speed becomes a tween on
 * the scroll position, and an axis left out of bounds is tweened back to its edge. Running tweens,
 * drag flags and the followed touch id are shared state: draw() leaves positions alone while a
 * finger or a tween controls them.
 */
#include "toolkit/controls/Scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/StageOrientationEvent.h"
#include "runtime/utils/Timing.h"
#include "toolkit/controls/SimpleScrollBar.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/StringProperty.h"
#include "toolkit/core/TokenList.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toolkit/system/DeviceCapabilities.h"
#include "toolkit/utils/math.h"

namespace toolkit::controls {

using engine::animation::Tween;
using engine::display::DisplayObject;
using engine::events::Event;
using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchList;
using engine::events::TouchPhase;
using runtime::Ref;
using runtime::Value;
using runtime::geom::Point;
using toolkit::core::PropertyProxy;
using toolkit::core::ToolkitEventType;

namespace {

// Shared by all scrollers and used only within one call; the touch list is emptied after.
Point HELPER_POINT;
// A function-local static, so the list is built on first use. It keeps its storage between calls,
// and the handlers that fill it empty it through a small guard object as they return.
TouchList& HELPER_TOUCHES_VECTOR()
{
    static TouchList touches;
    return touches;
}

// May be null, so callers test the result before they add or remove a tween.
engine::animation::Juggler* juggler()
{
    return engine::core::Engine::currentJuggler();
}

// Drag speeds are measured on the clock touches are stamped with, the engine's frame clock, in
// whole milliseconds: a finger's moves reach the scroller a frame at a time, so a frame that
// took long on the wall clock (a loaded machine, a replay's slowed frame) still spans the
// move it carried.
int32_t frameClockMs(double seconds) { return static_cast<int32_t>(std::llround(seconds * 1000)); }

// Falls back to the runtime timer when there is no engine or touch processor. enterFrameHandler
// subtracts touch stamps from this value, so both have to come from the same clock whenever the
// engine runs.
int32_t frameClockMs()
{
    auto* engine = engine::core::Engine::current();
    return engine && engine->touchProcessor() ? frameClockMs(engine->touchProcessor()->elapsedTime()) : runtime::utils::getTimer();
}

// NaN differs from everything.
bool differs(double a, double b) { return !(a == b); }

}

Ref<IScrollBar> Scroller::defaultHorizontalScrollBarFactory()
{
    auto bar = runtime::make<SimpleScrollBar>();
    bar->setDirection(SimpleScrollBar::DIRECTION_HORIZONTAL);
    return bar;
}

Ref<IScrollBar> Scroller::defaultVerticalScrollBarFactory()
{
    auto bar = runtime::make<SimpleScrollBar>();
    bar->setDirection(SimpleScrollBar::DIRECTION_VERTICAL);
    return bar;
}

Scroller::Scroller()
{
    // One slot more than the maximum, because enterFrameHandler inserts the newest speed first and
    // drops the oldest afterwards. The vectors therefore need no new storage during a drag.
    _previousVelocityX.reserve(MAXIMUM_SAVED_VELOCITY_COUNT + 1);
    _previousVelocityY.reserve(MAXIMUM_SAVED_VELOCITY_COUNT + 1);
    _viewPortWrapper = runtime::make<engine::display::Sprite>();
    // The call names the base class because this class's own addChildAt throws. The wrapper sits
    // at index 0 and the scroll bars are appended later, so the bars draw above the content.
    DisplayObjectContainer::addChildAt(_viewPortWrapper, 0);
    // These two are kept as members because trackTouch adds and removes them with each touch.
    // Elsewhere a listener is built again for removal, which relies on two listeners made from the
    // same object and method counting as the same one.
    mEnterFrameListener = runtime::listener(this, &Scroller::enterFrameHandler);
    mStageTouchListener = runtime::listener(this, &Scroller::stage_touchHandler);
    mHorizontalThrowDone = runtime::bind(this, &Scroller::horizontalAutoScrollTween_onComplete);
    mVerticalThrowDone = runtime::bind(this, &Scroller::verticalAutoScrollTween_onComplete);
    // When a fade ends its slot has to become empty again, since hideHorizontalScrollBar does
    // nothing while the slot is set.
    mHorizontalBarFadeDone = runtime::bind(this, [this] { releaseTween(_horizontalScrollBarHideTween); });
    mVerticalBarFadeDone = runtime::bind(this, [this] { releaseTween(_verticalScrollBarHideTween); });
    addEventListener(Event::ADDED_TO_STAGE, runtime::listener(this, &Scroller::addedToStageHandler));
    addEventListener(Event::REMOVED_FROM_STAGE, runtime::listener(this, &Scroller::removedFromStageHandler));
}

Scroller::~Scroller() = default;

// Children and the view port

Ref<DisplayObject> Scroller::addChild(const Ref<DisplayObject>&)
{
    // The four public child methods throw because the child list belongs to the scroller: the
    // wrapper at index 0, then the bars. Content comes in through setViewPort, and code in this
    // class that changes the list calls the DisplayObjectContainer versions by name.
    throw runtime::IllegalOperationError(CHILDREN_ERROR, 0);
}

Ref<DisplayObject> Scroller::addChildAt(const Ref<DisplayObject>&, int32_t)
{
    throw runtime::IllegalOperationError(CHILDREN_ERROR, 0);
}

Ref<DisplayObject> Scroller::removeChild(DisplayObject*, bool)
{
    throw runtime::IllegalOperationError(CHILDREN_ERROR, 0);
}

Ref<DisplayObject> Scroller::removeChildAt(int32_t, bool)
{
    throw runtime::IllegalOperationError(CHILDREN_ERROR, 0);
}

void Scroller::dispose()
{
    // Nothing of ours keeps running for a disposed scroller.
    stopTween(_horizontalAutoScrollTween);
    stopTween(_verticalAutoScrollTween);
    stopTween(_horizontalScrollBarHideTween);
    stopTween(_verticalScrollBarHideTween);
    trackTouch(false);
    listenToNativeStage(false);
    ToolkitControl::dispose();
}

// Swaps the displayed content; null leaves the scroller empty. The resize listener moves from the
// old view port to the new one, so a view port that was taken out can no longer invalidate this
// scroller.
void Scroller::setViewPort(Ref<IViewPort> value)
{
    if (_viewPort == value)
        return;
    if (_viewPort) {
        DisplayObject* old = _viewPort->displayObject();
        // The old display object is removed only if the wrapper is still its parent, because it
        // may have been placed in another container in the meantime.
        old->removeEventListener(ToolkitEventType::RESIZE, runtime::listener(this, &Scroller::viewPort_resizeHandler));
        if (old->parent() == _viewPortWrapper.get())
            _viewPortWrapper->removeChild(old);
    }
    _viewPort = std::move(value);
    if (_viewPort) {
        DisplayObject* added = _viewPort->displayObject();
        added->addEventListener(ToolkitEventType::RESIZE, runtime::listener(this, &Scroller::viewPort_resizeHandler));
        _viewPortWrapper->addChild(std::static_pointer_cast<DisplayObject>(added->selfRef()));
    }
    // The data flag is enough for a full pass: draw() measures, sizes and scrolls again when it is
    // set.
    invalidate(INVALIDATION_FLAG_DATA);
}

// Properties

void Scroller::setSnapToPages(bool value) { setInvalidating(_snapToPages, value, INVALIDATION_FLAG_SCROLL); }

// The renderer flag makes draw() throw away both bars and build them again, so a new factory takes
// effect on the next validation and not at once.
void Scroller::setHorizontalScrollBarFactory(ScrollBarFactory value) { setInvalidating(_horizontalScrollBarFactory, std::move(value), INVALIDATION_FLAG_SCROLL_BAR_RENDERER); }

void Scroller::setVerticalScrollBarFactory(ScrollBarFactory value) { setInvalidating(_verticalScrollBarFactory, std::move(value), INVALIDATION_FLAG_SCROLL_BAR_RENDERER); }

Ref<PropertyProxy> Scroller::horizontalScrollBarProperties()
{
    return ensureProxy(_horizontalScrollBarProperties);
}

void Scroller::setHorizontalScrollBarProperties(const Value& value)
{
    replaceProxy(_horizontalScrollBarProperties, value);
}

Ref<PropertyProxy> Scroller::verticalScrollBarProperties()
{
    return ensureProxy(_verticalScrollBarProperties);
}

void Scroller::setVerticalScrollBarProperties(const Value& value)
{
    replaceProxy(_verticalScrollBarProperties, value);
}

// Creates the proxy on first access. The proxy reports later changes to childProperties_onChange,
// so a caller may alter a property on the returned object and the bars are restyled in the next
// draw().
const Ref<PropertyProxy>& Scroller::ensureProxy(Ref<PropertyProxy>& held)
{
    if (!held)
        held = runtime::make<PropertyProxy>(runtime::listener(this, &Scroller::childProperties_onChange));
    return held;
}

// The new proxy gets the same change listener as one made by ensureProxy. Styles are invalidated
// only if replace reports true.
void Scroller::replaceProxy(Ref<PropertyProxy>& held, const Value& value)
{
    if (PropertyProxy::replace(held, value, runtime::listener(this, &Scroller::childProperties_onChange)))
        invalidate(INVALIDATION_FLAG_STYLES);
}

// An explicit step takes precedence over the step the view port offers; refreshScrollValues makes
// that choice, hence the scroll flag.
void Scroller::setHorizontalScrollStep(double value)
{
    if (explicitHorizontalScrollStep == value)
        return;
    explicitHorizontalScrollStep = std::isnan(value) ? 0 : value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setVerticalScrollStep(double value)
{
    if (explicitVerticalScrollStep == value)
        return;
    explicitVerticalScrollStep = std::isnan(value) ? 0 : value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

// Bars, drags, tweens and the wheel all move the content through this setter. It doesn't clamp,
// because elastic drags and throws need positions below 0 or above the maximum.
// refreshScrollValues and removedFromStageHandler bring a position back into range where that is
// wanted.
void Scroller::setHorizontalScrollPosition(double value)
{
    // Rounding comes before the comparison, so with snapping on and a stored 10 a new value of
    // 10.3 becomes 10 and causes no redraw.
    if (_snapScrollPositionsToPixels)
        value = runtime::ecma::mathRound(value);
    if (_horizontalScrollPosition == value)
        return;
    // NaN equals nothing and so gets past the early return; it is stored as 0 to keep it out of
    // the layout arithmetic.
    _horizontalScrollPosition = std::isnan(value) ? 0 : value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setVerticalScrollPosition(double value)
{
    if (_snapScrollPositionsToPixels)
        value = runtime::ecma::mathRound(value);
    if (_verticalScrollPosition == value)
        return;
    _verticalScrollPosition = std::isnan(value) ? 0 : value;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setHorizontalScrollPolicy(std::string_view value)
{
    if (_horizontalScrollPolicy == value)
        return;
    _horizontalScrollPolicy = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    // The policy also decides whether a bar exists at all, since createScrollBars makes none when
    // it is off. Invalidating the scroll values alone would leave the old bar in place.
    invalidate(INVALIDATION_FLAG_SCROLL_BAR_RENDERER);
}

void Scroller::setVerticalScrollPolicy(std::string_view value)
{
    if (_verticalScrollPolicy == value)
        return;
    _verticalScrollPolicy = value;
    invalidate(INVALIDATION_FLAG_SCROLL);
    invalidate(INVALIDATION_FLAG_SCROLL_BAR_RENDERER);
}

void Scroller::setHorizontalAlign(std::string_view value) { setInvalidating(_horizontalAlign, value, INVALIDATION_FLAG_STYLES); }

void Scroller::setVerticalAlign(std::string_view value) { setInvalidating(_verticalAlign, value, INVALIDATION_FLAG_STYLES); }

void Scroller::setClipContent(bool value) { setInvalidating(_clipContent, value, INVALIDATION_FLAG_CLIPPING); }

void Scroller::setScrollBarDisplayMode(std::string_view value) { setInvalidating(_scrollBarDisplayMode, value, INVALIDATION_FLAG_STYLES); }

// Touch listeners are not switched here. The styles flag leads draw() to
// refreshInteractionModeEvents, which does it.
void Scroller::setInteractionMode(std::string_view value) { setInvalidating(_interactionMode, value, INVALIDATION_FLAG_STYLES); }

void Scroller::setSnapScrollPositionsToPixels(bool value)
{
    if (_snapScrollPositionsToPixels == value)
        return;
    _snapScrollPositionsToPixels = value;
    if (value) {
        // The stored positions may still hold fractions from before snapping was on. Going through
        // the setters marks a redraw only if rounding changes something.
        setHorizontalScrollPosition(runtime::ecma::mathRound(_horizontalScrollPosition));
        setVerticalScrollPosition(runtime::ecma::mathRound(_verticalScrollPosition));
    }
}

// Despite its name the value is used as a distance: stage_touchHandler compares it with how far
// the touch has moved in global coordinates. The fraction is dropped, so 5.9 acts as 5.
void Scroller::setScrollerDelayMoveDuration(double value)
{
    _scrollerDelayMoveDuration = runtime::ecma::toInt32(value);
}

// Operations

void Scroller::stopTween(Ref<Tween>& tween)
{
    if (!tween)
        return;
    // The juggler has to let go of the tween before releaseTween empties the slot, because the
    // slot is what names the tween to remove.
    if (auto* j = juggler())
        j->remove(tween.get());
    releaseTween(tween);
}

// Marks an animation as over. The slot is emptied first, so code that tests it sees no running
// tween, and the reset then clears the target. Without that, the tween object kept for reuse would
// go on referring to what it last animated, which for a throw is this scroller.
void Scroller::releaseTween(Ref<Tween>& tween)
{
    Ref<Tween> ended = std::move(tween);
    if (ended)
        ended->reset(nullptr, 0);
}

// Prepares a tween from two slots: kept owns one object that is reused for each animation, and
// running points to it while the animation lasts, so a null running means idle. The caller must
// have running empty on entry: throwTo stops it first, and the hide methods return if it is set.
// The caller also sets what to animate and then adds the tween to the juggler.
Tween& Scroller::startTween(Ref<Tween>& running, Ref<Tween>& kept, double duration, std::string_view ease,
    Ref<runtime::Object> target, const engine::animation::Callback& onComplete)
{
    if (!kept) {
        kept = runtime::make<Tween>(std::move(target), duration, ease);
    } else {
        try {
            // The reset wipes the previous animation, so the completion callback is set after it
            // and not before.
            kept->reset(std::move(target), duration, ease);
        } catch (...) {
            // An unknown ease fails after the target was taken.
            kept->reset(nullptr, 0);
            throw;
        }
    }
    kept->setOnComplete(onComplete);
    running = kept;
    return *kept;
}

// Halts throws and makes the frame handler ignore the current touch: the stopped flag stays set
// until touchHandler sees a new touch begin. With the speed at 0 and the samples gone, lifting
// that finger starts no free throw.
void Scroller::stopScrolling()
{
    stopTween(_horizontalAutoScrollTween);
    stopTween(_verticalAutoScrollTween);
    _isScrollingStopped = true;
    _velocityX = 0;
    _velocityY = 0;
    _previousVelocityX.clear();
    _previousVelocityY.clear();
}

// With the policy on, dragging is possible even if the content fits; with auto, the content must
// overflow. The maximum is the one worked out by the last draw(), so it can lag behind a change
// that is not validated yet.
bool Scroller::scrollsHorizontally() const
{
    return _horizontalScrollPolicy == SCROLL_POLICY_ON
        || (_horizontalScrollPolicy == SCROLL_POLICY_AUTO && _maxHorizontalScrollPosition > 0);
}

bool Scroller::scrollsVertically() const
{
    return _verticalScrollPolicy == SCROLL_POLICY_ON
        || (_verticalScrollPolicy == SCROLL_POLICY_AUTO && _maxVerticalScrollPosition > 0);
}

// Tells whether a touch already counts as a drag of this scroller. The drag flags change only in
// the frame handler, so the distance from the starting point is tested as well; a move that is
// long enough counts before the next frame. beganGlobal is where the touch began, in global
// coordinates.
bool Scroller::claimsTouch(const Touch& touch, const Point& beganGlobal)
{
    // A touch that only caught a list still moving from an earlier drag is not itself a drag.
    if (touch.id() == _touchPointID && _dragSerial == _touchSerial && (_isDraggingHorizontally || _isDraggingVertically))
        return true;
    // Both points are converted to local space, because the threshold is in inches and
    // pixelsPerInch is the divisor the frame handler also applies to local distances.
    const Point from = globalToLocal(beganGlobal);
    const Point to = globalToLocal(Point(touch.globalX(), touch.globalY()));
    const double ppi = pixelsPerInch();
    return (scrollsHorizontally() && std::abs(to.x - from.x) / ppi >= MINIMUM_DRAG_DISTANCE)
        || (scrollsVertically() && std::abs(to.y - from.y) / ppi >= MINIMUM_DRAG_DISTANCE);
}

// Content and bars are asked first. A point that hits none of them but lies in the hit area still
// counts as the scroller, so a drag can start in a gap between items.
DisplayObject* Scroller::hitTest(const Point& localPoint, bool forTouch)
{
    if (DisplayObject* hit = ToolkitControl::hitTest(localPoint, forTouch))
        return hit;
    if (forTouch && (!visible() || !touchable()))
        return nullptr;
    return _hitArea.contains(localPoint.x, localPoint.y) ? this : nullptr;
}

// Validation

void Scroller::draw()
{
    // The flags are read once at the start, so the steps below decide from the same set whatever
    // they change on the way.
    const bool sizeFlag = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool scrollInvalid = isInvalid(INVALIDATION_FLAG_SCROLL);
    const bool clippingInvalid = isInvalid(INVALIDATION_FLAG_CLIPPING);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    const bool scrollBarInvalid = isInvalid(INVALIDATION_FLAG_SCROLL_BAR_RENDERER);

    // New bars come first: the style step sets their alpha and properties, and the interaction
    // step gives them their listeners.
    if (scrollBarInvalid)
        createScrollBars();
    if (scrollBarInvalid || stylesInvalid) {
        refreshScrollBarStyles();
        refreshInteractionModeEvents();
    }
    if (stateInvalid)
        refreshEnabled();
    // The bars are validated before anything is measured, because in fixed mode their height and
    // width are subtracted from the space for the view port.
    if (horizontalScrollBar)
        horizontalScrollBar->validate();
    if (verticalScrollBar)
        verticalScrollBar->validate();

    bool sizeInvalid = sizeFlag;
    if (scrollInvalid || sizeInvalid || stylesInvalid || scrollBarInvalid || dataInvalid)
        refreshViewPortBoundsWithoutFixedScrollBars();
    // The call must stand on the left of the ||. On the right it would be skipped whenever
    // sizeInvalid was already true, and a scroller without an explicit size would not be measured.
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    const bool contentChanged = scrollInvalid || sizeInvalid || stylesInvalid || scrollBarInvalid || dataInvalid;
    if (contentChanged)
        refreshViewPortBoundsWithFixedScrollBars();
    if (_viewPort) {
        // Remembered for viewPort_resizeHandler, which ignores a resize event that reports this
        // same size.
        _lastViewPortWidth = _viewPort->width();
        _lastViewPortHeight = _viewPort->height();
    }
    if (contentChanged) {
        // The order matters: the maximum positions are worked out here, the bars take them over as
        // their range, and scrollContent aligns the content only on an axis whose maximum is 0.
        refreshScrollValues(scrollInvalid);
        refreshScrollBarValues();
        layout();
    }
    if (contentChanged || clippingInvalid)
        scrollContent();
}

// Drops both bars and builds them anew. Nothing is built when the display mode is none, and an
// axis gets no bar when its policy is off, its factory is empty or the factory returns null. The
// rest of the class therefore tests the bar pointers before use.
void Scroller::createScrollBars()
{
    auto drop = [this](Ref<IScrollBar>& bar, void (Scroller::*handler)()) {
        if (!bar)
            return;
        DisplayObject* display = bar->displayObject();
        // The change listener goes before the bar is disposed, so a bar on its way out cannot move
        // the content.
        display->removeEventListener(Event::CHANGE, runtime::listener(this, handler));
        if (display->parent() == this)
            DisplayObjectContainer::removeChildAt(getChildIndex(display));
        bar->dispose();
        bar = nullptr;
    };
    drop(horizontalScrollBar, &Scroller::horizontalScrollBar_changeHandler);
    drop(verticalScrollBar, &Scroller::verticalScrollBar_changeHandler);
    if (_scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_NONE)
        return;
    auto make = [this](Ref<IScrollBar>& bar, const std::string& policy, const ScrollBarFactory& factory,
                    const std::string& name, void (Scroller::*handler)()) {
        if (policy == SCROLL_POLICY_OFF || !factory)
            return;
        bar = factory();
        if (!bar)
            return;
        bar->nameList()->add(name);
        DisplayObject* display = bar->displayObject();
        display->addEventListener(Event::CHANGE, runtime::listener(this, handler));
        // Adding at the end of the child list puts the bar above the view port wrapper.
        DisplayObjectContainer::addChildAt(std::static_pointer_cast<DisplayObject>(display->selfRef()),
            static_cast<int32_t>(DisplayObjectContainer::numChildren()));
    };
    make(horizontalScrollBar, _horizontalScrollPolicy, _horizontalScrollBarFactory, horizontalScrollBarName,
        &Scroller::horizontalScrollBar_changeHandler);
    make(verticalScrollBar, _verticalScrollPolicy, _verticalScrollBarFactory, verticalScrollBarName,
        &Scroller::verticalScrollBar_changeHandler);
}

// Copies the style properties to the bars and resets how they show and react. It runs after
// createScrollBars, so new bars are covered too.
void Scroller::refreshScrollBarStyles()
{
    auto refresh = [this](const Ref<IScrollBar>& bar, const Ref<PropertyProxy>& proxy, Ref<Tween>& hideTween) {
        if (!bar)
            return;
        DisplayObject* display = bar->displayObject();
        if (proxy) {
            for (const auto& entry : proxy->entries()) {
                // Entries the bar has no property for are skipped without an error, so one set of
                // properties can serve bars made by different factories.
                if (display->hasProperty(entry.first))
                    display->setProperty(entry.first, entry.second);
            }
        }
        // A fade still running would go on changing the alpha that is set next.
        stopTween(hideTween);
        // Floating bars start invisible; a drag, the wheel or a hover sets their alpha to 1, and
        // the hide methods fade them out again. In other modes alpha stays at 1, and in fixed mode
        // visibility is switched instead.
        display->setAlpha(_scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FLOAT ? 0 : 1);
        display->setTouchable(_interactionMode == INTERACTION_MODE_MOUSE);
    };
    refresh(horizontalScrollBar, _horizontalScrollBarProperties, _horizontalScrollBarHideTween);
    refresh(verticalScrollBar, _verticalScrollBarProperties, _verticalScrollBarHideTween);
}

// Matches the touch listeners to the modes. In touch mode the scroller itself listens so that
// content can be dragged; floating bars in mouse mode listen so that a hover can show them.
void Scroller::refreshInteractionModeEvents()
{
    const runtime::Listener touch = runtime::listener(this, &Scroller::touchHandler);
    if (_interactionMode == INTERACTION_MODE_TOUCH) {
        // mListeningTouch remembers whether the listener is attached, because this method runs
        // again after each style or bar change.
        if (!mListeningTouch)
            addEventListener(TouchEvent::TOUCH, touch);
        mListeningTouch = true;
    } else if (mListeningTouch) {
        removeEventListener(TouchEvent::TOUCH, touch);
        mListeningTouch = false;
    }
    const bool barTouches = _interactionMode == INTERACTION_MODE_MOUSE && _scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FLOAT;
    auto follow = [&](const Ref<IScrollBar>& bar, void (Scroller::*handler)(TouchEvent&)) {
        if (!bar)
            return;
        if (barTouches)
            bar->displayObject()->addEventListener(TouchEvent::TOUCH, runtime::listener(this, handler));
        else
            bar->displayObject()->removeEventListener(TouchEvent::TOUCH, runtime::listener(this, handler));
    };
    follow(horizontalScrollBar, &Scroller::horizontalScrollBar_touchHandler);
    follow(verticalScrollBar, &Scroller::verticalScrollBar_touchHandler);
}

void Scroller::refreshEnabled()
{
    if (_viewPort)
        _viewPort->setIsEnabled(_isEnabled);
    if (horizontalScrollBar)
        horizontalScrollBar->setIsEnabled(_isEnabled);
    if (verticalScrollBar)
        verticalScrollBar->setIsEnabled(_isEnabled);
}

// First measuring pass. In fixed mode it sets space aside for both bars, lets the view port lay
// itself out and then decides which bar is needed. In a 200 by 100 scroller with bars 10 thick the
// view port first gets 190 by 90. If its content comes out 300 wide and 80 high, the horizontal
// bar keeps its 10 and the vertical one gives its space back, and the second pass offers 200 by
// 90.
void Scroller::refreshViewPortBoundsWithoutFixedScrollBars()
{
    const bool fixed = _scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FIXED;
    double reservedHeight = 0;
    double reservedWidth = 0;
    if (fixed) {
        reservedHeight = horizontalScrollBar ? horizontalScrollBar->height() : 0;
        reservedWidth = verticalScrollBar ? verticalScrollBar->width() : 0;
    }
    _horizontalScrollBarHeightOffset = 0;
    _verticalScrollBarWidthOffset = 0;
    // Without a view port there is nothing to measure: the maxima come out 0.
    if (!_viewPort)
        return;
    const double nan = std::nan("");
    // NaN stands for a size that is not set and is passed on as it is, so the view port measures
    // itself within the minimum and maximum given below.
    _viewPort->setVisibleWidth(std::isnan(explicitWidth) ? nan : explicitWidth - reservedWidth);
    _viewPort->setVisibleHeight(std::isnan(explicitHeight) ? nan : explicitHeight - reservedHeight);
    // A minimum of 0 less a bar 10 wide would be -10, so the result is held at 0 or above.
    _viewPort->setMinVisibleWidth(runtime::ecma::mathMax(0, _minWidth - reservedWidth));
    _viewPort->setMaxVisibleWidth(_maxWidth - reservedWidth);
    _viewPort->setMinVisibleHeight(runtime::ecma::mathMax(0, _minHeight - reservedHeight));
    _viewPort->setMaxVisibleHeight(_maxHeight - reservedHeight);
    _viewPort->setHorizontalScrollPosition(_horizontalScrollPosition);
    _viewPort->setVerticalScrollPosition(_verticalScrollPosition);
    // In fixed mode the sizes of this pass are provisional, and the second pass validates again.
    // Resize events raised in between must not invalidate the scroller for them.
    if (fixed)
        ignoreViewPortResizing = true;
    _viewPort->validate();
    ignoreViewPortResizing = false;
    if (!fixed)
        return;
    const double contentWidth = _viewPort->width();
    const double contentHeight = _viewPort->height();
    // A comparison with an explicit width of NaN is false, so a scroller that sizes itself needs
    // the bar only if its content is wider than the maximum width, or if the policy is on.
    if (horizontalScrollBar
        && (_horizontalScrollPolicy == SCROLL_POLICY_ON
            || ((contentWidth > explicitWidth || contentWidth > _maxWidth) && _horizontalScrollPolicy != SCROLL_POLICY_OFF)))
        _horizontalScrollBarHeightOffset = reservedHeight;
    if (verticalScrollBar
        && (_verticalScrollPolicy == SCROLL_POLICY_ON
            || ((contentHeight > explicitHeight || contentHeight > _maxHeight) && _verticalScrollPolicy != SCROLL_POLICY_OFF)))
        _verticalScrollBarWidthOffset = reservedWidth;
}

// Fills in the dimensions that have no explicit value: content 300 high with a horizontal bar of
// 10 asks for 310. It relies on the bar offsets from the first pass, and its result tells draw()
// whether the later steps have to run.
bool Scroller::autoSizeIfNeeded()
{
    const bool needsWidth = std::isnan(explicitWidth);
    const bool needsHeight = std::isnan(explicitHeight);
    if (!needsWidth && !needsHeight)
        return false;
    const double contentWidth = _viewPort ? _viewPort->width() : 0;
    const double contentHeight = _viewPort ? _viewPort->height() : 0;
    const double newWidth = needsWidth ? contentWidth + _verticalScrollBarWidthOffset : explicitWidth;
    const double newHeight = needsHeight ? contentHeight + _horizontalScrollBarHeightOffset : explicitHeight;
    return setSizeInternal(newWidth, newHeight, false);
}

// Second measuring pass, after the scroller's own size is settled. In fixed mode the view port now
// gets the space left by the bars that are really shown. In the other modes bars lie over the
// content and take no space, so the first pass stands.
void Scroller::refreshViewPortBoundsWithFixedScrollBars()
{
    const bool fixed = _scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FIXED;
    if (horizontalScrollBar)
        horizontalScrollBar->displayObject()->setVisible(!fixed || _horizontalScrollBarHeightOffset > 0);
    if (verticalScrollBar)
        verticalScrollBar->displayObject()->setVisible(!fixed || _verticalScrollBarWidthOffset > 0);
    if (!fixed || !_viewPort)
        return;
    _viewPort->setVisibleWidth(actualWidth - _verticalScrollBarWidthOffset);
    _viewPort->setVisibleHeight(actualHeight - _horizontalScrollBarHeightOffset);
    _viewPort->validate();
}

// Works out steps, maximum positions and page indexes, then brings the positions into range if
// nothing else is moving them. isScrollInvalid is the flag as draw() read it at its start.
void Scroller::refreshScrollValues(bool isScrollInvalid)
{
    const double viewPortHorizontalStep = _viewPort ? _viewPort->horizontalScrollStep() : 1;
    const double viewPortVerticalStep = _viewPort ? _viewPort->verticalScrollStep() : 1;
    actualHorizontalScrollStep = std::isnan(explicitHorizontalScrollStep) ? viewPortHorizontalStep : explicitHorizontalScrollStep;
    actualVerticalScrollStep = std::isnan(explicitVerticalScrollStep) ? viewPortVerticalStep : explicitVerticalScrollStep;

    const double oldMaxHorizontal = _maxHorizontalScrollPosition;
    const double oldMaxVertical = _maxVerticalScrollPosition;
    if (_viewPort) {
        // The maximum is the content size less the visible size, where a bar takes away from the
        // visible part. Content 1000 wide in a scroller 200 wide with a bar of 10 shows 190 at a
        // time, so the maximum is 1000 + 10 - 200 = 810. Content that fits gives 0.
        _maxHorizontalScrollPosition = runtime::ecma::mathMax(0, _viewPort->width() + _verticalScrollBarWidthOffset - actualWidth);
        _maxVerticalScrollPosition = runtime::ecma::mathMax(0, _viewPort->height() + _horizontalScrollBarHeightOffset - actualHeight);
        if (_snapScrollPositionsToPixels) {
            // Positions are rounded by their setters, so the maximum has to be whole too;
            // otherwise a position could never equal it exactly.
            _maxHorizontalScrollPosition = runtime::ecma::mathRound(_maxHorizontalScrollPosition);
            _maxVerticalScrollPosition = runtime::ecma::mathRound(_maxVerticalScrollPosition);
        }
    } else {
        _maxHorizontalScrollPosition = 0;
        _maxVerticalScrollPosition = 0;
    }
    const bool maximumsChanged = differs(oldMaxHorizontal, _maxHorizontalScrollPosition)
        || differs(oldMaxVertical, _maxVerticalScrollPosition);
    // Positions are corrected only when the range has changed and no touch is followed, since a
    // finger may hold the content beyond an edge on purpose. An axis with a running tween is left
    // to it, and finishScrolling checks the bounds at the end.
    if (maximumsChanged && _touchPointID < 0) {
        if (!_horizontalAutoScrollTween) {
            // The position goes to a page boundary first and is clamped afterwards: at 280 with
            // pages of 300 it moves to 300, and a maximum of 250 then brings it to 250.
            if (_snapToPages)
                _horizontalScrollPosition = runtime::ecma::mathMax(0, utils::roundToNearest(_horizontalScrollPosition, actualWidth));
            _horizontalScrollPosition = utils::clamp(_horizontalScrollPosition, 0, _maxHorizontalScrollPosition);
        }
        if (!_verticalAutoScrollTween) {
            if (_snapToPages)
                _verticalScrollPosition = runtime::ecma::mathMax(0, utils::roundToNearest(_verticalScrollPosition, actualHeight));
            _verticalScrollPosition = utils::clamp(_verticalScrollPosition, 0, _maxVerticalScrollPosition);
        }
    }
    if (_snapToPages) {
        if (isScrollInvalid) {
            // A zero-size window has one page, never a NaN one.
            auto pageOf = [](double position, double size) {
                // With pages of 300, position 650 gives floor(2.17) = 2. A position of -20 gives
                // -1, which is raised to 0. Dividing by a size of 0 gives no finite number and
                // also ends as page 0.
                const double page = std::floor(position / size);
                return std::isfinite(page) ? std::max(0, runtime::ecma::toInt32(page)) : 0;
            };
            // During a drag the index stays at the page the drag started from, and during a page
            // throw it already holds the destination that throwToPage set.
            if (!_isDraggingHorizontally && !_horizontalAutoScrollTween)
                _horizontalPageIndex = pageOf(_horizontalScrollPosition, actualWidth);
            if (!_isDraggingVertically && !_verticalAutoScrollTween)
                _verticalPageIndex = pageOf(_verticalScrollPosition, actualHeight);
        }
    } else {
        _horizontalPageIndex = 0;
        _verticalPageIndex = 0;
    }
    // Listeners hear of a scroll during validation and not from the setters, so several position
    // changes before one draw() give a single event.
    if (maximumsChanged || isScrollInvalid)
        dispatchEventWith(Event::SCROLL, false);
}

void Scroller::refreshScrollBarValues()
{
    const double contentWidth = _viewPort ? _viewPort->width() : 0;
    const double contentHeight = _viewPort ? _viewPort->height() : 0;
    if (horizontalScrollBar) {
        horizontalScrollBar->setMinimum(0);
        horizontalScrollBar->setMaximum(_maxHorizontalScrollPosition);
        horizontalScrollBar->setValue(_horizontalScrollPosition);
        // The page is scaled so that page to maximum equals visible to content size. Content 1000
        // in a window of 200 has a maximum of 800 and a page of 800 * 200 / 1000 = 160, one fifth
        // of the range.
        horizontalScrollBar->setPage(_maxHorizontalScrollPosition * actualWidth / contentWidth);
        horizontalScrollBar->setStep(actualHorizontalScrollStep);
    }
    if (verticalScrollBar) {
        verticalScrollBar->setMinimum(0);
        verticalScrollBar->setMaximum(_maxVerticalScrollPosition);
        verticalScrollBar->setValue(_verticalScrollPosition);
        verticalScrollBar->setPage(_maxVerticalScrollPosition * actualHeight / contentHeight);
        verticalScrollBar->setStep(actualVerticalScrollStep);
    }
}

// The bars got new ranges just before, so they are validated again; their thickness is needed to
// place them against the bottom and right edges.
void Scroller::layout()
{
    if (horizontalScrollBar)
        horizontalScrollBar->validate();
    if (verticalScrollBar)
        verticalScrollBar->validate();
    if (horizontalScrollBar) {
        DisplayObject* bar = horizontalScrollBar->displayObject();
        bar->setX(0);
        bar->setY(actualHeight - horizontalScrollBar->height());
        // The horizontal bar ends where a fixed vertical bar begins, so the two don't overlap in
        // the corner. In the other modes the offsets are 0 and the bar runs the full width.
        horizontalScrollBar->setWidth(actualWidth - (_verticalScrollBarWidthOffset > 0 ? _verticalScrollBarWidthOffset : 0));
    }
    if (verticalScrollBar) {
        DisplayObject* bar = verticalScrollBar->displayObject();
        bar->setX(actualWidth - verticalScrollBar->width());
        bar->setY(0);
        verticalScrollBar->setHeight(actualHeight - (_horizontalScrollBarHeightOffset > 0 ? _horizontalScrollBarHeightOffset : 0));
    }
}

// Puts the computed position on screen by moving the wrapper; the view port itself is not moved.
// It is cheap enough to run alone when clipping is the sole change.
void Scroller::scrollContent()
{
    const double contentWidth = _viewPort ? _viewPort->width() : 0;
    const double contentHeight = _viewPort ? _viewPort->height() : 0;
    double offsetX = 0;
    // Alignment applies only on an axis that cannot scroll. Centered content 100 wide in a window
    // of 200 starts at 50. With something to scroll, the offset stays 0 so that position 0 shows
    // the first edge.
    if (_maxHorizontalScrollPosition == 0) {
        if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER)
            offsetX = (actualWidth - contentWidth) * 0.5;
        else if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT)
            offsetX = actualWidth - contentWidth;
    }
    double offsetY = 0;
    if (_maxVerticalScrollPosition == 0) {
        if (_verticalAlign == VERTICAL_ALIGN_MIDDLE)
            offsetY = (actualHeight - contentHeight) * 0.5;
        else if (_verticalAlign == VERTICAL_ALIGN_BOTTOM)
            offsetY = actualHeight - contentHeight;
    }
    // Content that fits may still draw past the view port (a row's text hanging under its
    // measured height), so the view port clips whenever clipping is on.
    if (_clipContent) {
        // Made once, then resized in place.
        std::shared_ptr<runtime::geom::Rectangle> clip = _clipRect;
        if (!clip)
            clip = std::make_shared<runtime::geom::Rectangle>();
        // The same rectangle set again marks nothing, so its new size must.
        else if (clip->width != actualWidth || clip->height != actualHeight)
            markStageChanged();
        clip->width = actualWidth;
        clip->height = actualHeight;
        setClipRect(std::move(clip));
    } else if (_clipRect) {
        setClipRect(nullptr);
    }
    // The content moves against the scroll position: at position 30 its first 30 units lie to the
    // left of the window.
    _viewPortWrapper->setX(offsetX - _horizontalScrollPosition);
    _viewPortWrapper->setY(offsetY - _verticalScrollPosition);
}

// Handlers

void Scroller::horizontalScrollBar_changeHandler()
{
    const double value = horizontalScrollBar ? horizontalScrollBar->value() : 0;
    // A value equal to the current position ends in the setter's early return, so a bar that
    // reports the value refreshScrollBarValues has just given it starts no new pass.
    setHorizontalScrollPosition(std::isnan(value) ? 0 : value);
}

void Scroller::verticalScrollBar_changeHandler()
{
    const double value = verticalScrollBar ? verticalScrollBar->value() : 0;
    setVerticalScrollPosition(std::isnan(value) ? 0 : value);
}

void Scroller::viewPort_resizeHandler()
{
    if (ignoreViewPortResizing || !_viewPort)
        return;
    const double width = _viewPort->width();
    const double height = _viewPort->height();
    if (width == _lastViewPortWidth && height == _lastViewPortHeight)
        return;
    // The new size is stored at once, so a second event with the same size before the next draw()
    // is ignored.
    _lastViewPortWidth = width;
    _lastViewPortHeight = height;
    invalidate(INVALIDATION_FLAG_DATA);
}

void Scroller::childProperties_onChange()
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

// Fades a floating bar out after delay seconds. Calls are cheap to repeat: one made during a fade
// or its delay leaves that fade as it is, and one for a bar that is already transparent does
// nothing.
void Scroller::hideHorizontalScrollBar(double delay)
{
    if (!horizontalScrollBar || _scrollBarDisplayMode != SCROLL_BAR_DISPLAY_MODE_FLOAT || _horizontalScrollBarHideTween)
        return;
    DisplayObject* bar = horizontalScrollBar->displayObject();
    if (bar->alpha() == 0)
        return;
    Tween& fade = startTween(_horizontalScrollBarHideTween, mHorizontalBarFadeTween, _hideScrollBarAnimationDuration,
        _hideScrollBarAnimationEase, bar->selfRef(), mHorizontalBarFadeDone);
    fade.fadeTo(0);
    fade.setDelay(delay);
    // The tween is added once its goal and delay are set, so the juggler doesn't advance one that
    // is half configured.
    if (auto* j = juggler())
        j->add(_horizontalScrollBarHideTween);
}

void Scroller::hideVerticalScrollBar(double delay)
{
    if (!verticalScrollBar || _scrollBarDisplayMode != SCROLL_BAR_DISPLAY_MODE_FLOAT || _verticalScrollBarHideTween)
        return;
    DisplayObject* bar = verticalScrollBar->displayObject();
    if (bar->alpha() == 0)
        return;
    Tween& fade = startTween(_verticalScrollBarHideTween, mVerticalBarFadeTween, _hideScrollBarAnimationDuration,
        _hideScrollBarAnimationEase, bar->selfRef(), mVerticalBarFadeDone);
    fade.fadeTo(0);
    fade.setDelay(delay);
    if (auto* j = juggler())
        j->add(_verticalScrollBarHideTween);
}

// Touch, drag and throw

double Scroller::pixelsPerInch()
{
    // Local units per inch: 320 dots per inch at a content scale of 2 gives 160. Dividing by it
    // lets drag thresholds stand for the same finger travel on screens of different density.
    return system::DeviceCapabilities::dpi() / engine::core::Engine::currentContentScaleFactor();
}

// Starts or stops following a touch. mTracking makes repeated calls harmless, so each way a touch
// can end may call this with false without checking first.
void Scroller::trackTouch(bool track)
{
    if (track == mTracking)
        return;
    mTracking = track;
    if (track) {
        addEventListener(Event::ENTER_FRAME, mEnterFrameListener);
        if (auto* s = stage())
            s->addEventListener(TouchEvent::TOUCH, mStageTouchListener);
        return;
    }
    removeEventListener(Event::ENTER_FRAME, mEnterFrameListener);
    // The scroller may have lost its stage by now. The listener was put on the stage and not on
    // the scroller, so it is then removed through the engine's stage; otherwise it would stay
    // attached.
    if (auto* s = stage())
        s->removeEventListener(TouchEvent::TOUCH, mStageTouchListener);
    else if (auto* e = engine::core::Engine::current())
        e->stage()->removeEventListener(TouchEvent::TOUCH, mStageTouchListener);
}

// Takes hold of a touch that begins on the scroller or its content and records where the finger
// and the content were. Later positions are measured from these start values.
void Scroller::touchHandler(TouchEvent& event)
{
    if (!_isEnabled)
        return;
    Touch* touch = event.getTouch(this, TouchPhase::BEGAN);
    // A new touch of the id followed means the old one's end never reached the stage (a row
    // beneath took it as its tap and kept it): the new one is followed from its start.
    if (!touch || (_touchPointID >= 0 && touch->id() != _touchPointID))
        return;
    HELPER_POINT = touch->getLocation(this);
    // Touching content in a throw stops it, and the drag flag keeps its value, so content thrown
    // from a drag follows the finger at once without the minimum distance. Content at rest must
    // earn the flag again.
    if (_horizontalAutoScrollTween)
        stopTween(_horizontalAutoScrollTween);
    else
        _isDraggingHorizontally = false;
    if (_verticalAutoScrollTween)
        stopTween(_verticalAutoScrollTween);
    else
        _isDraggingVertically = false;
    _touchPointID = touch->id();
    // Numbers the touches. The frame handler copies the number when a drag starts, and claimsTouch
    // compares the two to tell a drag by this touch from a flag left over from an earlier one.
    ++_touchSerial;
    _velocityX = 0;
    _velocityY = 0;
    _previousVelocityX.clear();
    _previousVelocityY.clear();
    _previousTouchTime = frameClockMs(touch->timestamp());
    _previousTouchX = _startTouchX = _currentTouchX = HELPER_POINT.x;
    _previousTouchY = _startTouchY = _currentTouchY = HELPER_POINT.y;
    // The stored position is taken as it is, even when content is caught beyond an edge.
    _startHorizontalScrollPosition = _horizontalScrollPosition;
    _startVerticalScrollPosition = _verticalScrollPosition;
    _isScrollingStopped = false;
    // Tracking starts once the state above is complete, since the frame handler reads it.
    trackTouch(true);
}

// Follows the touch on the stage and not on the scroller, so a drag goes on when the finger leaves
// the scroller's area. It only records positions and handles the release; the content is moved by
// enterFrameHandler, once per frame however many moves arrive.
void Scroller::stage_touchHandler(TouchEvent& event)
{
    TouchList& touches = HELPER_TOUCHES_VECTOR();
    // Its destructor empties the shared list on each of the returns below, so no touch objects are
    // held between events.
    struct Empty {
        TouchList& list;
        ~Empty() { list.clear(); }
    } empty { touches };
    if (_touchPointID < 0 || !stage())
        return;
    event.getTouches(stage(), {}, touches);
    Touch* touch = nullptr;
    for (const auto& candidate : touches) {
        if (candidate->id() == _touchPointID) {
            touch = candidate.get();
            break;
        }
    }
    if (!touch)
        return;
    const std::string& phase = touch->phase();
    if (phase == TouchPhase::BEGAN) {
        // The id followed begins again outside: the touch followed ended where the stage never
        // saw it (a row took its end as a tap), and this one drags something else.
        if (!contains(touch->target())) {
            _hasTouchBeginPoint = false;
            trackTouch(false);
            _touchPointID = -1;
            return;
        }
        // Kept in global coordinates, because the dead zone below compares it with the touch's
        // global position.
        _touchBeginPoint.setTo(touch->globalX(), touch->globalY());
        _hasTouchBeginPoint = true;
    } else if (phase == TouchPhase::MOVED) {
        // A move without a recorded begin (its began phase never reached the stage) starts
        // the dead zone where it is; the touch stays tracked.
        if (!_hasTouchBeginPoint) {
            _touchBeginPoint.setTo(touch->globalX(), touch->globalY());
            _hasTouchBeginPoint = true;
        }
        // The dead zone holds back a finger's small wobble, not a drag: a move beyond it either
        // way is followed, also a straight vertical one (a mouse drag, a steady finger) that
        // never leaves the begin x.
        const double dx = std::abs(_touchBeginPoint.x - touch->globalX());
        const double dy = std::abs(_touchBeginPoint.y - touch->globalY());
        // With a setting of 5, a finger 5 away from its starting point is held back and one 6 away
        // is followed. Inside the zone the last recorded position stays in force.
        if (dx > _scrollerDelayMoveDuration || dy > _scrollerDelayMoveDuration) {
            HELPER_POINT = touch->getLocation(this);
            _currentTouchX = HELPER_POINT.x;
            _currentTouchY = HELPER_POINT.y;
        }
    } else if (phase == TouchPhase::ENDED) {
        // Tracking ends before the event below goes out, so a listener finds a scroller that no
        // longer follows a touch.
        _hasTouchBeginPoint = false;
        trackTouch(false);
        _touchPointID = -1;
        // Holds a reference to the scroller for the rest of this branch, as a listener may drop
        // the last other one.
        auto self = selfRef();
        dispatchEventWith(ToolkitEventType::END_INTERACTION, false);
        // Read after the dispatch, so a position changed by a listener is the one judged. An axis
        // beyond its range is tweened back to its edge and gets no throw.
        const bool horizontalOut = _horizontalScrollPosition < 0 || _horizontalScrollPosition > _maxHorizontalScrollPosition;
        const bool verticalOut = _verticalScrollPosition < 0 || _verticalScrollPosition > _maxVerticalScrollPosition;
        if (horizontalOut)
            finishScrollingHorizontally();
        if (verticalOut)
            finishScrollingVertically();
        if (horizontalOut && verticalOut)
            return;
        // Each axis is settled by itself: one that was dragged and lies in range is thrown with
        // its release speed, the other lets its bar fade.
        if (!horizontalOut && _isDraggingHorizontally)
            throwHorizontally(releaseVelocity(_velocityX, _previousVelocityX));
        else
            hideHorizontalScrollBar(0);
        if (!verticalOut && _isDraggingVertically)
            throwVertically(releaseVelocity(_velocityY, _previousVelocityY));
        else
            hideVerticalScrollBar(0);
    }
}

// Works out the speed of a throw from the latest speed and the saved ones, and empties the saved
// list for the next drag. The list is newest first, so VELOCITY_WEIGHTS[0] goes to the most recent
// sample.
double Scroller::releaseVelocity(double current, std::vector<double>& saved)
{
    double sum = current * CURRENT_VELOCITY_WEIGHT;
    double weights = 0;
    for (size_t i = 0; i < saved.size() && i < MAXIMUM_SAVED_VELOCITY_COUNT; ++i) {
        sum += saved[i] * VELOCITY_WEIGHTS[i];
        weights += VELOCITY_WEIGHTS[i];
    }
    saved.clear();
    // No sample yet (or all cleared by stopScrolling): the current velocity alone.
    if (weights == 0)
        return current;
    return sum / weights;
}

// Runs once per frame while a touch is followed: it measures the speed, decides whether the
// movement has become a drag, and moves the content for the axes being dragged.
void Scroller::enterFrameHandler()
{
    if (_isScrollingStopped)
        return;
    const int32_t now = frameClockMs();
    const int32_t dt = now - _previousTouchTime;
    // The frame can carry the same millisecond as the last sample, for instance right after the
    // touch began. Skipping it avoids a division by 0, and its movement is counted in the next
    // sample.
    if (dt >= 1) {
        auto save = [](std::vector<double>& list, double velocity) {
            list.insert(list.begin(), velocity);
            if (list.size() > MAXIMUM_SAVED_VELOCITY_COUNT)
                list.pop_back();
        };
        // The speed of the previous sample is saved before the new one replaces it, so the list
        // holds the history without the current value.
        save(_previousVelocityX, _velocityX);
        save(_previousVelocityY, _velocityY);
        // Speeds are in units per millisecond, positive when the finger moves right or down: 32
        // units in 16 ms give 2.
        _velocityX = (_currentTouchX - _previousTouchX) / dt;
        _velocityY = (_currentTouchY - _previousTouchY) / dt;
        _previousTouchTime = now;
        _previousTouchX = _currentTouchX;
        _previousTouchY = _currentTouchY;
    }
    const double ppi = pixelsPerInch();
    const double inchesX = std::abs(_currentTouchX - _startTouchX) / ppi;
    const double inchesY = std::abs(_currentTouchY - _startTouchY) / ppi;
    // The scroller has to outlive the events dispatched below, even if a listener drops it.
    auto self = selfRef();
    if (scrollsHorizontally() && !_isDraggingHorizontally && inchesX >= MINIMUM_DRAG_DISTANCE) {
        if (horizontalScrollBar) {
            stopTween(_horizontalScrollBarHideTween);
            if (_scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FLOAT)
                horizontalScrollBar->displayObject()->setAlpha(1);
        }
        // Dispatched just for the first axis that starts to drag. If both pass the threshold in
        // one frame, the horizontal flag is already set when the vertical test comes, so listeners
        // get one begin event.
        if (!_isDraggingVertically)
            dispatchEventWith(ToolkitEventType::BEGIN_INTERACTION, false);
        // The drag is measured from where it was recognized, so the content doesn't jump by the
        // threshold. If the touch began at 100 and the drag starts at 106, a finger at 110 moves
        // the content by 4 and not by 10.
        _startTouchX = _currentTouchX;
        _startHorizontalScrollPosition = _horizontalScrollPosition;
        _isDraggingHorizontally = true;
        _dragSerial = _touchSerial;
    }
    if (scrollsVertically() && !_isDraggingVertically && inchesY >= MINIMUM_DRAG_DISTANCE) {
        if (verticalScrollBar) {
            stopTween(_verticalScrollBarHideTween);
            if (_scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FLOAT)
                verticalScrollBar->displayObject()->setAlpha(1);
        }
        if (!_isDraggingHorizontally)
            dispatchEventWith(ToolkitEventType::BEGIN_INTERACTION, false);
        _startTouchY = _currentTouchY;
        _startVerticalScrollPosition = _verticalScrollPosition;
        _isDraggingVertically = true;
        _dragSerial = _touchSerial;
    }
    // A tween and a finger must not set the same position in one frame, so a running tween has
    // precedence.
    if (_isDraggingHorizontally && !_horizontalAutoScrollTween)
        updateHorizontalScrollFromTouchPosition(_currentTouchX);
    if (_isDraggingVertically && !_verticalAutoScrollTween)
        updateVerticalScrollFromTouchPosition(_currentTouchY);
}

// Places the content under the finger: moving the finger right lowers the position. Beyond an
// edge, elastic content follows at a reduced rate. With an elasticity of 0.5 a raw -40 becomes
// -20, and a raw 140 with a maximum of 100 becomes 140 - 40 * 0.5 = 120. Without elastic edges the
// position stops at the edge.
void Scroller::updateHorizontalScrollFromTouchPosition(double touchX)
{
    double position = _startHorizontalScrollPosition + (_startTouchX - touchX);
    if (position < 0)
        position = _hasElasticEdges ? position * _elasticity : 0;
    else if (position > _maxHorizontalScrollPosition)
        position = _hasElasticEdges ? position - (position - _maxHorizontalScrollPosition) * (1 - _elasticity)
                                    : _maxHorizontalScrollPosition;
    setHorizontalScrollPosition(position);
}

void Scroller::updateVerticalScrollFromTouchPosition(double touchY)
{
    double position = _startVerticalScrollPosition + (_startTouchY - touchY);
    if (position < 0)
        position = _hasElasticEdges ? position * _elasticity : 0;
    else if (position > _maxVerticalScrollPosition)
        position = _hasElasticEdges ? position - (position - _maxVerticalScrollPosition) * (1 - _elasticity)
                                    : _maxVerticalScrollPosition;
    setVerticalScrollPosition(position);
}

namespace {

// Where a free throw of `velocity` from `position` comes to rest and after how many ms: a
// closed formula inside the bounds, a millisecond simulation for throws that leave them.
struct ThrowTarget {
    double target;
    double durationMs;
};

// The speed must be above the minimum in size, which both throw methods check first; the logarithm
// then gives a duration above 0. A positive speed, finger moving right or down, leads to a lower
// position.
ThrowTarget freeThrow(double position, double maximum, double velocity, bool elastic)
{
    const double lnFriction = std::log(Scroller::FRICTION);
    double target = position + (velocity - Scroller::MINIMUM_VELOCITY) / lnFriction;
    // The duration is the number of milliseconds in which friction brings the speed down to the
    // minimum. With a friction of 0.5 and a minimum of 0.1, a speed of 0.8 takes ln(0.125) /
    // ln(0.5) = 3 ms: 0.4, 0.2, 0.1.
    if (target >= 0 && target <= maximum)
        return { target, std::log(Scroller::MINIMUM_VELOCITY / std::abs(velocity)) / lnFriction };
    target = position;
    double duration = 0;
    double v = velocity;
    // Outside the range an elastic throw slows with this combined factor, which one formula for
    // the whole path cannot express. The target may then lie beyond the edge, and finishScrolling
    // brings the content back after the tween.
    const double beyondEdge = Scroller::FRICTION * Scroller::EXTRA_FRICTION;
    while (std::abs(v) > Scroller::MINIMUM_VELOCITY) {
        target -= v;
        if (target < 0 || target > maximum) {
            if (elastic) {
                v *= beyondEdge;
                duration += 1;
            } else {
                // Without elastic edges the throw ends at the edge, and the duration is the time
                // taken to reach it.
                target = utils::clamp(target, 0, maximum);
                duration += 1;
                break;
            }
        } else {
            v *= Scroller::FRICTION;
            duration += 1;
        }
    }
    return { target, duration };
}

}

// Turns a release speed into a tween. When snapping to pages, the speed only chooses the direction
// and the tween ends on a page; otherwise the content glides as freeThrow computes. A speed at or
// below the minimum ends the scrolling here.
void Scroller::throwHorizontally(double pixelsPerMS)
{
    if (_snapToPages) {
        const double inchesPerSecond = pixelsPerMS * 1000 / pixelsPerInch();
        double target;
        // A positive speed means the finger moved right, toward earlier pages. From position 400
        // with pages of 300, a fast move right goes to 300, a fast move left to 600, and a slow
        // release to the nearest page, 300.
        if (inchesPerSecond > MINIMUM_PAGE_VELOCITY)
            target = utils::roundDownToNearest(_horizontalScrollPosition, actualWidth);
        else if (inchesPerSecond < -MINIMUM_PAGE_VELOCITY)
            target = utils::roundUpToNearest(_horizontalScrollPosition, actualWidth);
        else
            target = utils::roundToNearest(_horizontalScrollPosition, actualWidth);
        target = runtime::ecma::mathMax(0, runtime::ecma::mathMin(_maxHorizontalScrollPosition, target));
        // The page may be a fraction when the last one is not full. A target of 900 limited to a
        // maximum of 700 gives 700 / 300 = 2.33; throwToPage multiplies that back to 700 and
        // stores index 2.
        const double page = actualWidth > 0 ? target / actualWidth : 0;
        throwToPage(page, -1, _pageThrowDuration);
        return;
    }
    if (std::abs(pixelsPerMS) <= MINIMUM_VELOCITY) {
        finishScrollingHorizontally();
        return;
    }
    const ThrowTarget t = freeThrow(_horizontalScrollPosition, _maxHorizontalScrollPosition, pixelsPerMS, _hasElasticEdges);
    // NaN leaves the vertical axis untouched. freeThrow counts in milliseconds, while throwTo
    // takes seconds.
    throwTo(t.target, std::nan(""), t.durationMs / 1000);
}

void Scroller::throwVertically(double pixelsPerMS)
{
    if (_snapToPages) {
        const double inchesPerSecond = pixelsPerMS * 1000 / pixelsPerInch();
        double target;
        if (inchesPerSecond > MINIMUM_PAGE_VELOCITY)
            target = utils::roundDownToNearest(_verticalScrollPosition, actualHeight);
        else if (inchesPerSecond < -MINIMUM_PAGE_VELOCITY)
            target = utils::roundUpToNearest(_verticalScrollPosition, actualHeight);
        else
            target = utils::roundToNearest(_verticalScrollPosition, actualHeight);
        target = runtime::ecma::mathMax(0, runtime::ecma::mathMin(_maxVerticalScrollPosition, target));
        const double page = actualHeight > 0 ? target / actualHeight : 0;
        throwToPage(-1, page, _pageThrowDuration);
        return;
    }
    if (std::abs(pixelsPerMS) <= MINIMUM_VELOCITY) {
        finishScrollingVertically();
        return;
    }
    const ThrowTarget t = freeThrow(_verticalScrollPosition, _maxVerticalScrollPosition, pixelsPerMS, _hasElasticEdges);
    throwTo(std::nan(""), t.target, t.durationMs / 1000);
}

// Scrolls to a page on either axis. A negative index means no page was chosen for that axis: its
// target is the present position, limited to the range, and its page index stays. A duration of 0
// or less jumps without a tween.
void Scroller::throwToPage(double targetHorizontalPageIndex, double targetVerticalPageIndex, double duration)
{
    double horizontal = targetHorizontalPageIndex >= 0 ? actualWidth * targetHorizontalPageIndex : _horizontalScrollPosition;
    horizontal = runtime::ecma::mathMax(0, runtime::ecma::mathMin(_maxHorizontalScrollPosition, horizontal));
    double vertical = targetVerticalPageIndex >= 0 ? actualHeight * targetVerticalPageIndex : _verticalScrollPosition;
    vertical = runtime::ecma::mathMax(0, runtime::ecma::mathMin(_maxVerticalScrollPosition, vertical));
    if (duration > 0) {
        throwTo(horizontal, vertical, duration);
    } else {
        setHorizontalScrollPosition(horizontal);
        setVerticalScrollPosition(vertical);
    }
    // The index names the destination from the start of the throw, and refreshScrollValues doesn't
    // recompute it while the tween runs.
    if (targetHorizontalPageIndex >= 0)
        _horizontalPageIndex = runtime::ecma::toInt32(targetHorizontalPageIndex);
    if (targetVerticalPageIndex >= 0)
        _verticalPageIndex = runtime::ecma::toInt32(targetVerticalPageIndex);
}

// Tweens the position of either axis, with NaN for an axis to leave alone. A running tween on a
// chosen axis is stopped first, because startTween reuses the same object. An axis already at its
// target finishes at once, so its completion steps run without a tween.
void Scroller::throwTo(double targetHorizontalScrollPosition, double targetVerticalScrollPosition, double duration)
{
    auto self = selfRef();
    if (!std::isnan(targetHorizontalScrollPosition)) {
        stopTween(_horizontalAutoScrollTween);
        if (_horizontalScrollPosition == targetHorizontalScrollPosition) {
            finishScrollingHorizontally();
        } else if (self) {
            // The tween sets the position by property name, so the string has to match the entry
            // in staticPropertyTable. The values go through the setter with its rounding and
            // invalidation.
            startTween(_horizontalAutoScrollTween, mHorizontalThrowTween, duration, _throwEase, self, mHorizontalThrowDone)
                .animate("horizontalScrollPosition", targetHorizontalScrollPosition);
            if (auto* j = juggler())
                j->add(_horizontalAutoScrollTween);
        }
    }
    if (!std::isnan(targetVerticalScrollPosition)) {
        stopTween(_verticalAutoScrollTween);
        if (_verticalScrollPosition == targetVerticalScrollPosition) {
            finishScrollingVertically();
        } else if (self) {
            startTween(_verticalAutoScrollTween, mVerticalThrowTween, duration, _throwEase, self, mVerticalThrowDone)
                .animate("verticalScrollPosition", targetVerticalScrollPosition);
            if (auto* j = juggler())
                j->add(_verticalAutoScrollTween);
        }
    }
}

void Scroller::horizontalAutoScrollTween_onComplete()
{
    // The slot must be free before finishing, because that step may use the same tween object for
    // the way back to the edge.
    releaseTween(_horizontalAutoScrollTween);
    finishScrollingHorizontally();
}

void Scroller::verticalAutoScrollTween_onComplete()
{
    releaseTween(_verticalAutoScrollTween);
    finishScrollingVertically();
}

// Ends the movement of one axis. Out of range, it starts the tween back to the nearer edge, and
// when that tween completes this method runs again, now in range. The completion event waits until
// the other axis has stopped as well.
void Scroller::finishScrollingHorizontally()
{
    double target = std::nan("");
    if (_horizontalScrollPosition < 0)
        target = 0;
    else if (_horizontalScrollPosition > _maxHorizontalScrollPosition)
        target = _maxHorizontalScrollPosition;
    _isDraggingHorizontally = false;
    if (std::isnan(target) && !_isDraggingVertically && !_verticalAutoScrollTween) {
        hideHorizontalScrollBar(0);
        hideVerticalScrollBar(0);
        dispatchEventWith(ToolkitEventType::SCROLL_COMPLETE, false);
    } else {
        // If this axis is in range but the other is still moving, the target is NaN and throwTo
        // does nothing; the other axis reports completion when it ends.
        throwTo(target, std::nan(""), _elasticSnapDuration);
    }
}

void Scroller::finishScrollingVertically()
{
    double target = std::nan("");
    if (_verticalScrollPosition < 0)
        target = 0;
    else if (_verticalScrollPosition > _maxVerticalScrollPosition)
        target = _maxVerticalScrollPosition;
    _isDraggingVertically = false;
    if (std::isnan(target) && !_isDraggingHorizontally && !_horizontalAutoScrollTween) {
        hideHorizontalScrollBar(0);
        hideVerticalScrollBar(0);
        dispatchEventWith(ToolkitEventType::SCROLL_COMPLETE, false);
    } else {
        throwTo(std::nan(""), target, _elasticSnapDuration);
    }
}

// Mouse wheel, bar hover, orientation, stage entry and exit

void Scroller::nativeStage_mouseWheelHandler(runtime::events::Event& event)
{
    // The handler takes the base event type, and an event of another class is ignored.
    auto* wheel = dynamic_cast<runtime::events::MouseEvent*>(&event);
    if (!wheel)
        return;
    // A fade already under way would work against the alpha of 1 set next.
    stopTween(_verticalScrollBarHideTween);
    if (verticalScrollBar && _scrollBarDisplayMode == SCROLL_BAR_DISPLAY_MODE_FLOAT)
        verticalScrollBar->displayObject()->setAlpha(1);
    // The event comes from the native stage wherever the pointer is, so the content moves only if
    // the pointer lies over this scroller.
    HELPER_POINT = globalToLocal(Point(wheel->stageX(), wheel->stageY()));
    if (hitTest(HELPER_POINT, true)) {
        // Turning the wheel by a positive delta scrolls toward the start. At position 50 with a
        // step of 10, a delta of 3 gives 20, and a delta of 6 gives -10, which is held at 0. The
        // wheel doesn't overscroll as a drag can.
        setVerticalScrollPosition(runtime::ecma::mathMin(_maxVerticalScrollPosition,
            runtime::ecma::mathMax(0, _verticalScrollPosition - wheel->delta() * actualVerticalScrollStep)));
    }
    // The delay keeps the bar in view briefly; the next wheel event stops this fade and starts the
    // wait afresh.
    hideVerticalScrollBar(0.25);
}

// Rebases a drag in progress on the present finger and content positions, so distances from before
// the turn don't make the content jump or count as speed.
void Scroller::nativeStage_orientationChangeHandler()
{
    if (_touchPointID < 0)
        return;
    _startTouchX = _previousTouchX = _currentTouchX;
    _startTouchY = _previousTouchY = _currentTouchY;
    _startHorizontalScrollPosition = _horizontalScrollPosition;
    _startVerticalScrollPosition = _verticalScrollPosition;
}

void Scroller::horizontalScrollBar_touchHandler(TouchEvent& event)
{
    scrollBarTouch(event, horizontalScrollBar.get(), _horizontalScrollBarTouchPointID, _horizontalScrollBarHideTween,
        &Scroller::hideHorizontalScrollBar);
}

void Scroller::verticalScrollBar_touchHandler(TouchEvent& event)
{
    scrollBarTouch(event, verticalScrollBar.get(), _verticalScrollBarTouchPointID, _verticalScrollBarHideTween,
        &Scroller::hideVerticalScrollBar);
}

// Either bar: a hover shows it, a touch that begins on it is followed, and it hides again once
// the pointer has left it.
void Scroller::scrollBarTouch(TouchEvent& event, IScrollBar* scrollBar, int32_t& pointID,
    runtime::Ref<engine::animation::Tween>& hideTween, void (Scroller::*hide)(double))
{
    if (!scrollBar)
        return;
    DisplayObject* bar = scrollBar->displayObject();
    // Forgets a press that was being followed, so it isn't taken up again after the scroller is
    // enabled.
    if (!_isEnabled) {
        pointID = -1;
        return;
    }
    TouchList& touches = HELPER_TOUCHES_VECTOR();
    struct Empty {
        TouchList& list;
        ~Empty() { list.clear(); }
    } empty { touches };
    event.getTouches(bar, {}, touches);
    // An event without a touch on the bar means that the pointer has moved off it.
    if (touches.empty()) {
        (this->*hide)(0);
        return;
    }
    // No press is being followed yet: a hover stops the fade and shows the bar, and a begin stores
    // its id so that the part below handles the rest of that touch.
    if (pointID < 0) {
        for (const auto& touch : touches) {
            if (touch->phase() == TouchPhase::HOVER) {
                stopTween(hideTween);
                bar->setAlpha(1);
                break;
            }
            if (touch->phase() == TouchPhase::BEGAN) {
                pointID = touch->id();
                break;
            }
        }
        return;
    }
    for (const auto& touch : touches) {
        if (touch->id() != pointID)
            continue;
        if (touch->phase() == TouchPhase::ENDED) {
            pointID = -1;
            HELPER_POINT = touch->getLocation(bar);
            // If the pointer is still on the bar at release, the bar stays visible until a later
            // event shows that the pointer has left.
            if (!bar->hitTest(HELPER_POINT, true))
                (this->*hide)(0);
        }
        return;
    }
    (this->*hide)(0);
}

void Scroller::listenToNativeStage(bool listen)
{
    // The old subscriptions go first, so listening twice in a row doesn't leave two handlers for
    // one wheel turn.
    mNativeWheel.reset();
    mNativeOrientation.reset();
    auto* current = engine::core::Engine::current();
    if (!listen || !current || !current->nativeStage())
        return;
    // Member listeners hold the scroller weakly, so the native stage never keeps it alive.
    runtime::display::Stage& stage = *current->nativeStage();
    mNativeWheel = runtime::Subscription(stage, runtime::events::MouseEvent::MOUSE_WHEEL,
        runtime::listener(this, &Scroller::nativeStage_mouseWheelHandler));
    mNativeOrientation = runtime::Subscription(stage, runtime::events::StageOrientationEvent::ORIENTATION_CHANGE,
        runtime::listener(this, &Scroller::nativeStage_orientationChangeHandler));
}

void Scroller::addedToStageHandler()
{
    // The wheel and orientation listeners last as long as the scroller is on the stage;
    // removedFromStageHandler drops them.
    listenToNativeStage(true);
}

// Brings the scroller to rest when it leaves the stage. The end of a touch may no longer arrive,
// so the followed ids are cleared here and the tweens are stopped where they are.
void Scroller::removedFromStageHandler()
{
    listenToNativeStage(false);
    _touchPointID = -1;
    _horizontalScrollBarTouchPointID = -1;
    _verticalScrollBarTouchPointID = -1;
    _velocityX = 0;
    _velocityY = 0;
    _previousVelocityX.clear();
    _previousVelocityY.clear();
    trackTouch(false);
    stopTween(_verticalAutoScrollTween);
    stopTween(_horizontalAutoScrollTween);
    const double oldHorizontal = _horizontalScrollPosition;
    const double oldVertical = _verticalScrollPosition;
    // The tween that would have returned overscrolled content was just stopped, so the position is
    // clamped directly: -30 becomes 0. That bypasses the setters, which is why the scroll event is
    // sent from here.
    _horizontalScrollPosition = utils::clamp(_horizontalScrollPosition, 0, _maxHorizontalScrollPosition);
    _verticalScrollPosition = utils::clamp(_verticalScrollPosition, 0, _maxVerticalScrollPosition);
    if (oldHorizontal != _horizontalScrollPosition || oldVertical != _verticalScrollPosition)
        dispatchEventWith(Event::SCROLL, false);
}

const runtime::PropertyTable& Scroller::staticPropertyTable()
{
    using runtime::property;
    // The names through which properties are read and set at run time, also by the throw tweens.
    // Entries without a setter, such as the maximum positions and page indexes, are read-only
    // because draw() or a throw computes them. The table is built on the first call and refers to
    // the base class table for inherited names.
    static const runtime::PropertyEntry entries[] = {
        property<&Scroller::snapToPages, &Scroller::setSnapToPages>("snapToPages"),
        { "horizontalScrollBarProperties",
            [](runtime::Object& o) -> Value { return Value(static_cast<Scroller&>(o).horizontalScrollBarProperties()); },
            [](runtime::Object& o, const Value& v) { static_cast<Scroller&>(o).setHorizontalScrollBarProperties(v); } },
        { "verticalScrollBarProperties",
            [](runtime::Object& o) -> Value { return Value(static_cast<Scroller&>(o).verticalScrollBarProperties()); },
            [](runtime::Object& o, const Value& v) { static_cast<Scroller&>(o).setVerticalScrollBarProperties(v); } },
        property<&Scroller::horizontalScrollStep, &Scroller::setHorizontalScrollStep>("horizontalScrollStep"),
        property<&Scroller::horizontalScrollPosition, &Scroller::setHorizontalScrollPosition>("horizontalScrollPosition"),
        property<&Scroller::maxHorizontalScrollPosition>("maxHorizontalScrollPosition"),
        property<&Scroller::horizontalPageIndex>("horizontalPageIndex"),
        core::stringProperty<&Scroller::horizontalScrollPolicy, &Scroller::setHorizontalScrollPolicy>("horizontalScrollPolicy"),
        core::stringProperty<&Scroller::horizontalAlign, &Scroller::setHorizontalAlign>("horizontalAlign"),
        property<&Scroller::verticalScrollStep, &Scroller::setVerticalScrollStep>("verticalScrollStep"),
        property<&Scroller::verticalScrollPosition, &Scroller::setVerticalScrollPosition>("verticalScrollPosition"),
        property<&Scroller::maxVerticalScrollPosition>("maxVerticalScrollPosition"),
        property<&Scroller::verticalPageIndex>("verticalPageIndex"),
        core::stringProperty<&Scroller::verticalScrollPolicy, &Scroller::setVerticalScrollPolicy>("verticalScrollPolicy"),
        core::stringProperty<&Scroller::verticalAlign, &Scroller::setVerticalAlign>("verticalAlign"),
        property<&Scroller::clipContent, &Scroller::setClipContent>("clipContent"),
        property<&Scroller::hasElasticEdges, &Scroller::setHasElasticEdges>("hasElasticEdges"),
        property<&Scroller::elasticity, &Scroller::setElasticity>("elasticity"),
        core::stringProperty<&Scroller::scrollBarDisplayMode, &Scroller::setScrollBarDisplayMode>("scrollBarDisplayMode"),
        core::stringProperty<&Scroller::interactionMode, &Scroller::setInteractionMode>("interactionMode"),
        property<&Scroller::hideScrollBarAnimationDuration, &Scroller::setHideScrollBarAnimationDuration>("hideScrollBarAnimationDuration"),
        core::stringProperty<&Scroller::hideScrollBarAnimationEase, &Scroller::setHideScrollBarAnimationEase>("hideScrollBarAnimationEase"),
        property<&Scroller::elasticSnapDuration, &Scroller::setElasticSnapDuration>("elasticSnapDuration"),
        property<&Scroller::pageThrowDuration, &Scroller::setPageThrowDuration>("pageThrowDuration"),
        core::stringProperty<&Scroller::throwEase, &Scroller::setThrowEase>("throwEase"),
        property<&Scroller::snapScrollPositionsToPixels, &Scroller::setSnapScrollPositionsToPixels>("snapScrollPositionsToPixels"),
        property<&Scroller::scrollerDelayMoveDuration, &Scroller::setScrollerDelayMoveDuration>("scrollerDelayMoveDuration"),
    };
    static const runtime::PropertyTable table { &ToolkitControl::staticPropertyTable(), entries };
    return table;
}

}
