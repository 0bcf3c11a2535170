// The match rules on a 9 x 9 board with six colours and on the largest board, 21 x 21.
#include "board/MatchRule.h"
#include "board/SwapAction.h"
#include "level/LevelScreen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Colors = std::vector<std::vector<int>>;  // row 0 first

// Wraps the value in the same tag before and after, each tag on its own line. Calls nest:
// makeBoard puts the "map" and "symbol" records inside "screen".
std::string record(const std::string& name, const std::string& value) {
    return "[" + name + "]\n" + value + "\n[" + name + "]\n";
}

// Turns a colour grid into level text and lets LevelScreen parse it, so the benchmarks run on a
// board built the way a level is. The grid must have at least one row, and its rows must be as
// long as the first, because the column count is read from there.
std::unique_ptr<LevelScreen> makeBoard(const Colors& colors) {
    const int rows = static_cast<int>(colors.size());
    const int columns = static_cast<int>(colors.front().size());
    std::string map;
    std::string symbols;
    // The text lists the highest row first, so row 0 becomes its last line. For {{0,1},{2,3}} the
    // symbols read "2,3" and then "0,1".
    for (int row = rows - 1; row >= 0; --row) {
        for (int col = 0; col < columns; ++col) {
            map += "1";
            symbols += (col > 0 ? "," : "") + std::to_string(colors[row][col]);
        }
        // Line breaks go only between rows; record adds the one after the last row.
        map += row > 0 ? "\n" : "";
        symbols += row > 0 ? "\n" : "";
    }
    const std::string text = "[row_count]" + std::to_string(rows) + "[row_count]\n[column_count]" +
                             std::to_string(columns) + "[column_count]\n[color_count]6[color_count]\n" +
                             record("screen", record("map", map) + record("symbol", symbols));
    return std::make_unique<LevelScreen>(text);
}

// No swap makes a match on it.
Colors deadColors(int size) {
    Colors colors(size, std::vector<int>(size));
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            // Each column alternates two colours that are 3 apart, such as 0, 3, 0, 3 in column 0.
            // Completing three in a column needs the gap's colour changed by 3, but the pieces
            // beside the gap differ from it by only 1 (modulo 6), so no sideways swap helps. Along
            // a row a colour returns only after six cells.
            colors[row][col] = (3 * row + col) % 6;
        }
    }
    return colors;
}

// The dead board with one useful swap near its top right corner, between (size - 2, size - 3) and
// (size - 2, size - 2).
Colors oneMoveColors(int size) {
    Colors colors = deadColors(size);
    // For size 9 this puts colour 0 at (7, 7). Column 6 holds 0, 3, 0 in rows 6 to 8, so swapping
    // (7, 6) with (7, 7) brings the third 0 into the column. The size must be at least 3.
    colors[size - 2][size - 2] = colors[size - 3][size - 3];
    return colors;
}

// Six colours from a fixed generator: a board with the usual few matches on it.
Colors playedColors(int size) {
    Colors colors(size, std::vector<int>(size));
    unsigned state = 12345;
    for (auto& row : colors) {
        for (int& color : row) {
            // Unsigned overflow wraps by definition, so the sequence is the same on every run. The
            // colour comes from the upper bits, since the low bits of such a generator repeat
            // after short periods.
            state = state * 1103515245u + 12345u;
            color = static_cast<int>((state >> 16) % 6);
        }
    }
    return colors;
}

// Unlike the played board, this one needs no reset between passes: it has no line to mark.
void BM_MarkMatchesDead(benchmark::State& state) {
    auto screen = makeBoard(deadColors(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->match_rule->of_mark_matches());
    }
}
BENCHMARK(BM_MarkMatchesDead)->Arg(9)->Arg(21);

// Marks accumulate across passes, so each pass starts from emptied records; BM_ResetClearRecords
// gives the share of the reset.
void BM_MarkMatchesPlayed(benchmark::State& state) {
    auto screen = makeBoard(playedColors(static_cast<int>(state.range(0))));
    screen->match_rule->of_mark_matches();
    // The marks of this untimed pass are only counted for the report; the loop starts by resetting
    // them.
    state.counters["marked"] = screen->of_count_clearing();
    for (auto _ : state) {
        screen->match_rule->of_reset_clear_records();
        benchmark::DoNotOptimize(screen->match_rule->of_mark_matches());
    }
}
BENCHMARK(BM_MarkMatchesPlayed)->Arg(9)->Arg(21);

// The seed in playedColors is fixed, so for a given size this is the same board as in
// BM_MarkMatchesPlayed and the two times can be compared. ClobberMemory keeps the compiler from
// dropping the writes, as there is no result to hold on to.
void BM_ResetClearRecords(benchmark::State& state) {
    auto screen = makeBoard(playedColors(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        screen->match_rule->of_reset_clear_records();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ResetClearRecords)->Arg(9)->Arg(21);

// With no match on the board, the search has nothing to stop at early.
void BM_IsAnyMatchDead(benchmark::State& state) {
    auto screen = makeBoard(deadColors(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->match_rule->is_any_match());
    }
}
BENCHMARK(BM_IsAnyMatchDead)->Arg(9)->Arg(21);

void BM_MatchTest(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    auto screen = makeBoard(playedColors(size));
    // The colour matrix is fetched once, outside the loop, so that only of_match is timed.
    const MatchRule::Grid grid = screen->of_get_color_matrix();
    for (auto _ : state) {
        for (int row = 0; row < size; ++row) {
            for (int col = 0; col < size; ++col) {
                benchmark::DoNotOptimize(screen->match_rule->of_match(grid, row, col));
            }
        }
    }
    // One iteration makes size * size calls, 81 or 441, so the reported item rate counts single
    // cell tests.
    state.SetItemsProcessed(state.iterations() * size * size);
}
BENCHMARK(BM_MatchTest)->Arg(9)->Arg(21);

void BM_HintOneMoveFarAway(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    auto screen = makeBoard(oneMoveColors(size));
    const std::vector<CellPos> expected = {{size - 2, size - 3}, {size - 2, size - 2}};
    // The vectors compare in order, so the hint must name the left cell first. The check runs
    // before timing, so a search that finds another move is reported as an error and not as a
    // time.
    if (screen->match_rule->of_get_hint_move() != expected) {
        state.SkipWithError("the board does not hold the expected move");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->match_rule->of_get_hint_move());
    }
}
BENCHMARK(BM_HintOneMoveFarAway)->Arg(9)->Arg(21);

void BM_HintDeadBoard(benchmark::State& state) {
    auto screen = makeBoard(deadColors(static_cast<int>(state.range(0))));
    // An empty vector is the answer for no move.
    if (!screen->match_rule->of_get_hint_move().empty()) {
        state.SkipWithError("the board is not dead");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->match_rule->of_get_hint_move());
    }
}
BENCHMARK(BM_HintDeadBoard)->Arg(9)->Arg(21);

struct Pair {
    int first_color;
    int first_tool;
    int second_color;
    int second_tool;
};

// The pieces of each combination, swapped along a row in the middle of the board.
Pair pairOf(int action) {
    // Colour 8 goes with the TOOL_SAME and TOOL_WHEEL pieces; the others take 0 or 1, which lie
    // within the board's six colours.
    switch (action) {
    case SWAP_LINE_LINE: return {0, TOOL_ROW, 1, TOOL_COL};
    case SWAP_BOMB_BOMB: return {0, TOOL_BOMB, 1, TOOL_BOMB};
    case SWAP_LINE_BOMB: return {0, TOOL_ROW, 1, TOOL_BOMB};
    case SWAP_SAME_COLOR: return {8, TOOL_SAME, 1, TOOL_NONE};
    case SWAP_SAME_LINE: return {8, TOOL_SAME, 1, TOOL_ROW};
    case SWAP_SAME_BOMB: return {8, TOOL_SAME, 1, TOOL_BOMB};
    case SWAP_SAME_SAME: return {8, TOOL_SAME, 8, TOOL_SAME};
    case SWAP_FISH_SAME: return {0, TOOL_FISH, 8, TOOL_SAME};
    case SWAP_FISH_LINE: return {0, TOOL_FISH, 1, TOOL_ROW};
    case SWAP_FISH_BOMB: return {0, TOOL_FISH, 1, TOOL_BOMB};
    case SWAP_FISH_FISH: return {0, TOOL_FISH, 1, TOOL_FISH};
    case SWAP_WHEEL_COLOR: return {8, TOOL_WHEEL, 1, TOOL_NONE};
    case SWAP_WHEEL_LINE: return {8, TOOL_WHEEL, 1, TOOL_ROW};
    case SWAP_WHEEL_BOMB: return {8, TOOL_WHEEL, 1, TOOL_BOMB};
    case SWAP_WHEEL_SAME: return {8, TOOL_WHEEL, 8, TOOL_SAME};
    case SWAP_WHEEL_FISH: return {8, TOOL_WHEEL, 1, TOOL_FISH};
    case SWAP_WHEEL_WHEEL: return {8, TOOL_WHEEL, 8, TOOL_WHEEL};
    // Serves SWAP_PLAIN and any action without a case of its own. If this pair does not yield the
    // requested action, BM_DoClear skips the run.
    default: return {0, TOOL_ROW, 1, TOOL_NONE};
    }
}

// One call of do_clear per iteration; the history is emptied so that it does not grow without end.
void BM_DoClear(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const int action = static_cast<int>(state.range(1));
    auto screen = makeBoard(deadColors(size));
    screen->same_bomb_type = 1;
    // For size 9 the two cells are (4, 4) and (4, 5), for size 21 they are (10, 10) and (10, 11).
    const CellPos a(size / 2, size / 2);
    const CellPos b(size / 2, size / 2 + 1);
    const Pair pair = pairOf(action);
    screen->cell_at(a.row, a.col).of_set_tool(pair.first_color, pair.first_tool);
    screen->cell_at(b.row, b.col).of_set_tool(pair.second_color, pair.second_tool);
    // Confirms that the rules class the placed pair as the requested action; otherwise the time
    // would be filed under the wrong one.
    if (screen->match_rule->of_get_action(a.row, a.col, b.row, b.col) != action) {
        state.SkipWithError("the pair does not make its action");
        return;
    }
    MatchRule& rule = *screen->match_rule;
    for (auto _ : state) {
        rule.swap_history.clear();
        benchmark::DoNotOptimize(rule.do_clear(a, b, action));
    }
}
// Runs every action at both sizes: range(0) is the size and range(1) the action. The dense range
// includes both ends, so an action added between them is picked up here and needs a case in pairOf
// unless the default pair makes it.
BENCHMARK(BM_DoClear)->ArgsProduct({{9, 21}, benchmark::CreateDenseRange(SWAP_PLAIN, SWAP_WHEEL_WHEEL, 1)});

}  // namespace
