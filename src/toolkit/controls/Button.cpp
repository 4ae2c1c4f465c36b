/*
 * Runs a push or toggle button from touch to screen. touchHandler follows one touch at a time and
 * turns it into a state name; setters and state changes mark invalidation flags, and draw later
 * does the work those flags ask for. The order in draw is fixed: label renderer, text, skin and
 * icon, label styles, automatic size, skin scaling, layout, because later steps measure what
 * earlier ones produced. Skins, icons and label properties are looked up by state and selection. A
 * table at the end exposes the properties by name.
 */
#include "toolkit/controls/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/ITextRenderer.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/TokenList.h"

namespace toolkit::controls {

using engine::display::DisplayObject;
using engine::events::Event;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using runtime::Value;
using runtime::geom::Point;

namespace {

// Touch handling allocates nothing: these are shared by every button and emptied after use.
Point HELPER_POINT;
// Filled by getTouches in touchHandler and cleared there on each way out, so no touch stays listed
// between events.
engine::events::TouchList HELPER_TOUCHES_VECTOR;

// NaN equals nothing, itself included, so a NaN size always counts as different and is written
// again by scaleSkin.
bool differs(double a, double b) { return !(a == b); }

// As a gap, infinity asks for the icon and label to be pushed to opposite edges. It must be tested
// for before any arithmetic, which would otherwise yield infinite positions.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Calls apply for each named value in a bag, which may be a PropertyProxy or a plain object. Any
// other value, null included, has no entries and is passed over without an error.
void forEachProperty(const Value& bag, const std::function<void(const std::string&, const Value&)>& apply)
{
    if (auto proxy = bag.as<core::PropertyProxy>()) {
        // A copy: a write may reach back into the bag.
        auto entries = proxy->entries();
        for (const auto& [name, value] : entries)
            apply(name, value);
    } else if (bag.isObject()) {
        auto entries = bag.asObject().entries();
        for (const auto& [name, value] : entries)
            apply(name, value);
    }
}

}

Button::Button()
{
    setIsQuickHitAreaEnabled(true);
    addEventListener(TouchEvent::TOUCH, runtime::listener(this, &Button::touchHandler));
    addEventListener(Event::REMOVED_FROM_STAGE, runtime::listener(this, &Button::removedFromStageHandler));
}

Button::~Button() = default;

void Button::dispose()
{
    // Skin and icon are detached only if this button is still their parent, as either may have
    // been added elsewhere since. It happens before the base class is disposed, so that the base
    // no longer finds them among the children.
    if (currentSkin && currentSkin->parent() == this)
        removeChild(currentSkin.get());
    if (currentIcon && currentIcon->parent() == this)
        removeChild(currentIcon.get());
    currentSkin = nullptr;
    currentIcon = nullptr;
    ToolkitControl::dispose();
}

void Button::setIsEnabled(bool value)
{
    if (_isEnabled == value)
        return;
    // The base call comes first because it updates _isEnabled, which the branch below reads again.
    ToolkitControl::setIsEnabled(value);
    if (_isEnabled) {
        // Only the disabled state is reset here; a subclass state or any other current state is
        // left alone.
        if (currentState() == STATE_DISABLED)
            setCurrentState(STATE_UP);
        setTouchable(true);
    } else {
        setTouchable(false);
        setCurrentState(STATE_DISABLED);
        // Forgets the touch being followed, so that a button disabled while pressed does not
        // resume that touch when it is enabled again.
        _touchPointID = -1;
    }
}

// Switches the state and asks for a redraw. A name missing from stateNames() raises ArgumentError
// before anything is stored, so the old state survives the failure. The unchanged case returns
// before that check, which keeps repeated touch moves cheap.
void Button::setCurrentState(std::string_view value)
{
    if (_currentState == value)
        return;
    const auto& names = stateNames();
    if (std::find(names.begin(), names.end(), value) == names.end())
        throw runtime::ArgumentError("Invalid state: " + std::string(value) + ".");
    _currentState.assign(value);
    invalidate(INVALIDATION_FLAG_STATE);
}

void Button::setLabel(std::string_view value)
{
    if (_label == value)
        return;
    _label.assign(value);
    invalidate(INVALIDATION_FLAG_DATA);
}

// No redraw is requested, since the flag is read only when a touch ends and does not affect how
// the button looks.
void Button::setIsToggle(bool value)
{
    _isToggle = value;
}

// Runs for assignments from code as well as for taps on a toggle. The field is stored before
// CHANGE goes out, so listeners read the new value, but the skin still shows the old one until the
// next draw.
void Button::setIsSelected(bool value)
{
    if (_isSelected == value)
        return;
    _isSelected = value;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(Event::CHANGE, false);
}

// These setters go through setInvalidating with the styles flag. In draw that flag refreshes skin,
// icon and label styles and then repeats the layout, so a changed padding or offset takes effect
// there and not at the assignment.
void Button::setIconPosition(std::string_view value) { setInvalidating(_iconPosition, value, INVALIDATION_FLAG_STYLES); }
void Button::setGap(double value) { setInvalidating(_gap, value, INVALIDATION_FLAG_STYLES); }
void Button::setHorizontalAlign(std::string_view value) { setInvalidating(_horizontalAlign, value, INVALIDATION_FLAG_STYLES); }
void Button::setVerticalAlign(std::string_view value) { setInvalidating(_verticalAlign, value, INVALIDATION_FLAG_STYLES); }
void Button::setPaddingTop(double value) { setInvalidating(_padding.top, value, INVALIDATION_FLAG_STYLES); }
void Button::setPaddingRight(double value) { setInvalidating(_padding.right, value, INVALIDATION_FLAG_STYLES); }
void Button::setPaddingBottom(double value) { setInvalidating(_padding.bottom, value, INVALIDATION_FLAG_STYLES); }
void Button::setPaddingLeft(double value) { setInvalidating(_padding.left, value, INVALIDATION_FLAG_STYLES); }
void Button::setLabelOffsetX(double value) { setInvalidating(_labelOffsetX, value, INVALIDATION_FLAG_STYLES); }
void Button::setLabelOffsetY(double value) { setInvalidating(_labelOffsetY, value, INVALIDATION_FLAG_STYLES); }
void Button::setIconOffsetX(double value) { setInvalidating(_iconOffsetX, value, INVALIDATION_FLAG_STYLES); }
void Button::setIconOffsetY(double value) { setInvalidating(_iconOffsetY, value, INVALIDATION_FLAG_STYLES); }

// Functions have no identity to compare, so every assignment counts as a change.
void Button::setStateToSkinFunction(StateToDisplayObjectFunction value) { setInvalidating(_stateToSkinFunction, std::move(value), INVALIDATION_FLAG_STYLES); }

// The same holds here: assigning a function always invalidates. While one is set, showForState
// calls it and does not consult the icon selector.
void Button::setStateToIconFunction(StateToDisplayObjectFunction value) { setInvalidating(_stateToIconFunction, std::move(value), INVALIDATION_FLAG_STYLES); }

void Button::setStateToLabelPropertiesFunction(StateToLabelPropertiesFunction value) { setInvalidating(_stateToLabelPropertiesFunction, std::move(value), INVALIDATION_FLAG_STYLES); }

// Uses its own flag, because a new factory means the existing label must be thrown away. draw then
// builds another renderer and gives it the text and styles again.
void Button::setLabelFactory(core::ToolkitControl::TextRendererFactory value) { setInvalidating(_labelFactory, std::move(value), INVALIDATION_FLAG_TEXT_RENDERER); }

void Button::setAutoFlatten(bool value)
{
    if (_autoFlatten == value)
        return;
    _autoFlatten = value;
    // Any flattened copy is dropped first in both directions; turning the option on then flattens
    // the present content, and draw renews it after each change.
    unflatten();
    if (_autoFlatten)
        flatten();
}

// --- per-state skins, icons and label properties -------------------------------------

Button::DisplayObjectRef Button::displayObjectIn(const skins::StateWithToggleValueSelector& selector, Slot slot) const
{
    // A slot without a state stands for the default pair, kept in two fields of the selector. A
    // slot with a state is looked up by state and selection together.
    if (!slot.state)
        return (slot.isSelected ? selector.defaultSelectedValue : selector.defaultValue).as<DisplayObject>();
    return selector.getValueForState(slot.state, slot.isSelected).as<DisplayObject>();
}

void Button::setDisplayObjectIn(skins::StateWithToggleValueSelector& selector, Slot slot, const DisplayObjectRef& value)
{
    // current is a local copy, so setInvalidating serves here to compare and to mark the styles as
    // changed. The selector itself is written further down, and not at all when the value is the
    // same.
    auto current = displayObjectIn(selector, slot);
    if (!setInvalidating(current, value, INVALIDATION_FLAG_STYLES))
        return;
    const Value stored = value ? Value(value) : Value(nullptr);
    if (!slot.state)
        (slot.isSelected ? selector.defaultSelectedValue : selector.defaultValue) = stored;
    else
        selector.setValueForState(stored, slot.state, slot.isSelected);
}

// Returns the slot's property bag and creates one if there is none, so reading a slot can write to
// the selector. The new bag reports to childProperties_onChange, which lets a caller fetch it and
// set single properties on it while the button still redraws.
Button::PropertyProxyRef Button::labelPropertiesIn(Slot slot)
{
    auto& selector = _labelPropertiesSelector;
    Value entry = !slot.state ? (slot.isSelected ? selector.defaultSelectedValue : selector.defaultValue)
                              : selector.getValueForState(slot.state, slot.isSelected);
    if (auto bag = entry.as<core::PropertyProxy>())
        return bag;
    auto bag = runtime::make<core::PropertyProxy>(runtime::listener(this, &Button::childProperties_onChange));
    if (!slot.state)
        (slot.isSelected ? selector.defaultSelectedValue : selector.defaultValue) = Value(bag);
    else
        selector.setValueForState(Value(bag), slot.state, slot.isSelected);
    return bag;
}

void Button::setLabelPropertiesIn(Slot slot, const Value& value)
{
    // A PropertyProxy is kept as it is and stays shared with whoever passed it; any other value is
    // converted into a proxy first.
    auto bag = value.as<core::PropertyProxy>();
    if (!bag)
        bag = core::PropertyProxy::fromObject(value);
    auto& selector = _labelPropertiesSelector;
    Value& defaultField = slot.isSelected ? selector.defaultSelectedValue : selector.defaultValue;
    const Value old = !slot.state ? defaultField : selector.getValueForState(slot.state, slot.isSelected);
    const auto callback = runtime::listener(this, &Button::childProperties_onChange);
    // The old bag stops reporting before the new one starts. With the order reversed, assigning
    // the bag that is already in place would end by removing the callback just added.
    if (auto oldBag = old.as<core::PropertyProxy>())
        oldBag->removeOnChangeCallback(callback);
    if (!slot.state)
        defaultField = Value(bag);
    else
        selector.setValueForState(Value(bag), slot.state, slot.isSelected);
    bag->addOnChangeCallback(callback);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Button::childProperties_onChange(core::PropertyProxy*, const Value&)
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

// --- touches -------------------------------------------------------------------------

bool Button::claimedByAScroller(const engine::events::Touch& touch)
{
    // Every scroller around counts: a row's button in a list inside a paged strip is dragged
    // by either.
    for (auto* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        // Walks all the way up the parent chain and stops at the first scroller that claims the
        // touch. Ancestors of other types are stepped over. The starting point in global
        // coordinates goes along, so a scroller can judge how far the touch has moved.
        auto* scroller = dynamic_cast<Scroller*>(ancestor);
        if (scroller && scroller->claimsTouch(touch, _touchBeginPoint))
            return true;
    }
    return false;
}

// Works in two modes. While _touchPointID is -1 no touch is followed, and the first one that
// begins or hovers is taken up. Once an id is stored, other touches are ignored until that one
// ends, the button is disabled or it leaves the stage.
void Button::touchHandler(TouchEvent& event)
{
    if (!_isEnabled)
        return;
    // The destructor empties the shared list on every return below and also if a listener throws.
    struct ClearScratch {
        ~ClearScratch() { HELPER_TOUCHES_VECTOR.clear(); }
    } clearScratch;
    auto& touches = event.getTouches(this, {}, HELPER_TOUCHES_VECTOR);
    if (touches.empty()) {
        // A hover has left the button.
        setCurrentState(STATE_UP);
        return;
    }
    if (_touchPointID >= 0) {
        runtime::Ref<engine::events::Touch> touch;
        for (const auto& candidate : touches) {
            if (candidate->id() == _touchPointID) {
                touch = candidate;
                break;
            }
        }
        // The event has touches on the button, but none is the one being followed, so the button
        // is shown as up. The id is kept, and a later event with that touch carries on.
        if (!touch) {
            setCurrentState(STATE_UP);
            return;
        }
        // A claim lasts for the rest of the touch: once a scroller has taken it, moving back over
        // the button cannot press or trigger it. The flag is cleared when the next touch begins.
        if (!_touchClaimed && touch->phase() != TouchPhase::BEGAN && claimedByAScroller(*touch))
            _touchClaimed = true;
        HELPER_POINT = touch->getLocation(this);
        // Only the button's own touch area counts here, not what lies over it.
        const bool isInBounds = !_touchClaimed && hitTest(HELPER_POINT, true) != nullptr;
        if (touch->phase() == TouchPhase::MOVED) {
            // keepDownStateOnRollOut holds the pressed look outside the bounds, but a claim by a
            // scroller overrides it and shows the button as up.
            setCurrentState(isInBounds || (keepDownStateOnRollOut && !_touchClaimed) ? STATE_DOWN : STATE_UP);
        } else if (touch->phase() == TouchPhase::ENDED) {
            // Cleared before any event goes out, so a listener of TRIGGERED already finds the
            // button ready for a new touch.
            _touchPointID = -1;
            // A release outside the bounds, or one whose touch a scroller has claimed, ends here
            // without TRIGGERED and without toggling.
            if (!isInBounds) {
                setCurrentState(STATE_UP);
                return;
            }
            if (_isHoverSupported) {
                // The pointer stays where it was released; it hovers the button only when
                // nothing else lies over it there.
                HELPER_POINT = localToGlobal(touch->getLocation(this));
                auto* stage = this->stage();
                // The test runs on the whole stage, in global coordinates, so an object covering
                // the button becomes the target and the state goes to up. Without a stage there is
                // no target, with the same result.
                auto* target = stage ? stage->hitTest(HELPER_POINT, true) : nullptr;
                setCurrentState(target && contains(target) ? STATE_HOVER : STATE_UP);
            } else {
                setCurrentState(STATE_UP);
            }
            // TRIGGERED comes before the toggle, so its listeners still see the old isSelected;
            // CHANGE follows from setIsSelected.
            dispatchEventWith(Event::TRIGGERED, false);
            if (_isToggle)
                setIsSelected(!_isSelected);
        }
        return;
    }
    for (const auto& touch : touches) {
        if (touch->phase() == TouchPhase::BEGAN) {
            setCurrentState(STATE_DOWN);
            _touchPointID = touch->id();
            // The start is kept in global coordinates, which do not shift when a scroller moves
            // the button under the finger.
            _touchBeginPoint.setTo(touch->globalX(), touch->globalY());
            _touchClaimed = false;
            break;
        }
        if (touch->phase() == TouchPhase::HOVER) {
            setCurrentState(STATE_HOVER);
            // The first hover shows that a pointer is in use. From then on a release inside the
            // button may return to the hover state instead of up.
            _isHoverSupported = true;
            break;
        }
    }
}

void Button::removedFromStageHandler(Event&)
{
    // A button taken off the stage in mid-touch should not wait for the end of that touch, so the
    // id is dropped and the resting state is restored.
    _touchPointID = -1;
    setCurrentState(_isEnabled ? STATE_UP : STATE_DISABLED);
}

// --- drawing -------------------------------------------------------------------------

void Button::draw()
{
    // The flags are read once at the start, so that all steps below decide from the same picture.
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    const bool selectedInvalid = isInvalid(INVALIDATION_FLAG_SELECTED);
    const bool textRendererInvalid = isInvalid(INVALIDATION_FLAG_TEXT_RENDERER);
    const bool looksChanged = stylesInvalid || stateInvalid || selectedInvalid;

    // A new renderer has neither text nor styles, which is why this flag also forces the two label
    // steps that follow.
    if (textRendererInvalid)
        createLabel();
    if (textRendererInvalid || dataInvalid)
        refreshLabelData();
    if (looksChanged) {
        refreshSkin();
        refreshIcon();
    }
    if (textRendererInvalid || looksChanged)
        refreshLabelStyles();
    // The call stands on the left of the || on purpose: on the right it would be skipped whenever
    // the size was already invalid, and the button would not be measured.
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    if (looksChanged || sizeInvalid)
        scaleSkin();
    if (textRendererInvalid || looksChanged || dataInvalid || sizeInvalid)
        layoutContent();
    // A flattened button shows a stored rendering, so it is flattened afresh once the children are
    // in their final places.
    if (_autoFlatten) {
        unflatten();
        flatten();
    }
}

void Button::createLabel()
{
    // The old renderer is removed before the factory runs. If the factory is missing or returns
    // null, the exception leaves labelTextRenderer empty, a case the other label methods check
    // for.
    if (labelTextRenderer) {
        removeChild(labelTextRenderer->displayObject(), true);
        labelTextRenderer.reset();
    }
    // The button's own factory wins over the default shared by all controls.
    const auto& factory = _labelFactory ? _labelFactory : defaultTextRendererFactory;
    if (!factory)
        throw runtime::Error("Button has no label factory and ToolkitControl::defaultTextRendererFactory is not set.");
    auto renderer = factory();
    if (!renderer)
        throw runtime::TypeError("The label factory of a Button returned no ITextRenderer.");
    labelTextRenderer = std::move(renderer);
    labelTextRenderer->nameList()->add(labelName);
    addChild(DisplayObjectRef(labelTextRenderer, labelTextRenderer->displayObject()));
}

void Button::refreshLabelData()
{
    if (!labelTextRenderer)
        return;
    labelTextRenderer->setText(_label);
    // An empty label is hidden as well as left out of measurement and layout, where hasLabelText
    // applies the same test.
    labelTextRenderer->displayObject()->setVisible(!_label.empty());
}

void Button::refreshSkin()
{
    // The last argument puts the skin at the bottom of the child list, beneath label and icon.
    showForState(currentSkin, _stateToSkinFunction, _skinSelector, true);
}

void Button::refreshIcon()
{
    // The icon is added at the top of the child list, so it is drawn over the label where they
    // overlap.
    showForState(currentIcon, _stateToIconFunction, _iconSelector, false);
}

void Button::showForState(DisplayObjectRef& current, const StateToDisplayObjectFunction& stateFunction,
    skins::StateWithToggleValueSelector& selector, bool underneath)
{
    // This second reference keeps the former object alive after current is overwritten, until it
    // has been removed from the button.
    const DisplayObjectRef old = current;
    // A state function replaces the selector entirely. It receives the object now shown and may
    // return that same one, changed to suit the state; the early return below then leaves the
    // child list untouched.
    DisplayObjectRef next = stateFunction ? stateFunction(*this, _currentState, old.get())
                                          : selector.updateValue(this, _currentState).as<DisplayObject>();
    current = next;
    if (next == old)
        return;
    if (old)
        removeChild(old.get());
    if (!next)
        return;
    if (underneath)
        addChildAt(next, 0);
    else
        addChild(next);
}

// Properties once set stay set: a state whose bag lacks a name leaves it as it was.
void Button::refreshLabelStyles()
{
    if (!labelTextRenderer)
        return;
    // Here too a function takes precedence over the selector. Either source may give an empty
    // value, and then no property is written.
    const Value bag = _stateToLabelPropertiesFunction ? _stateToLabelPropertiesFunction(*this, _currentState)
                                                      : _labelPropertiesSelector.updateValue(this, _currentState);
    // Names the label does not know are skipped, so one bag can serve different kinds of text
    // renderer.
    DisplayObject& label = *labelTextRenderer->displayObject();
    forEachProperty(bag, [&label](const std::string& name, const Value& value) {
        if (label.hasProperty(name))
            label.setProperty(name, value);
    });
}

// --- measurement and layout ----------------------------------------------------------

bool Button::hasLabelText() const
{
    return labelTextRenderer && !_label.empty();
}

DisplayObject* Button::labelDisplayObject() const
{
    return labelTextRenderer ? labelTextRenderer->displayObject() : nullptr;
}

// Gives a finite distance for measuring. An infinite gap counts as the smaller of the two
// paddings: with paddings 12 and 8 it becomes 8, while a gap of 5 stays 5.
double Button::effectiveGap(double paddingA, double paddingB) const
{
    return _gap == kInfinity ? std::min(paddingA, paddingB) : _gap;
}

// Tells the renderer how much width is left for text, which has to happen before it is measured or
// validated. Measuring starts from the explicit width, or from _maxWidth if there is none; layout
// starts from the actual width. With width 200, paddings of 10, a 30 wide icon at the left and gap
// 5, the label gets 200 - 20 - 35 = 145. An icon above, below or placed manually takes nothing
// away.
void Button::refreshMaxLabelWidth(bool forMeasurement)
{
    if (!hasLabelText())
        return;
    double width = actualWidth;
    if (forMeasurement)
        width = std::isnan(explicitWidth) ? _maxWidth : explicitWidth;
    double maxLabelWidth = width - _padding.left - _padding.right;
    if (currentIcon
        && (_iconPosition == ICON_POSITION_LEFT || _iconPosition == ICON_POSITION_LEFT_BASELINE
            || _iconPosition == ICON_POSITION_RIGHT || _iconPosition == ICON_POSITION_RIGHT_BASELINE))
        maxLabelWidth -= currentIcon->width() + effectiveGap(_padding.left, _padding.right);
    labelTextRenderer->setMaxWidth(maxLabelWidth);
}

void Button::measureSkin()
{
    if (auto* skinControl = dynamic_cast<core::IToolkitControl*>(currentSkin.get()))
        skinControl->validate();
    if (!currentSkin)
        return;
    // The size is read only while the field is still NaN. scaleSkin stretches the skin afterwards,
    // so a later reading would return the button's size and an automatic size could no longer
    // shrink.
    if (std::isnan(_originalSkinWidth))
        _originalSkinWidth = currentSkin->width();
    if (std::isnan(_originalSkinHeight))
        _originalSkinHeight = currentSkin->height();
}

// Returns the larger of content and skin, where NaN means there is no such measure. Content 85
// with skin 120 gives 120, and NaN with skin 120 also gives 120; only two NaNs give NaN.
double Button::atLeastSkin(double length, double skin)
{
    if (std::isnan(length))
        return skin;
    return std::isnan(skin) ? length : std::max(length, skin);
}

// Works out whichever of width and height was not set explicitly and returns the result of
// setSizeInternal, which draw takes as a sign that the size has changed. With both set there is
// nothing to measure.
bool Button::autoSizeIfNeeded()
{
    const bool needsWidth = std::isnan(explicitWidth);
    const bool needsHeight = std::isnan(explicitHeight);
    if (!needsWidth && !needsHeight)
        return false;
    measureSkin();
    // An icon that is itself a control must be validated first, or its width and height could be
    // out of date.
    if (auto* iconControl = dynamic_cast<core::IToolkitControl*>(currentIcon.get()))
        iconControl->validate();
    refreshMaxLabelWidth(true);
    const bool hasLabel = hasLabelText();
    if (hasLabel)
        HELPER_POINT = labelTextRenderer->measureText(&HELPER_POINT);
    // Meaningful only when hasLabel is true; otherwise the shared point holds leftovers from
    // earlier use, so each use below is tied to hasLabel.
    const double labelWidth = HELPER_POINT.x;
    const double labelHeight = HELPER_POINT.y;
    const bool iconBeside = _iconPosition != ICON_POSITION_TOP && _iconPosition != ICON_POSITION_BOTTOM
        && _iconPosition != ICON_POSITION_MANUAL;
    const bool iconAboveOrBelow = _iconPosition == ICON_POSITION_TOP || _iconPosition == ICON_POSITION_BOTTOM;
    const double nan = std::numeric_limits<double>::quiet_NaN();

    double newWidth = explicitWidth;
    // An icon beside the label adds up with it; in the other positions the wider one counts. With
    // paddings of 10, gap 5, icon 20 and label 60 the content is 5 + 20 + 60 + 20 = 105, and a 120
    // wide skin raises it to 120. With neither icon nor label the sum stays NaN and the skin alone
    // decides.
    if (needsWidth) {
        if (currentIcon && hasLabel) {
            newWidth = iconBeside ? effectiveGap(_padding.left, _padding.right) + currentIcon->width() + labelWidth
                                  : std::max(currentIcon->width(), labelWidth);
        } else {
            newWidth = currentIcon ? currentIcon->width() : hasLabel ? labelWidth : nan;
        }
        newWidth = atLeastSkin(newWidth + _padding.left + _padding.right, _originalSkinWidth);
    }
    double newHeight = explicitHeight;
    // Mirrors the width: only an icon above or below adds its height and the gap, while the taller
    // of the two counts otherwise.
    if (needsHeight) {
        if (currentIcon && hasLabel) {
            newHeight = iconAboveOrBelow ? effectiveGap(_padding.top, _padding.bottom) + currentIcon->height() + labelHeight
                                         : std::max(currentIcon->height(), labelHeight);
        } else {
            newHeight = currentIcon ? currentIcon->height() : hasLabel ? labelHeight : nan;
        }
        newHeight = atLeastSkin(newHeight + _padding.top + _padding.bottom, _originalSkinHeight);
    }
    return setSizeInternal(newWidth, newHeight, false);
}

void Button::scaleSkin()
{
    if (!currentSkin)
        return;
    // Writing only real differences spares a skin that is a control, or one that redraws on
    // resize, needless work.
    if (differs(currentSkin->width(), actualWidth))
        currentSkin->setWidth(actualWidth);
    if (differs(currentSkin->height(), actualHeight))
        currentSkin->setHeight(actualHeight);
}

// Places label and icon inside the final size. The label is first placed as if it were alone, then
// positionLabelAndIcon shifts it to make room for the icon. A manually placed icon does not affect
// the label.
void Button::layoutContent()
{
    if (auto* iconControl = dynamic_cast<core::IToolkitControl*>(currentIcon.get()))
        iconControl->validate();
    refreshMaxLabelWidth(false);
    const bool hasLabel = hasLabelText();
    const bool isManual = _iconPosition == ICON_POSITION_MANUAL;
    if (hasLabel) {
        // Validated after its maximum width is set and before it is placed, because the alignment
        // uses the label's resulting width and height.
        labelTextRenderer->validate();
        positionSingleChild(*labelDisplayObject());
        if (currentIcon && !isManual)
            positionLabelAndIcon();
    } else if (currentIcon && !isManual) {
        positionSingleChild(*currentIcon);
    }
    if (currentIcon) {
        if (isManual) {
            currentIcon->setX(_padding.left);
            currentIcon->setY(_padding.top);
        }
        // Offsets come last. The icon's place is derived from the label's, so a label offset added
        // earlier would drag the icon along with it.
        currentIcon->setX(currentIcon->x() + _iconOffsetX);
        currentIcon->setY(currentIcon->y() + _iconOffsetY);
    }
    if (hasLabel) {
        auto* label = labelDisplayObject();
        label->setX(label->x() + _labelOffsetX);
        label->setY(label->y() + _labelOffsetY);
    }
}

void Button::positionSingleChild(DisplayObject& displayObject)
{
    // Any value other than left or right is treated as centre, and the vertical axis works
    // likewise. Centring uses the space between the paddings: with width 100, paddings 10 and 20
    // and a child 30 wide, x is 10 + (100 - 30 - 30) * 0.5 = 30.
    if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT)
        displayObject.setX(_padding.left);
    else if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT)
        displayObject.setX(actualWidth - _padding.right - displayObject.width());
    else
        displayObject.setX(_padding.left + (actualWidth - _padding.left - _padding.right - displayObject.width()) * 0.5);
    if (_verticalAlign == VERTICAL_ALIGN_TOP)
        displayObject.setY(_padding.top);
    else if (_verticalAlign == VERTICAL_ALIGN_BOTTOM)
        displayObject.setY(actualHeight - _padding.bottom - displayObject.height());
    else
        displayObject.setY(_padding.top + (actualHeight - _padding.top - _padding.bottom - displayObject.height()) * 0.5);
}

// The label has been placed alone; the main axis moves icon and label as one group (or
// to opposite edges for an infinite gap), then the icon is placed on the cross axis.
void Button::positionLabelAndIcon()
{
    DisplayObject& label = *labelDisplayObject();
    DisplayObject& icon = *currentIcon;
    const double W = actualWidth;
    const double H = actualHeight;
    const double pL = _padding.left, pR = _padding.right, pT = _padding.top, pB = _padding.bottom;
    const double iw = icon.width(), ih = icon.height();
    const double lw = label.width(), lh = label.height();
    const double g = _gap;
    const bool pushApart = g == kInfinity;
    const std::string& position = _iconPosition;

    if (position == ICON_POSITION_TOP) {
        // With an infinite gap both are set straight to their edges and the gap is kept out of the
        // sums.
        if (pushApart) {
            icon.setY(pT);
            label.setY(H - pB - lh);
        } else {
            // Top alignment moves the label down by the icon and gap, middle by half of that, and
            // bottom leaves it in place. With height 100, no padding, label 20, icon 30 and gap
            // 10, the centred label goes from 40 to 60 and the icon lands at 20, so the group
            // spans 20 to 80.
            if (_verticalAlign == VERTICAL_ALIGN_TOP)
                label.setY(label.y() + ih + g);
            else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE)
                label.setY(label.y() + (ih + g) * 0.5);
            icon.setY(label.y() - ih - g);
        }
    } else if (position == ICON_POSITION_RIGHT || position == ICON_POSITION_RIGHT_BASELINE) {
        if (pushApart) {
            label.setX(pL);
            icon.setX(W - pR - iw);
        } else {
            // Here the label makes room to its left. With width 200, no padding, label 80, icon 30
            // and gap 10, the centred label moves from 60 to 40 and the icon starts at 130,
            // leaving 40 free on both sides.
            if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT)
                label.setX(label.x() - (iw + g));
            else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER)
                label.setX(label.x() + (iw + g) * -0.5);
            icon.setX(label.x() + lw + g);
        }
    } else if (position == ICON_POSITION_BOTTOM) {
        if (pushApart) {
            label.setY(pT);
            icon.setY(H - pB - ih);
        } else {
            // The label moves up, by the full amount when aligned to the bottom and by half when
            // in the middle, and the icon follows below it.
            if (_verticalAlign == VERTICAL_ALIGN_BOTTOM)
                label.setY(label.y() - (ih + g));
            else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE)
                label.setY(label.y() + (ih + g) * -0.5);
            icon.setY(label.y() + lh + g);
        }
    } else if (position == ICON_POSITION_LEFT || position == ICON_POSITION_LEFT_BASELINE) {
        if (pushApart) {
            icon.setX(pL);
            label.setX(W - pR - lw);
        } else {
            // The mirror image of the right-hand case: with the same numbers the label moves from
            // 60 to 80 and the icon starts at 40.
            if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT)
                label.setX(label.x() + g + iw);
            else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER)
                label.setX(label.x() + (g + iw) * 0.5);
            icon.setX(label.x() - g - iw);
        }
    }

    // An icon beside the label is aligned vertically by its own height, so icon and label may
    // differ in height and still share an edge or a centre line.
    if (position == ICON_POSITION_LEFT || position == ICON_POSITION_RIGHT) {
        if (_verticalAlign == VERTICAL_ALIGN_TOP)
            icon.setY(pT);
        else if (_verticalAlign == VERTICAL_ALIGN_BOTTOM)
            icon.setY(H - pB - ih);
        else
            icon.setY(pT + (H - pT - pB - ih) * 0.5);
    } else if (position == ICON_POSITION_LEFT_BASELINE || position == ICON_POSITION_RIGHT_BASELINE) {
        // Puts the icon's lower edge on the text baseline. With the label at y 40, a baseline of
        // 16 and an icon 24 high, y is 32 and the icon ends at 56. It depends on the label's y
        // being final apart from its offset.
        icon.setY(label.y() + labelTextRenderer->baseline() - ih);
    } else {
        // Reached by icons above or below the label, whose x follows the horizontal alignment
        // independently of the label's width.
        if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT)
            icon.setX(pL);
        else if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT)
            icon.setX(W - pR - iw);
        else
            icon.setX(pL + (W - pL - pR - iw) * 0.5);
    }
}

// --- named properties ----------------------------------------------------------------

namespace {

// Getter and setter are template arguments, so the lambdas capture nothing and each property gets
// its own pair of functions. The casts rely on the entry being used with a Button, which holds
// because the entries belong to this class's table.
template <Button::DisplayObjectRef (Button::*Getter)() const, void (Button::*Setter)(const Button::DisplayObjectRef&)>
runtime::PropertyEntry displayObjectProperty(std::string_view name)
{
    return { name, [](runtime::Object& o) -> Value {
                auto value = (static_cast<Button&>(o).*Getter)();
                return value ? Value(value) : Value(nullptr);
            },
        [](runtime::Object& o, const Value& v) { (static_cast<Button&>(o).*Setter)(v.as<DisplayObject>()); } };
}

// The getter is not const, as it goes through a lookup that creates a missing bag. Reading such a
// property by name therefore gives a bag that can be filled at once.
template <Button::PropertyProxyRef (Button::*Getter)(), void (Button::*Setter)(const Value&)>
runtime::PropertyEntry labelPropertiesProperty(std::string_view name)
{
    return { name, [](runtime::Object& o) -> Value { return Value((static_cast<Button&>(o).*Getter)()); },
        [](runtime::Object& o, const Value& v) { (static_cast<Button&>(o).*Setter)(v); } };
}

// The setter converts whatever value arrives to a string, so a number assigned to a label by name
// becomes its text.
template <const std::string& (Button::*Getter)() const, void (Button::*Setter)(std::string_view)>
runtime::PropertyEntry stringProperty(std::string_view name)
{
    return { name, [](runtime::Object& o) -> Value { return (static_cast<Button&>(o).*Getter)(); },
        [](runtime::Object& o, const Value& v) { (static_cast<Button&>(o).*Setter)(v.toString()); } };
}

}

const runtime::PropertyTable& Button::staticPropertyTable()
{
    using runtime::property;
    // Built on the first call and kept for the life of the program, which the table below needs
    // because it is made from this array. A new property needs a line here to be reachable by
    // name. keepDownStateOnRollOut is a plain field without accessors and so has its lambdas
    // written out.
    static const runtime::PropertyEntry entries[] = {
        stringProperty<&Button::label, &Button::setLabel>("label"),
        property<&Button::isToggle, &Button::setIsToggle>("isToggle"),
        property<&Button::isSelected, &Button::setIsSelected>("isSelected"),
        stringProperty<&Button::iconPosition, &Button::setIconPosition>("iconPosition"),
        property<&Button::gap, &Button::setGap>("gap"),
        stringProperty<&Button::horizontalAlign, &Button::setHorizontalAlign>("horizontalAlign"),
        stringProperty<&Button::verticalAlign, &Button::setVerticalAlign>("verticalAlign"),
        property<&Button::paddingTop, &Button::setPaddingTop>("paddingTop"),
        property<&Button::paddingRight, &Button::setPaddingRight>("paddingRight"),
        property<&Button::paddingBottom, &Button::setPaddingBottom>("paddingBottom"),
        property<&Button::paddingLeft, &Button::setPaddingLeft>("paddingLeft"),
        property<&Button::labelOffsetX, &Button::setLabelOffsetX>("labelOffsetX"),
        property<&Button::labelOffsetY, &Button::setLabelOffsetY>("labelOffsetY"),
        property<&Button::iconOffsetX, &Button::setIconOffsetX>("iconOffsetX"),
        property<&Button::iconOffsetY, &Button::setIconOffsetY>("iconOffsetY"),
        property<&Button::autoFlatten, &Button::setAutoFlatten>("autoFlatten"),
        { "keepDownStateOnRollOut", [](runtime::Object& o) -> Value { return static_cast<Button&>(o).keepDownStateOnRollOut; },
            [](runtime::Object& o, const Value& v) { static_cast<Button&>(o).keepDownStateOnRollOut = v.toBoolean(); } },
        displayObjectProperty<&Button::defaultSkin, &Button::setDefaultSkin>("defaultSkin"),
        displayObjectProperty<&Button::defaultSelectedSkin, &Button::setDefaultSelectedSkin>("defaultSelectedSkin"),
        displayObjectProperty<&Button::upSkin, &Button::setUpSkin>("upSkin"),
        displayObjectProperty<&Button::downSkin, &Button::setDownSkin>("downSkin"),
        displayObjectProperty<&Button::hoverSkin, &Button::setHoverSkin>("hoverSkin"),
        displayObjectProperty<&Button::disabledSkin, &Button::setDisabledSkin>("disabledSkin"),
        displayObjectProperty<&Button::selectedUpSkin, &Button::setSelectedUpSkin>("selectedUpSkin"),
        displayObjectProperty<&Button::selectedDownSkin, &Button::setSelectedDownSkin>("selectedDownSkin"),
        displayObjectProperty<&Button::selectedHoverSkin, &Button::setSelectedHoverSkin>("selectedHoverSkin"),
        displayObjectProperty<&Button::selectedDisabledSkin, &Button::setSelectedDisabledSkin>("selectedDisabledSkin"),
        displayObjectProperty<&Button::defaultIcon, &Button::setDefaultIcon>("defaultIcon"),
        displayObjectProperty<&Button::defaultSelectedIcon, &Button::setDefaultSelectedIcon>("defaultSelectedIcon"),
        displayObjectProperty<&Button::upIcon, &Button::setUpIcon>("upIcon"),
        displayObjectProperty<&Button::downIcon, &Button::setDownIcon>("downIcon"),
        displayObjectProperty<&Button::hoverIcon, &Button::setHoverIcon>("hoverIcon"),
        displayObjectProperty<&Button::disabledIcon, &Button::setDisabledIcon>("disabledIcon"),
        displayObjectProperty<&Button::selectedUpIcon, &Button::setSelectedUpIcon>("selectedUpIcon"),
        displayObjectProperty<&Button::selectedDownIcon, &Button::setSelectedDownIcon>("selectedDownIcon"),
        displayObjectProperty<&Button::selectedHoverIcon, &Button::setSelectedHoverIcon>("selectedHoverIcon"),
        displayObjectProperty<&Button::selectedDisabledIcon, &Button::setSelectedDisabledIcon>("selectedDisabledIcon"),
        labelPropertiesProperty<&Button::defaultLabelProperties, &Button::setDefaultLabelProperties>("defaultLabelProperties"),
        labelPropertiesProperty<&Button::defaultSelectedLabelProperties, &Button::setDefaultSelectedLabelProperties>(
            "defaultSelectedLabelProperties"),
        labelPropertiesProperty<&Button::upLabelProperties, &Button::setUpLabelProperties>("upLabelProperties"),
        labelPropertiesProperty<&Button::downLabelProperties, &Button::setDownLabelProperties>("downLabelProperties"),
        labelPropertiesProperty<&Button::hoverLabelProperties, &Button::setHoverLabelProperties>("hoverLabelProperties"),
        labelPropertiesProperty<&Button::disabledLabelProperties, &Button::setDisabledLabelProperties>("disabledLabelProperties"),
        labelPropertiesProperty<&Button::selectedUpLabelProperties, &Button::setSelectedUpLabelProperties>(
            "selectedUpLabelProperties"),
        labelPropertiesProperty<&Button::selectedDownLabelProperties, &Button::setSelectedDownLabelProperties>(
            "selectedDownLabelProperties"),
        labelPropertiesProperty<&Button::selectedHoverLabelProperties, &Button::setSelectedHoverLabelProperties>(
            "selectedHoverLabelProperties"),
        labelPropertiesProperty<&Button::selectedDisabledLabelProperties, &Button::setSelectedDisabledLabelProperties>(
            "selectedDisabledLabelProperties"),
    };
    // Linked to the table of ToolkitControl, so only the properties that Button adds are listed
    // above.
    static const runtime::PropertyTable table { &ToolkitControl::staticPropertyTable(), entries };
    return table;
}

}
