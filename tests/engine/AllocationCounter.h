#pragma once

namespace engine_test {

// Counts heap allocations (operator new) between start and stop; not in sanitizer builds.
bool countingAllocationsWorks();
void startCountingAllocations();
long stopCountingAllocations();
// Counted so far, while counting goes on.
long countedAllocations();

}
