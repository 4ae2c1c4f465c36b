#pragma once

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

}
