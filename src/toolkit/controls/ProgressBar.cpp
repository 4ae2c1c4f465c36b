/*
 * Draws a fill skin whose length follows where a value lies between two bounds, over a background
 * skin stretched to the whole control. Setters store state and raise a data or styles flag, and
 * the geometry is worked out later in draw. There the skins for the current enabled state are
 * picked first, because picking them also measures their original sizes; then the control is sized
 * and the fill is laid out inside the padding. Background and fill share the same two helpers,
 * replaceSkin to change a skin and showSkin to pick one.
 */
#include "toolkit/controls/ProgressBar.h"

#include <cmath>

#include "toolkit/utils/math.h"

namespace toolkit::controls {

// The text is stored unchecked; draw compares it with DIRECTION_VERTICAL alone, so every other
// string draws horizontally.
void ProgressBar::setDirection(std::string_view value)
{
    if (_direction == value)
        return;
    _direction.assign(value);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ProgressBar::setValue(double value)
{
    // Clamped against the bounds held at this moment, so set those first: with the default range 0
    // to 1, setting 50 and then a maximum of 100 leaves the value at 1.
    value = utils::clamp(value, _minimum, _maximum);
    setInvalidating(_value, value, INVALIDATION_FLAG_DATA);
}

void ProgressBar::setMinimum(double value) { setInvalidating(_minimum, value, INVALIDATION_FLAG_DATA); }

void ProgressBar::setMaximum(double value) { setInvalidating(_maximum, value, INVALIDATION_FLAG_DATA); }

// Padding insets the fill only; the background keeps covering the whole control.
void ProgressBar::setPaddingTop(double value) { setInvalidating(_padding.top, value, INVALIDATION_FLAG_STYLES); }
void ProgressBar::setPaddingRight(double value) { setInvalidating(_padding.right, value, INVALIDATION_FLAG_STYLES); }
void ProgressBar::setPaddingBottom(double value) { setInvalidating(_padding.bottom, value, INVALIDATION_FLAG_STYLES); }
void ProgressBar::setPaddingLeft(double value) { setInvalidating(_padding.left, value, INVALIDATION_FLAG_STYLES); }

// The enabled and disabled skin of one kind may be the same object; it stays in the bar
// while either slot still names it.
void ProgressBar::replaceSkin(Skin& skin, const Skin& partner, const Skin& value, bool onTop)
{
    if (value == skin)
        return;
    if (skin && skin != partner)
        removeChild(skin.get());
    skin = value;
    // The new skin is already a child when the partner slot holds the same object; it then keeps
    // its place and visibility.
    if (skin && skin->parent() != this) {
        // Hidden until draw chooses between the two states, so a skin for the other state doesn't
        // show in the meantime.
        skin->setVisible(false);
        skin->setTouchable(false);
        if (onTop)
            addChild(skin);
        else
            addChildAt(skin, 0);
    }
    // The styles flag makes draw pick again, which renews currentBackground and currentFill before
    // they are used; until then one may still point at the skin just removed.
    invalidate(INVALIDATION_FLAG_STYLES);
}

// Backgrounds enter at index 0 and fills at the end, so a fill lies above the backgrounds in
// whichever order the skins are set.
void ProgressBar::setBackgroundSkin(const Skin& value) { replaceSkin(_backgroundSkin, _backgroundDisabledSkin, value, false); }
void ProgressBar::setBackgroundDisabledSkin(const Skin& value) { replaceSkin(_backgroundDisabledSkin, _backgroundSkin, value, false); }
void ProgressBar::setFillSkin(const Skin& value) { replaceSkin(_fillSkin, _fillDisabledSkin, value, true); }
void ProgressBar::setFillDisabledSkin(const Skin& value) { replaceSkin(_fillDisabledSkin, _fillSkin, value, true); }

void ProgressBar::draw()
{
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    if (stylesInvalid || stateInvalid) {
        refreshBackground();
        refreshFill();
    }
    // Needs the background measured by refreshBackground above. The call stands left of || so that
    // it runs even when the size is already invalid.
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    if ((sizeInvalid || stylesInvalid || stateInvalid) && currentBackground) {
        currentBackground->setWidth(actualWidth);
        currentBackground->setHeight(actualHeight);
    }
    // A bar without a fill skin has nothing to grow.
    if (!(dataInvalid || sizeInvalid || stateInvalid || stylesInvalid) || !currentFill)
        return;
    currentFill->setX(_padding.left);
    currentFill->setY(_padding.top);
    // Equal bounds leave no range to fill: the bar shows empty.
    const double range = _maximum - _minimum;
    // The value stays as set; a maximum lowered below it must not draw the fill past the end.
    double fraction = range == 0 ? 0 : (_value - _minimum) / range;
    // With bounds 0 and 5 and a value of 8, 1.6 becomes 1. The negated test below catches NaN as
    // well as negative results, which a plain comparison with 0 would let through.
    if (fraction > 1)
        fraction = 1;
    else if (!(fraction > 0))
        fraction = 0;
    if (_direction == DIRECTION_VERTICAL) {
        currentFill->setWidth(actualWidth - _padding.left - _padding.right);
        currentFill->setHeight(_originalFillHeight + fraction * (actualHeight - _padding.top - _padding.bottom - _originalFillHeight));
    } else {
        // The fill grows from its original width, not from zero: 200 wide with 10 of padding on
        // each side and an original fill of 20 gives 20 + 0.5 * 160 = 100 at half, and 180 when
        // full.
        currentFill->setWidth(_originalFillWidth + fraction * (actualWidth - _padding.left - _padding.right - _originalFillWidth));
        currentFill->setHeight(actualHeight - _padding.top - _padding.bottom);
    }
}

bool ProgressBar::autoSizeIfNeeded()
{
    // NaN marks a dimension nobody has set; only such a dimension takes the background's original
    // size.
    const bool needsWidth = std::isnan(explicitWidth);
    const bool needsHeight = std::isnan(explicitHeight);
    if (!needsWidth && !needsHeight)
        return false;
    return setSizeInternal(needsWidth ? _originalBackgroundWidth : explicitWidth,
        needsHeight ? _originalBackgroundHeight : explicitHeight, false);
}

void ProgressBar::refreshBackground()
{
    currentBackground = showSkin(_backgroundSkin, _backgroundDisabledSkin, _originalBackgroundWidth, _originalBackgroundHeight);
}

void ProgressBar::refreshFill()
{
    currentFill = showSkin(_fillSkin, _fillDisabledSkin, _originalFillWidth, _originalFillHeight);
}

engine::display::DisplayObject* ProgressBar::showSkin(const Skin& skin, const Skin& disabledSkin, double& originalWidth,
    double& originalHeight)
{
    engine::display::DisplayObject* shown = skin.get();
    // Without a disabled skin the normal one serves both states.
    if (disabledSkin) {
        if (_isEnabled) {
            disabledSkin->setVisible(false);
        } else {
            shown = disabledSkin.get();
            if (skin)
                skin->setVisible(false);
        }
    }
    if (shown) {
        // Measured once: the size the skin had before the bar stretched it.
        if (std::isnan(originalWidth))
            originalWidth = shown->width();
        if (std::isnan(originalHeight))
            originalHeight = shown->height();
        // Must follow the hiding above: when both slots name one object, it has just been hidden
        // and is made visible again here.
        shown->setVisible(true);
    }
    return shown;
}

const runtime::PropertyTable& ProgressBar::staticPropertyTable()
{
    using runtime::property;
    using runtime::Value;
    // The direction entry is written by hand because its setter takes text, which has to be
    // converted from the Value first.
    static const runtime::PropertyEntry entries[] = {
        { "direction", [](runtime::Object& o) -> Value { return static_cast<ProgressBar&>(o).direction(); },
            [](runtime::Object& o, const Value& v) { static_cast<ProgressBar&>(o).setDirection(v.toString()); } },
        property<&ProgressBar::value, &ProgressBar::setValue>("value"),
        property<&ProgressBar::minimum, &ProgressBar::setMinimum>("minimum"),
        property<&ProgressBar::maximum, &ProgressBar::setMaximum>("maximum"),
        property<&ProgressBar::paddingTop, &ProgressBar::setPaddingTop>("paddingTop"),
        property<&ProgressBar::paddingRight, &ProgressBar::setPaddingRight>("paddingRight"),
        property<&ProgressBar::paddingBottom, &ProgressBar::setPaddingBottom>("paddingBottom"),
        property<&ProgressBar::paddingLeft, &ProgressBar::setPaddingLeft>("paddingLeft"),
    };
    static const runtime::PropertyTable table { &ToolkitControl::staticPropertyTable(), entries };
    return table;
}

}
