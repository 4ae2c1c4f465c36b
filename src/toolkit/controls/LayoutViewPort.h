/*
 * Holds what a scroller tells its content: a visible size, limits on that size and the scroll
 * positions. Sizes and limits feed the measuring in draw(), while the scroll positions are only
 * stored and handed back. The added and removed handlers maintain `items`, so layouts and
 * subclasses read the children from there.
 */
#pragma once

#include <memory>

#include "toolkit/controls/IViewPort.h"
#include "toolkit/core/ToolkitControl.h"
#include "toolkit/layout/ILayout.h"
#include "engine/Forward.h"

namespace toolkit::controls {

// The scroll container's content holder: its children are the content, measured through an
// optional layout or from their own bounds. Placing and clipping it is the scroller's work.
class LayoutViewPort : public core::ToolkitControl, public IViewPort {
public:
    LayoutViewPort();
    ~LayoutViewPort() override;

    std::string className() const override { return "toolkit.controls::LayoutViewPort"; }

    double minVisibleWidth() const override { return _minVisibleWidth; }
    void setMinVisibleWidth(double value) override;
    double maxVisibleWidth() const override { return _maxVisibleWidth; }
    void setMaxVisibleWidth(double value) override;
    double visibleWidth() override { return _visibleWidth; }
    void setVisibleWidth(double value) override;
    double minVisibleHeight() const override { return _minVisibleHeight; }
    void setMinVisibleHeight(double value) override;
    double maxVisibleHeight() const override { return _maxVisibleHeight; }
    void setMaxVisibleHeight(double value) override;
    double visibleHeight() override { return _visibleHeight; }
    void setVisibleHeight(double value) override;
    // A tenth of the visible width, so 300 gives steps of 30. It is NaN as long as no visible
    // width has been set.
    double horizontalScrollStep() const override { return _visibleWidth / 10; }
    double verticalScrollStep() const override { return _visibleHeight / 10; }
    double horizontalScrollPosition() const override { return _horizontalScrollPosition; }
    // Moving the content does not change its size, so neither position setter invalidates
    // anything.
    void setHorizontalScrollPosition(double value) override { _horizontalScrollPosition = value; }
    double verticalScrollPosition() const override { return _verticalScrollPosition; }
    void setVerticalScrollPosition(double value) override { _verticalScrollPosition = value; }
    const std::shared_ptr<layout::ILayout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<layout::ILayout> value);

    // Both overrides exist to add and drop the resize listener on a child; keeping `items` up to
    // date is left to the event handlers.
    runtime::Ref<engine::display::DisplayObject> addChildAt(const runtime::Ref<engine::display::DisplayObject>& child,
        int32_t index) override;
    runtime::Ref<engine::display::DisplayObject> removeChildAt(int32_t index, bool dispose = false) override;
    void dispose() override;

    // The direct children in layout order (a reorder in place does not change it).
    const layout::LayoutItems& layoutItems() const { return items; }

protected:
    void draw() override;

    void layout_changeHandler();
    // Asks for a new measurement unless the resize comes from the layout pass now running in
    // draw(), which would otherwise invalidate itself again.
    void child_resizeHandler();
    void addedHandler(engine::events::Event& event);
    void removedHandler(engine::events::Event& event);

    // Plain pointers that own nothing. An entry must leave the list when its child leaves this
    // parent.
    layout::LayoutItems items;

private:
    double _minVisibleWidth = 0;
    // Infinity means no upper limit.
    double _maxVisibleWidth = std::numeric_limits<double>::infinity();
    // NaN means not set: the width then follows from the content.
    double _visibleWidth = std::numeric_limits<double>::quiet_NaN();
    double _minVisibleHeight = 0;
    double _maxVisibleHeight = std::numeric_limits<double>::infinity();
    double _visibleHeight = std::numeric_limits<double>::quiet_NaN();
    double _horizontalScrollPosition = 0;
    double _verticalScrollPosition = 0;
    // True only while draw() is inside the layout call.
    bool _ignoreChildResizing = false;
    // Null is allowed and selects measuring from the children's own bounds.
    std::shared_ptr<layout::ILayout> _layout;
};

}
