/*
 * Builds a one-line description of an event from its class name, quoted type and two flags.
 */
#include "runtime/events/Event.h"

namespace runtime::events {

std::string Event::toString() const
{
    return "[" + shortClassName(*this) + " type=\"" + mType + "\" bubbles=" + (mBubbles ? "true" : "false")
        + " cancelable=" + (mCancelable ? "true" : "false") + "]";
}

}
