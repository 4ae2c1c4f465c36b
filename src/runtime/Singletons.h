#pragma once

#include <functional>

namespace runtime {

// The reset list: every singleton, registry and process-wide setting registers how to return
// to the state it starts in, and test fixtures clear them all in SetUp, so the cases of a
// suite can share one process. The game never runs it.
//
//   MainLoop::MainLoop() { registerSingletonReset([this] { reset(); }); }
//
// Later registrations are reset first, since they may depend on earlier ones. A reset that
// throws is reported and the others still run.
void registerSingletonReset(std::function<void()> reset);
void resetSingletons();

}
