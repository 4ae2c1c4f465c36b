/*
 * Registers the start-up font sizes with the runtime's singleton reset.
 */
#include "lumo/welcome/FontSize_Welcome.h"

#include "runtime/Singletons.h"

namespace {
RUNTIME_SINGLETON_RESET([] { lumo::welcome::FontSize_Welcome::reset(); });
}
