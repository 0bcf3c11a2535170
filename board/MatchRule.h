#pragma once
// The board's rule book: finds matches, picks specials, classifies swaps and marks effect hits.

#include "board/ClearCause.h"
#include "board/ClearRecord.h"
#include "board/ToolNeed.h"
#include "common/PF.h"
#include "engine/Geometry.h"
#include "level/CellPos.h"

#include <functional>
#include <vector>

class Cell;
class LevelScreen;

// The operations write marks into the model's work matrices (clear records, combine marks, effect queues).
// Cells change only where a rule says so: the round flags and pieces of a combination, the pieces a
// same-colour effect converts, footcloth under a combined pair, an empty bottle taking a colour, broken
// winds. Positions are (row, col), row 0 at the bottom; a position off the board is ignored or answered
// with false / 0.
class MatchRule {
public:
    // Mark grid: the colour 0..7 of a cell holding a coloured piece, -1 elsewhere. A grid of another shape
    // than the board matches nothing.
    using Grid = PF::Matrix<int>;

    // Works on screen, which it does not own; swap_history starts as given.
    MatchRule(int row_count_value, int column_count_value, LevelScreen* screen_value,
              std::vector<CellPos> swap_history_value);

    // ---- Match finding and specials from match shapes.

    // (row, col) is part of a run of three in its row or column, or of a 2 x 2 square. Allocates nothing.
    bool of_match(const Grid& grid, int row, int col) const;
    // The square with lower-left corner (row, col), listed lower-left, upper-left, upper-right,
    // lower-right, when all four hold value; else empty.
    std::vector<CellPos> of_match_box4_left_down(const Grid& grid, int row, int col, int value) const;
    // The first complete square holding the cell, tried with the cell as lower-left, lower-right,
    // upper-left and upper-right corner; empty when none.
    std::vector<CellPos> of_match_box4(const Grid& grid, int row, int col) const;
    // The match pass: marks every cell to clear this round (matches, waiting specials, goods on exits)
    // and the specials the shapes create. Returns the number of cells it left with a clear record.
    int of_mark_matches(bool force = false);
    // The match pass and the hits around it, unless auto_clear is off; the number of cells to clear.
    int do_clear_matches(bool force = false);
    // The board holds something to clear right now.
    bool is_any_match();
    // Shape tests of the match pass; each consumes the shape it accepts (marks set to -1) and returns true.
    // mode 5: runs of five or more make a colour bomb; mode 1: runs of four or more a line piece.
    bool of_match_combine_same_line(Grid& grid, int row, int col, int mode);
    bool of_match_combine_bomb(Grid& grid, int row, int col);  // crossing runs make a bomb on the crossing
    bool of_match_combine_fish(Grid& grid, int row, int col);  // a 2 x 2 square makes a fish
    // A straight walk through the cell's colour in colors meets a carpet of footcloth.
    bool of_footcolth_by_match(const Grid& footcloth, const Grid& colors, int row, int col) const;
    // The placement rule for one more cell of a shape: keeps or replaces chosen by swap_history.
    void of_set_combine_position(CellPos& chosen, const CellPos& candidate) const;
    // Every listed cell inside the board takes pos as the source of its combination.
    void of_match_combine_set_source_pos(const std::vector<CellPos>& cells, const CellPos& pos);

    // ---- Swap classification.

    // The SwapAction of swapping (row, col) with (row2, col2), or of tapping it when both are the same;
    // the caller has checked walls and movability.
    int of_get_action(int row, int col, int row2, int col2) const;
    // The same on a given mark grid, which is restored before returning; check also refuses cells that
    // cannot be exchanged and a wall on the first cell's facing side.
    int of_get_action(int row, int col, int row2, int col2, Grid& grid, bool check) const;
    // The move is blocked: off the board, not orthogonal neighbours, or a wall on the first cell's side.
    bool of_exists_bar(int row, int col, int row2, int col2) const;

    // ---- Hints and broken winds.

    // The tutorial's points, the booster lesson's points, else the first useful move from the bottom
    // left: two cells for a swap, one for a tap; empty when the board has no move.
    std::vector<CellPos> of_get_hint_move() const;
    // Broken winds go; called after each accepted swap.
    void of_clear_broken_winds();

    // ---- Combination clears.

    // Starts the marks of a player move: resets the round, then runs the match pass or the combination
    // of action (a SwapAction) on a and b (the same cell twice for a tap). The number of cells to clear.
    int do_clear(const CellPos& a, const CellPos& b, int action);
    // One combination each; false, doing nothing, when a or b lies off the board.
    bool do_clear_line_line(const CellPos& a, const CellPos& b);
    bool do_clear_bomb_bomb(const CellPos& a, const CellPos& b);
    bool do_clear_bomb_line(const CellPos& a, const CellPos& b);
    bool do_clear_same(const CellPos& a, const CellPos& b);
    bool do_clear_same_line(const CellPos& a, const CellPos& b);
    bool do_clear_same_bomb(const CellPos& a, const CellPos& b);   // same_bomb_type 1
    bool do_clear_same_bomb2(const CellPos& a, const CellPos& b);  // same_bomb_type 2 and 3
    bool do_clear_same_same(const CellPos& a, const CellPos& b);
    bool do_clear_fish_same(const CellPos& a, const CellPos& b);
    bool do_clear_fish_line(const CellPos& a, const CellPos& b);
    bool do_clear_fish_bomb(const CellPos& a, const CellPos& b);
    bool do_clear_fish_fish(const CellPos& a, const CellPos& b);
    bool do_clear_wheel_wheel(const CellPos& a, const CellPos& b);
    // Wheel with a colour piece, line, bomb, colour bomb or fish: actions 13 to 17 (false for others).
    bool do_clear_wheel_pub(const CellPos& a, const CellPos& b, int action);
    bool do_clear_wheel(const CellPos& a, const CellPos& b);
    bool do_clear_wheel_line(const CellPos& a, const CellPos& b);
    bool do_clear_wheel_bomb(const CellPos& a, const CellPos& b);
    bool do_clear_wheel_same(const CellPos& a, const CellPos& b);
    bool do_clear_wheel_fish(const CellPos& a, const CellPos& b);
    // After a combination (action 2 or more): footcloth under a or b spreads to both and to every marked cell.
    void of_footcloth_by_exchange_tool(int action, const CellPos& a, const CellPos& b);
    // Empties every clear record and combine mark; the board calls it once a round's records are applied.
    void of_reset_clear_records();
    // Round flags, clear records and combine kinds back to the start of a move.
    void of_reset_round();
    // One hit from a booster or a charge stone on one cell; true when a cause was added.
    bool do_clear_cell_by_magic(int row, int col, bool stone_hit, bool allow_goods);

    // ---- Special-piece effects.

    // Marks the hits of one queued effect (and the hits around them); false only for kind 0. A
    // same-colour effect re-aims need's same_targets first.
    bool do_need_tool_clearing(ToolNeed& need);
    // A line through pos, the farther the later; pos itself only with hit_self. False off the board.
    bool do_tool_line_row(const CellPos& pos, bool hit_self);
    bool do_tool_line_col(const CellPos& pos, bool hit_self);
    // The 3 x 3 square around pos (5 x 5 when big), pos excluded.
    bool do_tool_bomb(const CellPos& pos, bool big);
    // The four neighbours of pos.
    bool do_tool_bomb_little(const CellPos& pos);
    // Same-colour effects, kinds 9, 10, 11 and 17; draws rand() once per piece turned into a line.
    bool do_tool_same(ToolNeed& need);
    // Fish missiles, kinds 13 to 16.
    bool do_tool_fish(const ToolNeed& need);
    // Three rows (kind 7) or three columns (kind 8) through pos.
    bool do_tool_bomb_line(const ToolNeed& need);
    bool do_need_tool_ending(const ToolNeed& need) const;

    // ---- Hits on obstacles around cleared pieces.

    // One walk over the board from row 0: every cleared piece hits the obstacles beside it. Hits added
    // during the walk count for cells met later in it.
    bool do_exp_around_all();
    // The hits around the cleared cell (row, col) whose clear record is record.
    bool do_exp_around_stone(int row, int col, const ClearRecord& record);
    bool do_exp_around_move_stone(int row, int col, const ClearRecord& record);
    bool do_exp_around_chocolate(int row, int col, const ClearRecord& record);
    bool do_exp_around_oil(int row, int col, const ClearRecord& record);
    bool do_exp_around_cake(int row, int col, const ClearRecord& record);

    int row_count;
    int column_count;
    LevelScreen* screen;  // not owned
    // Every pair handed to a clear during the level, first cell then second; never cleared.
    std::vector<CellPos> swap_history;
    // The manager's switches; the board copies them in when it is built. auto_match off: no match is
    // ever found; auto_clear off: do_clear_matches marks nothing.
    bool auto_match = true;
    bool auto_clear = true;

private:
    static constexpr int OFF_GRID = -1000;

    bool is_inside(int row, int col) const { return row >= 0 && row < row_count && col >= 0 && col < column_count; }
    bool is_inside(const CellPos& pos) const { return is_inside(pos.row, pos.col); }
    Cell& cell_at(const CellPos& pos) const;
    ClearRecord& record_at(const CellPos& pos) const;
    // The grid has the board's shape; the operations below read such grids only.
    bool fits(const Grid& grid) const;
    // The grid's value; off the board, a negative value equal to no mark.
    int at(const Grid& grid, int row, int col) const { return is_inside(row, col) ? grid[row][col] : OFF_GRID; }
    bool has_box4(const Grid& grid, int row, int col, int value) const;
    // of_match on a board-shaped grid.
    bool matches_at(const Grid& grid, int row, int col) const;

    // Match pass steps.
    bool fill_mark_grid(Grid& grid) const;  // true when a special other than a colour bomb is waiting
    int mark_cells(Grid& grid, bool force, bool special_waiting);
    void mark_footcloth_along(const Grid& marks, const Grid& colors);
    // of_footcolth_by_match on board-shaped grids.
    bool meets_footcloth(const Grid& footcloth, const Grid& colors, int row, int col) const;
    void run_shape_passes(Grid& grid);
    void count_groups(const Grid& colors);
    // The shape tests on a board-shaped grid.
    bool take_run(Grid& grid, int row, int col, int mode);
    bool take_cross(Grid& grid, int row, int col);
    bool take_square(Grid& grid, int row, int col);
    // Lower-left corner of the first complete square holding the cell, or (-1, -1).
    CellPos find_square(const Grid& grid, int row, int col) const;
    // Cells in S's run along a row or a column, S included.
    int run_length(const Grid& grid, int row, int col, bool along_row) const;
    // S, then S's value toward lower, then toward higher columns (along_row) or rows.
    void collect_run(const Grid& grid, int row, int col, bool along_row, std::vector<CellPos>& run) const;
    static void consume(Grid& grid, const std::vector<CellPos>& cells);
    // Consumes a run or square and puts its special by the placement rule.
    void accept_shape(Grid& grid, const std::vector<CellPos>& cells, int kind);
    // The history part of the placement rule for a cell without a special.
    void prefer_newest_swapped(CellPos& chosen, const CellPos& candidate) const;

    // Combination helpers.
    ToolNeed& queue_need(int kind, const CellPos& pos, int color);
    ToolNeed& fire_colour_bomb(const CellPos& same, int kind, int color);
    // Action 5, 6, 7 (types 2 and 3): cause 1 on the colour bomb, a same-colour effect of kind from it.
    bool clear_same_with(const CellPos& a, const CellPos& b, int kind);
    bool clear_fish_with(const CellPos& a, const CellPos& b, int fish_kind);
    std::vector<CellPos> cells_of_symbol(int symbol) const;
    bool run_combination(const CellPos& a, const CellPos& b, int action);
    void mark_swapped_special(const CellPos& pos, const CellPos& partner);

    // Effect helpers.
    void hit_with_delay(const CellPos& target, const CellPos& source, ClearCause cause);
    // Cells from pos outward by (step_row, step_col), line hits with carpet spreading outward from a carpet.
    void line_side(const CellPos& pos, int step_row, int step_col);
    // An unshielded target of a same-colour effect of kind 10, 11 (bomb types 2 and 3) or 17.
    void convert_same_target(int kind, Cell& target) const;

    // Hits-around helpers.
    void hit_around(const CellPos& target, ClearCause cause, const ClearRecord& cleared);
    // Cause 1 on every neighbour of (row, col) inside the board that takes_hit accepts, in
    // CellPos::get_around's order.
    void hit_neighbours(int row, int col, const ClearRecord& cleared,
                        const std::function<bool(const CellPos&)>& takes_hit);
    void hit_stone_from(const CellPos& pos, const ClearRecord& cleared);
    bool takes_move_stone_hit(Cell& neighbour, const Cell& cleared_cell, const ClearRecord& cleared) const;

    // Scratch grids of the match pass, kept to spare allocations.
    Grid marks_;
    Grid colors_;
    Grid footcloth_;
    Grid flood_mask_;
    std::vector<engine::Vec2> region_;
    std::vector<CellPos> group_;
    std::vector<CellPos> run_;
    std::vector<CellPos> cross_;
};
