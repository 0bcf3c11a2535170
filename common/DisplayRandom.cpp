#include "common/DisplayRandom.h"

#include <cstdlib>

namespace {

std::uint32_t state = 1;

// xorshift32: small, the same on every machine, and apart from rand().
std::uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

void DisplayRandom::of_seed_all(unsigned seed) {
    std::srand(seed);
    of_seed(seed);
}

void DisplayRandom::of_seed(std::uint32_t seed) {
    // xorshift never leaves 0.
    state = seed != 0 ? seed : 0x9E3779B9u;
}

float DisplayRandom::of_fraction() {
    return static_cast<float>(next() % 10000) / 10000.0f;
}

int DisplayRandom::of_below(int count) {
    return count >= 1 ? static_cast<int>(next() % static_cast<std::uint32_t>(count)) : 0;
}
