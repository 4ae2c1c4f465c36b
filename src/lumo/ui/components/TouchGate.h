#pragma once

#include <utility>
#include <vector>

#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// The one gate of pages that take taps on themselves rather than through their buttons.
class TouchGate {
public:
    // The "ended only" form: the touch of `event` on `target` (the event's stage when null)
    // that has just ended, or null.
    static engine::events::Touch* ended(engine::events::TouchEvent& event, const engine::display::DisplayObject* target = nullptr);
    // A tap: one finger, its touch ended on the element the listener sits on. The event goes
    // no further, and the element tapped is returned (null for no tap).
    static engine::display::DisplayObject* tapped(engine::events::TouchEvent& event);
};

// A page's taps on its own elements, one member each: `dispatch` is the touch listener of
// every element in the list, and calls the member of the element tapped.
template <class Owner>
class TapTable {
public:
    using Member = void (Owner::*)();

    void on(const layout::Handle<engine::display::DisplayObject>& element, Member member)
    {
        mRows.emplace_back(element, member);
    }
    void dispatch(Owner& owner, engine::events::TouchEvent& event) const
    {
        auto* element = TouchGate::tapped(event);
        if (!element)
            return;
        for (const auto& [target, member] : mRows) {
            if (target.get() == element) {
                (owner.*member)();
                return;
            }
        }
    }
    void clear() { mRows.clear(); }

private:
    std::vector<std::pair<layout::Handle<engine::display::DisplayObject>, Member>> mRows;
};

}
