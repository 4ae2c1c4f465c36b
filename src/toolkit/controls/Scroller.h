#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Callback.h"
#include "engine/events/TouchEvent.h"
#include "runtime/Subscription.h"
#include "runtime/geom/Point.h"
#include "toolkit/controls/IScrollBar.h"
#include "toolkit/controls/IViewPort.h"
#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"
#include "toolkit/Forward.h"

namespace toolkit::controls {

// Shows one view port through a window of its own size: moves it by two scroll positions
// under touch (with momentum, elastic edges, paging and a horizontal dead zone), clips it,
// keeps positions, maxima and page indices consistent with its size, and owns the bars.
class Scroller : public core::ToolkitControl {
public:
    static constexpr const char* INVALIDATION_FLAG_SCROLL_BAR_RENDERER = "scrollBarRenderer";
    static constexpr const char* INVALIDATION_FLAG_CLIPPING = "clipping";
    static constexpr const char* SCROLL_POLICY_AUTO = "auto";
    static constexpr const char* SCROLL_POLICY_ON = "on";
    static constexpr const char* SCROLL_POLICY_OFF = "off";
    static constexpr const char* HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* HORIZONTAL_ALIGN_RIGHT = "right";
    static constexpr const char* VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* VERTICAL_ALIGN_BOTTOM = "bottom";
    static constexpr const char* SCROLL_BAR_DISPLAY_MODE_FLOAT = "float";
    static constexpr const char* SCROLL_BAR_DISPLAY_MODE_FIXED = "fixed";
    static constexpr const char* SCROLL_BAR_DISPLAY_MODE_NONE = "none";
    static constexpr const char* INTERACTION_MODE_TOUCH = "touch";
    static constexpr const char* INTERACTION_MODE_MOUSE = "mouse";
    static constexpr const char* DEFAULT_CHILD_NAME_HORIZONTAL_SCROLL_BAR = "toolkit-scroller-horizontal-scroll-bar";
    static constexpr const char* DEFAULT_CHILD_NAME_VERTICAL_SCROLL_BAR = "toolkit-scroller-vertical-scroll-bar";
    static constexpr const char* CHILDREN_ERROR = "Scroller may not have children. Use viewPort property.";

    // Inches, inches per second, units per millisecond, per millisecond.
    static constexpr double MINIMUM_DRAG_DISTANCE = 0.04;
    static constexpr double MINIMUM_PAGE_VELOCITY = 5;
    static constexpr double MINIMUM_VELOCITY = 0.02;
    static constexpr double FRICTION = 0.998;
    static constexpr double EXTRA_FRICTION = 0.95;
    static constexpr size_t MAXIMUM_SAVED_VELOCITY_COUNT = 4;
    // Newest saved velocity first.
    static constexpr double VELOCITY_WEIGHTS[MAXIMUM_SAVED_VELOCITY_COUNT] = { 2, 1.66, 1.33, 1 };
    // The weight of the current velocity at release.
    static constexpr double CURRENT_VELOCITY_WEIGHT = 2.33;

    using ScrollBarFactory = std::function<runtime::Ref<IScrollBar>()>;
    static runtime::Ref<IScrollBar> defaultHorizontalScrollBarFactory();
    static runtime::Ref<IScrollBar> defaultVerticalScrollBarFactory();

    Scroller();
    ~Scroller() override;

    std::string className() const override { return "toolkit.controls::Scroller"; }

    std::string horizontalScrollBarName = DEFAULT_CHILD_NAME_HORIZONTAL_SCROLL_BAR;
    std::string verticalScrollBarName = DEFAULT_CHILD_NAME_VERTICAL_SCROLL_BAR;
    runtime::Ref<IScrollBar> horizontalScrollBar;
    runtime::Ref<IScrollBar> verticalScrollBar;
    double actualHorizontalScrollStep = 1;
    double explicitHorizontalScrollStep = std::numeric_limits<double>::quiet_NaN();
    double actualVerticalScrollStep = 1;
    double explicitVerticalScrollStep = std::numeric_limits<double>::quiet_NaN();
    bool ignoreViewPortResizing = false;

    const runtime::Ref<IViewPort>& viewPort() const { return _viewPort; }
    void setViewPort(runtime::Ref<IViewPort> value);
    bool snapToPages() const { return _snapToPages; }
    void setSnapToPages(bool value);
    const ScrollBarFactory& horizontalScrollBarFactory() const { return _horizontalScrollBarFactory; }
    void setHorizontalScrollBarFactory(ScrollBarFactory value);
    const ScrollBarFactory& verticalScrollBarFactory() const { return _verticalScrollBarFactory; }
    void setVerticalScrollBarFactory(ScrollBarFactory value);
    runtime::Ref<core::PropertyProxy> horizontalScrollBarProperties();
    void setHorizontalScrollBarProperties(const runtime::Value& value);
    runtime::Ref<core::PropertyProxy> verticalScrollBarProperties();
    void setVerticalScrollBarProperties(const runtime::Value& value);
    double horizontalScrollStep() const { return actualHorizontalScrollStep; }
    void setHorizontalScrollStep(double value);
    double horizontalScrollPosition() const { return _horizontalScrollPosition; }
    void setHorizontalScrollPosition(double value);
    double maxHorizontalScrollPosition() const { return _maxHorizontalScrollPosition; }
    int32_t horizontalPageIndex() const { return _horizontalPageIndex; }
    const std::string& horizontalScrollPolicy() const { return _horizontalScrollPolicy; }
    void setHorizontalScrollPolicy(std::string_view value);
    const std::string& horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(std::string_view value);
    double verticalScrollStep() const { return actualVerticalScrollStep; }
    void setVerticalScrollStep(double value);
    double verticalScrollPosition() const { return _verticalScrollPosition; }
    void setVerticalScrollPosition(double value);
    double maxVerticalScrollPosition() const { return _maxVerticalScrollPosition; }
    int32_t verticalPageIndex() const { return _verticalPageIndex; }
    const std::string& verticalScrollPolicy() const { return _verticalScrollPolicy; }
    void setVerticalScrollPolicy(std::string_view value);
    const std::string& verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(std::string_view value);
    bool clipContent() const { return _clipContent; }
    void setClipContent(bool value);
    bool hasElasticEdges() const { return _hasElasticEdges; }
    void setHasElasticEdges(bool value) { _hasElasticEdges = value; }
    double elasticity() const { return _elasticity; }
    void setElasticity(double value) { _elasticity = value; }
    const std::string& scrollBarDisplayMode() const { return _scrollBarDisplayMode; }
    void setScrollBarDisplayMode(std::string_view value);
    const std::string& interactionMode() const { return _interactionMode; }
    void setInteractionMode(std::string_view value);
    double hideScrollBarAnimationDuration() const { return _hideScrollBarAnimationDuration; }
    void setHideScrollBarAnimationDuration(double value) { _hideScrollBarAnimationDuration = value; }
    const std::string& hideScrollBarAnimationEase() const { return _hideScrollBarAnimationEase; }
    void setHideScrollBarAnimationEase(std::string_view value) { _hideScrollBarAnimationEase = value; }
    double elasticSnapDuration() const { return _elasticSnapDuration; }
    void setElasticSnapDuration(double value) { _elasticSnapDuration = value; }
    double pageThrowDuration() const { return _pageThrowDuration; }
    void setPageThrowDuration(double value) { _pageThrowDuration = value; }
    const std::string& throwEase() const { return _throwEase; }
    void setThrowEase(std::string_view value) { _throwEase = value; }
    bool snapScrollPositionsToPixels() const { return _snapScrollPositionsToPixels; }
    void setSnapScrollPositionsToPixels(bool value);
    // The dead zone in stage units, truncated to a whole number: the content follows a touch
    // only once it has travelled beyond it, sideways or along.
    double scrollerDelayMoveDuration() const { return _scrollerDelayMoveDuration; }
    void setScrollerDelayMoveDuration(double value);

    void stopScrolling();
    // Whether a touch that began at `beganGlobal` is no tap for what lies inside: the scroller
    // follows it as a drag, or it has travelled as far as a drag needs along an axis the
    // scroller moves (a flick can end before the scroller's next frame has seen it).
    bool claimsTouch(const engine::events::Touch& touch, const runtime::geom::Point& beganGlobal);
    void throwTo(double targetHorizontalScrollPosition = std::numeric_limits<double>::quiet_NaN(),
        double targetVerticalScrollPosition = std::numeric_limits<double>::quiet_NaN(), double duration = 0.5);
    void throwToPage(double targetHorizontalPageIndex = -1, double targetVerticalPageIndex = -1, double duration = 0.5);

    engine::display::DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    runtime::Ref<engine::display::DisplayObject> addChild(const runtime::Ref<engine::display::DisplayObject>& child) override;
    runtime::Ref<engine::display::DisplayObject> addChildAt(const runtime::Ref<engine::display::DisplayObject>& child,
        int32_t index) override;
    runtime::Ref<engine::display::DisplayObject> removeChild(engine::display::DisplayObject* child, bool dispose = false) override;
    runtime::Ref<engine::display::DisplayObject> removeChildAt(int32_t index, bool dispose = false) override;
    void dispose() override;

    // Mouse wheel of the native stage: a wheel delta at a stage position.
    void nativeStage_mouseWheelHandler(runtime::events::Event& event);
    void nativeStage_orientationChangeHandler();

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }
    void draw() override;

    bool autoSizeIfNeeded();
    void createScrollBars();
    void refreshScrollBarStyles();
    void refreshEnabled();
    void refreshViewPortBoundsWithoutFixedScrollBars();
    void refreshViewPortBoundsWithFixedScrollBars();
    void refreshScrollValues(bool isScrollInvalid);
    void refreshScrollBarValues();
    void refreshInteractionModeEvents();
    void layout();
    void scrollContent();
    void updateHorizontalScrollFromTouchPosition(double touchX);
    void updateVerticalScrollFromTouchPosition(double touchY);
    void finishScrollingHorizontally();
    void finishScrollingVertically();
    void throwHorizontally(double pixelsPerMS);
    void throwVertically(double pixelsPerMS);
    void hideHorizontalScrollBar(double delay = 0);
    void hideVerticalScrollBar(double delay = 0);
    // The thrown velocity: the current one and the saved ones (newest first) by weight; the
    // saved ones are used up. With none saved, the current velocity alone.
    static double releaseVelocity(double current, std::vector<double>& saved);

    void viewPort_resizeHandler();
    void childProperties_onChange();
    void verticalScrollBar_changeHandler();
    void horizontalScrollBar_changeHandler();
    void horizontalAutoScrollTween_onComplete();
    void verticalAutoScrollTween_onComplete();
    void touchHandler(engine::events::TouchEvent& event);
    void enterFrameHandler();
    void stage_touchHandler(engine::events::TouchEvent& event);
    void horizontalScrollBar_touchHandler(engine::events::TouchEvent& event);
    void verticalScrollBar_touchHandler(engine::events::TouchEvent& event);
    void scrollBarTouch(engine::events::TouchEvent& event, IScrollBar* scrollBar, int32_t& pointID,
        runtime::Ref<engine::animation::Tween>& hideTween, void (Scroller::*hide)(double));
    void addedToStageHandler();
    void removedFromStageHandler();

    int32_t _horizontalScrollBarTouchPointID = -1;
    int32_t _verticalScrollBarTouchPointID = -1;
    int32_t _touchPointID = -1;
    double _horizontalScrollBarHeightOffset = std::numeric_limits<double>::quiet_NaN();
    double _verticalScrollBarWidthOffset = std::numeric_limits<double>::quiet_NaN();
    double _startTouchX = std::numeric_limits<double>::quiet_NaN();
    double _startTouchY = std::numeric_limits<double>::quiet_NaN();
    double _startHorizontalScrollPosition = std::numeric_limits<double>::quiet_NaN();
    double _startVerticalScrollPosition = std::numeric_limits<double>::quiet_NaN();
    double _currentTouchX = std::numeric_limits<double>::quiet_NaN();
    double _currentTouchY = std::numeric_limits<double>::quiet_NaN();
    int32_t _previousTouchTime = 0;
    double _previousTouchX = std::numeric_limits<double>::quiet_NaN();
    double _previousTouchY = std::numeric_limits<double>::quiet_NaN();
    double _velocityX = 0;
    double _velocityY = 0;
    // Newest first, at most MAXIMUM_SAVED_VELOCITY_COUNT; reserved once, so never reallocated.
    std::vector<double> _previousVelocityX;
    std::vector<double> _previousVelocityY;
    double _lastViewPortWidth = 0;
    double _lastViewPortHeight = 0;
    runtime::Ref<engine::animation::Tween> _horizontalAutoScrollTween;
    runtime::Ref<engine::animation::Tween> _verticalAutoScrollTween;
    // Counts the touches the scroller followed; the drag in progress began with the one counted
    // as `_dragSerial`.
    uint32_t _touchSerial = 0;
    uint32_t _dragSerial = 0;
    bool _isDraggingHorizontally = false;
    bool _isDraggingVertically = false;
    runtime::Ref<engine::display::Sprite> _viewPortWrapper;
    runtime::Ref<IViewPort> _viewPort;
    bool _snapToPages = false;
    ScrollBarFactory _horizontalScrollBarFactory = defaultHorizontalScrollBarFactory;
    runtime::Ref<core::PropertyProxy> _horizontalScrollBarProperties;
    ScrollBarFactory _verticalScrollBarFactory = defaultVerticalScrollBarFactory;
    runtime::Ref<core::PropertyProxy> _verticalScrollBarProperties;
    double _horizontalScrollPosition = 0;
    double _maxHorizontalScrollPosition = 0;
    int32_t _horizontalPageIndex = 0;
    std::string _horizontalScrollPolicy = SCROLL_POLICY_AUTO;
    std::string _horizontalAlign = HORIZONTAL_ALIGN_LEFT;
    double _verticalScrollPosition = 0;
    double _maxVerticalScrollPosition = 0;
    int32_t _verticalPageIndex = 0;
    std::string _verticalScrollPolicy = SCROLL_POLICY_AUTO;
    std::string _verticalAlign = VERTICAL_ALIGN_TOP;
    bool _clipContent = true;
    bool _hasElasticEdges = true;
    double _elasticity = 0.33;
    std::string _scrollBarDisplayMode = SCROLL_BAR_DISPLAY_MODE_FLOAT;
    std::string _interactionMode = INTERACTION_MODE_TOUCH;
    runtime::Ref<engine::animation::Tween> _horizontalScrollBarHideTween;
    runtime::Ref<engine::animation::Tween> _verticalScrollBarHideTween;
    double _hideScrollBarAnimationDuration = 0.2;
    std::string _hideScrollBarAnimationEase = "easeOut";
    double _elasticSnapDuration = 0.24;
    double _pageThrowDuration = 0.5;
    std::string _throwEase = "easeOut";
    bool _snapScrollPositionsToPixels = false;
    bool _isScrollingStopped = false;
    bool _hasTouchBeginPoint = false;
    runtime::geom::Point _touchBeginPoint;
    int32_t _scrollerDelayMoveDuration = 0;

private:
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    // A scroll bar's properties, made on first read and kept in step with the owner.
    const runtime::Ref<core::PropertyProxy>& ensureProxy(runtime::Ref<core::PropertyProxy>& held);
    void replaceProxy(runtime::Ref<core::PropertyProxy>& held, const runtime::Value& value);
    // Pixels per inch of the screen in stage units.
    static double pixelsPerInch();
    void stopTween(runtime::Ref<engine::animation::Tween>& tween);
    // Marks the animation ended and lets go of its target (the scroller itself, for a throw).
    static void releaseTween(runtime::Ref<engine::animation::Tween>& tween);
    // Resets the kept tween (made on first use) for a new animation and makes it `running`.
    engine::animation::Tween& startTween(runtime::Ref<engine::animation::Tween>& running,
        runtime::Ref<engine::animation::Tween>& kept, double duration, std::string_view ease,
        runtime::Ref<runtime::Object> target, const engine::animation::Callback& onComplete);
    void listenToNativeStage(bool listen);
    void trackTouch(bool track);

    // The native stage's wheel and orientation notifications while on the stage.
    runtime::Subscription mNativeWheel;
    runtime::Subscription mNativeOrientation;
    runtime::Listener mEnterFrameListener;
    runtime::Listener mStageTouchListener;
    // The tweens behind the two throws and the two bar fades, reused for every run so that
    // starting one allocates nothing once warm. The _...Tween fields above name the running
    // ones. Bound once, like the listeners.
    runtime::Ref<engine::animation::Tween> mHorizontalThrowTween;
    runtime::Ref<engine::animation::Tween> mVerticalThrowTween;
    runtime::Ref<engine::animation::Tween> mHorizontalBarFadeTween;
    runtime::Ref<engine::animation::Tween> mVerticalBarFadeTween;
    engine::animation::Callback mHorizontalThrowDone;
    engine::animation::Callback mVerticalThrowDone;
    engine::animation::Callback mHorizontalBarFadeDone;
    engine::animation::Callback mVerticalBarFadeDone;
    bool mTracking = false;
    bool mListeningTouch = false;
};

}
