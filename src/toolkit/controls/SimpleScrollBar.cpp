/*
 * Turns touches on a thumb and its track into a value between a minimum and a maximum, and draws
 * that value back as the thumb's length and place. Setters store and invalidate; draw then styles
 * the thumb, measures it and lays it out, in that order. A thumb drag maps the finger's location
 * to a value, while a press on the track moves the value by pages, repeated by a timer. Both end
 * in setValue, which decides whether CHANGE goes out. The two touch handlers share _touchPointID,
 * so a drag and a track press cannot run together.
 */
#include "toolkit/controls/SimpleScrollBar.h"

#include <cmath>

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchPhase.h"
#include "runtime/Ecma.h"
#include "runtime/events/Event.h"
#include "runtime/utils/Timer.h"
#include "toolkit/controls/Button.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/StringProperty.h"
#include "toolkit/core/TokenList.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toolkit/utils/math.h"

namespace toolkit::controls {

using engine::events::Event;
using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchList;
using engine::events::TouchPhase;
using runtime::Value;
using runtime::geom::Point;
using toolkit::core::PropertyProxy;
using toolkit::core::ToolkitEventType;

namespace {

// Scratch storage shared by all the bars: its contents hold only until the next handler fills it,
// so use the point before dispatching anything.
Point SCROLL_BAR_POINT;
TouchList& SCROLL_BAR_TOUCHES_VECTOR()
{
    static TouchList touches;
    return touches;
}

// Declared at the top of a touch handler, it empties the shared list on every way out, early
// returns included, so no touches linger between events.
struct EmptyTouches {
    ~EmptyTouches() { SCROLL_BAR_TOUCHES_VECTOR().clear(); }
};

}

SimpleScrollBar::SimpleScrollBar()
{
    addEventListener(Event::REMOVED_FROM_STAGE, runtime::listener(this, &SimpleScrollBar::removedFromStageHandler));
}

SimpleScrollBar::~SimpleScrollBar() = default;

void SimpleScrollBar::initialize()
{
    if (!track) {
        track = runtime::make<engine::display::Quad>(10, 10, 0xff00ff);
        // Hidden through alpha and left visible, because the track has to go on taking touches.
        // Its starting size does not matter: layout stretches it over the whole bar.
        track->setAlpha(0);
        track->addEventListener(TouchEvent::TOUCH, runtime::listener(this, &SimpleScrollBar::track_touchHandler));
        // Index 0 keeps the track beneath the thumb, which must get the touches that land on it.
        addChildAt(track, 0);
    }
    if (!thumb) {
        thumb = runtime::make<Button>();
        // thumbName is read just here, so a change after the thumb exists has no effect on it.
        thumb->nameList()->add(thumbName);
        thumb->setLabel("");
        thumb->keepDownStateOnRollOut = true;
        thumb->addEventListener(TouchEvent::TOUCH, runtime::listener(this, &SimpleScrollBar::thumb_touchHandler));
        addChild(thumb);
    }
}

void SimpleScrollBar::setMinimum(double value) { setInvalidating(_minimum, value, INVALIDATION_FLAG_DATA); }
void SimpleScrollBar::setMaximum(double value) { setInvalidating(_maximum, value, INVALIDATION_FLAG_DATA); }
void SimpleScrollBar::setPage(double value) { setInvalidating(_page, value, INVALIDATION_FLAG_DATA); }
void SimpleScrollBar::setPaddingTop(double value) { setInvalidating(_padding.top, value, INVALIDATION_FLAG_STYLES); }
void SimpleScrollBar::setPaddingRight(double value) { setInvalidating(_padding.right, value, INVALIDATION_FLAG_STYLES); }
void SimpleScrollBar::setPaddingBottom(double value) { setInvalidating(_padding.bottom, value, INVALIDATION_FLAG_STYLES); }
void SimpleScrollBar::setPaddingLeft(double value) { setInvalidating(_padding.left, value, INVALIDATION_FLAG_STYLES); }
void SimpleScrollBar::setRepeatDelay(double value) { setInvalidating(_repeatDelay, value, INVALIDATION_FLAG_STYLES); }

// Whatever is not DIRECTION_VERTICAL is laid out as horizontal; the string is not checked.
void SimpleScrollBar::setDirection(std::string_view value) { setInvalidating(_direction, value, INVALIDATION_FLAG_DATA); }

void SimpleScrollBar::setValue(double value)
{
    // Without clampToRange an out-of-range value is kept as it is, and layout shows it as
    // overscroll. Clamping happens only on this path: moving the minimum or maximum later leaves
    // the stored value alone.
    if (clampToRange)
        value = utils::clamp(value, _minimum, _maximum);
    if (_value == value)
        return;
    _value = value;
    invalidate(INVALIDATION_FLAG_DATA);
    // With liveDragging off, a drag changes the value silently and thumb_touchHandler sends one
    // CHANGE at its end. Paging from the track is not dragging, so it reports each change.
    if (liveDragging || !isDragging)
        dispatchEventWith(Event::CHANGE, false);
}

runtime::Ref<PropertyProxy> SimpleScrollBar::thumbProperties()
{
    if (!_thumbProperties)
        _thumbProperties = runtime::make<PropertyProxy>(runtime::listener(this, &SimpleScrollBar::thumbProperties_onChange));
    return _thumbProperties;
}

void SimpleScrollBar::setThumbProperties(const Value& value)
{
    if (PropertyProxy::replace(_thumbProperties, value, runtime::listener(this, &SimpleScrollBar::thumbProperties_onChange)))
        invalidate(INVALIDATION_FLAG_STYLES);
}

void SimpleScrollBar::thumbProperties_onChange()
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

void SimpleScrollBar::draw()
{
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    // Styles come before autoSizeIfNeeded, since they can alter the size the thumb is measured at.
    if (stylesInvalid)
        refreshThumbStyles();
    if (stateInvalid && thumb)
        thumb->setIsEnabled(_isEnabled);
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    if (dataInvalid || stylesInvalid || sizeInvalid)
        layout();
}

// Copies the entries present now; an entry taken out of the proxy does not give the thumb its
// earlier value back.
void SimpleScrollBar::refreshThumbStyles()
{
    if (!_thumbProperties || !thumb)
        return;
    for (const auto& entry : _thumbProperties->entries()) {
        if (thumb->hasProperty(entry.first))
            thumb->setProperty(entry.first, entry.second);
    }
}

bool SimpleScrollBar::autoSizeIfNeeded()
{
    // Measured once, while the thumb still has its natural size; layout resizes it later, so a
    // second measurement would read back layout's own result. This stands before the explicit-size
    // return because layout needs the recorded size in either case.
    if (thumb && (std::isnan(thumbOriginalWidth) || std::isnan(thumbOriginalHeight))) {
        thumb->validate();
        // A thumb that measures nothing (no skin) counts as 0, never NaN.
        thumbOriginalWidth = std::isnan(thumb->width()) ? 0 : thumb->width();
        thumbOriginalHeight = std::isnan(thumb->height()) ? 0 : thumb->height();
    }
    const bool needsWidth = std::isnan(explicitWidth);
    const bool needsHeight = std::isnan(explicitHeight);
    if (!needsWidth && !needsHeight)
        return false;
    const double range = _maximum - _minimum;
    const bool vertical = _direction == DIRECTION_VERTICAL;
    // Along the bar, only an empty range measures anything: the thumb's recorded length
    // scaled by range over page (a page of 0 counting as a tenth of the range).
    auto alongLength = [&](double thumbLength) {
        if (range > 0)
            return 0.0;
        const double page = _page == 0 ? range / 10 : _page;
        return runtime::ecma::mathMax(thumbLength, range * thumbLength / page);
    };
    double newWidth = explicitWidth;
    double newHeight = explicitHeight;
    // Across the bar the thumb's size counts: a vertical bar with a thumb 6 wide and paddings of 2
    // and 2 becomes 10 wide.
    if (needsWidth)
        newWidth = vertical ? thumbOriginalWidth + _padding.left + _padding.right
                            : alongLength(thumbOriginalWidth) + _padding.left + _padding.right;
    if (needsHeight)
        newHeight = vertical ? alongLength(thumbOriginalHeight) + _padding.top + _padding.bottom
                             : thumbOriginalHeight + _padding.top + _padding.bottom;
    return setSizeInternal(newWidth, newHeight, false);
}

void SimpleScrollBar::layout()
{
    if (track) {
        track->setWidth(actualWidth);
        track->setHeight(actualHeight);
    }
    if (!thumb)
        return;
    const double range = _maximum - _minimum;
    thumb->setVisible(range > 0);
    // Also stops a NaN range, and keeps the divisions by range below from seeing zero.
    if (!(range > 0))
        return;
    thumb->validate();
    const double contentWidth = actualWidth - _padding.left - _padding.right;
    const double contentHeight = actualHeight - _padding.top - _padding.bottom;
    // A page of 0 counts as the whole range, giving a thumb that fills the content; a page larger
    // than the range is cut to it.
    const double adjustedPage = _page == 0 ? range : runtime::ecma::mathMin(range, _page);
    double valueOffset = 0;
    if (_value < _minimum)
        valueOffset = _minimum - _value;
    if (_value > _maximum)
        valueOffset = _value - _maximum;
    if (_direction == DIRECTION_VERTICAL) {
        const double thumbMinHeight = thumb->minHeight() > 0 ? thumb->minHeight() : thumbOriginalHeight;
        // With a content height of 100, a range of 200 and a page of 50, the thumb is 25 high. Let
        // the value overshoot the maximum by 20: the divisor below is 200 * 25 / 100 = 50, so the
        // thumb loses 20 * 25 / 50 = 10 and becomes 15 high, unless thumbMinHeight is larger.
        const double thumbHeight = contentHeight * adjustedPage / range;
        const double heightOffset = runtime::ecma::mathMin(thumbHeight, contentHeight - thumbHeight);
        thumb->setWidth(thumbOriginalWidth);
        thumb->setHeight(runtime::ecma::mathMax(thumbMinHeight,
            thumbHeight - valueOffset * heightOffset / (range * thumbHeight / contentHeight)));
        thumb->setX((actualWidth - thumb->width()) * 0.5);
        // Taken after setHeight, as a thumb shortened by overscroll has further to go. The clamp
        // below then holds it against the end of the bar.
        const double travel = contentHeight - thumb->height();
        thumb->setY(_padding.top
            + runtime::ecma::mathMax(0, runtime::ecma::mathMin(travel, travel * (_value - _minimum) / range)));
    } else {
        const double thumbMinWidth = thumb->minWidth() > 0 ? thumb->minWidth() : thumbOriginalWidth;
        const double thumbWidth = contentWidth * adjustedPage / range;
        const double widthOffset = runtime::ecma::mathMin(thumbWidth, contentWidth - thumbWidth);
        thumb->setWidth(runtime::ecma::mathMax(thumbMinWidth,
            thumbWidth - valueOffset * widthOffset / (range * thumbWidth / contentWidth)));
        thumb->setHeight(thumbOriginalHeight);
        // For example, a content width of 200 and a thumb of 50 leave 150 of travel; a value of
        // 100 in a range of 0 to 400 puts the thumb at 37.5 past the left padding.
        const double travel = contentWidth - thumb->width();
        thumb->setX(_padding.left
            + runtime::ecma::mathMax(0, runtime::ecma::mathMin(travel, travel * (_value - _minimum) / range)));
        thumb->setY((actualHeight - thumb->height()) * 0.5);
    }
}

double SimpleScrollBar::locationToValue(const Point& location)
{
    double travel;
    double position;
    if (_direction == DIRECTION_VERTICAL) {
        travel = actualHeight - thumb->height();
        // The thumb's start plus the distance the finger has moved, so the thumb does not jump to
        // the finger. Start at 30, touch at 40, finger now at 70: position 60. With 150 of travel
        // and a range of 0 to 200 that is a value of 80.
        position = runtime::ecma::mathMin(runtime::ecma::mathMax(0, location.y - _touchStartY + _thumbStartY), travel);
    } else {
        travel = actualWidth - thumb->width();
        position = runtime::ecma::mathMin(runtime::ecma::mathMax(0, location.x - _touchStartX + _thumbStartX), travel);
    }
    // No travel (the thumb fills the track): the value stays where it is instead of NaN.
    if (!(travel > 0))
        return _value;
    return _minimum + position / travel * (_maximum - _minimum);
}

double SimpleScrollBar::roundToStep(double value) const
{
    // A step of 0 means no rounding.
    return _step != 0 ? utils::roundToNearest(value, _step) : value;
}

// Moves one page towards _touchValue without passing it. From 0 with a page of 50, no step and a
// touched value of 120, successive calls give 50, 100 and 120; after that the values are equal and
// further ticks do nothing.
void SimpleScrollBar::adjustPage()
{
    double newValue;
    if (_touchValue < _value)
        newValue = runtime::ecma::mathMax(_touchValue, _value - _page);
    else if (_touchValue > _value)
        newValue = runtime::ecma::mathMin(_touchValue, _value + _page);
    else
        return;
    setValue(roundToStep(newValue));
}

void SimpleScrollBar::startRepeatTimer(std::function<void()> action)
{
    currentRepeatAction = std::move(action);
    // A delay of 0, a negative one or NaN turns repetition off, so a press moves a single page.
    if (!(_repeatDelay > 0))
        return;
    if (_repeatTimer) {
        // The timer is reused between presses; resetting it makes the five-tick wait apply to the
        // new press too. The delay is held in seconds and the timer takes milliseconds.
        _repeatTimer->reset();
        _repeatTimer->setDelay(_repeatDelay * 1000);
    } else {
        _repeatTimer = runtime::make<runtime::utils::Timer>(_repeatDelay * 1000);
        _repeatTimer->addEventListener(runtime::events::TimerEvent::TIMER,
            runtime::listener(this, &SimpleScrollBar::repeatTimer_timerHandler));
    }
    _repeatTimer->start();
}

void SimpleScrollBar::repeatTimer_timerHandler()
{
    // The first repetition waits five ticks: 250 ms with the default delay.
    if (!_repeatTimer || _repeatTimer->currentCount() < 5 || !currentRepeatAction)
        return;
    // The action can dispatch CHANGE, and a listener may drop the last reference to this bar; self
    // keeps it alive until the call returns.
    auto self = selfRef();
    currentRepeatAction();
}

void SimpleScrollBar::removedFromStageHandler()
{
    // The end of the touch may not reach a bar that has left the stage. Were the id kept, both
    // handlers would ignore new touches while waiting for it.
    _touchPointID = -1;
    if (_repeatTimer)
        _repeatTimer->stop();
}

void SimpleScrollBar::dispose()
{
    // Stopped first, so that no tick pages a disposed bar.
    if (_repeatTimer)
        _repeatTimer->stop();
    ToolkitControl::dispose();
}

void SimpleScrollBar::thumb_touchHandler(TouchEvent& event)
{
    if (!_isEnabled)
        return;
    EmptyTouches empty;
    TouchList& touches = event.getTouches(thumb.get(), {}, SCROLL_BAR_TOUCHES_VECTOR());
    if (touches.empty())
        return;
    auto self = selfRef();
    // Once a touch is being followed, other fingers are ignored until it ends.
    if (_touchPointID >= 0) {
        for (const auto& touch : touches) {
            if (touch->id() != _touchPointID)
                continue;
            if (touch->phase() == TouchPhase::MOVED) {
                SCROLL_BAR_POINT = touch->getLocation(this);
                setValue(roundToStep(locationToValue(SCROLL_BAR_POINT)));
            } else if (touch->phase() == TouchPhase::ENDED) {
                // State is cleared before the events go out, so a listener already sees the drag
                // as over.
                _touchPointID = -1;
                isDragging = false;
                // Sent even if the drag brought the value back to where it began.
                if (!liveDragging)
                    dispatchEventWith(Event::CHANGE, false);
                dispatchEventWith(ToolkitEventType::END_INTERACTION, false);
            }
            // Leave the loop after dispatching: a listener may have led to another handler that
            // refilled or emptied the shared list.
            return;
        }
        return;
    }
    for (const auto& touch : touches) {
        if (touch->phase() != TouchPhase::BEGAN)
            continue;
        SCROLL_BAR_POINT = touch->getLocation(this);
        _touchPointID = touch->id();
        // The thumb's place and the finger's place are recorded together; locationToValue works
        // from their difference for the whole drag.
        _thumbStartX = thumb->x();
        _thumbStartY = thumb->y();
        _touchStartX = SCROLL_BAR_POINT.x;
        _touchStartY = SCROLL_BAR_POINT.y;
        isDragging = true;
        dispatchEventWith(ToolkitEventType::BEGIN_INTERACTION, false);
        return;
    }
}

void SimpleScrollBar::track_touchHandler(TouchEvent& event)
{
    if (!_isEnabled) {
        _touchPointID = -1;
        return;
    }
    EmptyTouches empty;
    TouchList& touches = event.getTouches(track.get(), {}, SCROLL_BAR_TOUCHES_VECTOR());
    if (touches.empty())
        return;
    auto self = selfRef();
    if (_touchPointID >= 0) {
        for (const auto& touch : touches) {
            if (touch->id() == _touchPointID && touch->phase() == TouchPhase::ENDED) {
                _touchPointID = -1;
                // Lifting the finger ends the paging; moves of the followed touch are not looked
                // at here.
                if (_repeatTimer)
                    _repeatTimer->stop();
            }
        }
        return;
    }
    for (const auto& touch : touches) {
        if (touch->phase() != TouchPhase::BEGAN)
            continue;
        _touchPointID = touch->id();
        SCROLL_BAR_POINT = touch->getLocation(this);
        // Equal starts cancel out in locationToValue, so it maps the pressed point itself, not a
        // distance dragged. They must be set before the call below.
        _touchStartX = _thumbStartX = SCROLL_BAR_POINT.x;
        _touchStartY = _thumbStartY = SCROLL_BAR_POINT.y;
        _touchValue = locationToValue(SCROLL_BAR_POINT);
        // The first page moves at once, and the timer supplies the rest. _touchValue stays as
        // pressed, so sliding the finger does not shift the target.
        adjustPage();
        startRepeatTimer([this] { adjustPage(); });
        return;
    }
}

const runtime::PropertyTable& SimpleScrollBar::staticPropertyTable()
{
    using runtime::property;
    // Access by name goes through the same setters as direct calls, so it invalidates alike.
    // clampToRange and liveDragging are written straight to their fields, since layout does not
    // read them.
    static const runtime::PropertyEntry entries[] = {
        core::stringProperty<&SimpleScrollBar::direction, &SimpleScrollBar::setDirection>("direction"),
        property<&SimpleScrollBar::value, &SimpleScrollBar::setValue>("value"),
        property<&SimpleScrollBar::minimum, &SimpleScrollBar::setMinimum>("minimum"),
        property<&SimpleScrollBar::maximum, &SimpleScrollBar::setMaximum>("maximum"),
        property<&SimpleScrollBar::step, &SimpleScrollBar::setStep>("step"),
        property<&SimpleScrollBar::page, &SimpleScrollBar::setPage>("page"),
        property<&SimpleScrollBar::paddingTop, &SimpleScrollBar::setPaddingTop>("paddingTop"),
        property<&SimpleScrollBar::paddingRight, &SimpleScrollBar::setPaddingRight>("paddingRight"),
        property<&SimpleScrollBar::paddingBottom, &SimpleScrollBar::setPaddingBottom>("paddingBottom"),
        property<&SimpleScrollBar::paddingLeft, &SimpleScrollBar::setPaddingLeft>("paddingLeft"),
        property<&SimpleScrollBar::repeatDelay, &SimpleScrollBar::setRepeatDelay>("repeatDelay"),
        { "thumbProperties",
            [](runtime::Object& o) -> Value { return Value(static_cast<SimpleScrollBar&>(o).thumbProperties()); },
            [](runtime::Object& o, const Value& v) { static_cast<SimpleScrollBar&>(o).setThumbProperties(v); } },
        { "clampToRange", [](runtime::Object& o) -> Value { return static_cast<SimpleScrollBar&>(o).clampToRange; },
            [](runtime::Object& o, const Value& v) { static_cast<SimpleScrollBar&>(o).clampToRange = v.toBoolean(); } },
        { "liveDragging", [](runtime::Object& o) -> Value { return static_cast<SimpleScrollBar&>(o).liveDragging; },
            [](runtime::Object& o, const Value& v) { static_cast<SimpleScrollBar&>(o).liveDragging = v.toBoolean(); } },
    };
    static const runtime::PropertyTable table { &ToolkitControl::staticPropertyTable(), entries };
    return table;
}

}
