#pragma once
// The current level's move and time counters, as the board sees them: references to the game manager's own,
// which it keeps owning. The board spends moves, tops them up and counts the time down in the bonus phase.

#include <cstdint>

struct LevelCounters {
    std::int64_t& moves_total;  // the move limit; 0 on a time level
    std::int64_t& moves_left;
    std::int64_t& extra_moves;  // bought moves, spent before the level's own
    std::int64_t& drop_step;    // moves made; chooses the refill's drop-queue tier
    std::int64_t& time_total;   // the time limit in seconds; 0 on a move level
    std::int64_t& time_left;

    // A move level with no move left.
    bool is_moves_spent() const { return moves_total >= 1 && moves_left <= 0; }
    // A time level whose time has run out.
    bool is_time_spent() const { return time_total >= 1 && time_left <= 0; }
};
