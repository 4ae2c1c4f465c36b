/*
 * Turns input/output and security error events into thrown runtime errors carrying the event text,
 * unless a subclass overrides the handlers.
 */
#include "com/larkspur/croe/loading/LoaderBase.h"

#include "runtime/Errors.h"

namespace com::larkspur::croe::loading {

void LoaderBase::onIOError(runtime::events::IOErrorEvent& event) { throw runtime::Error(event.text()); }

void LoaderBase::onSecurityError(runtime::events::SecurityErrorEvent& event) { throw runtime::Error(event.text()); }

}
