#include "game/StarBoxFigures.h"

#include <algorithm>

StarBoxFigures StarBoxFigures::of_compute(std::int64_t levels_won, std::int64_t from, std::int64_t need) {
    // The rung counts its first level as 1: a rung from 11 to 20 with 15 won is 5 of 10.
    const std::int64_t done = std::max<std::int64_t>(levels_won - from, -1);
    const std::int64_t length = std::max<std::int64_t>(need - from, 0);
    StarBoxFigures figures;
    figures.current = done + 1;
    figures.needed = length + 1;
    figures.percent = static_cast<float>(figures.current) * 100.0f / static_cast<float>(figures.needed);
    figures.short_of_full = done < length;
    return figures;
}
