#pragma once
// What the win dialog's star box shows of its rung of the "star" ladder: the levels won within the rung, the
// rung's length and the bar's percentage.

#include <cstdint>

struct StarBoxFigures {
    std::int64_t current = 0;  // levels won within the rung, 0 below its first count
    std::int64_t needed = 1;   // the rung's length, at least 1
    float percent = 0;
    bool short_of_full = false;

    // From the levels-won counter and the rung's first count and need.
    static StarBoxFigures of_compute(std::int64_t levels_won, std::int64_t from, std::int64_t need);
};
