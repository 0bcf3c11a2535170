// Region gathering and path finding on board-sized grids.
#include "common/AStar.h"
#include "common/PR.h"

#include <benchmark/benchmark.h>

namespace {

// Wall rows with one gap at alternating ends: one long winding region, the costly case for both.
PF::Matrix<int> stripedBoard(int size) {
    PF::Matrix<int> board = PF::create_matrix(size, size, 0);
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            board[r][c] = (r % 4 == 3 && c != (r % 8 == 3 ? 0 : size - 1)) ? 1 : 0;
        }
    }
    return board;
}

void BM_FloodFill(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const PF::Matrix<int> board = stripedBoard(size);
    PF::Matrix<int> mask = PF::create_matrix(size, size, 0);
    std::vector<engine::Vec2> cells;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PR::of_flood_fill(board, 0, 0, mask, size, size, cells));
    }
}
BENCHMARK(BM_FloodFill)->Arg(9)->Arg(21);

// The walls of the striped board force a serpentine path from corner to corner.
void BM_AStarSerpentine(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const int layout = static_cast<int>(state.range(1));
    AStar finder(size, size, stripedBoard(size), layout);
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.of_find(0, 0, size - 1, size - 1));
    }
}
BENCHMARK(BM_AStarSerpentine)->ArgsProduct({{9, 21}, {AStar::kSquare4, AStar::kSquare8, AStar::kHexEvenShifted}});

}  // namespace
