/*
 * Counts whole seconds down against the clock rather than by counting ticks, so a late tick still
 * takes off the right amount. start() arms the listener, tick() updates the total and reports it,
 * and stop() disarms it.
 */
#include "lumo/ui/displays/family/FamilyCountdown.h"

#include <cmath>

#include "lumo/common/TimerManager.h"
#include "runtime/Ecma.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::family {

FamilyCountdown::FamilyCountdown(const runtime::Object& owner, Order order)
    : mOrder(order)
    , mTick(runtime::Listener::fn(&owner, [this] { tick(); }))
{
}

FamilyCountdown::~FamilyCountdown() { stop(); }

void FamilyCountdown::start(double seconds)
{
    stop();
    mTotal = seconds;
    mStart = runtime::utils::getTimer();
    mRunning = true;
    lumo::common::TimerManager::getInstance().add(mTick, false, 10);
}

void FamilyCountdown::stop()
{
    if (!mRunning)
        return;
    mRunning = false;
    lumo::common::TimerManager::getInstance().remove(mTick);
}

void FamilyCountdown::tick()
{
    if (!mRunning)
        return;
    const double now = runtime::utils::getTimer();
    const double elapsed = std::trunc((now - mStart) / 1000);
    // With 1250 ms gone, elapsed is 1: carrying moves mStart on by 1000 and leaves 250 ms for the
    // next tick, otherwise those 250 ms are lost.
    mStart = carry ? mStart + elapsed * 1000 : now;
    if (mOrder == Order::SubtractThenShow)
        mTotal -= elapsed;
    if (show)
        show(runtime::ecma::toInt32(mTotal));
    if (mOrder == Order::ShowThenSubtract)
        mTotal -= elapsed;
    if (mTotal <= 0) {
        // Stopping first lets done() call start() again without the new run being cancelled here.
        stop();
        if (done)
            done();
    }
}

}
