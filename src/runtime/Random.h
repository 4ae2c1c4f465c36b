#pragma once

#include <cstdint>

// The runtime's one random source (the script's Math.random): uniform in [0, 1). Seeded from
// the device at start; tests seed it so that what reads it repeats.
namespace runtime {

double mathRandom();
void seedMathRandom(uint64_t seed);

}
