/*
 * Builds the board of one level from its text and answers questions about that board. Construction
 * reads the settings, sizes the grids, lets LevelLoader fill the cells in a fixed section order,
 * normalises them and then loads the tutorial. The rest scans the shared cells grid: counts for
 * targets, goal-aware random picks and searches for falls, chocolate, bugs and winds. Row 0 is the
 * bottom, so row + 1 is the cell above. Most queries leave the board alone; the marking, ticking,
 * lotus and wind-source methods change it. Random picks use std::rand, so they depend on earlier
 * draws.
 */
#include "level/LevelScreen.h"

#include "engine/FileUtils.h"
#include "level/LevelLoader.h"
#include "level/LevelTarget.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <iterator>

namespace {

// Searched as plain text with find, so a new type is added inside the string.
const char* const BEAR_PICTURE_TYPES = "bear,apple,";
const char* const TAUGHT_TOOLS = "hammer,bomb";
const char* const HELP_PICTURE_FOLDER = "pic/help/";

// The decimal number at the start of a value, as atol reads it, brought into the int range.
long readNumber(const std::string& text, const std::string& key) {
    // A missing or unreadable number gives 0, which the callers turn into their own default or
    // minimum.
    const long value = std::strtol(PF::key(text, key).c_str(), nullptr, 10);
    return std::clamp<long>(value, INT_MIN, INT_MAX);
}

// The board size is clamped to what the cell record can address, so a text cannot make the model
// allocate without bound.
int rowCount(const std::string& text) {
    // Anything up to 3, including a missing value, becomes 4 rows; the upper bound is applied
    // after that.
    const long rows = readNumber(text, "row_count");
    return static_cast<int>(std::min<long>(rows <= 3 ? 4 : rows, LevelScreen::MAX_ROWS));
}

// The smallest width is 3, one less than the smallest height.
int columnCount(const std::string& text) {
    const long columns = readNumber(text, "column_count");
    return static_cast<int>(std::min<long>(columns < 3 ? 3 : columns, LevelScreen::MAX_COLUMNS));
}

// Both ends count as inside.
bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

bool isGoods(int symbol) {
    return symbol == SYMBOL_GOODS_12 || symbol == SYMBOL_GOODS_13;
}

// Symbol and subtype must both match, so a stone_type on a cell with another symbol does not
// count.
bool isStone(const Cell& cell, int stone_type) {
    return cell.symbol == SYMBOL_STONE && cell.stone_type == stone_type;
}

// Used by the goal tests; the automatic target counts use isStone and ignore hit points, except
// where they sum them.
bool isLivingStone(const Cell& cell, int stone_type) {
    return isStone(cell, stone_type) && cell.hp > 0;
}

// Relies on the constants of one block's parts being consecutive, with first_type the lowest and
// last_type the highest.
bool isStonePart(const Cell& cell, int first_type, int last_type) {
    return cell.symbol == SYMBOL_STONE && inRange(cell.stone_type, first_type, last_type);
}

bool isMoveStone(const Cell& cell, int move_type) {
    return cell.symbol == SYMBOL_MOVE_STONE && cell.move_type == move_type;
}

bool isLivingMoveStone(const Cell& cell, int move_type) {
    return isMoveStone(cell, move_type) && cell.move_hp > 0;
}

bool isFishKind(int kind) {
    return kind == NEED_FISH || kind == NEED_FISH_BOMB || kind == NEED_FISH_LINE;
}

// Takes a random entry out of a non-empty list.
CellPos takeRandom(std::vector<CellPos>& list) {
    // The list must hold something, or the modulo divides by zero. Erasing makes repeated calls
    // draw without repeats and keeps the order of the rest.
    const std::size_t index = static_cast<std::size_t>(std::rand()) % list.size();
    const CellPos picked = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return picked;
}

// Works on its own copy of the candidates and returns them in random order. It yields fewer than
// count when they run out: 2 candidates and count 5 give 2 positions, and count 0 or less gives
// none.
std::vector<CellPos> drawPositions(std::vector<CellPos> candidates, int count) {
    std::vector<CellPos> picked;
    while (static_cast<int>(picked.size()) < count && !candidates.empty()) {
        picked.push_back(takeRandom(candidates));
    }
    return picked;
}

bool contains(const std::vector<CellPos>& list, const CellPos& pos) {
    return std::find(list.begin(), list.end(), pos) != list.end();
}

// Contents that matter for no goal whatever the targets: goods an effect cannot take, bare carpet,
// bugs, winds, a mushroom or lotus that would not take the hit, and anything under a covering.
bool isNeverGoal(const Cell& cell) {
    // This veto comes before all goal tests, so a covered cell is refused even if its content
    // would serve an open goal.
    return (isGoods(cell.symbol) && cell.moveoil == 0) ||
           (cell.symbol == SYMBOL_SPACE && cell.jelly == 0 && cell.footcloth != 0) || isMoveStone(cell, MOVE_GHOST) ||
           cell.wind != WIND_NONE || (isStone(cell, STONE_MUSHROOM) && cell.hp < 2) ||
           (isStone(cell, STONE_LOTUS) && cell.lotus_open == 0) || cell.covered > 0;
}

// The goals that a content alone decides.
struct ContentGoal {
    // A plain function pointer is enough because these tests look at the cell alone; goals that
    // need the board or the effect are tested in is_open_goal_content.
    TargetKind kind;
    bool (*holds)(const Cell& cell);
};

// Row order does not affect the answer, since one holding row with an open goal is enough. A
// bottle counts only with move_hp 1, because 2 means empty.
const ContentGoal CONTENT_GOALS[] = {
    {TARGET_LINE,
     [](const Cell& c) { return Cell::is_color_kind(c.symbol) && (c.tool == TOOL_ROW || c.tool == TOOL_COL); }},
    {TARGET_BOMB, [](const Cell& c) { return Cell::is_color_kind(c.symbol) && c.tool == TOOL_BOMB; }},
    {TARGET_SAME, [](const Cell& c) { return c.symbol == SYMBOL_HOLDER && c.tool == TOOL_SAME; }},
    {TARGET_STONE_0, [](const Cell& c) { return isLivingStone(c, STONE_PLAIN); }},
    {TARGET_STONE_1, [](const Cell& c) { return isLivingStone(c, STONE_OIL); }},
    {TARGET_HARDSTONE, [](const Cell& c) { return isLivingStone(c, STONE_HARD); }},
    {TARGET_FIREFLY, [](const Cell& c) { return isLivingStone(c, STONE_FIREFLY); }},
    {TARGET_MOVE_STONE, [](const Cell& c) { return isLivingMoveStone(c, MOVE_STONE); }},
    {TARGET_MOVE_STATIC, [](const Cell& c) { return isLivingMoveStone(c, MOVE_STATIC); }},
    {TARGET_HARD_MOVE, [](const Cell& c) { return isLivingMoveStone(c, MOVE_HARD); }},
    {TARGET_BOTTLE, [](const Cell& c) { return isMoveStone(c, MOVE_BOTTLE) && c.move_hp == 1; }},
    {TARGET_CHOCOLATE, [](const Cell& c) { return c.symbol == SYMBOL_CHOCOLATE && c.chocolate > 0; }},
    {TARGET_LOCK, [](const Cell& c) { return c.lock > 0; }},
    {TARGET_OIL, [](const Cell& c) { return c.oil > 0; }},
};

// Chocolate grows over a piece that can move and carries no moving oil.
bool canTakeChocolate(const Cell& cell) {
    // Used to filter the neighbours of chocolate and of chocolate machines.
    return cell.can_move() && Cell::is_piece_kind(cell.symbol) && cell.moveoil == 0;
}

// A pending matrix smaller than the board reads 0 where it has no entry.
int pendingAt(const PF::Matrix<int>& pending, int row, int col) {
    // The row is checked before pending[row] is read, so an empty matrix works too and means that
    // nothing is pending.
    const bool inside = row >= 0 && static_cast<std::size_t>(row) < pending.size() && col >= 0 &&
                        static_cast<std::size_t>(col) < pending[row].size();
    return inside ? pending[row][col] : 0;
}

// A cell that may give its piece to a falling target; portal sources ignore walls.
struct FallSource {
    // The flag decides later whether the giver must pass can_move_free or can_move.
    CellPos pos;
    bool portal;
};

// Scans the column above the target: adds the piece that falls straight down (outside diagonal mode) and
// returns the row where the column is blocked, or -1 when it is not.
int scanColumn(const LevelScreen& screen, int row, int col, const PF::Matrix<int>& pending, bool diagonal,
               std::vector<FallSource>& sources) {
    const Cell& target = screen.cell_at(row, col);
    const int top = screen.row_count - 1;
    // Walks upwards from the cell above the target. A cell that neither blocks nor passes a piece
    // is skipped and the scan goes on.
    for (int k = row + 1; k <= top; ++k) {
        const Cell& above = screen.cell_at(k, col);
        // An empty spawner with a pending count above 0 blocks the column like a stuck cell.
        const bool spawner_waits = above.spawner && above.symbol < 0 && pendingAt(pending, k, col) > 0;
        if (above.is_stuck() || spawner_waits) {
            return k;
        }
        // Something can come straight down, so the column is not blocked. In diagonal mode it is
        // not added, which leaves such a target without slide sources.
        if (target.can_pass(above, 1)) {
            if (!diagonal) {
                sources.push_back({CellPos(k, col), false});
            }
            return -1;
        }
        // At the top row a stuck portal source blocks the column as well, since nothing can arrive
        // through it.
        if (k == top) {
            for (const CellPos& from : above.from_cells) {
                if (screen.is_inside(from.row, from.col) && screen.cell_at(from.row, from.col).is_stuck()) {
                    return k;
                }
            }
        }
    }
    return -1;
}

// Below a blocked row every cell of the column can take a piece sliding in from the upper left or right.
void addDiagonalSources(const LevelScreen& screen, int row, int col, int block_row, std::vector<FallSource>& sources) {
    // Runs from the blocked row down to the row above the target. For target row 2 and blocked row
    // 4 it tests givers in rows 4 and 3 against receivers in rows 3 and 2. Higher rows come first
    // and left before right, and the caller takes the first usable giver.
    for (int m = block_row; m > row; --m) {
        const Cell& receiver = screen.cell_at(m - 1, col);
        if (col >= 1) {
            const Cell& left = screen.cell_at(m, col - 1);
            // The giver must be free to move and the receiver must accept it from that side; 2
            // stands for the left neighbour and 3 for the right.
            if (left.can_move() && receiver.can_pass(left, 2)) {
                sources.push_back({CellPos(m, col - 1), false});
            }
        }
        if (col + 1 < screen.column_count) {
            const Cell& right = screen.cell_at(m, col + 1);
            if (right.can_move() && receiver.can_pass(right, 3)) {
                sources.push_back({CellPos(m, col + 1), false});
            }
        }
    }
}

}  // namespace

// The order matters: the settings give the sizes for the grids, the loader writes into existing
// cells, and the spawner search reads drop settings that loading fills in.
LevelScreen::LevelScreen(const std::string& text) {
    read_settings(text);
    top_row = row_count - 1;
    make_grids();
    same_same_need = std::make_unique<ToolNeed>(NEED_NONE);
    of_load(PF::key(text, "screen"));
    of_load_help(PF::key(text, "help"));
    // The rule keeps working on this board through the pointer it is given, starting with an empty
    // position list.
    match_rule = std::make_unique<MatchRule>(row_count, column_count, this, std::vector<CellPos>());
    find_goods_spawner();
}

LevelScreen::~LevelScreen() = default;

// Judges the map text alone, with the same size limits as the constructor, so it looks at the same
// area that a built board would have. One value of 1 is enough.
bool LevelScreen::has_playable_cell(const std::string& text) {
    const std::string map = PF::key_format(PF::key(text, "screen"), "map");
    for (const std::vector<int>& row : PF::spilt_matrix_int(map, "", rowCount(text), columnCount(text), 0)) {
        if (std::find(row.begin(), row.end(), 1) != row.end()) {
            return true;
        }
    }
    return false;
}

void LevelScreen::read_settings(const std::string& text) {
    const long colors = readNumber(text, "color_count");
    const long charge_need = readNumber(text, "charge_screen_tool_need");
    row_count = rowCount(text);
    column_count = columnCount(text);
    // A missing colour count reads as 0 and becomes 3; 9 becomes 6.
    color_count = static_cast<int>(std::clamp<long>(colors, 3, 6));
    // Values below 1, a missing one included, fall back to 100.
    charge_screen_tool_need = static_cast<int>(charge_need < 1 ? 100 : charge_need);
    const std::string picture_type = PF::key_format(text, "jelly_bear_png_type");
    // The empty test is needed because find reports an empty text as found at position 0.
    const bool known = !picture_type.empty() && std::string(BEAR_PICTURE_TYPES).find(picture_type) != std::string::npos;
    jelly_bear_png_type = known ? picture_type : "bear";
}

// Appends to the rows, so it must run once, on empty grids, and after the sizes are known.
void LevelScreen::make_grids() {
    cells.resize(row_count);
    covered_cells.resize(row_count);
    clear_records.resize(row_count);
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            cells[row].push_back(std::make_unique<Cell>());
            clear_records[row].emplace_back();
            // Each position gets a real Cell even without a covering, so visible_at can
            // dereference it without a null check.
            covered_cells[row].push_back(std::make_unique<Cell>());
        }
    }
    map_top_half.assign(column_count, 0);
    // Starts at 1 everywhere, the value that marks a cell as part of the tutorial's touch area.
    help_screen = PF::create_matrix(row_count, column_count, 1);
    combine_kinds = PF::create_matrix(row_count, column_count, 0);
    combine_group_sizes = PF::create_matrix(row_count, column_count, 0);
    combine_sources = PF::create_matrix(row_count, column_count, CellPos());
    // All seven queue tables get the board's shape up front, so every position has a queue, at
    // first empty.
    for (SpawnQueues* queues : {&new_cell_data, &new_cell_data_step_5, &new_cell_data_step_10, &new_cell_data_step_15,
                                &new_cell_data_step_20, &new_cell_data_step_25, &new_cell_data_step_30}) {
        *queues = PF::create_matrix(row_count, column_count, std::vector<int>());
    }
}

// Later sections overwrite what earlier ones set, so the order below is part of the level format.
void LevelScreen::of_load(const std::string& screen_block) {
    // Fetches one section's text by name; the loader calls below decide what an absent section
    // means.
    auto section = [&screen_block](const char* name) { return PF::key_format(screen_block, name); };
    // Made after read_settings, because it copies the row and column counts.
    LevelLoader loader(*this);

    // The layout comes first, since later obstacle sections depend on which cells are playable.
    loader.load_s_map(section("map"));
    loader.load_s_map_top_half(section("map_top_half"));
    loader.load_s_jelly(section("jelly"));
    loader.load_s_new(section("new"));
    loader.load_s_from(section("from"));
    loader.load_s_exit(section("exit"));
    loader.load_s_bar(section("bar"));
    loader.load_s_road(section("road"));

    loader.load_d_symbol(section("symbol"));
    loader.load_d_tool(section("tool"));
    loader.load_d_bomb_timer(section("timer"));
    loader.load_d_color2(section("color2"));
    // Table-driven, so a new section of one digit per cell needs a row in kDigitGrids and no
    // further call here.
    for (const LevelLoader::DigitGrid& grid : LevelLoader::kDigitGrids) {
        loader.load_d_digits(section(grid.section), grid.field);
    }
    loader.load_d_haveobstacle(section("haveobstacle"));

    // Exactly "true" switches the random shift on; every other text, an empty one too, is passed
    // as "false".
    loader.load_d_jelly_bear(section("jelly_bear"), section("jelly_bear_auto_move") == "true" ? "true" : "false");
    loader.load_d_factory_symbol(section("factory_symbol"));
    loader.load_d_charge_need_color(section("charge_need_color"), section("charge_tool"));
    loader.load_d_stone_0_color(section("stone_0_color"));
    loader.load_d_firefly(section("firefly"));
    loader.load_d_mushroom(section("mushroom"));
    loader.load_d_hardstone(section("hardstone"));
    loader.load_d_move_static_stone(section("move_static_stone"));
    loader.load_d_hard_move_stone(section("hard_move_stone"));
    loader.load_d_footcloth(section("footcloth"));
    loader.load_s_lotus(section("lotus"));
    loader.load_d_bigstone(section("bigstone"));

    // Makes the contents consistent once, after every section that may overwrite a cell has been
    // read.
    of_format_all();
    // Coverings save the finished contents, so they come after normalisation.
    loader.load_s_covering(section("covering"));

    // The general queue and the six step queues share one record format and differ only in the
    // table they fill.
    loader.of_load_data_new(section("new_cell_data"), new_cell_data);
    loader.of_load_data_new(section("new_cell_data_step_5"), new_cell_data_step_5);
    loader.of_load_data_new(section("new_cell_data_step_10"), new_cell_data_step_10);
    loader.of_load_data_new(section("new_cell_data_step_15"), new_cell_data_step_15);
    loader.of_load_data_new(section("new_cell_data_step_20"), new_cell_data_step_20);
    loader.of_load_data_new(section("new_cell_data_step_25"), new_cell_data_step_25);
    loader.of_load_data_new(section("new_cell_data_step_30"), new_cell_data_step_30);
}

// Loads the tutorial and drops it again when it cannot be shown. This reads the file system
// through FileUtils, so building a board depends on the installed pictures.
void LevelScreen::of_load_help(const std::string& help_block) {
    LevelLoader loader(*this);
    help_png_begin = PF::key_format(help_block, "help_png_begin");
    const std::string screen_text = PF::key_format(help_block, "help_screen");
    const std::string points_text = PF::key_format(help_block, "help_points");

    helping_magic_gaming = PF::key_format(help_block, "helping_magic_gaming");
    // The name must occur in the list of taught tools. An unknown tool clears both the tool and
    // the picture, which ends with has_help false. The empty name is let through, since it marks a
    // lesson about a move.
    if (!helping_magic_gaming.empty() && std::string(TAUGHT_TOOLS).find(helping_magic_gaming) == std::string::npos) {
        helping_magic_gaming.clear();
        help_png_begin.clear();
    } else {
        // Runs for a move lesson as well, where the points section may simply be empty.
        loader.load_help_magic_points(PF::key_format(help_block, "helping_magic_gaming_points"));
    }
    loader.load_help_screen(screen_text);
    loader.load_help_points(points_text);

    // Without its picture the lesson is off, so the tool name goes too; the help grid and points
    // stay loaded, and the other methods consult has_help before using them.
    if (help_png_begin.empty() || !engine::FileUtils::instance().isFileExist(HELP_PICTURE_FOLDER + help_png_begin)) {
        help_png_begin.clear();
        helping_magic_gaming.clear();
    }
    // A tool step without cells to use the tool on would accept no touch at all and block the level.
    if (helping_magic_gaming_points.empty()) {
        helping_magic_gaming.clear();
    }
    // Depends on the picture name alone: five characters is the length of "a.png". A lesson whose
    // tool was cleared for lack of points therefore still counts as help.
    has_help = help_png_begin.size() >= 5;
}

// Touches the board cells only. covered_cells is filled later from these finished contents, so it
// needs no pass of its own.
void LevelScreen::of_format_all() {
    for (auto& row : cells) {
        for (auto& cell : row) {
            cell->of_format(color_count);
        }
    }
}

void LevelScreen::of_tick_cell_counters() {
    for (const auto& row : cells) {
        for (const auto& cell : row) {
            // The counter moves only on playable spawners that drop by period; all others keep
            // theirs.
            if (cell->map == 1 && cell->spawner && cell->drop_by_period) {
                ++cell->drop_counter;
            }
        }
    }
}

// The bounds check that the searches rely on before cell_at, as positions may come from
// neighbours, portals or callers.
bool LevelScreen::is_inside(int row, int col) const {
    return row >= 0 && row < row_count && col >= 0 && col < column_count;
}

// Picks a colour that would not complete a line of three or a 2 x 2 square with the present
// neighbours. With 5 colours, two 2s to the left and a 4 both above and below, 2 and 4 are struck
// and the pick is among 0, 1 and 3.
int LevelScreen::of_get_rand_symbol(int row, int col) const {
    // Reading outside the board gives SYMBOL_SPACE, so the border needs no special cases below.
    auto symbol = [this](int r, int c) { return is_inside(r, c) ? cells[r][c]->symbol : SYMBOL_SPACE; };
    const int left1 = symbol(row, col - 1);
    const int left2 = symbol(row, col - 2);
    const int right1 = symbol(row, col + 1);
    const int right2 = symbol(row, col + 2);
    const int up1 = symbol(row + 1, col);
    const int up2 = symbol(row + 2, col);
    const int down1 = symbol(row - 1, col);
    const int down2 = symbol(row - 2, col);
    const int down_left = symbol(row - 1, col - 1);
    const int down_right = symbol(row - 1, col + 1);
    const int up_left = symbol(row + 1, col - 1);
    const int up_right = symbol(row + 1, col + 1);

    std::vector<bool> struck(color_count, false);
    auto strike_when = [&struck, this](int color, bool condition) {
        // Drops spaces and obstacles, whose symbols are no usable colour and would index outside
        // the vector.
        if (condition && color >= 0 && color < color_count) {
            struck[color] = true;
        }
    };
    // Equal left and right neighbours put this cell in the middle of a line; two equal ones on the
    // left put it at the end.
    strike_when(left1, left1 == right1 || left1 == left2);
    strike_when(up1, up1 == down1 || up1 == up2);
    strike_when(right1, right1 == right2);
    strike_when(down1, down1 == down2);
    // The four square tests cover the four 2 x 2 blocks that contain this cell.
    strike_when(left1, left1 == down_left && left1 == down1);
    strike_when(right1, right1 == down_right && right1 == down1);
    strike_when(left1, left1 == up_left && left1 == up1);
    strike_when(right1, right1 == up_right && right1 == up1);

    std::vector<int> candidates;
    for (int color = 0; color < color_count; ++color) {
        if (!struck[color]) {
            candidates.push_back(color);
        }
    }
    // Drawn before it is known whether it is needed, so a normal call uses two random numbers.
    // Moving it into the branch would shift every later draw.
    const int fallback = color_count > 0 ? std::rand() % color_count : 0;
    // Every colour can be struck when the colours are few; any colour is then accepted, even if it
    // makes a match.
    if (candidates.empty()) {
        return fallback;
    }
    return candidates[static_cast<std::size_t>(std::rand()) % candidates.size()];
}

// Recomputes the flag from scratch, so it can be repeated after drop settings change.
void LevelScreen::find_goods_spawner() {
    has_goods_spawner = false;
    for (const auto& row : cells) {
        for (const auto& cell : row) {
            // The second drop type counts only for a spawner that does not drop by period, and a
            // spawner whose first type is 0 or less is ignored altogether.
            const bool drops_goods =
                cell->drop_type == DROP_GOODS || (!cell->drop_by_period && cell->drop_type2 == DROP_GOODS);
            if (cell->map == 1 && cell->spawner && cell->drop_type > 0 && drops_goods) {
                has_goods_spawner = true;
            }
        }
    }
}

// ---- whole-board counts

const Cell& LevelScreen::visible_at(int row, int col) const {
    const Cell& cell = cell_at(row, col);
    return cell.covered == 1 ? *covered_cells[row][col] : cell;
}

// Lists matches from the bottom row up and from left to right. It reads the board cell itself, not
// what a covering hides, and does not filter on map, so a test that wants playable cells must say
// so.
std::vector<CellPos> LevelScreen::positions_where(const CellTest& test) const {
    std::vector<CellPos> positions;
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            if (test(cell_at(row, col))) {
                positions.emplace_back(row, col);
            }
        }
    }
    return positions;
}

// Unlike positions_where, this counts hidden content and adds the test for a playable cell itself.
int LevelScreen::count_visible(const CellTest& test) const {
    int count = 0;
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            const Cell& cell = visible_at(row, col);
            count += cell.map == 1 && test(cell) ? 1 : 0;
        }
    }
    return count;
}

// A path needs at least two cells, all on the board and all movable; a single cell is refused.
bool LevelScreen::can_move_path(const std::vector<CellPos>& path) const {
    if (path.size() < 2) {
        return false;
    }
    for (const CellPos& pos : path) {
        if (!is_inside(pos.row, pos.col) || !cell_at(pos.row, pos.col).can_move()) {
            return false;
        }
    }
    return true;
}

// One colour per cell, as the cell itself reports it.
PF::Matrix<int> LevelScreen::of_get_color_matrix() const {
    PF::Matrix<int> colors = PF::create_matrix(row_count, column_count, -1);
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            colors[row][col] = cell_at(row, col).of_get_color();
        }
    }
    return colors;
}

std::int64_t LevelScreen::of_count_jelly_cells() const {
    return static_cast<std::int64_t>(positions_where([](const Cell& c) { return c.map == 1 && c.jelly > 0; }).size());
}

// A critter spans several cells but has one anchor, so counting anchors counts each critter once.
std::int64_t LevelScreen::of_count_bears() const {
    return static_cast<std::int64_t>(
        positions_where([](const Cell& c) { return c.map == 1 && c.bear_anchor == 1; }).size());
}

// The goal is to carpet the whole board: with 3 carpeted cells among 60 playable ones the answer
// is 60, and without any carpet it is 0.
std::int64_t LevelScreen::of_count_footcloth_goal() const {
    const bool has_footcloth = !positions_where([](const Cell& c) { return c.map == 1 && c.footcloth == 1; }).empty();
    if (!has_footcloth) {
        return 0;
    }
    return static_cast<std::int64_t>(positions_where([](const Cell& c) { return c.map == 1; }).size());
}

// Counts every non-zero carpet value, while the goal above starts only from cells with the value
// 1.
std::int64_t LevelScreen::of_count_footcloth() const {
    return static_cast<std::int64_t>(
        positions_where([](const Cell& c) { return c.map == 1 && c.footcloth != 0; }).size());
}

int LevelScreen::of_count_symbol(int symbol) const {
    return count_visible([symbol](const Cell& c) { return c.symbol == symbol; });
}

// A record that is not empty marks a cell with a clearing under way.
int LevelScreen::of_count_clearing() const {
    int count = 0;
    for (const auto& row : clear_records) {
        for (const ClearRecord& record : row) {
            count += record.is_empty() ? 0 : 1;
        }
    }
    return count;
}

// Writes the count to total on every call, with no marker in the level text needed.
std::int64_t LevelScreen::of_cal_target_collect(int collect_class, std::int64_t& total) const {
    total = count_visible([collect_class](const Cell& c) { return c.collect_type == collect_class; });
    return total;
}

// True when no playable cell of the critter's rectangle has jelly left. The rectangle extends up
// and to the right from the anchor: anchor (2,3) with 2 rows and 1 column covers (2,3) and (3,3).
bool LevelScreen::is_bear_can_clear(int row, int col) const {
    if (!is_inside(row, col) || cell_at(row, col).bear_anchor != 1) {
        return false;
    }
    const Cell& anchor = cell_at(row, col);
    for (int r = row; r < row + anchor.bear_rows; ++r) {
        for (int c = col; c < col + anchor.bear_cols; ++c) {
            // A rectangle that leaves the board cannot be cleared.
            if (!is_inside(r, c)) {
                return false;
            }
            const Cell& cell = cell_at(r, c);
            if (cell.map == 1 && cell.jelly > 0) {
                return false;
            }
        }
    }
    return true;
}

// ---- automatic targets

std::int64_t LevelScreen::count_auto_target(const std::string& level_text, const char* marker,
                                            std::int64_t (*amount_of)(const Cell& cell), std::int64_t& total) const {
    if (level_text.find(marker) == std::string::npos) {
        return 0;
    }
    std::int64_t sum = 0;
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            const Cell& cell = visible_at(row, col);
            sum += cell.map == 1 ? amount_of(cell) : 0;
        }
    }
    total = sum;
    return sum;
}

// The boolean turns into 1 or 0 per cell, so the sum is a count; stones under coverings are
// included.
std::int64_t LevelScreen::of_cal_target_stone_0(const std::string& level_text, std::int64_t& total) const {
    return count_auto_target(level_text, "[target_stone_0_auto]",
                             [](const Cell& c) -> std::int64_t { return isStone(c, STONE_PLAIN); }, total);
}

std::int64_t LevelScreen::of_cal_target_stone_1(const std::string& level_text, std::int64_t& total) const {
    return count_auto_target(level_text, "[target_stone_1_auto]",
                             [](const Cell& c) -> std::int64_t { return isStone(c, STONE_OIL); }, total);
}

// Only the lower-left part, so that each block counts once.
std::int64_t LevelScreen::of_cal_target_stone_10(const std::string& level_text, std::int64_t& total) const {
    return count_auto_target(level_text, "[target_stone_10_auto]",
                             [](const Cell& c) -> std::int64_t { return isStone(c, STONE_10_LOWER_LEFT); }, total);
}

// One part stands for the block, so a 2 x 2 block adds 1 and not 4.
std::int64_t LevelScreen::of_cal_target_stone_20(const std::string& level_text, std::int64_t& total) const {
    return count_auto_target(level_text, "[target_stone_20_auto]",
                             [](const Cell& c) -> std::int64_t { return isStone(c, STONE_20_LOWER_LEFT); }, total);
}

std::int64_t LevelScreen::of_cal_target_movestone(const std::string& level_text, std::int64_t& total) const {
    return count_auto_target(level_text, "[target_movestone_auto]",
                             [](const Cell& c) -> std::int64_t { return isMoveStone(c, MOVE_STONE); }, total);
}

// Cells are counted, not layers: chocolate with 2 layers adds 1.
std::int64_t LevelScreen::of_cal_target_chocolate(const std::string& level_text, std::int64_t& total) const {
    return count_auto_target(
        level_text, "[target_chocolate_auto]",
        [](const Cell& c) -> std::int64_t { return c.symbol == SYMBOL_CHOCOLATE && c.chocolate > 0; }, total);
}

// A lock of 2 layers also adds 1.
std::int64_t LevelScreen::of_cal_target_lock(const std::string& level_text, std::int64_t& total) const {
    return count_auto_target(level_text, "[target_lock_auto]",
                             [](const Cell& c) -> std::int64_t { return c.lock > 0; }, total);
}

std::int64_t LevelScreen::of_cal_target_oil(const std::string& level_text, std::int64_t& total) const {
    return count_auto_target(level_text, "[target_oil_auto]", [](const Cell& c) -> std::int64_t { return c.oil > 0; },
                             total);
}

// A firefly needs one hit per hit point.
std::int64_t LevelScreen::of_cal_target_firefly(const std::string& level_text, std::int64_t& total) const {
    // Two fireflies with 2 and 3 hit points give a target of 5.
    return count_auto_target(
        level_text, "[target_firefly_auto]",
        [](const Cell& c) -> std::int64_t { return isStone(c, STONE_FIREFLY) ? c.hp : 0; }, total);
}

std::int64_t LevelScreen::of_cal_target_move_static_stone(const std::string& level_text, std::int64_t& total) const {
    return count_auto_target(level_text, "[target_move_static_stone_auto]",
                             [](const Cell& c) -> std::int64_t { return isMoveStone(c, MOVE_STATIC); }, total);
}

std::int64_t LevelScreen::of_cal_target_hard_move_stone(const std::string& level_text, std::int64_t& total) const {
    return count_auto_target(level_text, "[target_hard_move_stone_auto]",
                             [](const Cell& c) -> std::int64_t { return isMoveStone(c, MOVE_HARD); }, total);
}

std::int64_t LevelScreen::of_cal_target_hardstone1(const std::string& level_text, std::int64_t& total) const {
    return count_auto_target(level_text, "[target_hardstone1_auto]",
                             [](const Cell& c) -> std::int64_t { return isStone(c, STONE_HARD); }, total);
}

std::int64_t LevelScreen::of_cal_target_bottle(const std::string& level_text, std::int64_t& total) const {
    return count_auto_target(level_text, "[target_bottle_auto]",
                             [](const Cell& c) -> std::int64_t { return c.is_bottle(); }, total);
}

// ---- goal-aware picks

bool LevelScreen::is_goal_open(int kind) const {
    if (level_target == nullptr || kind < 0 || kind >= TARGET_KIND_COUNT) {
        return false;
    }
    const std::int64_t need = level_target->need[kind];
    return need > 0 && level_target->done[kind] < need;
}

// Runs in three stages: the contents that never count, then the parts of stone blocks, then the
// general goals. A part with more than one hit point whose block goal is closed goes on to the
// general tests.
bool LevelScreen::of_is_target_area(int row, int col, const Cell& cell, int effect_kind, bool footcloth) const {
    if (isNeverGoal(cell)) {
        return false;
    }
    // A block part matters only while it has more than its last hit point: the last one bursts the block
    // at the end of the turn, whatever hits it.
    const bool block_10 = isStonePart(cell, STONE_10_LOWER_LEFT, STONE_10_LOWER_RIGHT);
    const bool block_20 = isStonePart(cell, STONE_20_LOWER_LEFT, STONE_20_LOWER_RIGHT);
    if ((block_10 && cell.hp > 1 && is_goal_open(TARGET_STONE_10)) ||
        (block_20 && cell.hp > 1 && is_goal_open(TARGET_STONE_20))) {
        return true;
    }
    // Decided before jelly or a collectable in the same cell is looked at, so a part on its last
    // hit point is refused in any case.
    if ((block_10 || block_20) && cell.hp < 2) {
        return false;
    }
    return is_open_goal_content(row, col, cell, effect_kind, footcloth);
}

// Returns true at the first reason found. The tests read goals through is_goal_open, so a goal
// already met no longer attracts anything.
bool LevelScreen::is_open_goal_content(int row, int col, const Cell& cell, int effect_kind, bool footcloth) const {
    if (cell.jelly > 0 && is_goal_open(TARGET_JELLY)) {
        return true;
    }
    // The kind is computed from the colour, which relies on the colour targets being consecutive:
    // symbol 2 asks for TARGET_COLOR_0 + 2.
    if (Cell::is_color_kind(cell.symbol) && is_goal_open(TARGET_COLOR_0 + cell.symbol)) {
        return true;
    }
    // A factory counts for a colour goal only while it accepts its own stone colour.
    if (Cell::is_color_kind(cell.stone_color) && cell.is_factory_color(cell.stone_color) &&
        is_goal_open(TARGET_COLOR_0 + cell.stone_color)) {
        return true;
    }
    // An empty cell is left out, because nothing in it can be cleared to let goods down.
    if (cell.symbol >= 0 && ((is_goal_open(TARGET_GOODS_12) && is_goods_on_the_way(row, col, cell, SYMBOL_GOODS_12)) ||
                             (is_goal_open(TARGET_GOODS_13) && is_goods_on_the_way(row, col, cell, SYMBOL_GOODS_13)))) {
        return true;
    }
    for (const ContentGoal& goal : CONTENT_GOALS) {
        if (goal.holds(cell) && is_goal_open(goal.kind)) {
            return true;
        }
    }
    // A hit adds carpet only when the effect brings it along, which is why the caller passes the
    // flag.
    if (footcloth && cell.footcloth == 0 && is_goal_open(TARGET_FOOTCLOTH)) {
        return true;
    }
    // Types start at 1, hence the minus 1: type 3 asks for TARGET_COLLECT_1 + 2.
    if (inRange(cell.collect_type, 1, 9) && is_goal_open(TARGET_COLLECT_1 + cell.collect_type - 1)) {
        return true;
    }
    // A carried bomb or line goes off where it lands, so only a big stone's anchor takes its hit.
    const bool carried = effect_kind == NEED_FISH_BOMB || effect_kind == NEED_FISH_LINE;
    if (inRange(cell.bigstone, 1, 8) && !(carried && cell.bigstone_anchor != 1) &&
        is_goal_open(TARGET_BIGSTONE_1 + cell.bigstone - 1)) {
        return true;
    }
    // Jelly over a critter serves the critter goal too, provided the origin still holds an anchor.
    // The bounds check comes first, since a cell without a critter may hold an origin off the
    // board.
    const CellPos& bear = cell.bear_origin;
    return cell.jelly > 0 && is_goal_open(TARGET_BEAR) && is_inside(bear.row, bear.col) &&
           cell_at(bear.row, bear.col).bear_anchor == 1;
}

// Clearing a piece lets goods above it, or beyond a portal, come down.
bool LevelScreen::is_goods_on_the_way(int row, int col, const Cell& cell, int goods) const {
    // Goods under moving oil count themselves, because the hit takes the oil off.
    if (cell.symbol == goods && cell.moveoil > 0) {
        return true;
    }
    // Looks up the column until a cell that is not playable or has a bar on its lower side, since
    // goods cannot fall past either.
    for (int k = row + 1; is_inside(k, col); ++k) {
        const Cell& above = cell_at(k, col);
        if (above.map != 1 || above.bar_down) {
            break;
        }
        if (above.symbol == goods) {
            return true;
        }
    }
    // Portals are checked even when the column was cut off, and only their source cell is looked
    // at, not what lies above it.
    for (const CellPos& from : cell.from_cells) {
        if (is_inside(from.row, from.col) && cell_at(from.row, from.col).symbol == goods) {
            return true;
        }
    }
    return false;
}

// Picks up to count different cells for fish to hit, goal cells before all others. The result is
// shorter than count when both lists run out, so callers must use its size.
std::vector<CellPos> LevelScreen::of_get_fish_positions(const CellPos& from, const CellPos& to, int count,
                                                        int effect_kind) const {
    // The bounds check lets from or to be a position off the board.
    auto has_carpet = [this](const CellPos& pos) {
        return is_inside(pos.row, pos.col) && cell_at(pos.row, pos.col).footcloth == 1;
    };
    const bool footcloth = has_carpet(from) || has_carpet(to);
    std::vector<CellPos> goal_cells;
    std::vector<CellPos> other_cells;
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            const CellPos pos(row, col);
            const Cell& cell = cell_at(row, col);
            const bool bare_goods = isGoods(cell.symbol) && cell.moveoil == 0;
            // Skips the two cells the fish start from, cells already claimed by other fish, and
            // contents that a hit cannot clear.
            if (pos == from || pos == to || is_at_fish_aims(row, col) || cell.map != 1 || cell.wind != WIND_NONE ||
                !cell.clearable || bare_goods) {
                continue;
            }
            (of_is_target_area(row, col, cell, effect_kind, footcloth) ? goal_cells : other_cells).push_back(pos);
        }
    }
    // With more goal cells than fish, empty ones (bare jelly or carpet) give way first, the last found first.
    for (std::size_t i = goal_cells.size(); i > 0 && static_cast<int>(goal_cells.size()) > count; --i) {
        const CellPos& pos = goal_cells[i - 1];
        if (cell_at(pos.row, pos.col).symbol < 0) {
            goal_cells.erase(goal_cells.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
    std::vector<CellPos> targets;
    for (int n = 0; n < count; ++n) {
        // Taking entries out of the lists keeps two fish of one call from sharing a cell.
        if (!goal_cells.empty()) {
            targets.push_back(takeRandom(goal_cells));
        } else if (!other_cells.empty()) {
            targets.push_back(takeRandom(other_cells));
        }
    }
    return targets;
}

std::vector<CellPos> LevelScreen::of_get_fish_positions(const CellPos& from, const CellPos& to) const {
    return of_get_fish_positions(from, to, 1, NEED_NONE);
}

// Looks through the pending effects, so that fish of different effects do not aim at the same
// cell.
bool LevelScreen::is_at_fish_aims(int row, int col) const {
    for (const ToolNeed& need : tool_needs) {
        if (isFishKind(need.kind) && contains(need.fish_targets, CellPos(row, col))) {
            return true;
        }
    }
    return false;
}

// A colour is listed once per neighbour that has it, so a colour seen twice is twice as likely.
// Without a coloured neighbour any colour of the level may come.
int LevelScreen::of_get_same_color_random(int row, int col) const {
    std::vector<int> colors;
    for (const CellPos& pos : CellPos::get_around(row, col)) {
        const int color = is_inside(pos.row, pos.col) ? cell_at(pos.row, pos.col).of_get_color() : -1;
        if (color >= 0) {
            colors.push_back(color);
        }
    }
    if (colors.empty()) {
        // The guard avoids a modulo by zero.
        return color_count > 0 ? std::rand() % color_count : 0;
    }
    return colors[static_cast<std::size_t>(std::rand()) % colors.size()];
}

// A record that holds only the hits its lock, oil and moving oil take has not reached the piece.
std::vector<CellPos> LevelScreen::of_get_same_aims(int color, const CellPos& a, const CellPos& b) const {
    std::vector<CellPos> aims;
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            const CellPos pos(row, col);
            const Cell& cell = cell_at(row, col);
            // With one lock and one oil the layers are 2: a record of 0 or 2 causes keeps the cell
            // as an aim, while 1 or 3 causes exclude it. A bare piece needs an empty record.
            const std::size_t causes = clear_records[row][col].causes.size();
            const std::size_t layers = static_cast<std::size_t>(cell.lock + cell.oil + cell.moveoil);
            if (pos != a && pos != b && cell.map == 1 && cell.symbol == color && (causes == 0 || causes == layers)) {
                aims.push_back(pos);
            }
        }
    }
    return aims;
}

std::vector<CellPos> LevelScreen::of_get_finish_succ_tool_create(int count) const {
    std::vector<CellPos> candidates = positions_where([](const Cell& c) { return c.is_plain(); });
    // The tutorial's touch area stays untouched, so its prepared pieces are not replaced.
    if (has_help) {
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [this](const CellPos& pos) { return help_screen[pos.row][pos.col] == 1; }),
                         candidates.end());
    }
    return drawPositions(std::move(candidates), count);
}

// A tool lesson points at cells of its own, so only a move tutorial keeps its touch area free.
std::vector<CellPos> LevelScreen::of_get_start_game_tool_create(int count) const {
    // Empty cells qualify here too, unlike for the tools created at the end of a level.
    std::vector<CellPos> candidates = positions_where([](const Cell& c) { return c.is_plain_or_space(); });
    if (has_help && helping_magic_gaming.empty()) {
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [this](const CellPos& pos) { return help_screen[pos.row][pos.col] == 1; }),
                         candidates.end());
    }
    return drawPositions(std::move(candidates), count);
}

// Draws up to count cells and records them in marks, so that further calls with the same matrix
// pick other cells.
std::vector<CellPos> LevelScreen::of_get_pos_create_symbol_or_tool(int count, int color, PF::Matrix<int>& marks) const {
    // A matrix of the wrong shape is replaced by zeros, which forgets earlier marks. An empty
    // matrix is thus a valid start.
    const bool board_shaped = static_cast<int>(marks.size()) == row_count &&
                              std::all_of(marks.begin(), marks.end(), [this](const std::vector<int>& row) {
                                  return static_cast<int>(row.size()) == column_count;
                              });
    if (!board_shaped) {
        marks = PF::create_matrix(row_count, column_count, 0);
    }
    std::vector<CellPos> candidates;
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            const Cell& cell = cell_at(row, col);
            // Pieces that already have the wanted colour are passed over. The second half keeps
            // empty cells eligible even if color is itself negative.
            if (cell.is_plain_or_space() && marks[row][col] != 1 && (cell.symbol != color || cell.symbol < 0)) {
                candidates.emplace_back(row, col);
            }
        }
    }
    std::vector<CellPos> picked = drawPositions(std::move(candidates), count);
    for (const CellPos& pos : picked) {
        marks[pos.row][pos.col] = 1;
    }
    return picked;
}

// Decides whether a touch is accepted. A shown tutorial with points comes first and needs the cell
// both in the grid and in the list; then a tool lesson limits touches to its points; otherwise
// every cell on the board is open.
bool LevelScreen::of_check_help_region_can_clicked(int row, int col) const {
    if (!is_inside(row, col)) {
        return false;
    }
    const CellPos pos(row, col);
    if (has_help && !help_points.empty()) {
        return help_screen[row][col] == 1 && contains(help_points, pos);
    }
    // A tool lesson without cells to use the tool on restricts nothing; refusing every touch would block
    // the level.
    if (helping_magic_gaming.empty() || helping_magic_gaming_points.empty()) {
        return true;
    }
    return contains(helping_magic_gaming_points, pos);
}

// Kind and stage must match in the same entry.
bool LevelScreen::is_have_tool_need_doing(const std::vector<ToolNeed>& needs, int kind, int stage) {
    return std::any_of(needs.begin(), needs.end(),
                       [kind, stage](const ToolNeed& need) { return need.kind == kind && need.stage == stage; });
}

// The stage does not matter here: an effect of this family counts from the moment it is listed.
bool LevelScreen::is_have_tool_need_doing_same(const std::vector<ToolNeed>& needs) {
    return std::any_of(needs.begin(), needs.end(), [](const ToolNeed& need) {
        return need.kind == NEED_SAME || need.kind == NEED_SAME_LINE || need.kind == NEED_SAME_BOMB ||
               need.kind == NEED_SAME_FISH;
    });
}

// ---- board searches

std::vector<CellPos> LevelScreen::of_get_wind_from_positions() {
    std::vector<CellPos> positions;
    // Counts down so that erasing does not skip a counter.
    for (std::size_t i = wind_counters.size(); i > 0; --i) {
        if (wind_counters[i - 1] > 4) {
            wind_counters.erase(wind_counters.begin() + static_cast<std::ptrdiff_t>(i - 1));
            positions.emplace_back();
        }
    }
    const std::vector<CellPos> spinning =
        positions_where([](const Cell& c) { return c.map == 1 && c.wind == WIND_SPINNING; });
    positions.insert(positions.end(), spinning.begin(), spinning.end());
    return positions;
}

// Cells that already carry a wind are left out, so no cell receives a second one.
std::vector<CellPos> LevelScreen::of_get_wind_to_positions(int count) const {
    return drawPositions(positions_where([](const Cell& c) {
                             return c.map == 1 && c.wind == WIND_NONE &&
                                    !isStonePart(c, STONE_10_LOWER_LEFT, STONE_10_LOWER_RIGHT);
                         }),
                         count);
}

// Marks at most one block per call, the first found from the bottom left, and reports whether it
// did. The marked block must be dealt with before the next call, which would otherwise find the
// same one.
bool LevelScreen::of_mark_stone_block() {
    // Stops one short of the top row and right column, so the three other parts always lie on the
    // board.
    for (int row = 0; row + 1 < row_count; ++row) {
        for (int col = 0; col + 1 < column_count; ++col) {
            const Cell& corner = cell_at(row, col);
            if (!isStone(corner, STONE_10_LOWER_LEFT) && !isStone(corner, STONE_20_LOWER_LEFT)) {
                continue;
            }
            const CellPos parts[] = {{row, col}, {row + 1, col}, {row + 1, col + 1}, {row, col + 1}};
            // All four parts must be down to exactly 1 hit point; with 1, 1, 1 and 2 the block
            // waits.
            const bool ready = std::all_of(std::begin(parts), std::end(parts),
                                           [this](const CellPos& pos) { return cell_at(pos.row, pos.col).hp == 1; });
            if (ready) {
                for (const CellPos& pos : parts) {
                    cell_at(pos.row, pos.col).group_marked = true;
                }
                return true;
            }
        }
    }
    return false;
}

// The mushrooms go all together or not at all: with hit points 1, 1 and 2 nothing happens, and
// once the last one drops to 1 every mushroom is marked and gets a clearing cause.
bool LevelScreen::of_mark_stone_group() {
    const std::vector<CellPos> mushrooms = positions_where([](const Cell& c) { return c.is_mushroom(); });
    const bool ripe = std::all_of(mushrooms.begin(), mushrooms.end(),
                                  [this](const CellPos& pos) { return cell_at(pos.row, pos.col).hp <= 1; });
    // The empty test is needed because all_of is true for an empty list.
    if (mushrooms.empty() || !ripe) {
        return false;
    }
    for (const CellPos& pos : mushrooms) {
        cell_at(pos.row, pos.col).group_marked = true;
        clear_records[pos.row][pos.col].of_add_cause(CAUSE_MUSHROOMS);
    }
    return true;
}

// A cell next to several sources is listed once per source, which makes it the likelier pick.
CellPos LevelScreen::of_get_chocolate_position(bool machines) const {
    std::vector<CellPos> reach;
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            const Cell& cell = cell_at(row, col);
            const bool grows = cell.map == 1 && cell.symbol == SYMBOL_CHOCOLATE && cell.chocolate > 0;
            if (grows || (machines && cell.map == 5)) {
                const auto around = CellPos::get_around(row, col);
                reach.insert(reach.end(), around.begin(), around.end());
            }
        }
    }
    // Filtered after collecting, as neighbours may lie off the board; duplicates are kept on
    // purpose.
    reach.erase(std::remove_if(reach.begin(), reach.end(),
                               [this](const CellPos& pos) {
                                   return !is_inside(pos.row, pos.col) || !canTakeChocolate(cell_at(pos.row, pos.col));
                               }),
                reach.end());
    std::vector<CellPos> plain;
    std::copy_if(reach.begin(), reach.end(), std::back_inserter(plain),
                 [this](const CellPos& pos) { return cell_at(pos.row, pos.col).tool <= TOOL_NONE; });
    // Pieces without a special are preferred; specials are overgrown only when nothing else is in
    // reach.
    const std::vector<CellPos>& choice = plain.empty() ? reach : plain;
    if (choice.empty()) {
        return CellPos();
    }
    return choice[static_cast<std::size_t>(std::rand()) % choice.size()];
}

// True also for the top row, where the loop does not run. Only a map value of 0 counts as empty.
bool LevelScreen::is_column_empty_above(int row, int col) const {
    for (int k = row + 1; k < row_count; ++k) {
        if (cell_at(k, col).map != 0) {
            return false;
        }
    }
    return true;
}

// Lists bugs with move_hp 1 that can leave the board, from the top row down.
std::vector<CellPos> LevelScreen::of_get_bug_escape_positions() const {
    std::vector<CellPos> escaping;
    for (int row = top_row; row >= 0; --row) {
        for (int col = 0; col < column_count; ++col) {
            const Cell& cell = cell_at(row, col);
            if (!isMoveStone(cell, MOVE_GHOST) || cell.move_hp != 1) {
                continue;
            }
            // No cell of the board lies above it, so nothing stands in its way.
            const bool at_top = cell.map != 0 && is_column_empty_above(row, col);
            // Under the top cell of its column, a bug escapes when that cell cannot make way for it.
            const bool under_stuck_top = is_inside(row + 1, col) && cell_at(row + 1, col).map != 0 &&
                                         is_column_empty_above(row + 1, col) && !cell_at(row + 1, col).can_move();
            if (at_top || under_stuck_top) {
                escaping.emplace_back(row, col);
            }
        }
    }
    return escaping;
}

// Gives the cell a bug climbs to, or a default position when it stays. From row 3 it tries row 4
// and, if that piece cannot move, jumps to row 5.
CellPos LevelScreen::of_get_bug_up_to(int row, int col) const {
    if (!is_inside(row, col) || row >= row_count - 1) {
        return CellPos();
    }
    const Cell& cell = cell_at(row, col);
    // The move_hp test is the same as for escaping, so a bug in another state neither climbs nor
    // leaves.
    if (cell.map != 1 || !isMoveStone(cell, MOVE_GHOST) || cell.move_hp != 1) {
        return CellPos();
    }
    if (cell_at(row + 1, col).can_move()) {
        return CellPos(row + 1, col);
    }
    if (is_inside(row + 2, col) && cell_at(row + 2, col).can_move()) {
        return CellPos(row + 2, col);
    }
    return CellPos();
}

// Portal sources come first; the straight fall and the diagonal slides follow in scan order.
CellPos LevelScreen::of_get_from_point(int row, int col, const PF::Matrix<int>& pending, bool diagonal) const {
    if (!is_inside(row, col)) {
        return CellPos();
    }
    std::vector<FallSource> sources;
    for (const CellPos& from : cell_at(row, col).from_cells) {
        sources.push_back({from, true});
    }
    const int block_row = scanColumn(*this, row, col, pending, diagonal, sources);
    // A column that is not blocked reports -1 and fails the test, so slides are considered only
    // beneath a blockage.
    if (diagonal && block_row > row) {
        addDiagonalSources(*this, row, col, block_row, sources);
    }
    for (const FallSource& source : sources) {
        if (!is_inside(source.pos.row, source.pos.col)) {
            continue;
        }
        const Cell& giver = cell_at(source.pos.row, source.pos.col);
        // A portal giver has to meet the free-movement test, the others the ordinary one; a giver
        // that fails is passed over for the next source.
        if (source.portal ? giver.can_move_free() : giver.can_move()) {
            return source.pos;
        }
    }
    return CellPos();
}

// Returns every piece that may be shuffled, in random order, because drawing as many positions as
// there are amounts to a permutation.
std::vector<CellPos> LevelScreen::of_get_shuffle_positions() const {
    std::vector<CellPos> movable = positions_where([](const Cell& c) {
        return c.can_move() && Cell::is_piece_kind(c.symbol) && inRange(c.tool, TOOL_NONE, TOOL_ADD_MOVES) &&
               c.moveoil == 0;
    });
    // Read before the list is moved away in the next statement.
    const int count = static_cast<int>(movable.size());
    return drawPositions(std::move(movable), count);
}

// The highest existing cell of its column, whatever its map value is, as long as that is not 0.
bool LevelScreen::is_top_cell(int row, int col) const {
    return is_inside(row, col) && cell_at(row, col).map != 0 && is_column_empty_above(row, col);
}

// Bombs whose count has run out; those at 1 or more are listed by of_get_timer_bomb_positions.
std::vector<CellPos> LevelScreen::of_get_timer_bomb_zero_positions() const {
    return positions_where([](const Cell& c) {
        return c.map == 1 && Cell::is_color_kind(c.symbol) && c.tool == TOOL_TIMER_BOMB && c.timer_count <= 0;
    });
}

// Specials that can go off now: no lock, oil or wind holds them. The range test relies on the
// special constants from TOOL_ROW to TOOL_WHEEL being consecutive.
std::vector<CellPos> LevelScreen::of_get_special_positions() const {
    return positions_where([](const Cell& c) {
        return c.map == 1 && Cell::is_piece_kind(c.symbol) && c.lock == 0 && c.oil == 0 &&
               c.wind == WIND_NONE && inRange(c.tool, TOOL_ROW, TOOL_WHEEL);
    });
}

std::vector<CellPos> LevelScreen::of_get_ghost_positions() const {
    return positions_where([](const Cell& c) { return c.is_ghost(); });
}

// Tests the count and not the special, so it relies on cells without a timer bomb holding a count
// below 1.
std::vector<CellPos> LevelScreen::of_get_timer_bomb_positions() const {
    return positions_where(
        [](const Cell& c) { return c.map == 1 && Cell::is_color_kind(c.symbol) && c.timer_count >= 1; });
}

std::vector<CellPos> LevelScreen::of_get_color0_positions() const {
    return positions_where([](const Cell& c) { return c.map == 1 && c.symbol == 0; });
}

// Positions off the board are skipped, so a region may reach over the edge. One carpeted playable
// cell is enough.
bool LevelScreen::of_get_footcolth_by_region(const std::vector<CellPos>& region) const {
    return std::any_of(region.begin(), region.end(), [this](const CellPos& pos) {
        return is_inside(pos.row, pos.col) && cell_at(pos.row, pos.col).map == 1 &&
               cell_at(pos.row, pos.col).footcloth == 1;
    });
}

// Unlike the region test, this does not ask whether the cell is playable.
bool LevelScreen::is_footcolth(int row, int col) const {
    return is_inside(row, col) && cell_at(row, col).footcloth == 1;
}

// Opens every lotus at once. isNeverGoal refuses a closed one, so after this call they can count
// for goals again.
void LevelScreen::of_set_lotus_open() {
    for (auto& row : cells) {
        for (auto& cell : row) {
            if (cell->is_lotus()) {
                cell->lotus_open = 1;
            }
        }
    }
}
