#pragma once

#include <functional>

namespace lumo::common {

// Returns the common services to the state they start in, so test cases can share a
// process: singletons register how they are forgotten when first made, and the static
// caches and settings of the subsystem are cleared. The game never calls it.
void registerCommonReset(std::function<void()> reset);
void resetCommonServices();

}
