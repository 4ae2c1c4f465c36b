/*
 * Declares a progress bar control that keeps its range, value, padding and up to four skins, and
 * redraws through the control's invalidation flags. The public setters feed the protected draw,
 * which calls the virtual refresh and sizing steps, so a subclass can replace one step and keep
 * the rest. Owned skins sit in Ref slots, while two raw pointers name the ones currently on show.
 */
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "toolkit/core/Padding.h"
#include "toolkit/core/ToolkitControl.h"

namespace toolkit::controls {

// Shows a value between a minimum and a maximum as a fill skin over a background skin,
// growing from the left or, vertically, from the top. Skins are shown, never disposed.
class ProgressBar : public core::ToolkitControl {
public:
    static constexpr const char* DIRECTION_HORIZONTAL = "horizontal";
    static constexpr const char* DIRECTION_VERTICAL = "vertical";

    ProgressBar() = default;

    std::string className() const override { return "toolkit.controls::ProgressBar"; }

    const std::string& direction() const { return _direction; }
    virtual void setDirection(std::string_view value);
    // May lie outside the bounds after one of them has moved, since only setValue clamps.
    double value() const { return _value; }
    // Limited to the range; ArgumentError while minimum > maximum.
    virtual void setValue(double value);
    double minimum() const { return _minimum; }
    virtual void setMinimum(double value);
    double maximum() const { return _maximum; }
    virtual void setMaximum(double value);

    using Skin = runtime::Ref<engine::display::DisplayObject>;
    const Skin& backgroundSkin() const { return _backgroundSkin; }
    virtual void setBackgroundSkin(const Skin& value);
    const Skin& backgroundDisabledSkin() const { return _backgroundDisabledSkin; }
    virtual void setBackgroundDisabledSkin(const Skin& value);
    const Skin& fillSkin() const { return _fillSkin; }
    virtual void setFillSkin(const Skin& value);
    const Skin& fillDisabledSkin() const { return _fillDisabledSkin; }
    virtual void setFillDisabledSkin(const Skin& value);

    double paddingTop() const { return _padding.top; }
    virtual void setPaddingTop(double value);
    double paddingRight() const { return _padding.right; }
    virtual void setPaddingRight(double value);
    double paddingBottom() const { return _padding.bottom; }
    virtual void setPaddingBottom(double value);
    double paddingLeft() const { return _padding.left; }
    virtual void setPaddingLeft(double value);

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

    void draw() override;
    // Returns false when both dimensions are set explicitly, otherwise what setSizeInternal
    // reports; draw takes true as a size change.
    virtual bool autoSizeIfNeeded();
    // Each refresh step has to set its current pointer, because draw sizes whatever that pointer
    // names and skips it when null.
    virtual void refreshBackground();
    virtual void refreshFill();

    std::string _direction = DIRECTION_HORIZONTAL;
    double _value = 0;
    double _minimum = 0;
    double _maximum = 1;
    // NaN means not measured yet. The first shown skin fills these in, before draw stretches it,
    // so the stretched size is never taken for the natural one.
    double _originalBackgroundWidth = std::numeric_limits<double>::quiet_NaN();
    double _originalBackgroundHeight = std::numeric_limits<double>::quiet_NaN();
    // Not owning: points into one of the two slots below, or is null when no skin fits the state.
    engine::display::DisplayObject* currentBackground = nullptr;
    Skin _backgroundSkin;
    Skin _backgroundDisabledSkin;
    // Also the smallest fill: at the minimum value the fill still has this length along its
    // direction.
    double _originalFillWidth = std::numeric_limits<double>::quiet_NaN();
    double _originalFillHeight = std::numeric_limits<double>::quiet_NaN();
    engine::display::DisplayObject* currentFill = nullptr;
    Skin _fillSkin;
    Skin _fillDisabledSkin;
    core::Padding _padding;

private:
    // Changes one slot of an enabled and disabled pair. The partner is the other slot, consulted
    // so that a shared object isn't taken out of the bar; onTop selects the end of the child list
    // instead of its bottom.
    void replaceSkin(Skin& skin, const Skin& partner, const Skin& value, bool onTop);
    // Shows the skin for the enabled state (the disabled one while off, when there is one) and
    // hides the other.
    engine::display::DisplayObject* showSkin(const Skin& skin, const Skin& disabledSkin, double& originalWidth,
        double& originalHeight);
};

}
