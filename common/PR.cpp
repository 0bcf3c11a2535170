#include "common/PR.h"

#include <algorithm>
#include <utility>

namespace {

using Cell = std::pair<std::int64_t, std::int64_t>;

// The columns every row of both matrices really has, so a short or ragged matrix is never overrun.
std::int64_t usableColumns(const PF::Matrix<int>& grid, const PF::Matrix<int>& mask, std::int64_t rows,
                           std::int64_t columns) {
    std::int64_t usable = columns;
    for (std::int64_t r = 0; r < rows; ++r) {
        usable = std::min<std::int64_t>(usable, grid[r].size());
        usable = std::min<std::int64_t>(usable, mask[r].size());
    }
    return usable;
}

void markMask(const PF::Matrix<int>& grid, int value, PF::Matrix<int>& mask, std::int64_t rows,
              std::int64_t columns) {
    for (std::int64_t r = 0; r < rows; ++r) {
        for (std::int64_t c = 0; c < columns; ++c) {
            mask[r][c] = grid[r][c] == value ? PR::kFloodSameOutside : PR::kFloodOther;
        }
    }
}

}  // namespace

namespace PR {

std::int64_t of_flood_fill(const PF::Matrix<int>& grid, std::int64_t row, std::int64_t column, PF::Matrix<int>& mask,
                           std::int64_t rows, std::int64_t columns, std::vector<engine::Vec2>& cells) {
    rows = std::max<std::int64_t>(0, std::min<std::int64_t>({rows, static_cast<std::int64_t>(grid.size()),
                                                              static_cast<std::int64_t>(mask.size())}));
    columns = std::max<std::int64_t>(0, usableColumns(grid, mask, rows, columns));
    if (row < 0 || column < 0 || row >= rows || column >= columns) {
        return 0;
    }
    markMask(grid, grid[row][column], mask, rows, columns);
    cells.clear();

    // A visited cell is re-pushed when it was stacked twice; its second visit pushes its unvisited
    // neighbours again, which is part of the visiting order callers rely on.
    std::vector<Cell> stack{{row, column}};
    while (!stack.empty()) {
        const auto [r, c] = stack.back();
        stack.pop_back();
        // The region mark is set only on a visit, so it tells whether the cell is listed already.
        if (mask[r][c] != kFloodRegion) {
            cells.emplace_back(static_cast<float>(r), static_cast<float>(c));
            mask[r][c] = kFloodRegion;
        }
        const Cell neighbours[] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
        for (const auto& [nr, nc] : neighbours) {
            if (nr >= 0 && nc >= 0 && nr < rows && nc < columns && mask[nr][nc] == kFloodSameOutside) {
                stack.emplace_back(nr, nc);
            }
        }
    }
    return static_cast<std::int64_t>(cells.size());
}

}  // namespace PR
