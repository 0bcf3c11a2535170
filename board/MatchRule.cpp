/*
 * Finds what the board clears in one match round and which special pieces the matched shapes leave
 * behind. The match pass copies the colours into a mark grid, gives cells their clear records,
 * blanks the cells left without one, and lets the shape tests eat the remaining marks. Results go
 * to the screen's clear records and combine matrices; cells themselves are just read here. The
 * steps share scratch grids, so filling, marking, copying, shape tests and group counting must run
 * in that order. The public grid tests check the grid's shape first, then use the same private
 * steps as the pass.
 */
#include "board/MatchRule.h"

#include "common/PR.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"

#include <utility>

namespace {

// A special that waits to go off in the next pass; a colour bomb waits for all of these to be done.
bool isWaitingSpecial(const Cell& cell) {
    // TOOL_SAME is left out on purpose: a colour bomb that counted as waiting would hold itself
    // back in mark_cells.
    const int tool = cell.tool;
    const bool kind = tool == TOOL_ROW || tool == TOOL_COL || tool == TOOL_ROW_OLD || tool == TOOL_BOMB ||
                      tool == TOOL_FISH || tool == TOOL_WHEEL;
    return Cell::is_piece_kind(cell.symbol) && cell.clearable && cell.blasted_once && kind;
}

// Forced clears of one pass: the first tier takes waiting specials while fewer than FIRST_TIER_LIMIT
// have gone off, the second tier (cells whose big blast is done) while no more than SECOND_TIER_LIMIT have.
constexpr int FIRST_TIER_LIMIT = 3;
// The two limits are compared differently: the first tier tests < 3 and takes 3 cells, while the
// second tests <= 99 from a count of 0 and so takes up to 100.
constexpr int SECOND_TIER_LIMIT = 99;

}  // namespace

MatchRule::MatchRule(int row_count_value, int column_count_value, LevelScreen* screen_value,
                     std::vector<CellPos> swap_history_value)
    : row_count(row_count_value),
      column_count(column_count_value),
      screen(screen_value),
      swap_history(std::move(swap_history_value)) {}

Cell& MatchRule::cell_at(const CellPos& pos) const {
    return screen->cell_at(pos.row, pos.col);
}

// Indexes without a bounds check, so pos must already be known to lie on the board.
ClearRecord& MatchRule::record_at(const CellPos& pos) const {
    return screen->clear_records[pos.row][pos.col];
}

// at() checks positions against the board's size and not the grid's, so a smaller grid would be
// read out of range without this test.
bool MatchRule::fits(const Grid& grid) const {
    if (grid.size() != static_cast<std::size_t>(row_count)) {
        return false;
    }
    for (const std::vector<int>& row : grid) {
        if (row.size() != static_cast<std::size_t>(column_count)) {
            return false;
        }
    }
    return true;
}

// ---- match test

bool MatchRule::has_box4(const Grid& grid, int row, int col, int value) const {
    // No edge test is needed for a mark of 0 or more: a corner off the board reads as OFF_GRID and
    // cannot equal it.
    return at(grid, row, col) == value && at(grid, row + 1, col) == value && at(grid, row + 1, col + 1) == value &&
           at(grid, row, col + 1) == value;
}

bool MatchRule::of_match(const Grid& grid, int row, int col) const {
    return fits(grid) && matches_at(grid, row, col);
}

// Two equal cells on one side, or one on each, make a run of three; the eight neighbours also decide
// the four squares that can hold the cell.
bool MatchRule::matches_at(const Grid& grid, int row, int col) const {
    if (!auto_match || !is_inside(row, col)) {
        return false;
    }
    const int value = grid[row][col];
    // Without this, neighbouring empty cells, all -1, would count as a match.
    if (value < 0) {
        return false;
    }
    const auto same = [&](int r, int c) { return at(grid, r, c) == value; };
    const bool left = same(row, col - 1);
    const bool right = same(row, col + 1);
    // The cell may be the middle or either end of the three. For a cell in column 3, columns 2 and
    // 4, columns 1 and 2, or columns 4 and 5 complete the run.
    if ((left && (right || same(row, col - 2))) || (right && same(row, col + 2))) {
        return true;
    }
    const bool down = same(row - 1, col);
    const bool up = same(row + 1, col);
    if ((down && (up || same(row - 2, col))) || (up && same(row + 2, col))) {
        return true;
    }
    // Each square needs the two side neighbours already read plus the diagonal between them, so a
    // diagonal is looked up just when both its sides match.
    return (up && right && same(row + 1, col + 1)) || (up && left && same(row + 1, col - 1)) ||
           (down && right && same(row - 1, col + 1)) || (down && left && same(row - 1, col - 1));
}

std::vector<CellPos> MatchRule::of_match_box4_left_down(const Grid& grid, int row, int col, int value) const {
    if (!fits(grid) || !is_inside(row, col) || !is_inside(row + 1, col + 1) || !has_box4(grid, row, col, value)) {
        return {};
    }
    return {CellPos(row, col), CellPos(row + 1, col), CellPos(row + 1, col + 1), CellPos(row, col + 1)};
}

std::vector<CellPos> MatchRule::of_match_box4(const Grid& grid, int row, int col) const {
    if (!fits(grid)) {
        return {};
    }
    const CellPos corner = find_square(grid, row, col);
    // grid[row][col] is read only once a corner was found, which implies that the cell itself is
    // on the board and holds a colour.
    return is_inside(corner) ? of_match_box4_left_down(grid, corner.row, corner.col, grid[row][col])
                             : std::vector<CellPos>();
}

CellPos MatchRule::find_square(const Grid& grid, int row, int col) const {
    const int value = at(grid, row, col);
    // One test covers both an empty cell (-1) and a cell off the board (OFF_GRID).
    if (value < 0) {
        return CellPos();
    }
    // The cell as lower-left, lower-right, upper-left and upper-right corner, in this order.
    const CellPos corners[] = {{row, col}, {row, col - 1}, {row - 1, col}, {row - 1, col - 1}};
    // The first hit wins when squares overlap. In a block of one colour over rows 2 to 3 and
    // columns 1 to 3, cell (2, 2) gives corner (2, 2), not (2, 1).
    for (const CellPos& corner : corners) {
        if (has_box4(grid, corner.row, corner.col, value)) {
            return corner;
        }
    }
    return CellPos();
}

// ---- match pass

int MatchRule::of_mark_matches(bool force) {
    // The whole board is scanned for waiting specials before any cell is marked, because a colour
    // bomb in a high row must also wait for a special further down.
    const bool special_waiting = fill_mark_grid(marks_);
    const int marked = mark_cells(marks_, force, special_waiting);

    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            screen->combine_kinds[row][col] = 0;
            screen->combine_group_sizes[row][col] = 0;
        }
    }
    // The shape passes consume marks; the carpet walks and the group sizes look at the marks before them.
    colors_ = marks_;
    // Must come before the shape passes: it skips cells whose mark is negative, and a consumed
    // shape would get no footcloth.
    mark_footcloth_along(marks_, colors_);
    run_shape_passes(marks_);
    // Runs last because it looks for the combine kinds the shape passes have just written, and
    // measures in colors_ since marks_ has lost those shapes.
    count_groups(colors_);
    return marked;
}

bool MatchRule::fill_mark_grid(Grid& grid) const {
    grid.resize(row_count);
    bool special_waiting = false;
    for (int row = row_count - 1; row >= 0; --row) {
        grid[row].resize(column_count);
        for (int col = 0; col < column_count; ++col) {
            const Cell& cell = screen->cell_at(row, col);
            // A moving piece gets no colour, so it neither matches nor completes a match for a
            // resting neighbour.
            grid[row][col] = cell.in_motion ? -1 : cell.of_get_color();
            special_waiting = special_waiting || isWaitingSpecial(cell);
        }
    }
    return special_waiting;
}

// Top row down: the forced clears count in that order, so the highest waiting specials go off first.
int MatchRule::mark_cells(Grid& grid, bool force, bool special_waiting) {
    // Blanking cells while matches_at still reads the same grid is sound for ordinary matches:
    // each cell of a run of three or a square matches by itself, so a cell that failed the test
    // was no partner of one visited later.
    int marked = 0;
    int first_tier = 0;
    int second_tier = 0;
    for (int row = row_count - 1; row >= 0; --row) {
        for (int col = 0; col < column_count; ++col) {
            const Cell& cell = screen->cell_at(row, col);
            ClearRecord& record = screen->clear_records[row][col];
            bool by_tier = false;
            if (Cell::is_piece_kind(cell.symbol) && cell.clearable) {
                // With five waiting specials and none of them a colour bomb, the top three go off
                // here. The other two fall through to the second tier or the match test, so they
                // can still be cleared in this pass. force skips this tier altogether.
                if (first_tier < FIRST_TIER_LIMIT && cell.blasted_once && !force) {
                    // A colour bomb held back here gets nothing in this pass.
                    by_tier = true;
                    // A held-back colour bomb does not use up one of the three places, yet by_tier
                    // keeps it from being cleared by the match test.
                    if (!(cell.tool == TOOL_SAME && special_waiting)) {
                        record.of_add_cause(CAUSE_HIT, cell.symbol);
                        ++first_tier;
                    }
                } else if (second_tier <= SECOND_TIER_LIMIT && cell.big_blast_done) {
                    by_tier = true;
                    record.of_add_cause(CAUSE_HIT);
                    ++second_tier;
                }
            }
            if (!by_tier) {
                const bool goods = cell.symbol == SYMBOL_GOODS_12 || cell.symbol == SYMBOL_GOODS_13;
                // Goods still under travelling oil are not taken yet; they go on to the match test
                // like other cells.
                if (goods && cell.exit && cell.moveoil < 1) {
                    record.of_add_cause(CAUSE_HIT);
                } else if (matches_at(grid, row, col)) {
                    record.of_add_cause(CAUSE_HIT, cell.symbol);
                }
            }
            // The test is on the record, not on what this loop added, so a cell whose record was
            // filled earlier keeps its mark and is counted too.
            if (record.is_empty()) {
                grid[row][col] = -1;
            } else {
                ++marked;
            }
        }
    }
    return marked;
}

void MatchRule::mark_footcloth_along(const Grid& marks, const Grid& colors) {
    footcloth_.resize(row_count);
    for (int row = 0; row < row_count; ++row) {
        footcloth_[row].resize(column_count);
        for (int col = 0; col < column_count; ++col) {
            const Cell& cell = screen->cell_at(row, col);
            footcloth_[row][col] = cell.footcloth == 1 && cell.map == 1 ? 1 : 0;
        }
    }
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            // The carpet need not lie under the cell itself; it is enough that the cell's colour
            // run leads to it.
            if (marks[row][col] >= 0 && meets_footcloth(footcloth_, colors, row, col)) {
                screen->clear_records[row][col].footcloth_spread = 1;
            }
        }
    }
}

bool MatchRule::of_footcolth_by_match(const Grid& footcloth, const Grid& colors, int row, int col) const {
    return fits(footcloth) && fits(colors) && is_inside(row, col) && meets_footcloth(footcloth, colors, row, col);
}

bool MatchRule::meets_footcloth(const Grid& footcloth, const Grid& colors, int row, int col) const {
    const int value = colors[row][col];
    const CellPos steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const CellPos& step : steps) {
        // Starts one step out and stops at the first other value or the board's edge. With one
        // colour in columns 2 to 4 and footcloth in column 4, the cell in column 2 walks over 3
        // and finds it at 4.
        for (int r = row + step.row, c = col + step.col; at(colors, r, c) == value; r += step.row, c += step.col) {
            if (footcloth[r][c] == 1) {
                return true;
            }
        }
    }
    return false;
}

// The order of the passes decides which shape wins a cell: colour bombs, then crosses, squares, lines.
void MatchRule::run_shape_passes(Grid& grid) {
    enum Pass { SAME_RUNS, CROSSES, SQUARES, LINE_RUNS };
    // Each pass covers the whole board before the next starts, so a run of five wins over a cross
    // that the scan would reach earlier. If such a run is crossed at its end by a column of three,
    // the colour bomb takes the row and the two cells left over make no bomb.
    for (const Pass pass : {SAME_RUNS, CROSSES, SQUARES, LINE_RUNS}) {
        for (int row = 0; row < row_count; ++row) {
            for (int col = 0; col < column_count; ++col) {
                if (grid[row][col] < 0) {
                    continue;
                }
                switch (pass) {
                case SAME_RUNS: take_run(grid, row, col, TOOL_SAME); break;
                case CROSSES: take_cross(grid, row, col); break;
                case SQUARES: take_square(grid, row, col); break;
                // TOOL_ROW only selects the threshold of four here; the run's direction decides
                // which line piece is made.
                case LINE_RUNS: take_run(grid, row, col, TOOL_ROW); break;
                }
            }
        }
    }
}

// The flood fill rewrites its whole mask, so one mask serves every group.
void MatchRule::count_groups(const Grid& colors) {
    flood_mask_.resize(row_count);
    for (std::vector<int>& row : flood_mask_) {
        row.resize(column_count);
    }
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            if (screen->combine_kinds[row][col] <= 0) {
                continue;
            }
            // The region is measured on the colours from before the shape passes, so it can hold
            // more cells than the shape that made the special.
            const auto size = PR::of_flood_fill(colors, row, col, flood_mask_, row_count, column_count, region_);
            screen->combine_group_sizes[row][col] = static_cast<int>(size);
            group_.clear();
            for (const engine::Vec2& point : region_) {
                // x is taken as the row and y as the column.
                group_.emplace_back(static_cast<int>(point.x), static_cast<int>(point.y));
            }
            // One positive answer spreads footcloth to the whole group, including cells outside
            // the shape.
            if (screen->of_get_footcolth_by_region(group_)) {
                for (const CellPos& pos : group_) {
                    record_at(pos).footcloth_spread = 1;
                }
            }
        }
    }
}

// ---- shape tests

int MatchRule::run_length(const Grid& grid, int row, int col, bool along_row) const {
    // The cell must be on the board, as the callers ensure by testing its mark first: the walks
    // end on OFF_GRID, which has to differ from the value followed.
    const int value = at(grid, row, col);
    const int step_row = along_row ? 0 : 1;
    const int step_col = along_row ? 1 : 0;
    // Starts at 1 for the cell itself. In a run over columns 1 to 5, the cell in column 3 gets 1 +
    // 2 + 2 = 5.
    int length = 1;
    for (int r = row - step_row, c = col - step_col; at(grid, r, c) == value; r -= step_row, c -= step_col) {
        ++length;
    }
    for (int r = row + step_row, c = col + step_col; at(grid, r, c) == value; r += step_row, c += step_col) {
        ++length;
    }
    return length;
}

void MatchRule::collect_run(const Grid& grid, int row, int col, bool along_row, std::vector<CellPos>& run) const {
    run.clear();
    const int value = at(grid, row, col);
    // The order of the list matters to accept_shape, where the last cell without a special can
    // win. From column 3 of a run over columns 2 to 5, the list is 3, 2, 4, 5.
    run.emplace_back(row, col);
    const int step_row = along_row ? 0 : 1;
    const int step_col = along_row ? 1 : 0;
    for (int r = row - step_row, c = col - step_col; at(grid, r, c) == value; r -= step_row, c -= step_col) {
        run.emplace_back(r, c);
    }
    for (int r = row + step_row, c = col + step_col; at(grid, r, c) == value; r += step_row, c += step_col) {
        run.emplace_back(r, c);
    }
}

void MatchRule::consume(Grid& grid, const std::vector<CellPos>& cells) {
    for (const CellPos& pos : cells) {
        grid[pos.row][pos.col] = -1;
    }
}

bool MatchRule::of_match_combine_same_line(Grid& grid, int row, int col, int mode) {
    return fits(grid) && take_run(grid, row, col, mode);
}

bool MatchRule::of_match_combine_bomb(Grid& grid, int row, int col) {
    return fits(grid) && take_cross(grid, row, col);
}

bool MatchRule::of_match_combine_fish(Grid& grid, int row, int col) {
    return fits(grid) && take_square(grid, row, col);
}

bool MatchRule::take_run(Grid& grid, int row, int col, int mode) {
    if (at(grid, row, col) < 0) {
        return false;
    }
    const int threshold = mode == TOOL_SAME ? 5 : 4;
    // A row run makes a column line and a column run a row line: the line goes across the run.
    for (const bool along_row : {true, false}) {
        // The row is tried first and one run is taken per call. As the pass scans upward and left
        // to right, it meets a run at its lowest end, so without a swapped cell the special goes
        // to the far end: column 5 of a run over columns 2 to 5.
        if (run_length(grid, row, col, along_row) >= threshold) {
            collect_run(grid, row, col, along_row, run_);
            accept_shape(grid, run_, mode != TOOL_SAME ? (along_row ? TOOL_COL : TOOL_ROW) : TOOL_SAME);
            return true;
        }
    }
    return false;
}

bool MatchRule::take_cross(Grid& grid, int row, int col) {
    // A cell in the upright arm alone fails here; the cross is found when the scan reaches a cell
    // of its row run.
    if (at(grid, row, col) < 0 || run_length(grid, row, col, true) < 3) {
        return false;
    }
    collect_run(grid, row, col, true, run_);
    for (const CellPos& crossing : run_) {
        if (run_length(grid, crossing.row, crossing.col, false) < 3) {
            continue;
        }
        // The bomb goes on the crossing whatever it holds; the player's last move does not count here.
        collect_run(grid, crossing.row, crossing.col, false, cross_);
        // Both arms are collected before either is consumed. Blanking the row first would erase
        // the crossing's mark, and the column walk would have no colour to follow.
        consume(grid, run_);
        consume(grid, cross_);
        screen->combine_kinds[crossing.row][crossing.col] = TOOL_BOMB;
        of_match_combine_set_source_pos(run_, crossing);
        of_match_combine_set_source_pos(cross_, crossing);
        return true;
    }
    return false;
}

// Listed lower-left, upper-left, upper-right, lower-right: the last plain one gets the fish.
bool MatchRule::take_square(Grid& grid, int row, int col) {
    const CellPos corner = find_square(grid, row, col);
    if (!is_inside(corner)) {
        return false;
    }
    // Goes through accept_shape like a run, so a recently swapped cell of the square takes the
    // fish before the listing order counts.
    run_.assign({corner, CellPos(corner.row + 1, corner.col), CellPos(corner.row + 1, corner.col + 1),
                 CellPos(corner.row, corner.col + 1)});
    accept_shape(grid, run_, TOOL_FISH);
    return true;
}

void MatchRule::accept_shape(Grid& grid, const std::vector<CellPos>& cells, int kind) {
    // The marks go even when no special results, so a later pass cannot build another shape from
    // these cells.
    consume(grid, cells);
    // Starts off the board, which doubles as the sign that no cell without a special was found.
    CellPos chosen;
    for (const CellPos& pos : cells) {
        of_set_combine_position(chosen, pos);
    }
    // A shape of specials only keeps its specials and makes none.
    if (!is_inside(chosen)) {
        return;
    }
    screen->combine_kinds[chosen.row][chosen.col] = kind;
    of_match_combine_set_source_pos(cells, chosen);
}

void MatchRule::of_set_combine_position(CellPos& chosen, const CellPos& candidate) const {
    if (is_inside(candidate) && cell_at(candidate).of_get_tool() <= 0) {
        prefer_newest_swapped(chosen, candidate);
    }
}

// The piece goes on the shape's cell the player moved most recently; without one, on the last cell tried.
void MatchRule::prefer_newest_swapped(CellPos& chosen, const CellPos& candidate) const {
    // Newest entry first, and a pair is stored first cell then second, so the second cell of the
    // last swap ranks highest. After a swap of (2, 3) with (2, 4), a shape holding both puts its
    // special on (2, 4), whichever is tried first.
    for (auto entry = swap_history.rbegin(); entry != swap_history.rend(); ++entry) {
        if (*entry == chosen) {
            return;
        }
        if (*entry == candidate) {
            chosen = candidate;
            return;
        }
    }
    chosen = candidate;
}

void MatchRule::of_match_combine_set_source_pos(const std::vector<CellPos>& cells, const CellPos& pos) {
    // The chosen cell is in the list as well and becomes its own source.
    for (const CellPos& cell : cells) {
        if (is_inside(cell)) {
            screen->combine_sources[cell.row][cell.col] = pos;
        }
    }
}

// ---- whole-board tests

int MatchRule::do_clear_matches(bool force) {
    if (!auto_clear) {
        return 0;
    }
    of_mark_matches(force);
    // Needs the finished clear records, as the hits spread from cleared cells. They can add cells
    // to clear, so the count is taken afterwards instead of using the match pass's result.
    do_exp_around_all();
    return screen->of_count_clearing();
}

// Unlike the match pass, goods under travelling oil count: they will reach the exit.
bool MatchRule::is_any_match() {
    // Refills the shared scratch grid but writes no records. The result is ignored, so a waiting
    // special alone does not count as something to clear here.
    fill_mark_grid(marks_);
    for (int row = row_count - 1; row >= 0; --row) {
        for (int col = 0; col < column_count; ++col) {
            const Cell& cell = screen->cell_at(row, col);
            // Goods on an exit count even with auto_match off, since that switch is tested in
            // matches_at alone.
            if ((cell.is_goods() && cell.exit) || matches_at(marks_, row, col)) {
                return true;
            }
        }
    }
    return false;
}
