#pragma once
// The board's rule book: finds matches, picks specials, classifies swaps and marks effect hits.

#include "level/CellPos.h"

#include <vector>

class LevelScreen;

class MatchRule {
public:
    // Works on screen, which it does not own; swap_history starts as given.
    MatchRule(int row_count_value, int column_count_value, LevelScreen* screen_value,
              std::vector<CellPos> swap_history_value);

    int row_count;
    int column_count;
    LevelScreen* screen;  // not owned
    // Every pair handed to a clear during the level, first cell then second; never cleared.
    std::vector<CellPos> swap_history;
};
