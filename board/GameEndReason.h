#pragma once
// Why a level ends without its targets met; the board raises it and the level scene words it.

#include <cstdint>

enum GameEndReason : std::int32_t {
    GAME_END_NO_MOVES = 0,      // a move limit and no move left
    GAME_END_TIME_OUT = 1,      // the level timer reached 0
    GAME_END_NO_MATCHES = 2,    // no possible move even after shuffling; no continue offer
    GAME_END_TIMER_BOMB = 3,    // a timer bomb reached 0
    GAME_END_BUGS_ESCAPED = 4,  // a ghost piece can leave the board
};
