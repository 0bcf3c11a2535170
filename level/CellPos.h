#pragma once
// A board position: row 0 is the bottom row, columns run left to right; (-1, -1) is no position.

#include <array>

struct CellPos {
    int row = -1;
    int col = -1;

    constexpr CellPos() = default;
    constexpr CellPos(int row_value, int col_value) : row(row_value), col(col_value) {}

    constexpr bool operator==(const CellPos& other) const { return row == other.row && col == other.col; }
    constexpr bool operator!=(const CellPos& other) const { return !(*this == other); }

    // The four orthogonal neighbours: right, left, up, down. No bounds check: callers skip positions
    // outside the board, and some rules depend on this order.
    static constexpr std::array<CellPos, 4> get_around(int row, int col) {
        return {CellPos(row, col + 1), CellPos(row, col - 1), CellPos(row + 1, col), CellPos(row - 1, col)};
    }
};
