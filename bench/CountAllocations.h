#pragma once

// Heap allocations of a benchmark program, for the per-frame count. The program links the
// tests' allocation counter (bench/CMakeLists.txt), which replaces the global allocator;
// counting starts before main. Include it from the program's one source file only.

#include <cstdint>

#include "../tests/engine/AllocationCounter.h"

namespace {
[[maybe_unused]] const bool gCountingStarted = (engine_test::startCountingAllocations(), true);
}

// Allocations made so far.
inline uint64_t allocationCount() { return static_cast<uint64_t>(engine_test::countedAllocations()); }
