/*
 * Finds a move to show the player, taking help points first, then lesson points, and only then the
 * first usable swap or special piece on the board; it also resets broken winds.
 */
#include "board/MatchRule.h"

#include "board/SwapAction.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"

// Each pair is met from its left or lower cell, so swaps to the left and down are not tried apart.
std::vector<CellPos> MatchRule::of_get_hint_move() const {
    if (screen->has_help && !screen->help_points.empty()) {
        return screen->help_points;
    }
    const std::vector<CellPos>& lesson = screen->helping_magic_gaming_points;
    if (!screen->helping_magic_gaming.empty() && !lesson.empty()) {
        // A single lesson point is returned twice, which is the form in which do_clear takes a
        // tap.
        return lesson.size() == 1 ? std::vector<CellPos>{lesson.front(), lesson.front()} : lesson;
    }
    Grid grid = screen->of_get_color_matrix();
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            if (of_get_action(row, col, row, col + 1, grid, true) != SWAP_NONE) {
                return {CellPos(row, col), CellPos(row, col + 1)};
            }
            if (of_get_action(row, col, row + 1, col, grid, true) != SWAP_NONE) {
                return {CellPos(row, col), CellPos(row + 1, col)};
            }
            const Cell& cell = screen->cell_at(row, col);
            // Tried only after both swaps from this cell, so a special piece is suggested alone,
            // as one point, when neither swap gives an action.
            if (cell.can_exchange() && cell.is_basic_tool()) {
                return {CellPos(row, col)};
            }
        }
    }
    return {};
}

void MatchRule::of_clear_broken_winds() {
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            Cell& cell = screen->cell_at(row, col);
            if (cell.wind == WIND_BROKEN) {
                cell.wind = WIND_NONE;
            }
        }
    }
}
