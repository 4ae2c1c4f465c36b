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

// Registers a reset when the file's statics are initialised:
//
//   RUNTIME_SINGLETON_RESET([] { handler() = nullptr; });
//
// The flag it defines has a name of its own on each use, so files compiled together as one
// unit each keep theirs.
#define RUNTIME_SINGLETON_RESET(...)                                                       \
    [[maybe_unused]] static const bool RUNTIME_SINGLETON_RESET_NAME(__COUNTER__) =       \
        (::runtime::registerSingletonReset(__VA_ARGS__), true)
#define RUNTIME_SINGLETON_RESET_NAME(n) RUNTIME_SINGLETON_RESET_JOIN(singletonResetRegistered, n)
#define RUNTIME_SINGLETON_RESET_JOIN(a, b) a##b
