/*
 * Declares a scrolling control with two faces: the overridden child operations address the
 * scrolled content, and the raw ones address the control's own display list. Code that works on it
 * through the base container type thus reaches the content without knowing about the view port.
 * Page jumps and MXML content are kept as pending state until a validation carries them out.
 */
#pragma once

#include <memory>
#include <string>

#include "toolkit/controls/ScrollingControl.h"
#include "toolkit/layout/ILayout.h"
#include "toolkit/Forward.h"

namespace toolkit::controls {

class LayoutViewPort;

// A control whose content scrolls: every child added to it goes into its layout view port,
// shown through its scroller. Its own display list holds only the skins and the scroller,
// reached through the raw operations.
class ScrollContainer : public ScrollingControl {
public:
    static constexpr const char* DEFAULT_CHILD_NAME_SCROLLER = "toolkit-scroll-container-scroller";
    // Separate from the data flag, so that new content doesn't make draw hand the layout over
    // again.
    static constexpr const char* INVALIDATION_FLAG_MXML_CONTENT = "mxmlContent";

    ScrollContainer();
    ~ScrollContainer() override;

    std::string className() const override { return "toolkit.controls::ScrollContainer"; }

    // Read once, when initialize makes the scroller; a later change doesn't rename it.
    std::string scrollerName = DEFAULT_CHILD_NAME_SCROLLER;

    const std::shared_ptr<layout::ILayout>& layout() const { return _layout; }
    // Takes effect in draw, which also turns off virtual layout on the object passed in, so a
    // layout shared with another control is changed there too.
    void setLayout(std::shared_ptr<layout::ILayout> value);
    void setHorizontalScrollPosition(double value);
    void setVerticalScrollPosition(double value);
    // Display objects added to the content at the next validation.
    const std::vector<runtime::Ref<engine::display::DisplayObject>>* mxmlContent() const { return _mxmlContent.get(); }
    // The container shares the vector with the caller. Replacing a list that has been added
    // disposes its children, so they must not be used again.
    void setMxmlContent(std::shared_ptr<std::vector<runtime::Ref<engine::display::DisplayObject>>> value);
    void setBackgroundSkin(const runtime::Ref<engine::display::DisplayObject>& value);
    void setBackgroundDisabledSkin(const runtime::Ref<engine::display::DisplayObject>& value);
    void setScrollerProperties(const runtime::Value& value);
    // The scroller's horizontal dead zone; 0 and not kept before the scroller exists.
    double scrollerDelayMoveDuration() const;
    void setScrollerDelayMoveDuration(double value);

    // Either index may be -1 as long as the other isn't; passing -1 for both drops a request that
    // hasn't run yet.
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
    // With dispose left false the caller gets the child back and can reuse it.
    runtime::Ref<engine::display::DisplayObject> rawRemoveChild(engine::display::DisplayObject* child, bool dispose = false);
    runtime::Ref<engine::display::DisplayObject> rawRemoveChildAt(int32_t index);
    void rawSetChildIndex(engine::display::DisplayObject* child, int32_t index);
    void rawSwapChildren(engine::display::DisplayObject* child1, engine::display::DisplayObject* child2);
    void rawSwapChildrenAt(int32_t index1, int32_t index2);

    // Stays owned by the container; the pointer is good only as long as the view port lives.
    LayoutViewPort* layoutViewPort() const { return viewPort.get(); }

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }
    void initialize() override;
    void draw() override;

    void refreshMXMLContent();
    // Expects the scroller to exist once a page is pending; draw returns earlier when there is
    // none.
    void scroll();

    // Every content operation dereferences this without a check, so it must never be null.
    runtime::Ref<LayoutViewPort> viewPort;

private:
    // -1 in both means that no jump is pending.
    int32_t _scrollToHorizontalPageIndex = -1;
    int32_t _scrollToVerticalPageIndex = -1;
    // Written together with the two indices and read only while a jump is pending, so the initial
    // NaN doesn't reach the scroller.
    double _scrollToIndexDuration = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<layout::ILayout> _layout;
    // True once the current list has been added to the content; setting a new list makes it false
    // again.
    bool _mxmlContentIsReady = false;
    std::shared_ptr<std::vector<runtime::Ref<engine::display::DisplayObject>>> _mxmlContent;
};

}
