#pragma once
// Region helpers on integer grids: the four-neighbour flood fill that gathers one group of equal cells.

#include "common/PF.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <vector>

namespace PR {

// Mask marks left by of_flood_fill.
constexpr int kFloodSameOutside = 0;  // same value as the start, not connected to it
constexpr int kFloodRegion = 2;       // in the region
constexpr int kFloodOther = 3;        // a different value

// Fills cells (x = row, y = column) with the region of the start's value connected to the start through
// edge neighbours, in depth-first order from the start, and rewrites every mask cell with its mark.
// Returns the region's size. A start outside the grid returns 0 and leaves mask and cells untouched.
// Only the part of rows x columns that both grid and mask really hold is read or written.
std::int64_t of_flood_fill(const PF::Matrix<int>& grid, std::int64_t row, std::int64_t column, PF::Matrix<int>& mask,
                           std::int64_t rows, std::int64_t columns, std::vector<engine::Vec2>& cells);

}  // namespace PR
