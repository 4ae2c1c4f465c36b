#pragma once

namespace engine_test {

// Counts heap allocations (operator new) between start and stop.
void startCountingAllocations();
long stopCountingAllocations();

}
