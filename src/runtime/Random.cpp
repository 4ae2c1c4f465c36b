#include "runtime/Random.h"

#include <random>

namespace runtime {

namespace {

std::mt19937_64& engine()
{
    static std::mt19937_64 source { std::random_device {}() };
    return source;
}

}

double mathRandom()
{
    // The distribution may round up to its bound; the script's never reaches 1.
    double value = std::uniform_real_distribution<double>(0.0, 1.0)(engine());
    return value < 1.0 ? value : 0.0;
}

void seedMathRandom(uint64_t seed)
{
    engine().seed(seed);
}

}
