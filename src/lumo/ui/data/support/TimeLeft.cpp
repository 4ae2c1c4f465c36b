/*
 * Turns clock stamps in milliseconds into seconds elapsed or left; both wholeSecondsLeft and
 * Countdown::step count through wholeSecondsSince.
 */
#include "lumo/ui/data/support/TimeLeft.h"

#include <algorithm>
#include <cmath>

#include "runtime/Ecma.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::data::support {

double clockNow()
{
    return runtime::utils::getTimer();
}

double secondsLeft(double spanSeconds, double stampMs, double nowMs)
{
    if (std::isnan(stampMs))
        return spanSeconds;
    return spanSeconds - (nowMs - stampMs) / 1000;
}

int32_t wholeSecondsSince(double stampMs, double nowMs)
{
    double elapsed = std::floor((nowMs - stampMs) / 1000);
    // Written as a negation so that NaN, which fails every comparison, also ends here.
    if (!(elapsed > 0))
        return 0;
    return runtime::ecma::toInt32(std::min(elapsed, 2147483647.0));
}

int32_t wholeSecondsLeft(int32_t spanSeconds, double stampMs, double nowMs)
{
    return runtime::ecma::toInt32(static_cast<double>(spanSeconds) - wholeSecondsSince(stampMs, nowMs));
}

int32_t sweepCooldown(int32_t kept, int32_t recordCd)
{
    return kept < 1 || kept > recordCd ? recordCd : kept;
}

void Countdown::start(double seconds, double nowMs)
{
    left = seconds >= 1 ? seconds : 0;
    stampMs = nowMs;
}

double Countdown::step(double nowMs)
{
    // With 5 left, a stamp of 1000 and now at 3900, 2 come off and 3 remain; nothing stops the
    // count at 0.
    left -= wholeSecondsSince(stampMs, nowMs);
    stampMs = nowMs;
    return left;
}

}
