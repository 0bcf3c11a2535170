#include "board/MatchRule.h"

#include "board/SwapAction.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"

#include <cstdlib>
#include <utility>

namespace {

bool areNeighbours(int row, int col, int row2, int col2) {
    return (col == col2 && std::abs(row - row2) == 1) || (row == row2 && std::abs(col - col2) == 1);
}

// The special a cell brings to a pair: a bomb counts only while armed, a piece about to go off not at
// all, and both line pieces alike.
int pairKind(const Cell& cell) {
    if ((cell.tool == TOOL_BOMB && cell.tool_state != BOMB_ARMED) || cell.blasted_once) {
        return TOOL_NONE;
    }
    return cell.tool == TOOL_COL ? TOOL_ROW : cell.tool;
}

struct PairRule {
    int first;
    int second;
    SwapAction action;
};

// Tried in this order; the pairs are unordered.
constexpr PairRule PAIR_RULES[] = {
    {TOOL_ROW, TOOL_ROW, SWAP_LINE_LINE},     {TOOL_BOMB, TOOL_BOMB, SWAP_BOMB_BOMB},
    {TOOL_SAME, TOOL_SAME, SWAP_SAME_SAME},   {TOOL_ROW, TOOL_BOMB, SWAP_LINE_BOMB},
    {TOOL_ROW, TOOL_SAME, SWAP_SAME_LINE},    {TOOL_BOMB, TOOL_SAME, SWAP_SAME_BOMB},
    {TOOL_ROW, TOOL_FISH, SWAP_FISH_LINE},    {TOOL_BOMB, TOOL_FISH, SWAP_FISH_BOMB},
    {TOOL_SAME, TOOL_FISH, SWAP_FISH_SAME},   {TOOL_FISH, TOOL_FISH, SWAP_FISH_FISH},
    {TOOL_ROW, TOOL_WHEEL, SWAP_WHEEL_LINE},  {TOOL_BOMB, TOOL_WHEEL, SWAP_WHEEL_BOMB},
    {TOOL_SAME, TOOL_WHEEL, SWAP_WHEEL_SAME}, {TOOL_FISH, TOOL_WHEEL, SWAP_WHEEL_FISH},
    {TOOL_WHEEL, TOOL_WHEEL, SWAP_WHEEL_WHEEL},
};

int pairAction(const Cell& first, const Cell& second) {
    const int a = pairKind(first);
    const int b = pairKind(second);
    for (const PairRule& rule : PAIR_RULES) {
        if ((a == rule.first && b == rule.second) || (a == rule.second && b == rule.first)) {
            return rule.action;
        }
    }
    const bool first_colored = first.of_get_color() >= 0;
    const bool second_colored = second.of_get_color() >= 0;
    if ((a == TOOL_SAME && second_colored) || (b == TOOL_SAME && first_colored)) {
        return SWAP_SAME_COLOR;
    }
    if ((a == TOOL_WHEEL && second_colored) || (b == TOOL_WHEEL && first_colored)) {
        return SWAP_WHEEL_COLOR;
    }
    return SWAP_NONE;
}

}  // namespace

int MatchRule::of_get_action(int row, int col, int row2, int col2) const {
    Grid grid = screen->of_get_color_matrix();
    return of_get_action(row, col, row2, col2, grid, false);
}

int MatchRule::of_get_action(int row, int col, int row2, int col2, Grid& grid, bool check) const {
    if (row == row2 && col == col2) {
        // A tap fires a line, bomb or fish; a colour bomb or a wheel needs a partner.
        if (!is_inside(row, col)) {
            return SWAP_NONE;
        }
        const Cell& cell = screen->cell_at(row, col);
        return cell.can_exchange() && cell.is_basic_tool() ? SWAP_PLAIN : SWAP_NONE;
    }
    if (!is_inside(row, col) || !is_inside(row2, col2) || !areNeighbours(row, col, row2, col2)) {
        return SWAP_NONE;
    }
    const Cell& first = screen->cell_at(row, col);
    const Cell& second = screen->cell_at(row2, col2);
    if (check && (!first.can_exchange() || !second.can_exchange() || of_exists_bar(row, col, row2, col2))) {
        return SWAP_NONE;
    }
    const int pair = pairAction(first, second);
    if (pair != SWAP_NONE) {
        return pair;
    }
    // The real special counts here: a bomb after its first blast still goes off when moved.
    if (first.is_basic_tool() || second.is_basic_tool()) {
        return SWAP_PLAIN;
    }
    if (!fits(grid)) {
        return SWAP_NONE;
    }
    std::swap(grid[row][col], grid[row2][col2]);
    const bool match = matches_at(grid, row, col) || matches_at(grid, row2, col2);
    std::swap(grid[row][col], grid[row2][col2]);
    return match ? SWAP_PLAIN : SWAP_NONE;
}

// Only the first cell's walls are read: the level file sets the wall on both sides.
bool MatchRule::of_exists_bar(int row, int col, int row2, int col2) const {
    if (!is_inside(row, col) || !is_inside(row2, col2) || !areNeighbours(row, col, row2, col2)) {
        return true;
    }
    const Cell& first = screen->cell_at(row, col);
    if (row2 < row) {
        return first.bar_down;
    }
    if (row2 > row) {
        return first.bar_up;
    }
    return col2 > col ? first.bar_right : first.bar_left;
}
