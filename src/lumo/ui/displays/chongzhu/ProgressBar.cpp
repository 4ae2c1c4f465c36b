/*
 * Draws a gauge that grows in one of two ways: vertically by raising the top of a clip over the
 * whole control, horizontally by widening the fill. draw() refreshes the skins first, then settles
 * the size, and only then places the fill by fraction(). refreshFill() supplies the first clip and
 * the base height the vertical reveal starts from.
 */
#include "lumo/ui/displays/chongzhu/ProgressBar.h"

#include <cmath>
#include <memory>
#include <optional>

#include "engine/display/DisplayObject.h"

namespace lumo::ui::displays::chongzhu {

using runtime::geom::Rectangle;

void ProgressBar::refreshFill()
{
    toolkit::controls::ProgressBar::refreshFill();
    // The first clip begins at the bottom edge, so nothing shows until draw() raises it. An
    // existing clip is left alone, which keeps the base height from changing with later refreshes.
    if (currentFill && !clipRect()) {
        setClipRect(std::make_shared<Rectangle>(0, actualHeight, actualWidth, actualHeight));
        mdRect.height = actualHeight;
    }
}

std::optional<double> ProgressBar::fraction() const
{
    const double range = _maximum - _minimum;
    const double f = (_value - _minimum) / range;
    // Written as a negation so that a NaN range is refused too. A value of 50 between 0 and 200
    // gives 0.25; the result is not clamped to 0..1 here.
    if (!(range > 0) || !std::isfinite(f))
        return std::nullopt;
    return f;
}

void ProgressBar::draw()
{
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    if (stylesInvalid || stateInvalid) {
        refreshBackground();
        refreshFill();
    }
    // The auto-size call stands first so that it runs even when the size flag is already set.
    const bool sizeInvalid = autoSizeIfNeeded() || isInvalid(INVALIDATION_FLAG_SIZE);
    if ((sizeInvalid || stylesInvalid || stateInvalid) && currentBackground) {
        currentBackground->setWidth(actualWidth);
        currentBackground->setHeight(actualHeight);
    }
    if (!(dataInvalid || sizeInvalid || stateInvalid || stylesInvalid) || !currentFill)
        return;
    currentFill->setX(_padding.left);
    currentFill->setY(_padding.top);
    const auto shown = fraction();
    const double f = shown.value_or(0);
    if (_direction == DIRECTION_VERTICAL) {
        // A range that holds no value reveals nothing, whatever the base.
        const double base = mdRect.height;
        // With height 100, no padding, base 20 and f 0.25 the revealed part is 20 + 0.25 * 80 =
        // 40, so the top lies at 60.
        const double top = shown ? actualHeight - (base + f * (actualHeight - _padding.top - _padding.bottom - base)) : actualHeight;
        setClipRect(std::make_shared<Rectangle>(0, top, actualWidth, actualHeight));
        return;
    }
    // Horizontally the fill stretches as the toolkit's does, unclipped: a clip at the bottom
    // edge would hide the whole control.
    setClipRect(nullptr);
    currentFill->setWidth(_originalFillWidth + f * (actualWidth - _padding.left - _padding.right - _originalFillWidth));
    currentFill->setHeight(actualHeight - _padding.top - _padding.bottom);
}

}
