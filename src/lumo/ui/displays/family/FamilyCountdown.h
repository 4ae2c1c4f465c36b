#pragma once

#include <functional>

#include "runtime/Listener.h"

namespace lumo::ui::displays::family {

// A countdown on the 100 ms tick scheduler, a tick every second: each tick takes off the whole
// seconds since the last one (the fraction is dropped). The duel page shows the time and then
// takes it off, the throw dialog the reverse. Its ticks are bound to the owner's lifetime; the
// owner stops it when it goes.
class FamilyCountdown {
public:
    enum class Order { ShowThenSubtract, SubtractThenShow };

    FamilyCountdown(const runtime::Object& owner, Order order);
    ~FamilyCountdown();
    FamilyCountdown(const FamilyCountdown&) = delete;
    FamilyCountdown& operator=(const FamilyCountdown&) = delete;

    // What the label shows (whole seconds), and what runs once the time is up.
    std::function<void(int32_t)> show;
    std::function<void()> done;
    // Carries each tick's fraction of a second to the next, so the count keeps the clock's pace.
    bool carry = false;

    // Starts anew from `seconds`; the first tick runs at once.
    void start(double seconds);
    void stop();
    bool running() const { return mRunning; }
    double left() const { return mTotal; }

private:
    void tick();

    Order mOrder;
    runtime::Listener mTick;
    bool mRunning = false;
    double mStart = 0;
    double mTotal = 0;
};

}
