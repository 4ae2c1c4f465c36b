#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "runtime/Subscription.h"
#include "runtime/geom/Point.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// Tells a tap from a drag for the rows of lists, the cells of the paged list, the layered rows
// and the header cells. One touch is followed from "began"; it is dropped when it travels
// sideways beyond `dropBeyond` while it moves, or when the list beneath scrolls; it is a tap
// when the same touch ends less than `tapUnder` sideways from where it began (and, for rows,
// page cells and the bottom menu's entries, over the owner). Sideways travel counts while it
// moves: a vertical drag shows up as the list's scroll, or, in a strip that scrolls only
// sideways, as a release away from the entry. Owners override `onTouch` and call it when
// `track` says so.
//
// No tap is delivered to a control beneath the loading indicator: the request it would send is
// already on its way (two taps in one touch pass, a second finger). Dialogs above the indicator
// keep theirs.
class TapTracker {
public:
    struct Limits {
        double dropBeyond; // sideways travel while moving that drops the touch
        double tapUnder;   // sideways distance at release below which it is a tap
        bool onOwner = false; // a tap also ends over the owner's touch area
    };
    static constexpr double NEVER = std::numeric_limits<double>::infinity();
    static constexpr Limits LIST_ROW { 10, 10, true };
    static constexpr Limits PAGE_CELL { 10, 8, true };
    // Header cells judge the release alone.
    static constexpr Limits HEADER_CELL { NEVER, 10, false };

    explicit TapTracker(Limits limits = LIST_ROW) : _limits(limits) {}
    // The scroll subscription refers to this tracker, which therefore stays where it was made.
    TapTracker(const TapTracker&) = delete;
    TapTracker& operator=(const TapTracker&) = delete;

    // Feeds the touch the owner took from `event` (none: nothing happens). True when it ends a
    // tap; the event's propagation is then stopped and the owner calls its onTouch.
    bool track(engine::events::TouchEvent& event, const engine::events::Touch* touch);
    // The list beneath scrolled: the followed touch can no longer become a tap.
    void scrolled();
    // The owner left the stage.
    void cancel();
    // While a touch is followed, a "scroll" of `source` drops it: for rows that are not told of
    // their list's scrolling otherwise (the layered rows and the header cells). Null: none.
    void dropOnScrollOf(engine::events::EventDispatcher* source);

    const Limits& limits() const { return _limits; }
    int32_t touchPointID() const { return _touchPointID; }
    bool hasScrolled() const { return _hasScrolled; }
    const std::optional<runtime::geom::Point>& beginPoint() const { return _touchBeginPoint; }

    // The two ways owners take their touch: the event's first touch, anywhere on the stage
    // (list renderers), or the touch on the listener's own object (layered rows, header cells).
    static engine::events::Touch* firstTouch(const engine::events::TouchEvent& event);
    static engine::events::Touch* touchOnCurrentTarget(const engine::events::TouchEvent& event);

private:
    void follow(int32_t id, double x, double y);
    void drop();
    bool blockedByLoading(const engine::events::TouchEvent& event) const;
    // True as well for an owner off the stage (nothing to measure against).
    static bool releasedOverOwner(const engine::events::TouchEvent& event, const engine::events::Touch& touch);

    Limits _limits;
    int32_t _touchPointID = -1;
    bool _hasScrolled = false;
    std::optional<runtime::geom::Point> _touchBeginPoint;
    engine::events::EventDispatcher* _scrollSource = nullptr;
    std::weak_ptr<const void> _scrollSourceToken;
    runtime::Subscription _scroll;
};

// The list or container a row or page cell belongs to, held by its lifetime token (null once it
// is gone), whose scrolling the row hears through the listener it follows it with.
class ScrollOwner {
public:
    template <class T>
    T* get() const
    {
        return static_cast<T*>(live());
    }
    // False, and nothing changes, when `owner` is the one followed already.
    bool follow(engine::events::EventDispatcher* owner, runtime::Listener onScroll);
    void release();

private:
    engine::events::EventDispatcher* live() const;

    engine::events::EventDispatcher* _owner = nullptr;
    std::weak_ptr<const void> _token;
    runtime::Subscription _scroll;
};

}
