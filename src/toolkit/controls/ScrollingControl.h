#pragma once

#include "toolkit/core/Padding.h"
#include "toolkit/core/ToolkitControl.h"
#include "toolkit/skins/BackgroundSkins.h"
#include "toolkit/Forward.h"

namespace toolkit::controls {

class Scroller;

// What a list and a scroll container share: the scroller their view port is shown through,
// its positions as last read from it, the proxy of its styles and the two background skins.
class ScrollingControl : public core::ToolkitControl {
public:
    ScrollingControl();
    ~ScrollingControl() override;

    double horizontalScrollPosition() const { return _horizontalScrollPosition; }
    double maxHorizontalScrollPosition() const { return _maxHorizontalScrollPosition; }
    int32_t horizontalPageIndex() const { return _horizontalPageIndex; }
    double verticalScrollPosition() const { return _verticalScrollPosition; }
    double maxVerticalScrollPosition() const { return _maxVerticalScrollPosition; }
    int32_t verticalPageIndex() const { return _verticalPageIndex; }
    const runtime::Ref<engine::display::DisplayObject>& backgroundSkin() const { return _backgrounds[DEFAULT_BACKGROUND]; }
    const runtime::Ref<engine::display::DisplayObject>& backgroundDisabledSkin() const { return _backgrounds[DISABLED_BACKGROUND]; }
    runtime::Ref<core::PropertyProxy> scrollerProperties();

    void stopScrolling();

    Scroller* scrollerControl() const { return scroller.get(); }

protected:
    void readScrollerPositions();
    // Once the scroller has its bounds: the control's own size where it has none (the
    // scroller's and the room around it), the skin at that size, the positions read back.
    void fitToScroller(const core::Padding& around, bool sizeInvalid, bool skinInvalid);
    void refreshScrollerStyles();
    void refreshBackgroundSkin();
    void childProperties_onChange();
    void scroller_scrollCompleteHandler();
    virtual void scroller_scrollHandler();

    runtime::Ref<Scroller> scroller;
    runtime::Ref<engine::display::DisplayObject> currentBackgroundSkin;
    runtime::Ref<core::PropertyProxy> _scrollerProperties;
    double _horizontalScrollPosition = 0;
    double _maxHorizontalScrollPosition = 0;
    int32_t _horizontalPageIndex = 0;
    double _verticalScrollPosition = 0;
    double _maxVerticalScrollPosition = 0;
    int32_t _verticalPageIndex = 0;
    enum { DEFAULT_BACKGROUND, DISABLED_BACKGROUND };
    skins::BackgroundSkins<2> _backgrounds;
};

}
