#pragma once
// One level's board model built from its level text: size and colours, both cell grids, spawn queues,
// the tutorial, and the work matrices and effect queues that the board fills while the level is played.

#include "board/ClearRecord.h"
#include "board/MatchRule.h"
#include "board/ToolNeed.h"
#include "common/PF.h"
#include "level/Cell.h"
#include "level/CellPos.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class LevelTarget;

class LevelScreen {
public:
    // Per cell, a queue of LevelCellCodes handed out front first.
    using SpawnQueues = PF::Matrix<std::vector<int>>;
    using CellGrid = PF::Matrix<std::unique_ptr<Cell>>;

    // Bounds of a board; the cell record cannot name an anchor beyond row or column 20.
    static constexpr int MAX_ROWS = 21;
    static constexpr int MAX_COLUMNS = 21;

    // Builds the whole model from a level text; never fails (missing parts take their defaults).
    explicit LevelScreen(const std::string& text);
    ~LevelScreen();
    LevelScreen(const LevelScreen&) = delete;
    LevelScreen& operator=(const LevelScreen&) = delete;

    // Whether the board of a level text has a playable cell; reads only the size and the map, so it draws
    // no random number.
    static bool has_playable_cell(const std::string& text);

    // Reads the board sections of the "screen" block, normalises every cell, then lays the coverings
    // and reads the spawn tables. Called once, by the constructor.
    void of_load(const std::string& screen_block);
    // Reads the tutorial sections of the "help" block. Called once, by the constructor.
    void of_load_help(const std::string& help_block);
    // Normalises every cell of `cells` with the level's colour count.
    void of_format_all();
    // After each player move: every playable spawn cell in periodic mode counts one more move.
    void of_tick_cell_counters();
    // A colour for a new piece at (row, col) that completes no line of three and no 2 x 2 square with
    // the pieces around it when the colours allow; draws rand() twice when a candidate is left, else once.
    int of_get_rand_symbol(int row, int col) const;

    bool is_inside(int row, int col) const;
    Cell& cell_at(int row, int col) { return *cells[row][col]; }
    const Cell& cell_at(int row, int col) const { return *cells[row][col]; }

    // ---- Whole-board counts, automatic targets and snapshots. Walks go from row 0 upward, left to right.

    // True when the path has two positions or more and every one is a cell whose content can move.
    bool can_move_path(const std::vector<CellPos>& path) const;
    // Cell::of_get_color of every cell: 0..7, or -1.
    PF::Matrix<int> of_get_color_matrix() const;
    // Playable cells with jelly: the jelly need.
    std::int64_t of_count_jelly_cells() const;
    // Playable jelly-bear anchors: the bear need.
    std::int64_t of_count_bears() const;
    // Every playable cell once any playable cell has footcloth, else 0: the whole board is the goal.
    std::int64_t of_count_footcloth_goal() const;
    // Playable cells with footcloth: the footcloth done counter.
    std::int64_t of_count_footcloth() const;
    // Slots whose visible content is playable and holds symbol.
    int of_count_symbol(int symbol) const;
    // Cells whose clear record holds a cause.
    int of_count_clearing() const;
    // Slots whose visible content is playable and of that collect class; the count also goes to total.
    std::int64_t of_cal_target_collect(int collect_class, std::int64_t& total) const;
    // For the bear anchored at (row, col): no jelly is left under it. Never true for a bear that does not
    // fit on the board.
    bool is_bear_can_clear(int row, int col) const;

    // Automatic targets: when the level text holds the member's marker ("[target_lock_auto]" and the
    // like), the visible contents of that kind are counted into total and returned; otherwise 0 is
    // returned and total keeps the value the level text gave it.
    std::int64_t of_cal_target_stone_0(const std::string& level_text, std::int64_t& total) const;
    std::int64_t of_cal_target_stone_1(const std::string& level_text, std::int64_t& total) const;
    std::int64_t of_cal_target_stone_10(const std::string& level_text, std::int64_t& total) const;  // per block
    std::int64_t of_cal_target_stone_20(const std::string& level_text, std::int64_t& total) const;  // per block
    std::int64_t of_cal_target_movestone(const std::string& level_text, std::int64_t& total) const;
    std::int64_t of_cal_target_chocolate(const std::string& level_text, std::int64_t& total) const;
    std::int64_t of_cal_target_lock(const std::string& level_text, std::int64_t& total) const;
    std::int64_t of_cal_target_oil(const std::string& level_text, std::int64_t& total) const;
    std::int64_t of_cal_target_firefly(const std::string& level_text, std::int64_t& total) const;  // their hp
    std::int64_t of_cal_target_move_static_stone(const std::string& level_text, std::int64_t& total) const;
    std::int64_t of_cal_target_hard_move_stone(const std::string& level_text, std::int64_t& total) const;
    std::int64_t of_cal_target_hardstone1(const std::string& level_text, std::int64_t& total) const;
    std::int64_t of_cal_target_bottle(const std::string& level_text, std::int64_t& total) const;

    // ---- Goal-aware picks. Random picks take rand() % the list length and remove the entry before the
    // next draw, so no cell is picked twice; which cell comes out depends on the scan order.

    // Whether the content of cell, standing at (row, col), still matters for an open goal of
    // level_target. effect_kind is the ToolNeedKind asking (a carried bomb or line only counts a big
    // stone at its anchor); footcloth lets a cell without carpet count for the footcloth goal.
    bool of_is_target_area(int row, int col, const Cell& cell, int effect_kind, bool footcloth) const;
    // Up to count cells for fish to fly to, cells that still matter first; never from, to, or a cell a
    // waiting fish in tool_needs already aims at.
    std::vector<CellPos> of_get_fish_positions(const CellPos& from, const CellPos& to, int count, int effect_kind) const;
    std::vector<CellPos> of_get_fish_positions(const CellPos& from, const CellPos& to) const;
    // A waiting fish of tool_needs aims at (row, col).
    bool is_at_fish_aims(int row, int col) const;
    // A colour from the four neighbours (one entry per neighbour), else any level colour.
    int of_get_same_color_random(int row, int col) const;
    // The pieces of that colour, but a and b, that no hit of this round has reached yet.
    std::vector<CellPos> of_get_same_aims(int color, const CellPos& a, const CellPos& b) const;
    // Up to count plain pieces for the end-of-level bonus, outside the tutorial's touch area.
    std::vector<CellPos> of_get_finish_succ_tool_create(int count) const;
    // Up to count plain pieces or empty cells for pre-level boosters, outside the touch area of a move
    // tutorial.
    std::vector<CellPos> of_get_start_game_tool_create(int count) const;
    // Up to count plain pieces not of colour, or empty cells, none marked 1 in marks; each pick is marked.
    // A marks matrix of another shape than the board is replaced by a fresh one.
    std::vector<CellPos> of_get_pos_create_symbol_or_tool(int count, int color, PF::Matrix<int>& marks) const;
    // Whether the player may touch (row, col) while a tutorial or a tool lesson is shown.
    bool of_check_help_region_can_clicked(int row, int col) const;
    // needs holds a ToolNeed of that kind at that stage.
    static bool is_have_tool_need_doing(const std::vector<ToolNeed>& needs, int kind, int stage);
    // needs holds a same-colour effect (kinds 9, 10, 11, 17).
    static bool is_have_tool_need_doing_same(const std::vector<ToolNeed>& needs);

    // ---- Board searches for the end of a turn, falls and shuffles.

    // One (-1, -1) per wind counter above 4, which is removed (walked from the last), then every
    // spinning wind.
    std::vector<CellPos> of_get_wind_from_positions();
    // Up to count random cells without wind and outside a stone_10 block.
    std::vector<CellPos> of_get_wind_to_positions(int count) const;
    // Marks the first 2 x 2 stone block whose four parts have 1 hp left; false when there is none.
    bool of_mark_stone_block();
    // When every mushroom is down to 1 hp, marks them all and gives each the cause 11; false otherwise.
    bool of_mark_stone_group();
    // Where chocolate grows this turn (a neighbour of a chocolate, or of a machine when machines is
    // set), plain pieces first; (-1, -1) when it cannot grow.
    CellPos of_get_chocolate_position(bool machines) const;
    // The bugs that escape: at the top of their column, or under the top cell when that one is stuck.
    std::vector<CellPos> of_get_bug_escape_positions() const;
    // Where the bug at (row, col) climbs: the cell above, else two above; (-1, -1) when it cannot.
    CellPos of_get_bug_up_to(int row, int col) const;
    // The cell whose piece moves next into (row, col): a portal source first, then the piece above (or,
    // in diagonal mode, a neighbour that slides down past a blocked column); (-1, -1) when none. pending
    // holds, per spawner, the pieces still waiting to enter there.
    CellPos of_get_from_point(int row, int col, const PF::Matrix<int>& pending, bool diagonal) const;
    // Every piece a shuffle may move, in random order.
    std::vector<CellPos> of_get_shuffle_positions() const;
    // (row, col) is a cell with nothing but non-cells above it.
    bool is_top_cell(int row, int col) const;
    // Lists in row order.
    std::vector<CellPos> of_get_timer_bomb_zero_positions() const;  // timer bombs at 0
    std::vector<CellPos> of_get_special_positions() const;          // free specials
    std::vector<CellPos> of_get_ghost_positions() const;
    std::vector<CellPos> of_get_timer_bomb_positions() const;       // timer bombs still counting
    std::vector<CellPos> of_get_color0_positions() const;
    // A listed position holds a playable cell with footcloth.
    bool of_get_footcolth_by_region(const std::vector<CellPos>& region) const;
    bool is_footcolth(int row, int col) const;
    // Opens every lotus for one hit; run after each player move.
    void of_set_lotus_open();

    int same_bomb_type = 0;                // which colour bomb + bomb play MatchRule uses; set by the manager
    LevelTarget* level_target = nullptr;   // not owned; set by the manager on the main model
    int row_count = 4;
    int column_count = 3;
    int color_count = 3;
    int top_row = 0;  // one above the highest row with a playable cell, at most row_count - 1
    int charge_screen_tool_need = 100;  // charge a charge stone needs
    bool has_goods_spawner = false;     // some playable spawn cell drops goods
    std::string jelly_bear_png_type = "bear";  // "bear" or "apple"
    std::unique_ptr<MatchRule> match_rule;
    CellGrid cells;          // the layer that is played; every slot holds a cell
    CellGrid covered_cells;  // per slot, the content kept under a covering
    std::vector<int> map_top_half;  // terrain of the row above the board, per column
    std::vector<std::vector<CellPos>> roads;  // conveyor paths
    SpawnQueues new_cell_data;
    SpawnQueues new_cell_data_step_5;
    SpawnQueues new_cell_data_step_10;
    SpawnQueues new_cell_data_step_15;
    SpawnQueues new_cell_data_step_20;
    SpawnQueues new_cell_data_step_25;
    SpawnQueues new_cell_data_step_30;
    bool has_help = false;        // the level shows a tutorial
    std::string help_png_begin;   // the tutorial picture under "pic/help/"
    PF::Matrix<int> help_screen;  // 1 where the player may touch during the tutorial
    std::vector<CellPos> help_points;
    std::string helping_magic_gaming;  // the booster the tutorial teaches ("hammer", "bomb") or ""
    std::vector<CellPos> helping_magic_gaming_points;

    // Work of the board logic, empty or at defaults after construction.
    PF::Matrix<ClearRecord> clear_records;
    PF::Matrix<int> combine_kinds;        // SpecialKind a match of this round creates on the cell
    PF::Matrix<int> combine_group_sizes;  // size of the group a special created on the cell came from
    PF::Matrix<CellPos> combine_sources;  // where the special of the cell's combination is created
    std::unique_ptr<ToolNeed> same_same_need;  // colour bomb + colour bomb
    std::vector<ToolNeed> tool_needs;
    std::vector<ToolNeed> tool_needs_later;
    std::vector<int> wind_counters;  // moves counted per wind

private:
    using CellTest = std::function<bool(const Cell& cell)>;

    // What a slot shows the goals: the content kept under a covering, else the board cell.
    const Cell& visible_at(int row, int col) const;
    // Positions of the cells that pass test, in row order.
    std::vector<CellPos> positions_where(const CellTest& test) const;
    // Slots whose visible content is playable and passes test.
    int count_visible(const CellTest& test) const;
    // The automatic targets: sums amount_of over the visible playable contents when the text holds the
    // marker.
    std::int64_t count_auto_target(const std::string& level_text, const char* marker,
                                   std::int64_t (*amount_of)(const Cell& cell), std::int64_t& total) const;
    // level_target asks for that TargetKind and has not had all of it yet.
    bool is_goal_open(int kind) const;
    bool is_open_goal_content(int row, int col, const Cell& cell, int effect_kind, bool footcloth) const;
    // Goods of that kind can still reach (row, col): under moving oil on it, falling from above, or
    // through a portal.
    bool is_goods_on_the_way(int row, int col, const Cell& cell, int goods) const;
    // Every cell above (row, col) in its column is a non-cell.
    bool is_column_empty_above(int row, int col) const;

    void read_settings(const std::string& text);
    void make_grids();
    void find_goods_spawner();
};
