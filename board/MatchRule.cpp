#include "board/MatchRule.h"

#include <utility>

MatchRule::MatchRule(int row_count_value, int column_count_value, LevelScreen* screen_value,
                     std::vector<CellPos> swap_history_value)
    : row_count(row_count_value),
      column_count(column_count_value),
      screen(screen_value),
      swap_history(std::move(swap_history_value)) {}
