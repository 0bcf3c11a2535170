#pragma once
// One level's board model built from its level text: size and colours, both cell grids, spawn queues,
// the tutorial, and the work matrices and effect queues that the board fills while the level is played.

#include "board/ClearRecord.h"
#include "board/MatchRule.h"
#include "board/ToolNeed.h"
#include "common/PF.h"
#include "level/Cell.h"
#include "level/CellPos.h"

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

    // Reads the board sections of the "screen" block, normalises every cell, then lays the coverings
    // and reads the spawn tables. Called once, by the constructor.
    void of_load(const std::string& screen_block);
    // Reads the tutorial sections of the "help" block. Called once, by the constructor.
    void of_load_help(const std::string& help_block);
    // Normalises every cell of `cells` with the level's colour count.
    void of_format_all();
    // A colour for a new piece at (row, col) that completes no line of three and no 2 x 2 square with
    // the pieces around it when the colours allow; draws rand() twice when a candidate is left, else once.
    int of_get_rand_symbol(int row, int col) const;

    bool is_inside(int row, int col) const;
    Cell& cell_at(int row, int col) { return *cells[row][col]; }
    const Cell& cell_at(int row, int col) const { return *cells[row][col]; }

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
    void read_settings(const std::string& text);
    void make_grids();
    void find_goods_spawner();
};
