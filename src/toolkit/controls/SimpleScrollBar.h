/*
 * Declares a scroll bar whose state falls into three groups: the range and styles that callers
 * set, the thumb's size as first measured, and the record of the touch being followed. Setters for
 * values that affect the picture invalidate, and draw later works from the stored fields. Touch
 * coordinates are in the bar's own space and mean something only after a touch has begun.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/events/TouchEvent.h"
#include "toolkit/controls/IScrollBar.h"
#include "toolkit/core/Padding.h"
#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"
#include "toolkit/Forward.h"

namespace toolkit::controls {

class Button;

// A thumb-only scroll bar: a draggable thumb over an invisible touchable track. The thumb's
// length shows the page's share of the range and shrinks while the value overscrolls.
class SimpleScrollBar : public core::ToolkitControl, public IScrollBar {
public:
    static constexpr const char* DIRECTION_HORIZONTAL = "horizontal";
    static constexpr const char* DIRECTION_VERTICAL = "vertical";
    static constexpr const char* DEFAULT_CHILD_NAME_THUMB = "toolkit-simple-scroll-bar-thumb";

    SimpleScrollBar();
    ~SimpleScrollBar() override;

    std::string className() const override { return "toolkit.controls::SimpleScrollBar"; }

    std::string thumbName = DEFAULT_CHILD_NAME_THUMB;
    // Off by default, so a value may lie outside the range and show as overscroll.
    bool clampToRange = false;
    // When false, listeners hear of a drag's result only once it ends.
    bool liveDragging = true;
    // True from the touch that grabs the thumb until that touch ends; setValue reads it to decide
    // on CHANGE.
    bool isDragging = false;

    const std::string& direction() const { return _direction; }
    void setDirection(std::string_view value);
    double value() const override { return _value; }
    void setValue(double value) override;
    double minimum() const override { return _minimum; }
    void setMinimum(double value) override;
    double maximum() const override { return _maximum; }
    void setMaximum(double value) override;
    double step() const override { return _step; }
    // No invalidation: the step only rounds values that come from touches and does not affect
    // layout.
    void setStep(double value) override { _step = value; }
    double page() const override { return _page; }
    void setPage(double value) override;
    double paddingTop() const { return _padding.top; }
    void setPaddingTop(double value);
    double paddingRight() const { return _padding.right; }
    void setPaddingRight(double value);
    double paddingBottom() const { return _padding.bottom; }
    void setPaddingBottom(double value);
    double paddingLeft() const { return _padding.left; }
    void setPaddingLeft(double value);
    double repeatDelay() const { return _repeatDelay; }
    void setRepeatDelay(double value);
    runtime::Ref<core::PropertyProxy> thumbProperties();
    // Invalidates styles only if PropertyProxy::replace returns true.
    void setThumbProperties(const runtime::Value& value);

    Button* thumbButton() const { return thumb.get(); }
    void dispose() override;

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }
    void initialize() override;
    void draw() override;

    bool autoSizeIfNeeded();
    void refreshThumbStyles();
    void layout();
    double locationToValue(const runtime::geom::Point& location);
    void adjustPage();
    void startRepeatTimer(std::function<void()> action);
    void thumbProperties_onChange();
    void removedFromStageHandler();
    void track_touchHandler(engine::events::TouchEvent& event);
    void thumb_touchHandler(engine::events::TouchEvent& event);
    void repeatTimer_timerHandler();

    // NaN means not yet measured. autoSizeIfNeeded fills both in before layout uses them, and they
    // are not refreshed afterwards.
    double thumbOriginalWidth = std::numeric_limits<double>::quiet_NaN();
    double thumbOriginalHeight = std::numeric_limits<double>::quiet_NaN();
    runtime::Ref<Button> thumb;
    runtime::Ref<engine::display::Quad> track;
    // What a timer tick runs; an empty function makes the tick do nothing.
    std::function<void()> currentRepeatAction;
    runtime::Ref<runtime::utils::Timer> _repeatTimer;

    std::string _direction = DIRECTION_HORIZONTAL;
    double _value = 0;
    double _minimum = 0;
    // Equal to the minimum at first, so the thumb stays hidden until a range is set.
    double _maximum = 0;
    double _step = 0;
    double _page = 0;
    core::Padding _padding;
    // In seconds, the time between timer ticks.
    double _repeatDelay = 0.05;
    runtime::Ref<core::PropertyProxy> _thumbProperties;
    // Id of the touch being followed by either handler, or -1 for none; ids from 0 up count as
    // live.
    int32_t _touchPointID = -1;
    double _touchStartX = std::numeric_limits<double>::quiet_NaN();
    double _touchStartY = std::numeric_limits<double>::quiet_NaN();
    // The thumb's position when a drag begins, but the pressed point itself for a press on the
    // track.
    double _thumbStartX = std::numeric_limits<double>::quiet_NaN();
    double _thumbStartY = std::numeric_limits<double>::quiet_NaN();
    // The value under a track press, and the limit at which paging stops.
    double _touchValue = std::numeric_limits<double>::quiet_NaN();

private:
    double roundToStep(double value) const;
};

}
