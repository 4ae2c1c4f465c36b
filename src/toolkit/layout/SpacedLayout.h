#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/events/EventDispatcher.h"
#include "toolkit/core/AssignChanged.h"
#include "toolkit/core/Padding.h"

namespace toolkit::layout {

// What the toolkit's layouts share: the gap between items, the padding, and the change event
// (Event::CHANGE) each of their setters sends when it changed a value, so that the view port
// lays its items out again.
class SpacedLayout : public engine::events::EventDispatcher {
public:
    double gap() const { return _gap; }
    void setGap(double value) { setChanging(_gap, value); }
    double paddingTop() const { return _padding.top; }
    void setPaddingTop(double value) { setChanging(_padding.top, value); }
    double paddingRight() const { return _padding.right; }
    void setPaddingRight(double value) { setChanging(_padding.right, value); }
    double paddingBottom() const { return _padding.bottom; }
    void setPaddingBottom(double value) { setChanging(_padding.bottom, value); }
    double paddingLeft() const { return _padding.left; }
    void setPaddingLeft(double value) { setChanging(_padding.left, value); }

protected:
    SpacedLayout() = default;

    void changed() { dispatchEventWith(engine::events::Event::CHANGE, false); }
    template <class T, class V>
    void setChanging(T& field, V&& value)
    {
        if (core::assignChanged(field, std::forward<V>(value)))
            changed();
    }

    double _gap = 0;
    core::Padding _padding;
};

// The settings of a layout that may skip the items out of view, on top of the spacing: the
// alignment of the items as a whole, whether it skips, and the typical item it measures by.
// The typical size is kept without a change event: the view port sets it while laying out.
template <class VirtualInterface>
class VirtualSpacedLayout : public SpacedLayout, public VirtualInterface {
public:
    const std::string& verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(std::string_view value) { setChanging(_verticalAlign, value); }
    const std::string& horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(std::string_view value) { setChanging(_horizontalAlign, value); }

    bool useVirtualLayout() const override { return _useVirtualLayout; }
    void setUseVirtualLayout(bool value) override { setChanging(_useVirtualLayout, value); }
    double typicalItemWidth() const override { return _typicalItemWidth; }
    void setTypicalItemWidth(double value) override { _typicalItemWidth = value; }
    double typicalItemHeight() const override { return _typicalItemHeight; }
    void setTypicalItemHeight(double value) override { _typicalItemHeight = value; }

protected:
    VirtualSpacedLayout(std::string_view verticalAlign, std::string_view horizontalAlign, double typicalItemSize)
        : _verticalAlign(verticalAlign)
        , _horizontalAlign(horizontalAlign)
        , _typicalItemWidth(typicalItemSize)
        , _typicalItemHeight(typicalItemSize)
    {
    }

    std::string _verticalAlign;
    std::string _horizontalAlign;
    bool _useVirtualLayout = true;
    double _typicalItemWidth;
    double _typicalItemHeight;
};

}
