#pragma once
// The random draws of what is only shown (an effect's turn, a shake's reach, a flight's curve, a critter's next
// move) come from this stream of their own, never from rand(): the rules keep the system's rand(), so a change
// to an effect never moves a draw of the rules. of_seed_all seeds both, the one place where a run's randomness
// starts.

#include <cstdint>

class DisplayRandom {
public:
    // Seeds the rules' rand() and the display stream from the same number.
    static void of_seed_all(unsigned seed);
    // Restarts the display stream alone (tests of an effect).
    static void of_seed(std::uint32_t seed);
    // In [0, 1), in steps of 1 / 10000 like the rules' fractions.
    static float of_fraction();
    // 0 to count - 1; 0 when count is below 1.
    static int of_below(int count);
};
