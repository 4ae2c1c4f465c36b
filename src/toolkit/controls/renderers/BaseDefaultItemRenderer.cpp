/*
 * Turns one data item into the label, icon and accessory of a button-like list row, then measures
 * and lays out the three together. draw() runs commitData() when the data flag is set; this asks
 * the itemTo methods for the parts and swaps them in through replaceIcon() and replaceAccessory(),
 * before Button::draw() goes on with the rest. Loaders and the accessory label made here are kept
 * from item to item and disposed once an item no longer needs them, while display objects supplied
 * by an item are only attached and detached. Pressed states can pass through a delay timer, which
 * handleOwnerScroll() cancels.
 */
#include "toolkit/controls/renderers/BaseDefaultItemRenderer.h"

#include <cmath>

#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/events/Event.h"
#include "runtime/utils/Timer.h"
#include "toolkit/controls/ImageLoader.h"
#include "toolkit/controls/text/BitmapFontTextRenderer.h"
#include "toolkit/core/ITextRenderer.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/StringProperty.h"
#include "toolkit/core/TokenList.h"

namespace toolkit::controls::renderers {

using engine::display::DisplayObject;
using engine::events::Event;
using engine::events::TouchEvent;
using runtime::Ref;
using runtime::Value;
using runtime::ecma::mathMax;
using runtime::ecma::mathMin;
using toolkit::core::PropertyProxy;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Shared by all renderers. autoSizeIfNeeded() reads it only when it has just measured a label,
// since otherwise it still holds the numbers of an earlier call.
runtime::geom::Point HELPER_POINT;

// An icon or accessory on the axis of the label adds its size and the gap; across it, the
// larger size wins.
// One not measured yet adds nothing.
double addExtra(double size, double extraSize, bool alongAxis, double gap)
{
    // For a size of 50, an extra of 20 and a gap of 10, the result is 80 along the axis and 50
    // across it.
    if (std::isnan(extraSize))
        return size;
    return alongAxis ? size + extraSize + gap : mathMax(size, extraSize);
}

// The baseline variants count as beside as well, because they take up width just like plain left
// and right.
bool isBeside(const std::string& position)
{
    return position == Button::ICON_POSITION_LEFT || position == Button::ICON_POSITION_LEFT_BASELINE
        || position == Button::ICON_POSITION_RIGHT || position == Button::ICON_POSITION_RIGHT_BASELINE;
}

Ref<DisplayObject> displayObjectOf(const Value& value)
{
    return value.as<DisplayObject>();
}

}

Ref<ImageLoader> BaseDefaultItemRenderer::defaultLoaderFactory()
{
    return runtime::make<ImageLoader>();
}

BaseDefaultItemRenderer::BaseDefaultItemRenderer()
    : _stateDelayTimer(runtime::make<runtime::utils::Timer>(DOWN_STATE_DELAY_MS, 1))
{
    // The timer is built with a repeat count of 1, so each start leads to at most one call of the
    // handler.
    setIsQuickHitAreaEnabled(false);
    // Made with the renderer, not at its first press, so a warm scrolling list allocates nothing.
    _stateDelayTimer->addEventListener(runtime::events::TimerEvent::TIMER_COMPLETE,
        runtime::listener(this, &BaseDefaultItemRenderer::stateDelayTimer_timerCompleteHandler));
}

BaseDefaultItemRenderer::~BaseDefaultItemRenderer() = default;

// Properties

void BaseDefaultItemRenderer::setItemData(const Value& value)
{
    // An equal item changes nothing, so after an item has been modified in place, setting it again
    // does not refresh the row; the data flag has to be raised separately.
    if (_data.looseEquals(value))
        return;
    _data = value;
    invalidate(INVALIDATION_FLAG_DATA);
}

// Position, order, gap and offset only affect arrangement and raise the styles flag. Field names
// and item functions decide what commitData() reads, so they raise the data flag.
void BaseDefaultItemRenderer::setAccessoryPosition(std::string_view value) { setInvalidating(_accessoryPosition, value, INVALIDATION_FLAG_STYLES); }
void BaseDefaultItemRenderer::setLayoutOrder(std::string_view value) { setInvalidating(_layoutOrder, value, INVALIDATION_FLAG_STYLES); }
void BaseDefaultItemRenderer::setLabelField(std::string_view value) { setInvalidating(_labelField, value, INVALIDATION_FLAG_DATA); }
void BaseDefaultItemRenderer::setIconField(std::string_view value) { setInvalidating(_iconField, value, INVALIDATION_FLAG_DATA); }
void BaseDefaultItemRenderer::setIconSourceField(std::string_view value) { setInvalidating(_iconSourceField, value, INVALIDATION_FLAG_DATA); }
void BaseDefaultItemRenderer::setAccessoryField(std::string_view value) { setInvalidating(_accessoryField, value, INVALIDATION_FLAG_DATA); }
void BaseDefaultItemRenderer::setAccessorySourceField(std::string_view value) { setInvalidating(_accessorySourceField, value, INVALIDATION_FLAG_DATA); }
void BaseDefaultItemRenderer::setAccessoryLabelField(std::string_view value) { setInvalidating(_accessoryLabelField, value, INVALIDATION_FLAG_DATA); }
void BaseDefaultItemRenderer::setAccessoryOffsetX(double value) { setInvalidating(_accessoryOffsetX, value, INVALIDATION_FLAG_STYLES); }
void BaseDefaultItemRenderer::setAccessoryOffsetY(double value) { setInvalidating(_accessoryOffsetY, value, INVALIDATION_FLAG_STYLES); }
void BaseDefaultItemRenderer::setAccessoryGap(double value) { setInvalidating(_accessoryGap, value, INVALIDATION_FLAG_STYLES); }
void BaseDefaultItemRenderer::setLabelFunction(ItemFunction value) { setInvalidating(_labelFunction, std::move(value), INVALIDATION_FLAG_DATA); }
void BaseDefaultItemRenderer::setIconFunction(ItemFunction value) { setInvalidating(_iconFunction, std::move(value), INVALIDATION_FLAG_DATA); }
void BaseDefaultItemRenderer::setIconSourceFunction(ItemFunction value) { setInvalidating(_iconSourceFunction, std::move(value), INVALIDATION_FLAG_DATA); }
void BaseDefaultItemRenderer::setAccessoryFunction(ItemFunction value) { setInvalidating(_accessoryFunction, std::move(value), INVALIDATION_FLAG_DATA); }
void BaseDefaultItemRenderer::setAccessorySourceFunction(ItemFunction value) { setInvalidating(_accessorySourceFunction, std::move(value), INVALIDATION_FLAG_DATA); }
void BaseDefaultItemRenderer::setAccessoryLabelFunction(ItemFunction value) { setInvalidating(_accessoryLabelFunction, std::move(value), INVALIDATION_FLAG_DATA); }

// With only the styles flag set, draw() does not run commitData(), and a loader that already
// exists is kept. The new factory is used the next time a loader has to be made.
void BaseDefaultItemRenderer::setIconLoaderFactory(LoaderFactory value) { setInvalidating(_iconLoaderFactory, std::move(value), INVALIDATION_FLAG_STYLES); }

void BaseDefaultItemRenderer::setAccessoryLoaderFactory(LoaderFactory value) { setInvalidating(_accessoryLoaderFactory, std::move(value), INVALIDATION_FLAG_STYLES); }

void BaseDefaultItemRenderer::setAccessoryLabelFactory(core::ToolkitControl::TextRendererFactory value) { setInvalidating(_accessoryLabelFactory, std::move(value), INVALIDATION_FLAG_STYLES); }

Ref<PropertyProxy> BaseDefaultItemRenderer::accessoryLabelProperties()
{
    // Created on demand, with a listener that raises the styles flag, so changing a single
    // property through the returned proxy is enough to restyle the label.
    if (!_accessoryLabelProperties)
        _accessoryLabelProperties = runtime::make<PropertyProxy>(
            runtime::listener(this, &BaseDefaultItemRenderer::accessoryLabelProperties_onChange));
    return _accessoryLabelProperties;
}

void BaseDefaultItemRenderer::setAccessoryLabelProperties(const Value& value)
{
    if (PropertyProxy::replace(_accessoryLabelProperties, value,
            runtime::listener(this, &BaseDefaultItemRenderer::accessoryLabelProperties_onChange)))
        invalidate(INVALIDATION_FLAG_STYLES);
}

void BaseDefaultItemRenderer::accessoryLabelProperties_onChange()
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

void BaseDefaultItemRenderer::dispose()
{
    // The timer stops first so that it cannot fire into a disposed renderer. Replacing with null
    // disposes the loaders and the label made here and detaches an accessory supplied by the item,
    // so that it is no longer a child when Button::dispose() runs.
    _stateDelayTimer->stop();
    replaceIcon(nullptr);
    replaceAccessory(nullptr);
    Button::dispose();
}

// Items

bool BaseDefaultItemRenderer::fieldMatches(const std::string& field, const Value& item) const
{
    // An empty field name matches nothing, which is how a lookup is switched off. Plain objects
    // are asked for a key and class instances for a named property; other values, such as a bare
    // string or number, have no fields.
    if (field.empty() || item.isNullish())
        return false;
    if (item.isObject())
        return item.has(field);
    if (item.isInstance() && item.instance())
        return item.instance()->hasProperty(field);
    return false;
}

// Call only after fieldMatches() returned true for the same pair: the instance is used here
// without a null check.
Value BaseDefaultItemRenderer::fieldValue(const std::string& field, const Value& item) const
{
    if (item.isObject())
        return item[field];
    return item.instance()->getProperty(field);
}

std::string BaseDefaultItemRenderer::itemToLabel(const Value& item)
{
    // The function wins over the field, and the field over the item's own text. The first source
    // that applies settles the matter even when its result is not a string: a function that
    // returns the number 5 gives an empty label, while the bare item 5 with no function is shown
    // as its text.
    if (_labelFunction) {
        const Value result = _labelFunction(item);
        return result.isString() ? result.asString() : std::string();
    }
    if (fieldMatches(_labelField, item)) {
        const Value value = fieldValue(_labelField, item);
        return value.isString() ? value.asString() : std::string();
    }
    if (!item.isNullish())
        return item.toString();
    return {};
}

Ref<DisplayObject> BaseDefaultItemRenderer::itemToIcon(const Value& item)
{
    // Sources come before ready display objects, and within each pair the function comes before
    // the field. The first that applies decides, even if it yields null. The source cases run
    // through refreshIconSource(), which reuses the renderer's own loader.
    if (_iconSourceFunction)
        return refreshIconSource(_iconSourceFunction(item));
    if (fieldMatches(_iconSourceField, item))
        return refreshIconSource(fieldValue(_iconSourceField, item));
    if (_iconFunction)
        return displayObjectOf(_iconFunction(item));
    if (fieldMatches(_iconField, item))
        return displayObjectOf(fieldValue(_iconField, item));
    return nullptr;
}

Ref<DisplayObject> BaseDefaultItemRenderer::itemToAccessory(const Value& item)
{
    // The order is source, label, then display object, each as function before field. An item with
    // both a matching source field and a matching label field therefore shows the image.
    if (_accessorySourceFunction)
        return refreshAccessorySource(_accessorySourceFunction(item));
    if (fieldMatches(_accessorySourceField, item))
        return refreshAccessorySource(fieldValue(_accessorySourceField, item));
    if (_accessoryLabelFunction)
        return refreshAccessoryLabel(_accessoryLabelFunction(item));
    if (fieldMatches(_accessoryLabelField, item))
        return refreshAccessoryLabel(fieldValue(_accessoryLabelField, item));
    if (_accessoryFunction)
        return displayObjectOf(_accessoryFunction(item));
    if (fieldMatches(_accessoryField, item))
        return displayObjectOf(fieldValue(_accessoryField, item));
    return nullptr;
}

void BaseDefaultItemRenderer::commitData()
{
    // Without an owner the item is not read at all: the parts are emptied, so the row keeps no
    // object that belongs to an item.
    if (_owner) {
        if (_itemHasLabel)
            _label = itemToLabel(_data);
        // With _itemHasIcon off, the icon is left alone, so one set directly on the button
        // survives a change of data. The label works the same way with _itemHasLabel.
        if (_itemHasIcon)
            replaceIcon(itemToIcon(_data));
        replaceAccessory(itemToAccessory(_data));
        return;
    }
    if (_itemHasLabel)
        _label.clear();
    if (_itemHasIcon)
        replaceIcon(nullptr);
    if (accessory)
        replaceAccessory(nullptr);
}

void BaseDefaultItemRenderer::replaceIcon(const Ref<DisplayObject>& newIcon)
{
    // The loader is given up only when the new icon is something else. When refreshIconSource()
    // has just returned that same loader with a new source, it stays, and the setter below is
    // skipped too.
    if (iconImage && iconImage != newIcon) {
        iconImage->removeEventListener(Event::COMPLETE, runtime::listener(this, &BaseDefaultItemRenderer::loader_completeOrErrorHandler));
        iconImage->removeEventListener("error", runtime::listener(this, &BaseDefaultItemRenderer::loader_completeOrErrorHandler));
        iconImage->dispose();
        iconImage = nullptr;
    }
    if (defaultIcon() != newIcon)
        setDefaultIcon(newIcon);
}

void BaseDefaultItemRenderer::replaceAccessory(const Ref<DisplayObject>& newAccessory)
{
    // Two items in a row that both use the loader, or both use the label, end here, since the same
    // object is returned with new content and need not be detached and added again.
    if (accessory == newAccessory)
        return;
    if (accessory) {
        accessory->removeEventListener(TouchEvent::TOUCH, runtime::listener(this, &BaseDefaultItemRenderer::accessory_touchHandler));
        // An accessory supplied by an item may have been added to another parent in the meantime;
        // removing it is right only while it is still a child here.
        if (accessory->parent() == this)
            removeChild(accessory.get());
    }
    // The label and loader belong to this renderer, so they are disposed as soon as another
    // accessory takes their place. This comes after the removal above, so neither is disposed
    // while still a child.
    if (accessoryLabel && accessoryLabel->displayObject() != newAccessory.get()) {
        accessoryLabel->dispose();
        accessoryLabel = nullptr;
    }
    if (accessoryImage && accessoryImage != newAccessory) {
        accessoryImage->removeEventListener(Event::COMPLETE, runtime::listener(this, &BaseDefaultItemRenderer::loader_completeOrErrorHandler));
        accessoryImage->removeEventListener("error", runtime::listener(this, &BaseDefaultItemRenderer::loader_completeOrErrorHandler));
        accessoryImage->dispose();
        accessoryImage = nullptr;
    }
    accessory = newAccessory;
    if (!accessory)
        return;
    // Only toolkit controls get the touch listener, so that accessory_touchHandler() can keep
    // their touches from the row. Bitmap font text is left out, as it is mere content and touches
    // on it should count as touches on the row.
    if (dynamic_cast<core::IToolkitControl*>(accessory.get()) && !dynamic_cast<text::BitmapFontTextRenderer*>(accessory.get()))
        accessory->addEventListener(TouchEvent::TOUCH, runtime::listener(this, &BaseDefaultItemRenderer::accessory_touchHandler));
    addChild(accessory);
}

void BaseDefaultItemRenderer::refreshAccessoryLabelStyles()
{
    // The member is read directly instead of through the getter, which would create an empty proxy
    // for each renderer that has no label styles.
    if (!accessoryLabel || !_accessoryLabelProperties)
        return;
    DisplayObject* label = accessoryLabel->displayObject();
    for (const auto& entry : _accessoryLabelProperties->entries()) {
        // Label factories may return different renderer types, so properties the present one lacks
        // are passed over.
        if (label->hasProperty(entry.first))
            label->setProperty(entry.first, entry.second);
    }
}

Ref<DisplayObject> BaseDefaultItemRenderer::refreshIconSource(const Value& source)
{
    // The listeners are attached before the source is set, so even a loader that finishes at once
    // is heard. They are attached only on creation, because the loader is reused and replaceIcon()
    // removes them once.
    if (!iconImage) {
        iconImage = _iconLoaderFactory ? _iconLoaderFactory() : defaultLoaderFactory();
        iconImage->addEventListener(Event::COMPLETE, runtime::listener(this, &BaseDefaultItemRenderer::loader_completeOrErrorHandler));
        iconImage->addEventListener("error", runtime::listener(this, &BaseDefaultItemRenderer::loader_completeOrErrorHandler));
    }
    iconImage->setSource(source);
    return iconImage;
}

Ref<DisplayObject> BaseDefaultItemRenderer::refreshAccessorySource(const Value& source)
{
    // Works like refreshIconSource(), with its own loader and factory, so an icon and an accessory
    // can both load images at the same time.
    if (!accessoryImage) {
        accessoryImage = _accessoryLoaderFactory ? _accessoryLoaderFactory() : defaultLoaderFactory();
        accessoryImage->addEventListener(Event::COMPLETE, runtime::listener(this, &BaseDefaultItemRenderer::loader_completeOrErrorHandler));
        accessoryImage->addEventListener("error", runtime::listener(this, &BaseDefaultItemRenderer::loader_completeOrErrorHandler));
    }
    accessoryImage->setSource(source);
    return accessoryImage;
}

Ref<DisplayObject> BaseDefaultItemRenderer::refreshAccessoryLabel(const Value& text)
{
    if (!accessoryLabel) {
        // The renderer's own factory goes before the toolkit's default. Having neither, or getting
        // null back, throws at once, as the lines below use the label unchecked.
        const auto& factory = _accessoryLabelFactory ? _accessoryLabelFactory : defaultTextRendererFactory;
        if (!factory)
            throw runtime::Error("The item renderer has no accessory label factory and no default text renderer factory.");
        accessoryLabel = factory();
        if (!accessoryLabel)
            throw runtime::TypeError("The accessory label factory returned no ITextRenderer.");
        accessoryLabel->nameList()->add(accessoryLabelName);
    }
    accessoryLabel->setText(text.isString() ? text.asString() : std::string());
    // Returns the label's own display object, so that replaceAccessory() and
    // accessory_touchHandler() can recognise it by comparing addresses.
    return std::static_pointer_cast<DisplayObject>(accessoryLabel->displayObject()->selfRef());
}

void BaseDefaultItemRenderer::loader_completeOrErrorHandler()
{
    // The size of an image can change when loading ends, so the row has to be measured again.
    // Errors arrive here too.
    invalidate(INVALIDATION_FLAG_SIZE);
}

void BaseDefaultItemRenderer::accessory_touchHandler(TouchEvent& event)
{
    // Touches on the label or image made by this renderer go on to the row, so tapping them acts
    // like tapping the row itself. For other controls, such as a button inside the accessory, the
    // event stops here and the row does not react.
    const DisplayObject* own = accessoryLabel ? accessoryLabel->displayObject() : nullptr;
    if (accessory.get() == own || (accessoryImage && accessory == accessoryImage))
        return;
    event.stopPropagation();
}

// The pressed look

void BaseDefaultItemRenderer::setCurrentState(std::string_view value)
{
    // Without toggling, any requested state is replaced by the up state.
    if (!_isToggle)
        value = STATE_UP;
    if (_useStateDelayTimer) {
        // While the timer runs, the latest state simply overwrites the waiting one. With a press
        // followed by a quick release, the up state is what gets applied when the timer ends, and
        // the down state is never shown.
        if (_stateDelayTimer->running()) {
            _delayedCurrentState = value;
            return;
        }
        // Only the down state is delayed; others are applied at once when no timer is running. A
        // row that is already down does not start the wait again.
        if (value == STATE_DOWN) {
            if (currentState() == STATE_DOWN)
                return;
            _delayedCurrentState = value;
            _stateDelayTimer->reset();
            _stateDelayTimer->start();
            return;
        }
    }
    applyState(value);
}

// Goes straight to the base class. Calling setCurrentState() instead would lead back into the
// delay.
void BaseDefaultItemRenderer::applyState(std::string_view value)
{
    Button::setCurrentState(value);
}

void BaseDefaultItemRenderer::stateDelayTimer_timerCompleteHandler()
{
    // Stopped before the state is applied, so that a state set in reaction to it is not parked
    // behind a timer that has already fired. The waiting state is moved out and cleared for the
    // same reason; a moved-from string has no guaranteed content.
    _stateDelayTimer->stop();
    const std::string state = std::move(_delayedCurrentState);
    _delayedCurrentState.clear();
    if (!state.empty())
        applyState(state);
}

void BaseDefaultItemRenderer::handleOwnerScroll()
{
    // A scroll ends the press: the touch is forgotten and a waiting down state is dropped, so it
    // cannot appear in the middle of the movement. A state already shown goes back to up at once,
    // past the delay.
    _touchPointID = -1;
    _stateDelayTimer->stop();
    _delayedCurrentState.clear();
    if (currentState() != STATE_UP)
        applyState(STATE_UP);
}

// Drawing

void BaseDefaultItemRenderer::draw()
{
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    // commitData() may change the default icon, so the old one is kept for the comparison below.
    // Styles are refreshed after commitData(), which may have just created the label they apply
    // to.
    Ref<DisplayObject> iconBefore = defaultIcon();
    if (dataInvalid) {
        commitData();
        refreshAccessoryLabelStyles();
    } else if (stylesInvalid) {
        refreshAccessoryLabelStyles();
    }
    // A new icon is shown in this draw, not the next: the setter's "styles" arrives late.
    if (defaultIcon() != iconBefore)
        refreshIcon();
    Button::draw();
}

double BaseDefaultItemRenderer::addIconWidth(double width, double gap)
{
    return currentIcon ? addExtra(width, currentIcon->width(), isBeside(_iconPosition), gap) : width;
}

double BaseDefaultItemRenderer::addIconHeight(double height, double gap)
{
    bool stacked = _iconPosition == ICON_POSITION_TOP || _iconPosition == ICON_POSITION_BOTTOM;
    return currentIcon ? addExtra(height, currentIcon->height(), stacked, gap) : height;
}

// The accessory has its own gap, while the caller's gap is the fallback. At the top or bottom it
// can widen the row only by being wider than what was measured so far.
double BaseDefaultItemRenderer::addAccessoryWidth(double width, double gap)
{
    if (!accessory)
        return width;
    bool beside = _accessoryPosition == ACCESSORY_POSITION_LEFT || _accessoryPosition == ACCESSORY_POSITION_RIGHT;
    return addExtra(width, accessory->width(), beside, accessoryGapOr(gap, _padding.left, _padding.right));
}

double BaseDefaultItemRenderer::addAccessoryHeight(double height, double gap)
{
    if (!accessory)
        return height;
    bool stacked = _accessoryPosition == ACCESSORY_POSITION_TOP || _accessoryPosition == ACCESSORY_POSITION_BOTTOM;
    return addExtra(height, accessory->height(), stacked, accessoryGapOr(gap, _padding.top, _padding.bottom));
}

double BaseDefaultItemRenderer::accessoryGapOr(double gap, double paddingBefore, double paddingAfter) const
{
    // NaN means the accessory uses the general gap. An infinite gap pushes parts to opposite edges
    // and has no width to add, so the smallest of the two paddings and _gap stands in: paddings of
    // 10 and 14 with a _gap of 6 give 6, and with an infinite _gap too they give 10.
    double accessoryGap = std::isnan(_accessoryGap) ? gap : _accessoryGap;
    return accessoryGap == kInfinity ? mathMin(paddingBefore, mathMin(paddingAfter, _gap)) : accessoryGap;
}

bool BaseDefaultItemRenderer::autoSizeIfNeeded()
{
    // NaN marks a dimension that was not set explicitly; only such a dimension is measured, and
    // with both set there is nothing to do.
    const bool needsWidth = std::isnan(explicitWidth);
    const bool needsHeight = std::isnan(explicitHeight);
    if (!needsWidth && !needsHeight)
        return false;
    measureSkin();
    // Must come before measureText(), because the maximum width it sets decides how much room the
    // text may take.
    refreshMaxLabelWidth(true);
    const bool hasLabel = labelTextRenderer && !_label.empty();
    if (hasLabel)
        HELPER_POINT = labelTextRenderer->measureText(&HELPER_POINT);
    // Controls settle their own size when validated, so this has to happen before their width and
    // height are added up.
    if (auto* control = dynamic_cast<core::IToolkitControl*>(accessory.get()))
        control->validate();
    if (auto* control = dynamic_cast<core::IToolkitControl*>(currentIcon.get()))
        control->validate();
    const double nan = std::nan("");
    const bool accessoryFirst = _layoutOrder == LAYOUT_ORDER_LABEL_ACCESSORY_ICON;

    double newWidth = explicitWidth;
    if (needsWidth) {
        const double gap = _gap == kInfinity ? mathMin(_padding.left, _padding.right) : _gap;
        newWidth = hasLabel ? HELPER_POINT.x : nan;
        // The order matters when one part sits beside and another above. With a label 100 wide, an
        // icon 120 wide on top, an accessory 30 wide on the right and no gap, icon first gives 120
        // + 30 = 150, while accessory first gives the larger of 130 and 120, which is 130.
        newWidth = accessoryFirst ? addIconWidth(addAccessoryWidth(newWidth, gap), gap)
                                  : addAccessoryWidth(addIconWidth(newWidth, gap), gap);
        // Padding is added once, after all parts. A label of 80, an icon of 20 and an accessory of
        // 30, all side by side with gaps of 5, make 140, and 160 with 10 of padding on each side.
        newWidth = atLeastSkin(newWidth + _padding.left + _padding.right, _originalSkinWidth);
        if (std::isnan(newWidth))
            newWidth = 0;
    }
    double newHeight = explicitHeight;
    if (needsHeight) {
        const double gap = _gap == kInfinity ? mathMin(_padding.top, _padding.bottom) : _gap;
        newHeight = hasLabel ? HELPER_POINT.y : nan;
        newHeight = accessoryFirst ? addIconHeight(addAccessoryHeight(newHeight, gap), gap)
                                   : addAccessoryHeight(addIconHeight(newHeight, gap), gap);
        newHeight = atLeastSkin(newHeight + _padding.top + _padding.bottom, _originalSkinHeight);
        if (std::isnan(newHeight))
            newHeight = 0;
    }
    return setSizeInternal(newWidth, newHeight, false);
}

// Limits the label to the room the other parts leave. While measuring, the starting point is the
// explicit width, or _maxWidth if there is none, as actualWidth is not settled yet; during layout
// it is actualWidth.
void BaseDefaultItemRenderer::refreshMaxLabelWidth(bool forMeasurement)
{
    if (!labelTextRenderer || _label.empty())
        return;
    double width = actualWidth;
    if (forMeasurement)
        width = std::isnan(explicitWidth) ? _maxWidth : explicitWidth;
    if (auto* control = dynamic_cast<core::IToolkitControl*>(accessory.get()))
        control->validate();
    // An infinite gap stands for the smaller padding, as in the button's own measuring.
    const double gap = _gap == kInfinity ? mathMin(_padding.left, _padding.right) : _gap;
    // Only parts beside the label take width from it. From 300, an icon of 40 with a gap of 10
    // leaves 250, an accessory of 30 with the same gap leaves 210, and paddings of 10 leave 190
    // for the text.
    if (currentIcon && isBeside(_iconPosition))
        width -= gap + currentIcon->width();
    if (accessory && (_accessoryPosition == ACCESSORY_POSITION_LEFT || _accessoryPosition == ACCESSORY_POSITION_RIGHT)) {
        const double accessoryGap = (std::isnan(_accessoryGap) || _accessoryGap == kInfinity) ? gap : _accessoryGap;
        width -= accessory->width() + accessoryGap;
    }
    labelTextRenderer->setMaxWidth(width - _padding.left - _padding.right);
}

void BaseDefaultItemRenderer::layoutContent()
{
    // The label limit is set again because the final width may differ from the one used for
    // measuring. The parts are validated next, since the positions below depend on their sizes.
    refreshMaxLabelWidth(false);
    const bool hasLabel = labelTextRenderer && !_label.empty();
    DisplayObject* label = hasLabel ? labelTextRenderer->displayObject() : nullptr;
    if (hasLabel)
        labelTextRenderer->validate();
    if (auto* control = dynamic_cast<core::IToolkitControl*>(accessory.get()))
        control->validate();
    if (auto* control = dynamic_cast<core::IToolkitControl*>(currentIcon.get()))
        control->validate();
    const bool iconIsInLayout = currentIcon && _iconPosition != ICON_POSITION_MANUAL;
    const bool accessoryIsInLayout = accessory && _accessoryPosition != ACCESSORY_POSITION_MANUAL;
    // Unlike in measuring, an infinite gap is passed on as it is: positionRelativeToOthers() takes
    // it as the order to push the parts apart.
    const double accessoryGap = std::isnan(_accessoryGap) ? _gap : _accessoryGap;

    if (hasLabel && iconIsInLayout && accessoryIsInLayout) {
        positionSingleChild(*label);
        // The layout order decides which part is placed next to the label first. The third part is
        // then placed against the two others as one block, and may shift both.
        if (_layoutOrder == LAYOUT_ORDER_LABEL_ACCESSORY_ICON) {
            positionRelativeToOthers(*accessory, *label, nullptr, _accessoryPosition, accessoryGap);
            std::string_view iconPosition = _iconPosition;
            // positionRelativeToOthers() knows no baseline positions and would leave the icon
            // where it was, so they are reduced to plain left and right.
            if (iconPosition == ICON_POSITION_LEFT_BASELINE)
                iconPosition = ICON_POSITION_LEFT;
            else if (iconPosition == ICON_POSITION_RIGHT_BASELINE)
                iconPosition = ICON_POSITION_RIGHT;
            positionRelativeToOthers(*currentIcon, *label, accessory.get(), iconPosition, _gap);
        } else {
            positionLabelAndIcon();
            positionRelativeToOthers(*accessory, *label, currentIcon.get(), _accessoryPosition, accessoryGap);
        }
    } else if (hasLabel) {
        positionSingleChild(*label);
        if (iconIsInLayout)
            positionLabelAndIcon();
        else if (accessoryIsInLayout)
            positionRelativeToOthers(*accessory, *label, nullptr, _accessoryPosition, accessoryGap);
    } else if (iconIsInLayout) {
        // Without a label the icon takes its role as the part the accessory is placed against.
        positionSingleChild(*currentIcon);
        if (accessoryIsInLayout)
            positionRelativeToOthers(*accessory, *currentIcon, nullptr, _accessoryPosition, accessoryGap);
    } else if (accessoryIsInLayout) {
        positionSingleChild(*accessory);
    }

    // Offsets are added after all parts have been placed, so they move one part without shifting
    // the others. A part with a manual position starts from the top left padding corner, and its
    // offset alone decides where it goes from there.
    if (accessory) {
        if (!accessoryIsInLayout) {
            accessory->setX(_padding.left);
            accessory->setY(_padding.top);
        }
        accessory->setX(accessory->x() + _accessoryOffsetX);
        accessory->setY(accessory->y() + _accessoryOffsetY);
    }
    if (currentIcon) {
        if (!iconIsInLayout) {
            currentIcon->setX(_padding.left);
            currentIcon->setY(_padding.top);
        }
        currentIcon->setX(currentIcon->x() + _iconOffsetX);
        currentIcon->setY(currentIcon->y() + _iconOffsetY);
    }
    if (hasLabel) {
        label->setX(label->x() + _labelOffsetX);
        label->setY(label->y() + _labelOffsetY);
    }
}

// Places object on one side of a block made of one or two parts already in position, and shifts
// that block so that the whole group keeps its alignment. Icon positions are passed in as well and
// compared with the accessory constants, so both sets must use the same strings.
void BaseDefaultItemRenderer::positionRelativeToOthers(DisplayObject& object, DisplayObject& relativeTo,
    DisplayObject* relativeTo2, std::string_view position, double gap)
{
    const double x1 = relativeTo.x(), y1 = relativeTo.y();
    const double right1 = x1 + relativeTo.width(), bottom1 = y1 + relativeTo.height();
    // The block is the box around both parts. A label at x 60, 80 wide, and an icon at x 30, 24
    // wide, give a block from 30 to 140, so it is 110 wide.
    const double blockX = relativeTo2 ? std::min(x1, relativeTo2->x()) : x1;
    const double blockY = relativeTo2 ? std::min(y1, relativeTo2->y()) : y1;
    const double blockWidth = (relativeTo2 ? std::max(right1, relativeTo2->x() + relativeTo2->width()) : right1) - blockX;
    const double blockHeight = (relativeTo2 ? std::max(bottom1, relativeTo2->y() + relativeTo2->height()) : bottom1) - blockY;
    const double W = actualWidth, H = actualHeight;
    const double ow = object.width(), oh = object.height();
    double newX = blockX;
    double newY = blockY;
    const bool pushApart = gap == kInfinity;

    if (position == ACCESSORY_POSITION_TOP) {
        // An infinite gap puts the object against the padding on its own side and the block
        // against the opposite one, whatever the alignment.
        if (pushApart) {
            object.setY(_padding.top);
            newY = H - _padding.bottom - blockHeight;
        } else {
            // The block makes room according to its alignment: the full height plus gap at the
            // top, half of it in the middle, none at the bottom. In the middle, an object 20 high
            // with a gap of 10 moves the block down by 15 and starts 30 above it.
            if (_verticalAlign == VERTICAL_ALIGN_TOP)
                newY += oh + gap;
            else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE)
                newY += (oh + gap) / 2;
            object.setY(newY - oh - gap);
        }
    } else if (position == ACCESSORY_POSITION_RIGHT) {
        if (pushApart) {
            newX = _padding.left;
            object.setX(W - _padding.right - ow);
        } else {
            // For a centred block at x 75, 50 wide, in a row of 200, an object 20 wide with a gap
            // of 10 shifts the block to 60 and lands at 120. The group then spans 60 to 140 and is
            // centred again.
            if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT)
                newX -= ow + gap;
            else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER)
                newX -= (ow + gap) / 2;
            object.setX(newX + blockWidth + gap);
        }
    } else if (position == ACCESSORY_POSITION_BOTTOM) {
        if (pushApart) {
            newY = _padding.top;
            object.setY(H - _padding.bottom - oh);
        } else {
            // The mirror of the top case: the block moves up, and one aligned to the top already
            // leaves the room below it.
            if (_verticalAlign == VERTICAL_ALIGN_BOTTOM)
                newY -= oh + gap;
            else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE)
                newY -= (oh + gap) / 2;
            object.setY(newY + blockHeight + gap);
        }
    } else if (position == ACCESSORY_POSITION_LEFT) {
        if (pushApart) {
            object.setX(_padding.left);
            newX = W - _padding.right - blockWidth;
        } else {
            // The mirror of the right case: the block moves right, and one aligned to the right
            // already leaves the room before it.
            if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT)
                newX += ow + gap;
            else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER)
                newX += (ow + gap) / 2;
            object.setX(newX - gap - ow);
        }
    } else {
        // Any other position leaves the object and the block untouched.
        return;
    }

    // Both parts move by the same amount, so the spacing between them, set by earlier steps, is
    // kept.
    const double dx = newX - blockX;
    const double dy = newY - blockY;
    relativeTo.setX(relativeTo.x() + dx);
    relativeTo.setY(relativeTo.y() + dy);
    if (relativeTo2) {
        relativeTo2->setX(relativeTo2->x() + dx);
        relativeTo2->setY(relativeTo2->y() + dy);
    }

    // The other axis is set for the object alone, against the padding of the row and not against
    // the block. In the middle of a row 100 high with padding 10 above and 20 below, an object 30
    // high gets y 10 + (100 - 30 - 30) / 2 = 30.
    if (position == ACCESSORY_POSITION_LEFT || position == ACCESSORY_POSITION_RIGHT) {
        if (_verticalAlign == VERTICAL_ALIGN_TOP)
            object.setY(_padding.top);
        else if (_verticalAlign == VERTICAL_ALIGN_BOTTOM)
            object.setY(H - _padding.bottom - oh);
        else
            object.setY(_padding.top + (H - _padding.top - _padding.bottom - oh) / 2);
    } else {
        if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT)
            object.setX(_padding.left);
        else if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT)
            object.setX(W - _padding.right - ow);
        else
            object.setX(_padding.left + (W - _padding.left - _padding.right - ow) / 2);
    }
}

const runtime::PropertyTable& BaseDefaultItemRenderer::staticPropertyTable()
{
    using core::stringProperty;
    using runtime::property;
    using R = BaseDefaultItemRenderer;
    // Item functions and factories have no entry here, so they are set through their typed
    // setters. The casts require the object to be a BaseDefaultItemRenderer or a subclass.
    static const runtime::PropertyEntry entries[] = {
        property<&R::useStateDelayTimer, &R::setUseStateDelayTimer>("useStateDelayTimer"),
        property<&R::itemHasLabel, &R::setItemHasLabel>("itemHasLabel"),
        property<&R::itemHasIcon, &R::setItemHasIcon>("itemHasIcon"),
        stringProperty<&R::accessoryPosition, &R::setAccessoryPosition>("accessoryPosition"),
        stringProperty<&R::layoutOrder, &R::setLayoutOrder>("layoutOrder"),
        property<&R::accessoryOffsetX, &R::setAccessoryOffsetX>("accessoryOffsetX"),
        property<&R::accessoryOffsetY, &R::setAccessoryOffsetY>("accessoryOffsetY"),
        property<&R::accessoryGap, &R::setAccessoryGap>("accessoryGap"),
        stringProperty<&R::labelField, &R::setLabelField>("labelField"),
        stringProperty<&R::iconField, &R::setIconField>("iconField"),
        stringProperty<&R::iconSourceField, &R::setIconSourceField>("iconSourceField"),
        stringProperty<&R::accessoryField, &R::setAccessoryField>("accessoryField"),
        stringProperty<&R::accessorySourceField, &R::setAccessorySourceField>("accessorySourceField"),
        stringProperty<&R::accessoryLabelField, &R::setAccessoryLabelField>("accessoryLabelField"),
        { "accessoryLabelProperties", [](runtime::Object& o) -> Value { return Value(static_cast<R&>(o).accessoryLabelProperties()); },
            [](runtime::Object& o, const Value& v) { static_cast<R&>(o).setAccessoryLabelProperties(v); } },
    };
    // Built once on first use and shared by all renderers; the link to Button's table keeps the
    // inherited properties reachable by name.
    static const runtime::PropertyTable table { &Button::staticPropertyTable(), entries };
    return table;
}

}
