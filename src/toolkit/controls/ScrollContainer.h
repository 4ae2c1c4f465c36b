#pragma once

#include <memory>
#include <string>

#include "toolkit/core/ToolkitControl.h"
#include "toolkit/skins/BackgroundSkins.h"
#include "toolkit/layout/ILayout.h"

namespace toolkit::core {
class PropertyProxy;
}

namespace toolkit::controls {

class LayoutViewPort;
class Scroller;

// A control whose content scrolls: every child added to it goes into its layout view port,
// shown through its scroller. Its own display list holds only the skins and the scroller,
// reached through the raw operations.
class ScrollContainer : public core::ToolkitControl {
public:
    static constexpr const char* DEFAULT_CHILD_NAME_SCROLLER = "toolkit-scroll-container-scroller";
    static constexpr const char* INVALIDATION_FLAG_MXML_CONTENT = "mxmlContent";

    ScrollContainer();
    ~ScrollContainer() override;

    std::string className() const override { return "toolkit.controls::ScrollContainer"; }

    std::string scrollerName = DEFAULT_CHILD_NAME_SCROLLER;

    const std::shared_ptr<layout::ILayout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<layout::ILayout> value);
    double horizontalScrollPosition() const { return _horizontalScrollPosition; }
    void setHorizontalScrollPosition(double value);
    double maxHorizontalScrollPosition() const { return _maxHorizontalScrollPosition; }
    int32_t horizontalPageIndex() const { return _horizontalPageIndex; }
    double verticalScrollPosition() const { return _verticalScrollPosition; }
    void setVerticalScrollPosition(double value);
    double maxVerticalScrollPosition() const { return _maxVerticalScrollPosition; }
    int32_t verticalPageIndex() const { return _verticalPageIndex; }
    // Display objects added to the content at the next validation.
    const std::vector<runtime::Ref<engine::display::DisplayObject>>* mxmlContent() const { return _mxmlContent.get(); }
    void setMxmlContent(std::shared_ptr<std::vector<runtime::Ref<engine::display::DisplayObject>>> value);
    const runtime::Ref<engine::display::DisplayObject>& backgroundSkin() const { return _backgrounds[DEFAULT_BACKGROUND]; }
    void setBackgroundSkin(const runtime::Ref<engine::display::DisplayObject>& value);
    const runtime::Ref<engine::display::DisplayObject>& backgroundDisabledSkin() const { return _backgrounds[DISABLED_BACKGROUND]; }
    void setBackgroundDisabledSkin(const runtime::Ref<engine::display::DisplayObject>& value);
    runtime::Ref<core::PropertyProxy> scrollerProperties();
    void setScrollerProperties(const runtime::Value& value);
    // The scroller's horizontal dead zone; 0 and not kept before the scroller exists.
    double scrollerDelayMoveDuration() const;
    void setScrollerDelayMoveDuration(double value);

    void stopScrolling();
    void scrollToPageIndex(int32_t horizontalPageIndex, int32_t verticalPageIndex, double animationDuration = 0);

    // Content: forwarded to the view port.
    int32_t numChildren() const override;
    runtime::Ref<engine::display::DisplayObject> addChildAt(const runtime::Ref<engine::display::DisplayObject>& child,
        int32_t index) override;
    runtime::Ref<engine::display::DisplayObject> removeChildAt(int32_t index, bool dispose = false) override;
    runtime::Ref<engine::display::DisplayObject> getChildAt(int32_t index) override;
    runtime::Ref<engine::display::DisplayObject> getChildByName(std::string_view name) override;
    int32_t getChildIndex(const engine::display::DisplayObject* child) const override;
    void setChildIndex(engine::display::DisplayObject* child, int32_t index) override;
    void swapChildrenAt(int32_t index1, int32_t index2) override;
    void sortChildren(const CompareFunction& compareFunction) override;

    // The container's own display list.
    int32_t rawNumChildren() const;
    runtime::Ref<engine::display::DisplayObject> rawGetChildByName(std::string_view name);
    runtime::Ref<engine::display::DisplayObject> rawGetChildAt(int32_t index);
    int32_t rawGetChildIndex(const engine::display::DisplayObject* child) const;
    runtime::Ref<engine::display::DisplayObject> rawAddChild(const runtime::Ref<engine::display::DisplayObject>& child);
    runtime::Ref<engine::display::DisplayObject> rawAddChildAt(const runtime::Ref<engine::display::DisplayObject>& child,
        int32_t index);
    runtime::Ref<engine::display::DisplayObject> rawRemoveChild(engine::display::DisplayObject* child, bool dispose = false);
    runtime::Ref<engine::display::DisplayObject> rawRemoveChildAt(int32_t index);
    void rawSetChildIndex(engine::display::DisplayObject* child, int32_t index);
    void rawSwapChildren(engine::display::DisplayObject* child1, engine::display::DisplayObject* child2);
    void rawSwapChildrenAt(int32_t index1, int32_t index2);

    Scroller* scrollerControl() const { return scroller.get(); }
    LayoutViewPort* layoutViewPort() const { return viewPort.get(); }

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }
    void initialize() override;
    void draw() override;

    bool autoSizeIfNeeded();
    void refreshBackgroundSkin();
    void refreshScrollerStyles();
    void refreshMXMLContent();
    void scroll();
    void childProperties_onChange();
    void scroller_scrollCompleteHandler();
    virtual void scroller_scrollHandler();

    runtime::Ref<Scroller> scroller;
    runtime::Ref<LayoutViewPort> viewPort;
    runtime::Ref<engine::display::DisplayObject> currentBackgroundSkin;

private:
    int32_t _scrollToHorizontalPageIndex = -1;
    int32_t _scrollToVerticalPageIndex = -1;
    double _scrollToIndexDuration = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<layout::ILayout> _layout;
    double _horizontalScrollPosition = 0;
    double _maxHorizontalScrollPosition = 0;
    int32_t _horizontalPageIndex = 0;
    double _verticalScrollPosition = 0;
    double _maxVerticalScrollPosition = 0;
    int32_t _verticalPageIndex = 0;
    bool _mxmlContentIsReady = false;
    std::shared_ptr<std::vector<runtime::Ref<engine::display::DisplayObject>>> _mxmlContent;
    enum { DEFAULT_BACKGROUND, DISABLED_BACKGROUND };
    skins::BackgroundSkins<2> _backgrounds;
    runtime::Ref<core::PropertyProxy> _scrollerProperties;
};

}
