#pragma once

#include <string>

#include "lumo/game/dataCenter/DataKey.h"
#include "lumo/ui/data/support/Requests.h"
#include "runtime/Value.h"

namespace lumo::ui::data::support {

// A bag that a manager asks for again after its replies, one request in flight at a time. A
// request is in flight from its sending until a bag is stored under its client data key (another
// record than the one there when it went) or the loading indicator's whole time-out has passed;
// meanwhile a further request is not sent, since the answer on its way brings the bag. A request
// that changes the bag on the server calls `changed()` first, so that the refetch after its reply
// goes out even while an older bag request is still on its way.
class BagRefetch {
public:
    BagRefetch(Bag bag, game::dataCenter::AnyDataKey key) : mBag(bag), mKey(key) {}

    // Sends the bag request unless one is in flight; true when it went.
    bool request();
    bool inFlight() const;
    void changed() { mSentAt = -1; }

private:
    Bag mBag;
    game::dataCenter::AnyDataKey mKey;
    double mSentAt = -1;
    // The bag stored when the request went, held so that its identity stays its own.
    runtime::Value mBefore;
};

}
