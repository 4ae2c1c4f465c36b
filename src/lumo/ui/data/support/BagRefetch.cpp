/*
 * Allows one bag request at a time by comparing the stored bag and the clock with what they were
 * when the last request went.
 */
#include "lumo/ui/data/support/BagRefetch.h"

#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/data/support/TimeLeft.h"

namespace lumo::ui::data::support {

namespace {

// The loading indicator's whole time-out (17 x 10 ticks of 100 ms): a request older than this
// has failed.
constexpr double REQUEST_TIMEOUT_MS = 17000;

// Compares identity, not content, so a new bag with equal items still counts as an answer. Null
// and undefined both mean no bag.
bool sameRecord(const runtime::Value& a, const runtime::Value& b)
{
    if (a.isInstance() && b.isInstance())
        return a.instance() == b.instance();
    return a.isNullish() && b.isNullish();
}

}

bool BagRefetch::inFlight() const
{
    return mSentAt >= 0 && clockNow() - mSentAt < REQUEST_TIMEOUT_MS && sameRecord(storedValue(mKey), mBefore);
}

bool BagRefetch::request()
{
    if (inFlight()) {
        logSkipped(mKey.name, "a bag request is on its way; no second one is sent");
        return false;
    }
    mBefore = storedValue(mKey);
    if (!refreshBag(mBag)) {
        // Nothing went out, so the next call may try again at once.
        mSentAt = -1;
        return false;
    }
    mSentAt = clockNow();
    return true;
}

}
