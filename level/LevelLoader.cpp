/*
 * Turns the text sections of a level into board state: section loaders split a text into lines or
 * a grid, decode numbers and letters, and write the result into the cells and the shared screen
 * object. Terrain comes first, because portals, walls, critters and obstacles test map, and
 * critters also need jelly. The symbol grid comes next, since second colours, stone colours and
 * obstacle layers look at or replace what it placed. Tools precede the obstacles that reset them,
 * and coverings come after the content they are to hide. Malformed or out-of-board records are
 * mostly skipped, while unusable symbol codes mostly become random colours.
 */
#include "level/LevelLoader.h"

#include "level/LevelCellCode.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <map>

namespace {

// Shortest texts that count as a present section.
constexpr std::size_t MIN_LINE_LIST = 3;
constexpr std::size_t MIN_COVERING_LINE = 7;
// A shorter text counts as an absent section, so the loaders that test this return before touching
// a cell and the fields keep the values they had.
constexpr std::size_t MIN_CONTENT_GRID = 10;
constexpr std::size_t MIN_OBSTACLE_GRID = 3;
constexpr std::size_t MIN_SPAWN_TABLE = 5;
constexpr std::size_t MIN_HELP_SCREEN = 10;
// The REPEATs of one record write at most this much text; a full queue takes a few kilobytes.
constexpr std::size_t MAX_REPEAT_TEXT = 64 * 1024;

// The decimal number at the start of a text, as atoi and atol read it, kept inside the int range.
int readInt(const std::string& text) {
    // Text without leading digits gives 0 and trailing text is ignored: "12ab" reads 12 and "x"
    // reads 0. strtol saturates at the limits of long, which can be wider than int, so the clamp
    // is what turns "99999999999" into INT_MAX rather than a wrapped number.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

std::vector<std::string> lines(const std::string& text) {
    return PF::spilt(text, "\n");
}

std::vector<std::string> fields(const std::string& line) {
    return PF::spilt(line, ",");
}

// The [symbol] letters, case-blind; false for any other text.
bool symbolLetterCode(const std::string& text, int& code) {
    // Longer texts such as "901" are numeric codes and are left to the caller. A lone digit passes
    // this test but has no entry in the table, so it is read as a number too.
    if (text.size() != 1) {
        return false;
    }
    // Letters are a short form of the numeric codes and go down the same path afterwards: 'c'
    // becomes 903, a plain stone with 3 hit points, and 'g' becomes 921, the corner of a block.
    static const std::map<char, int> letters = {
        {'a', CODE_STONE_HP_1},      {'b', CODE_STONE_HP_1 + 1},  {'c', CODE_STONE_HP_1 + 2},
        {'d', CODE_STONE_HP_1 + 3},  {'e', CODE_STONE_HP_5},      {'f', CODE_OIL_STONE},
        {'g', CODE_STONE_10_BLOCK},  {'m', CODE_STONE_20_BLOCK},  {'h', CODE_CHOCOLATE_1},
        {'i', CODE_CHOCOLATE_2},     {'j', CODE_MOVE_STONE_1},    {'k', CODE_MOVE_STONE_2},
        {'o', CODE_MOVE_STONE_3},    {'p', CODE_MOVE_STONE_4},    {'q', CODE_MOVE_STONE_5},
        {'n', CODE_GHOST},           {'w', CODE_BOTTLE},          {'x', CODE_GOODS_12},
        {'y', CODE_GOODS_13},        {'z', CODE_EMPTY},
    };
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII text.
    const auto found = letters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(text[0]))));
    if (found == letters.end()) {
        return false;
    }
    code = found->second;
    return true;
}

// Rows x columns of a jelly critter by its anchor character; false for a character that places none.
bool bearSize(const std::string& text, int& rows, int& cols) {
    if (text.size() != 1) {
        return false;
    }
    const char character = text[0];
    // Digits 4 to 9 are squares of that side. Digits 1 to 3 place nothing; the squares of side 1,
    // 2 and 3 are written u, v and w.
    if (character >= '4' && character <= '9') {
        rows = cols = character - '0';
        return true;
    }
    static const std::map<char, std::pair<int, int>> sizes = {
        {'a', {1, 2}}, {'b', {2, 4}}, {'c', {3, 6}}, {'d', {4, 8}}, {'h', {2, 1}}, {'i', {4, 2}},
        {'j', {6, 3}}, {'k', {8, 4}}, {'u', {1, 1}}, {'v', {2, 2}}, {'w', {3, 3}},
    };
    const auto found = sizes.find(static_cast<char>(std::tolower(static_cast<unsigned char>(character))));
    if (found == sizes.end()) {
        return false;
    }
    rows = found->second.first;
    cols = found->second.second;
    return true;
}

// The colour grids mark an empty position with Z and not 0, because 0 is a valid colour there.
bool isNoObstacle(const std::string& text) {
    return text == "Z" || text == "z";
}

// A 2 x 2 block has to stay whole, so obstacle layers refuse its cells: replacing one corner would
// leave the other three as parts of an incomplete block.
bool inStoneBlock(const Cell& cell) {
    return cell.is_stone_10() || cell.is_stone_20();
}

// Changes these three fields and nothing else. A colour, tool or bottle state left from earlier
// content survives, so callers that need those reset do it themselves.
void setStone(Cell& cell, int stone_type, int hp) {
    cell.symbol = SYMBOL_STONE;
    cell.stone_type = stone_type;
    cell.hp = hp;
}

// Move stones count their hits in move_hp, while the stone family uses hp; hp is left as it was.
void setMoveStone(Cell& cell, int move_type, int hp) {
    cell.symbol = SYMBOL_MOVE_STONE;
    cell.move_type = move_type;
    cell.move_hp = hp;
}

}  // namespace

// Keeps the address of the screen and writes the results through it, so the screen must outlive
// the loader.
LevelLoader::LevelLoader(LevelScreen& screen_value)
    : row_count(screen_value.row_count), column_count(screen_value.column_count), screen(&screen_value) {}

bool LevelLoader::is_inside(int row, int col) const {
    return row >= 0 && row < row_count && col >= 0 && col < column_count;
}

// Does no bounds check, so the position must be on the board. Free does not mean empty: a colour
// piece, chocolate or ordinary stone here may be replaced, and the cells refused are non-playable
// ones and parts of 2 x 2 blocks.
bool LevelLoader::is_free_for_obstacle(int row, int col) {
    const Cell& target = cell(row, col);
    return target.map == 1 && !inStoneBlock(target);
}

// Walks from the bottom row up and from left to right. The order matters: random colours are drawn
// in it, and of two overlapping critters the one met first stays.
void LevelLoader::for_each_cell(const CellVisit& visit) {
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            visit(cell(row, col), row, col);
        }
    }
}

// Calls set for every cell, with 0 as the fallback value for the grid, so what the field held
// before is overwritten across the whole board.
void LevelLoader::read_digits(const std::string& text, const std::function<void(Cell&, int)>& set) {
    const PF::Matrix<int> grid = PF::spilt_matrix_int(text, "", row_count, column_count, 0);
    for_each_cell([&](Cell& target, int row, int col) { set(target, grid[row][col]); });
}

// The member pointer lets one loader serve different int fields. Unlike a direct read_digits call,
// a short text leaves the field alone instead of writing to it.
void LevelLoader::load_d_digits(const std::string& text, int Cell::*field) {
    if (text.size() >= MIN_CONTENT_GRID) {
        read_digits(text, [field](Cell& target, int value) { target.*field = value; });
    }
}

PF::Matrix<std::string> LevelLoader::read_characters(const std::string& text, const std::string& default_value) const {
    return PF::spilt_matrix_string(text, "", row_count, column_count, default_value);
}

// ---- layout sections

void LevelLoader::load_s_map(std::string text) {
    read_digits(text, [](Cell& target, int value) { target.map = value; });
    // Walks down from the top and stops at the first row with a playable cell. With 9 rows where
    // rows 8 and 7 have none, top_row becomes 8, then 7, which is the row just above the highest
    // playable one. If the top row is playable, top_row keeps its earlier value.
    for (int row = row_count - 1; row >= 0; --row) {
        bool playable = false;
        for (int col = 0; col < column_count; ++col) {
            playable = playable || cell(row, col).map == 1;
        }
        if (playable) {
            break;
        }
        screen->top_row = row;
    }
}

void LevelLoader::load_s_map_top_half(std::string text) {
    screen->map_top_half = PF::spilt_matrix_int(text, "", 1, column_count, 0)[0];
}

void LevelLoader::load_s_jelly(std::string text) {
    read_digits(text, [](Cell& target, int value) { target.jelly = value; });
}

void LevelLoader::load_s_new(std::string text) {
    // Without a section, the top cell of each column becomes a spawner of plain pieces.
    if (text.size() < MIN_LINE_LIST) {
        for (int col = 0; col < column_count; ++col) {
            Cell& top = cell(row_count - 1, col);
            top.spawner = true;
            top.drop_type = DROP_NONE;
            top.drop_chance = 1;
        }
        return;
    }
    for (const std::string& line : lines(text)) {
        const std::vector<std::string> parts = fields(line);
        // A record has two fields for a plain spawner or at least seven for one with special
        // drops; three to six fields are rejected as incomplete.
        if (line.size() < MIN_LINE_LIST || (parts.size() != 2 && parts.size() < 7)) {
            continue;
        }
        const int row = readInt(parts[0]);
        const int col = readInt(parts[1]);
        if (!is_inside(row, col)) {
            continue;
        }
        Cell& spawn = cell(row, col);
        spawn.spawner = true;
        // Example: "8,3,2,0,-1,5,true" makes a spawner at row 8, column 3 with drop_type 2 (timer
        // bombs), no second type, and 5 as the number of moves between drops, because the last
        // field selects periodic mode. With another last field, 5 would mean a chance of one in
        // five.
        if (parts.size() >= 7) {
            // The fourth field is not read.
            spawn.drop_type = std::max(readInt(parts[2]), 0);
            spawn.drop_type2 = readInt(parts[4]);
            spawn.drop_chance = readInt(parts[5]);
            spawn.drop_by_period = parts[6] == "true";
        }
    }
}

void LevelLoader::load_s_from(std::string text) {
    if (text.size() < MIN_LINE_LIST) {
        return;
    }
    // The colon separates the two ends of a portal. Turning it into a comma makes "2,3:7,1" four
    // plain fields: the receiving cell (2, 3) first, then the sending cell (7, 1).
    PF::replaceall(text, ":", ",");
    for (const std::string& line : lines(text)) {
        const std::vector<std::string> parts = fields(line);
        if (line.size() < MIN_LINE_LIST || parts.size() < 4) {
            continue;
        }
        const CellPos to(readInt(parts[0]), readInt(parts[1]));
        const CellPos from(readInt(parts[2]), readInt(parts[3]));
        // Both ends must be playable, so the map has to be loaded already. A portal from a cell to
        // itself is dropped.
        if (!is_inside(to.row, to.col) || !is_inside(from.row, from.col) || to == from ||
            cell(to.row, to.col).map != 1 || cell(from.row, from.col).map != 1) {
            continue;
        }
        // The link is stored on both cells, so it can be followed in either direction. A cell may
        // appear in several records, hence the lists.
        Cell& receiver = cell(to.row, to.col);
        receiver.from_cells.push_back(from);
        receiver.has_from = true;
        Cell& sender = cell(from.row, from.col);
        sender.to_cells.push_back(to);
        sender.is_from = true;
    }
}

void LevelLoader::load_s_exit(std::string text) {
    if (text.size() < MIN_LINE_LIST) {
        // Without a section, the whole bottom row serves as the exit for goods.
        for (int col = 0; col < column_count; ++col) {
            cell(0, col).exit = true;
        }
        return;
    }
    for (const std::string& line : lines(text)) {
        const std::vector<std::string> parts = fields(line);
        if (line.size() < MIN_LINE_LIST || parts.size() < 2) {
            continue;
        }
        const int row = readInt(parts[0]);
        const int col = readInt(parts[1]);
        if (is_inside(row, col)) {
            cell(row, col).exit = true;
        }
    }
}

void LevelLoader::load_s_bar(std::string text) {
    if (text.size() < MIN_LINE_LIST) {
        return;
    }
    for (const std::string& line : lines(text)) {
        const std::vector<std::string> parts = fields(line);
        if (line.size() < MIN_LINE_LIST || parts.size() < 4) {
            continue;
        }
        const int r1 = readInt(parts[0]);
        const int c1 = readInt(parts[1]);
        const int r2 = readInt(parts[2]);
        const int c2 = readInt(parts[3]);
        if (!is_inside(r1, c1) || !is_inside(r2, c2)) {
            continue;
        }
        // A wall lies between two cells that share an edge. Diagonal, distant or identical pairs
        // are skipped, which lets the chain below find the side from a single comparison.
        const bool neighbours = (c1 == c2 && std::abs(r1 - r2) == 1) || (r1 == r2 && std::abs(c1 - c2) == 1);
        Cell& first = cell(r1, c1);
        Cell& second = cell(r2, c2);
        if (!neighbours || first.map != 1 || second.map != 1) {
            continue;
        }
        // The wall is set on both sides, so a test from either cell finds it. For "2,3,3,3" the
        // columns are equal and the first row is lower, so (2, 3) gets bar_up and (3, 3) gets
        // bar_down. The last branch is left with the first cell directly above the second.
        if (c1 < c2) {
            first.bar_right = second.bar_left = true;
        } else if (c2 < c1) {
            first.bar_left = second.bar_right = true;
        } else if (r1 < r2) {
            first.bar_up = second.bar_down = true;
        } else {
            first.bar_down = second.bar_up = true;
        }
    }
}

void LevelLoader::load_s_road(std::string text) {
    if (text.size() < MIN_LINE_LIST) {
        return;
    }
    for (const std::string& line : lines(text)) {
        const std::vector<std::string> parts = fields(line);
        if (line.size() < MIN_LINE_LIST || parts.size() < 4) {
            continue;
        }
        std::vector<CellPos> path;
        // The integer division drops an unpaired last field: five fields give two points. Points
        // outside the board are left out and the rest of the path is kept.
        for (std::size_t pair = 0; pair < parts.size() / 2; ++pair) {
            const CellPos pos(readInt(parts[2 * pair]), readInt(parts[2 * pair + 1]));
            if (is_inside(pos.row, pos.col)) {
                path.push_back(pos);
            }
        }
        // A road needs two usable points. The check comes before the cells are marked, so a
        // rejected road leaves no trace on the board.
        if (path.size() < 2) {
            continue;
        }
        for (const CellPos& pos : path) {
            cell(pos.row, pos.col).road = true;
        }
        screen->roads.push_back(path);
    }
}

// Rectangles are clipped to the board, and a cell already under a covering stays in that covering:
// covering it again would save the covering itself over the piece kept beneath it.
void LevelLoader::load_s_covering(std::string text) {
    if (text.size() < MIN_LINE_LIST) {
        return;
    }
    for (const std::string& line : lines(text)) {
        const std::vector<std::string> parts = fields(line);
        if (line.size() < MIN_COVERING_LINE || parts.size() < 6) {
            continue;
        }
        const int row = readInt(parts[0]);
        const int col = readInt(parts[1]);
        const int rows = readInt(parts[2]);
        const int cols = readInt(parts[3]);
        // Tested before anything is written, so a covering whose anchor already lies under another
        // one is dropped completely.
        if (!is_inside(row, col) || cell(row, col).covered == 1) {
            continue;
        }
        // At row 7 of a 9-row board, a height of 4 is cut to 2. A zero or negative size becomes 0
        // and the loops below do nothing, but the anchor itself is still covered.
        const int clipped_rows = std::clamp(rows, 0, row_count - row);
        const int clipped_cols = std::clamp(cols, 0, column_count - col);
        // Must run before the anchor fields are set, because cover_cell resets covering_anchor to
        // 0.
        cover_cell(row, col, row, col);
        Cell& anchor = cell(row, col);
        anchor.covering_anchor = 1;
        anchor.covering_rows = clipped_rows;
        anchor.covering_cols = clipped_cols;
        anchor.covering_color = readInt(parts[4]);
        anchor.covering_need = readInt(parts[5]);
        for (int r = row; r < row + clipped_rows; ++r) {
            for (int c = col; c < col + clipped_cols; ++c) {
                if ((r != row || c != col) && cell(r, c).covered != 1) {
                    cover_cell(r, c, row, col);
                }
            }
        }
    }
}

void LevelLoader::cover_cell(int row, int col, int anchor_row, int anchor_col) {
    Cell& board_cell = cell(row, col);
    // The content is saved to the layer beneath before setStone replaces it; the other order would
    // store the covering instead of the piece. Content loaded into this cell afterwards would land
    // on the covering and not under it.
    Cell::of_copy_dynamic(&board_cell, screen->covered_cells[row][col].get());
    board_cell.covered = 1;
    board_cell.covering_anchor = 0;
    board_cell.covering_row = anchor_row;
    board_cell.covering_col = anchor_col;
    setStone(board_cell, STONE_COVERING, 1);
}

// ---- content sections

void LevelLoader::load_d_symbol(std::string text) {
    // Positions without a text fall back to "*", so a short grid is filled up with random colours.
    const PF::Matrix<std::string> grid = PF::spilt_matrix_string(text, ",", row_count, column_count, "*");
    for_each_cell([&](Cell&, int row, int col) {
        if (grid[row][col] != "*") {
            decode_symbol(row, col, grid[row][col]);
        }
    });
    // Random cells come after every fixed one, each seeing the colours chosen before it.
    for_each_cell([&](Cell&, int row, int col) {
        if (grid[row][col] == "*") {
            give_random_color(row, col);
        }
    });
    // Joining waits until both passes are done. Earlier, the random pass could put a colour over a
    // block corner whose grid text is "*".
    join_stone_blocks();
}

void LevelLoader::decode_symbol(int row, int col, const std::string& text) {
    int code = 0;
    // Letters are tried first and anything else is read as a number, so an unknown letter such as
    // "r" reads 0 and gives colour 0.
    if (!symbolLetterCode(text, code)) {
        code = readInt(text);
    }
    Cell& target = cell(row, col);
    // Codes up to 99 are symbols and are stored directly, including -1 for an empty cell. Larger
    // codes are split into a family and a remainder: 1103 belongs to the move family with
    // remainder 3, a move stone with 3 hit points.
    if (code <= CODE_LAST_SYMBOL) {
        target.symbol = code;
        // Gives a bare code 11 its one hit point; symbols that are not move stones have no use for
        // the value.
        target.move_hp = 1;
        if (code == CODE_STONE) {
            setStone(target, STONE_PLAIN, 1);
        } else if (code == CODE_CHOCOLATE) {
            target.chocolate = 1;
        }
    } else if (code >= CODE_STONE_FAMILY && code < CODE_STONE_FAMILY + 100) {
        decode_stone_code(target, row, col, code % 100);
    } else if (code >= CODE_CHOCOLATE_FAMILY && code < CODE_CHOCOLATE_FAMILY + 100) {
        decode_chocolate_code(target, row, col, code % 100);
    } else if (code >= CODE_MOVE_FAMILY && code < CODE_MOVE_FAMILY + 100) {
        decode_move_code(target, row, col, code % 100);
    } else {
        // A number outside the known families still has to leave playable content in the cell, so
        // it becomes a random colour.
        give_random_color(row, col);
    }
}

void LevelLoader::decode_stone_code(Cell& target, int row, int col, int code) {
    // The anchor is the lower-left corner, so a block needs a row above and a column to the right.
    // On the top row or in the last column its code turns into a random colour.
    const bool block_fits = row < row_count - 1 && col < column_count - 1;
    if (code >= 1 && code <= 5) {
        setStone(target, STONE_PLAIN, code);
    } else if (code == CODE_OIL_STONE % 100) {
        setStone(target, STONE_OIL, 1);
    } else if (code == CODE_STONE_10_BLOCK % 100 && block_fits) {
        // This sets the anchor alone; join_stone_blocks adds the other three corners once the
        // whole grid is decoded. The hit points here and there must stay equal: 3 for this block
        // and 6 for the other kind.
        setStone(target, STONE_10_LOWER_LEFT, 3);
    } else if (code == CODE_STONE_20_BLOCK % 100 && block_fits) {
        setStone(target, STONE_20_LOWER_LEFT, 6);
    } else {
        give_random_color(row, col);
    }
}

void LevelLoader::decode_chocolate_code(Cell& target, int row, int col, int code) {
    if (code == 1 || code == 2) {
        target.symbol = SYMBOL_CHOCOLATE;
        target.chocolate = code;
    } else {
        give_random_color(row, col);
    }
}

void LevelLoader::decode_move_code(Cell& target, int row, int col, int code) {
    if (code >= 1 && code <= 5) {
        setMoveStone(target, MOVE_STONE, code);
    } else if (code == CODE_GHOST % 100) {
        setMoveStone(target, MOVE_GHOST, 1);
    } else if (code == CODE_BOTTLE % 100) {
        // For a bottle, move_hp is a state and not a hit count: 2 means empty, which goes with
        // bottle_color -1.
        setMoveStone(target, MOVE_BOTTLE, 2);
        target.bottle_color = -1;
    } else {
        give_random_color(row, col);
    }
}

// Replaces the symbol alone and leaves the other content fields as they are. The screen picks the
// colour for the position.
void LevelLoader::give_random_color(int row, int col) {
    cell(row, col).symbol = screen->of_get_rand_symbol(row, col);
}

// A block anchor is the lower-left corner; an anchor already taken into an earlier block has lost its
// type by the time the walk reaches it and makes no block.
void LevelLoader::join_stone_blocks() {
    // Stopping one short of the last row and column keeps row + 1 and col + 1 on the board.
    for (int row = 0; row < row_count - 1; ++row) {
        for (int col = 0; col < column_count - 1; ++col) {
            const Cell& anchor = cell(row, col);
            if (anchor.symbol != SYMBOL_STONE ||
                (anchor.stone_type != STONE_10_LOWER_LEFT && anchor.stone_type != STONE_20_LOWER_LEFT)) {
                continue;
            }
            // The corner types follow the anchor clockwise: base 10 gives 11 at the upper left, 12
            // at the upper right and 13 at the lower right. Whatever the grid placed in those
            // three cells is replaced.
            const int base = anchor.stone_type;
            const int hp = base == STONE_10_LOWER_LEFT ? 3 : 6;
            setStone(cell(row + 1, col), base + 1, hp);
            setStone(cell(row + 1, col + 1), base + 2, hp);
            setStone(cell(row, col + 1), base + 3, hp);
        }
    }
}

void LevelLoader::load_d_tool(std::string text) {
    if (text.size() < MIN_CONTENT_GRID) {
        return;
    }
    // Tool numbers can have two digits, so this grid is separated by commas, unlike the layers
    // with one character per cell.
    const PF::Matrix<int> grid = PF::spilt_matrix_int(text, ",", row_count, column_count, 0);
    for_each_cell([&](Cell& target, int row, int col) {
        target.tool = grid[row][col];
        // A bomb needs its state as well as its kind, because BOMB_NONE is the default.
        if (target.tool == TOOL_BOMB) {
            target.tool_state = BOMB_ARMED;
        }
    });
}

void LevelLoader::load_d_bomb_timer(std::string text) {
    if (text.size() < MIN_CONTENT_GRID) {
        return;
    }
    const PF::Matrix<int> grid = PF::spilt_matrix_int(text, ",", row_count, column_count, 0);
    for_each_cell([&](Cell& target, int row, int col) {
        // A positive countdown replaces the tool already in the cell. load_d_tool writes every
        // cell, so it has to run before this loader or it would wipe out the timer bombs.
        if (grid[row][col] > 0) {
            target.tool = TOOL_TIMER_BOMB;
            target.timer_count = grid[row][col];
            // The first countdown after the start counts.
            target.timer_hold = false;
        }
    });
}

void LevelLoader::load_d_color2(std::string text) {
    if (text.size() < MIN_CONTENT_GRID) {
        return;
    }
    const PF::Matrix<std::string> grid = PF::spilt_matrix_string(text, ",", row_count, column_count, "-1");
    for_each_cell([&](Cell& target, int row, int col) {
        if (grid[row][col] != "*") {
            target.color2 = readInt(grid[row][col]);
            return;
        }
        int color = screen->of_get_rand_symbol(row, col);
        if (color == target.symbol) {
            // The second colour must differ from the first, so an equal draw moves one colour
            // down, and 0 wraps to the highest. With 5 colours, 3 becomes 2 and 0 becomes 4. The
            // symbol must be loaded by now for the comparison to mean anything.
            color = color == 0 ? screen->color_count - 1 : color - 1;
        }
        target.color2 = color;
    });
}

void LevelLoader::load_d_haveobstacle(std::string text) {
    if (text.size() < MIN_CONTENT_GRID) {
        return;
    }
    const PF::Matrix<std::string> grid = read_characters(text, "0");
    for_each_cell([&](Cell& target, int row, int col) { target.haveobstacle = grid[row][col]; });
}

// ---- obstacle sections

void LevelLoader::load_d_jelly_bear(std::string text, std::string auto_move) {
    // The fallback "-1" has two characters, which bearSize rejects, so missing positions place no
    // critter.
    const PF::Matrix<std::string> grid = read_characters(text, "-1");
    // Critters lie only on playable jelly and never overlap.
    PF::Matrix<bool> occupied = PF::create_matrix(row_count, column_count, false);
    for_each_cell([&](Cell& target, int row, int col) {
        // True means a critter may not lie here. Non-playable cells and cells without jelly count
        // as taken from the start, so one table answers both the terrain and the overlap question.
        occupied[row][col] = target.map != 1 || target.jelly == 0;
    });
    place_bears(grid, occupied);
    if (auto_move == "true") {
        shift_bears(occupied);
    }
    // Comes last because the shifting moves just the anchor fields; origins written before it
    // would point to the old places.
    of_set_bear_origins();
}

void LevelLoader::place_bears(const PF::Matrix<std::string>& grid, PF::Matrix<bool>& occupied) {
    // The first pass notes each requested critter and its size; the second keeps those that fit
    // and clears the rest. With v at (0, 0) covering rows and columns 0 to 1, a later u at (1, 1)
    // finds its cell taken and is removed.
    for_each_cell([&](Cell& target, int row, int col) {
        int rows = 0;
        int cols = 0;
        if (target.map == 1 && bearSize(grid[row][col], rows, cols)) {
            target.bear_anchor = 1;
            target.bear_rows = rows;
            target.bear_cols = cols;
        }
    });
    // An earlier anchor wins.
    for_each_cell([&](Cell& target, int row, int col) {
        if (target.bear_anchor != 1 || target.bear_rows <= 0) {
            return;
        }
        if (is_free_rect(occupied, row, col, target.bear_rows, target.bear_cols)) {
            mark_rect(occupied, row, col, target.bear_rows, target.bear_cols, true);
        } else {
            target.bear_anchor = 0;
            target.bear_rows = 0;
            target.bear_cols = 0;
        }
    });
}

// A critter that moved is met again further right or in the next row and may move again.
void LevelLoader::shift_bears(PF::Matrix<bool>& occupied) {
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            Cell& anchor = cell(row, col);
            if (anchor.bear_anchor != 1) {
                continue;
            }
            if (std::rand() % 2 == 1) {
                break;
            }
            // The size is copied first because the anchor's fields are zeroed before the new
            // anchor is written.
            const int rows = anchor.bear_rows;
            const int cols = anchor.bear_cols;
            // A move by one cell enters just one new strip, so testing that strip is enough: the
            // row above the critter, or the column to its right. The rest of the new rectangle is
            // already its own.
            const bool up = is_free_rect(occupied, row + rows, col, 1, cols);
            const bool right = is_free_rect(occupied, row, col + cols, rows, 1);
            if (!up && !right) {
                continue;
            }
            // The direction is drawn only when both ways are open; otherwise the open one is
            // taken.
            const bool go_right = up && right ? std::rand() % 2 == 1 : right;
            anchor.bear_anchor = 0;
            anchor.bear_rows = 0;
            anchor.bear_cols = 0;
            // The old rectangle must be released before the new one is marked. The two can
            // overlap, and the reverse order would free cells the critter still covers.
            mark_rect(occupied, row, col, rows, cols, false);
            const int new_row = go_right ? row : row + 1;
            const int new_col = go_right ? col + 1 : col;
            Cell& moved = cell(new_row, new_col);
            moved.bear_anchor = 1;
            moved.bear_rows = rows;
            moved.bear_cols = cols;
            mark_rect(occupied, new_row, new_col, rows, cols, true);
        }
    }
}

bool LevelLoader::is_free_rect(const PF::Matrix<bool>& occupied, int row, int col, int rows, int cols) const {
    if (rows <= 0 || cols <= 0) {
        return false;
    }
    for (int r = row; r < row + rows; ++r) {
        for (int c = col; c < col + cols; ++c) {
            // The bounds test has to come first, since it keeps occupied from being indexed
            // outside the board. A rectangle that sticks out is therefore not free.
            if (!is_inside(r, c) || occupied[r][c]) {
                return false;
            }
        }
    }
    return true;
}

void LevelLoader::mark_rect(PF::Matrix<bool>& occupied, int row, int col, int rows, int cols, bool value) const {
    for (int r = row; r < row + rows; ++r) {
        for (int c = col; c < col + cols; ++c) {
            if (is_inside(r, c)) {
                occupied[r][c] = value;
            }
        }
    }
}

// Gives each cell under a critter the position of its anchor, so the critter can be found from
// whichever of its cells is hit. Cells under no critter are not touched.
void LevelLoader::of_set_bear_origins() {
    for_each_cell([&](Cell& anchor, int row, int col) {
        if (anchor.map != 1 || anchor.bear_anchor != 1 || anchor.bear_rows <= 0) {
            return;
        }
        for (int r = row; r < row + anchor.bear_rows; ++r) {
            for (int c = col; c < col + anchor.bear_cols; ++c) {
                if (is_inside(r, c)) {
                    cell(r, c).bear_origin = CellPos(row, col);
                }
            }
        }
    });
}

void LevelLoader::load_d_factory_symbol(std::string text) {
    if (text.size() < MIN_OBSTACLE_GRID) {
        return;
    }
    const PF::Matrix<std::string> grid = read_characters(text, "Z");
    for_each_cell([&](Cell& target, int row, int col) {
        if (target.map != 1 || isNoObstacle(grid[row][col])) {
            return;
        }
        // A letter other than Z reads 0: a factory of colour 0.
        const int color = readInt(grid[row][col]);
        // Digits 8 and 9 are not colours and leave the cell as it is.
        if (Cell::is_color_kind(color) && !inStoneBlock(target)) {
            setStone(target, STONE_FACTORY, 4);
            target.stone_color = color;
            // A factory carries no special, so one set by the tool grid is removed; the tool grid
            // has to be loaded before this.
            target.tool = TOOL_NONE;
        }
    });
}

void LevelLoader::load_d_charge_need_color(std::string text, std::string tool_text) {
    if (text.size() < MIN_OBSTACLE_GRID) {
        return;
    }
    const PF::Matrix<std::string> colors = read_characters(text, "Z");
    const PF::Matrix<std::string> tools = read_characters(tool_text, "0");
    // Computed in long long because adding 1 to INT_MAX would overflow an int; the result is cut
    // back to the int range when it is stored. A need of 10 gives 11 hit points.
    const long long full_hp = static_cast<long long>(screen->charge_screen_tool_need) + 1;
    for_each_cell([&](Cell& target, int row, int col) {
        if (target.map != 1 || isNoObstacle(colors[row][col])) {
            return;
        }
        const int color = readInt(colors[row][col]);
        if (color < 0 || color > 7 || inStoneBlock(target)) {
            return;
        }
        const int released = readInt(tools[row][col]);
        setStone(target, STONE_CHARGE, static_cast<int>(std::min<long long>(full_hp, INT_MAX)));
        target.stone_color = color;
        // Rows and columns are taken as written. Anything else, including the fallback "0", makes
        // the stone release a bomb.
        target.charge_special = released == TOOL_ROW || released == TOOL_COL ? released : TOOL_BOMB;
        target.tool = TOOL_NONE;
    });
}

void LevelLoader::load_d_stone_0_color(std::string text) {
    if (text.size() < MIN_OBSTACLE_GRID) {
        return;
    }
    const PF::Matrix<std::string> grid = read_characters(text, "Z");
    for_each_cell([&](Cell& target, int row, int col) {
        // This layer adds a colour to plain stones that are already there and creates none, so the
        // symbol grid must be loaded first. The hit points stay as decoded.
        if (target.map != 1 || target.symbol != SYMBOL_STONE || target.stone_type != STONE_PLAIN ||
            isNoObstacle(grid[row][col])) {
            return;
        }
        const int color = readInt(grid[row][col]);
        if (Cell::is_color_kind(color)) {
            target.stone_color = color;
        }
    });
}

// Shared walk for obstacles that fill one cell. value_of turns the character into a number, the
// range low to high decides whether it counts, and place writes the obstacle. The callers here use
// 1 as low, so "0" and unknown letters, which read 0, place nothing.
void LevelLoader::place_single_obstacles(const std::string& text, int low, int high,
                                         const std::function<int(const std::string&)>& value_of,
                                         const std::function<void(Cell&, int)>& place) {
    if (text.size() < MIN_OBSTACLE_GRID) {
        return;
    }
    const PF::Matrix<std::string> grid = read_characters(text, "0");
    for_each_cell([&](Cell& target, int row, int col) {
        const int value = value_of(grid[row][col]);
        if (value >= low && value <= high && is_free_for_obstacle(row, col)) {
            place(target, value);
        }
    });
}

namespace {

// The cell may have held a coloured stone or a special before, so both are reset; otherwise the
// new obstacle would inherit them.
void placeStoneObstacle(Cell& target, int stone_type, int hp) {
    setStone(target, stone_type, hp);
    target.stone_color = -1;
    target.tool = TOOL_NONE;
}

void placeMoveObstacle(Cell& target, int move_type, int hp) {
    setMoveStone(target, move_type, hp);
    target.tool = TOOL_NONE;
}

}  // namespace

void LevelLoader::load_d_firefly(std::string text) {
    // One character can spell no more than 9, so M stands for 200, the one value above 9 this
    // layer can produce.
    auto value_of = [](const std::string& character) {
        return character == "M" || character == "m" ? 200 : readInt(character);
    };
    place_single_obstacles(text, 1, 200, value_of,
                           [](Cell& target, int hp) { placeStoneObstacle(target, STONE_FIREFLY, hp); });
}

void LevelLoader::load_d_mushroom(std::string text) {
    place_single_obstacles(text, 1, 2, readInt,
                           [](Cell& target, int hp) { placeStoneObstacle(target, STONE_MUSHROOM, hp); });
}

void LevelLoader::load_d_hardstone(std::string text) {
    place_single_obstacles(text, 1, 5, readInt,
                           [](Cell& target, int hp) { placeStoneObstacle(target, STONE_HARD, hp); });
}

void LevelLoader::load_d_move_static_stone(std::string text) {
    place_single_obstacles(text, 1, 5, readInt,
                           [](Cell& target, int hp) { placeMoveObstacle(target, MOVE_STATIC, hp); });
}

void LevelLoader::load_d_hard_move_stone(std::string text) {
    place_single_obstacles(text, 1, 5, readInt,
                           [](Cell& target, int hp) { placeMoveObstacle(target, MOVE_HARD, hp); });
}

void LevelLoader::load_d_footcloth(std::string text) {
    read_digits(text, [](Cell& target, int value) { target.footcloth = value; });
}

void LevelLoader::load_s_lotus(std::string text) {
    place_single_obstacles(text, 1, 2, readInt, [](Cell& target, int hp) {
        placeStoneObstacle(target, STONE_LOTUS, hp);
        // A new lotus starts closed and cannot take a hit until it is opened.
        target.lotus_open = 0;
    });
}

void LevelLoader::load_d_bigstone(std::string text) {
    if (text.size() < MIN_CONTENT_GRID) {
        return;
    }
    const PF::Matrix<int> grid = PF::spilt_matrix_int(text, "", row_count, column_count, 0);
    for (int row = 0; row < row_count; ++row) {
        for (int col = 0; col < column_count; ++col) {
            const int design = grid[row][col];
            const int size = design >= 5 ? 3 : 2;
            // The whole square is checked before the first cell is written, so a stone that does
            // not fit leaves nothing behind.
            if (design < 1 || design > 8 || !fits_bigstone(row, col, size)) {
                continue;
            }
            for (int r = row; r < row + size; ++r) {
                for (int c = col; c < col + size; ++c) {
                    Cell& part = cell(r, c);
                    const bool is_anchor = r == row && c == col;
                    setStone(part, STONE_BIG, 1);
                    part.bigstone = design;
                    // The hits for the whole stone are counted on the anchor, 9 for the 2 x 2 size
                    // and 16 for the 3 x 3 size. The other parts hold the anchor's position, which
                    // leads a hit on them to that counter.
                    if (is_anchor) {
                        part.bigstone_hp = size == 2 ? 9 : 16;
                    }
                    part.bigstone_rows = size;
                    part.bigstone_cols = size;
                    part.bigstone_row = row;
                    part.bigstone_col = col;
                    part.bigstone_anchor = is_anchor ? 1 : 0;
                }
            }
        }
    }
}

// Bounds are tested first because is_free_for_obstacle does not check them. Refusing cells of an
// earlier big stone keeps two from overlapping, so the one whose anchor is met first wins.
bool LevelLoader::fits_bigstone(int row, int col, int size) {
    for (int r = row; r < row + size; ++r) {
        for (int c = col; c < col + size; ++c) {
            if (!is_inside(r, c) || !is_free_for_obstacle(r, c)) {
                return false;
            }
            const Cell& part = cell(r, c);
            if (part.symbol == SYMBOL_STONE && part.stone_type == STONE_BIG) {
                return false;
            }
        }
    }
    return true;
}

// ---- spawn tables

void LevelLoader::of_load_data_new(std::string text, LevelScreen::SpawnQueues& queues) {
    if (text.size() < MIN_SPAWN_TABLE) {
        return;
    }
    // Without this, the last field of a line would keep a "\r", and exact matches such as "T1"
    // would fail.
    PF::replaceall(text, "\r\n", "\n");
    for (std::string line : lines(text)) {
        // Macros are expanded before the split, because their bodies may contain commas.
        // "8,0,REPEAT(3:1)X" becomes "8,0,1,1,1,X": three pieces of colour 1, then a fruit.
        of_load_data_new_replace_repeat(line);
        const std::vector<std::string> parts = fields(line);
        if (parts.size() < 3) {
            continue;
        }
        const int row = readInt(parts[0]);
        const int col = readInt(parts[1]);
        if (!is_inside(row, col)) {
            continue;
        }
        std::vector<int> queue;
        // The first two fields are the position, so the limit is 2 plus the queue length; further
        // fields are dropped.
        const std::size_t end = std::min(parts.size(), 2 + MAX_SPAWN_QUEUE);
        for (std::size_t k = 2; k < end; ++k) {
            queue.push_back(spawn_code(parts[k]));
        }
        // Assigned and not appended, so a later record for the same cell replaces the earlier
        // queue.
        queues[row][col] = queue;
    }
}

// Each expansion ends with ",", so a macro at the end of a record leaves an empty last field (code 0).
// A macro without its ")" takes the rest of the record; one with "(" missing or after ")" expands to
// nothing. Copies stop once they fill a whole queue, and a record grows by at most MAX_REPEAT_TEXT, so a
// huge count cannot exhaust memory.
void LevelLoader::of_load_data_new_replace_repeat(std::string& line) {
    const std::string word = "REPEAT";
    const std::size_t max_fields = 2 + MAX_SPAWN_QUEUE;
    std::size_t budget = MAX_REPEAT_TEXT;
    for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
        const std::size_t open = line.find('(', at);
        const std::size_t close = line.find(')', at);
        const std::size_t end = close == std::string::npos ? line.size() : close + 1;
        std::string expansion;
        if (close != std::string::npos && open != std::string::npos && open < close) {
            const std::vector<std::string> parts = PF::spilt(line.substr(open + 1, close - open - 1), ":");
            const int count = parts.size() == 2 ? readInt(parts[0]) : 0;
            if (count > 0) {
                const std::string copy = parts[1] + ",";
                // The commas before the macro give the index of the field where its expansion
                // starts, and so how many fields are still useful.
                const auto fields_before = static_cast<std::size_t>(std::count(line.begin(), line.begin() + at, ','));
                const std::size_t room = max_fields > fields_before ? max_fields - fields_before : 0;
                const auto per_copy = static_cast<std::size_t>(std::count(copy.begin(), copy.end(), ','));
                // Rounds up so that the queue is filled: with room for 5 fields and a copy "1,2,"
                // of 2 fields, (5 + 1) / 2 gives 3 copies, and the sixth field is cut off later.
                // The comma added to each copy keeps per_copy at 1 or more, so the division is
                // valid.
                std::size_t copies = std::min<std::size_t>(count, (room + per_copy - 1) / per_copy);
                // The budget is shared by all macros of the record, which also limits copies with
                // few commas but long text.
                copies = std::min(copies, budget / copy.size());
                budget -= copies * copy.size();
                expansion.reserve(copies * copy.size());
                for (std::size_t k = 0; k < copies; ++k) {
                    expansion += copy;
                }
            }
        }
        line.replace(at, end - at, expansion);
    }
}

int LevelLoader::spawn_code(const std::string& token) const {
    // color_count must be above 0 here, as it is the divisor. The draws use rand(), so the same
    // table gives different queues unless the seed is the same.
    auto draw_color = [this]() { return std::rand() % screen->color_count; };
    // Single characters are case-sensitive here, unlike in the symbol grid. A digit is not in the
    // table and falls through to readInt at the end.
    if (token.size() == 1) {
        static const std::map<char, int> singles = {
            {'J', CODE_MOVE_STONE},          {'K', CODE_MOVE_STONE_2},        {'O', CODE_MOVE_STONE_3},
            {'P', CODE_MOVE_STONE_4},        {'Q', CODE_MOVE_STONE_5},        {'R', CODE_HARD_MOVE_STONE_1},
            {'S', CODE_HARD_MOVE_STONE_1 + 1}, {'T', CODE_HARD_MOVE_STONE_1 + 2}, {'U', CODE_HARD_MOVE_STONE_1 + 3},
            {'V', CODE_HARD_MOVE_STONE_1 + 4}, {'W', CODE_BOTTLE},            {'X', CODE_GOODS_12},
            {'Y', CODE_GOODS_13},
        };
        if (token[0] == '*') {
            return draw_color();
        }
        const auto found = singles.find(token[0]);
        if (found != singles.end()) {
            return found->second;
        }
    }
    // Packs kind and colour into one number: T4 with colour 2 gives 9000 + 40 + 2 = 9042, and T12
    // with colour 5 gives 9000 + 120 + 5 = 9125. The colour has to stay below 10 so that it does
    // not run into the kind.
    auto special = [](int kind, int color) { return CODE_SPECIAL + 10 * kind + color; };
    static const std::map<std::string, int> specials = {
        {"T1", TOOL_ROW}, {"T2", TOOL_COL}, {"T4", TOOL_BOMB}, {"T6", TOOL_FISH}, {"T11", TOOL_EGG}, {"T12", TOOL_LUCK},
    };
    const auto kind = specials.find(token);
    if (kind != specials.end()) {
        return special(kind->second, draw_color());
    }
    if (!token.empty() && token[0] == 'B') {
        const int color = draw_color();
        // "B12" with colour 3 gives 8000 + 300 + 12 = 8312. A lone "B" reads 0 and is raised to 5.
        // The upper limit of 30 also keeps the countdown below the hundreds, where the colour is
        // stored.
        const int countdown = std::clamp(readInt(token.substr(1)), 5, 30);
        return CODE_TIMER_BOMB + 100 * color + countdown;
    }
    if (token == "TA" || token == "TB" || token == "TC") {
        const int color = draw_color();
        static const int choices[] = {TOOL_ROW, TOOL_COL, TOOL_FISH, TOOL_BOMB, TOOL_SAME};
        // The token picks how much of the list can be drawn, so the order of choices matters: TA
        // draws a row or column piece, TB adds fish and bomb, and TC adds the colour bomb.
        const int options = token == "TA" ? 2 : token == "TB" ? 4 : 5;
        return special(choices[std::rand() % options], color);
    }
    // What is left is a plain numeric code. An empty field reads 0, which is colour 0.
    return readInt(token);
}

// ---- tutorial sections

void LevelLoader::load_help_screen(std::string text) {
    if (text.size() >= MIN_HELP_SCREEN) {
        screen->help_screen = PF::spilt_matrix_int(text, "", row_count, column_count, 0);
    }
}

void LevelLoader::load_help_points(std::string text) {
    for (const std::string& line : lines(text)) {
        const std::vector<std::string> parts = fields(line);
        if (line.size() < MIN_LINE_LIST || parts.size() < 2) {
            continue;
        }
        const CellPos pos(readInt(parts[0]), readInt(parts[1]));
        if (is_inside(pos.row, pos.col)) {
            // Points are appended in the order of the text, and duplicates are kept.
            screen->help_points.push_back(pos);
        }
    }
}

void LevelLoader::load_help_magic_points(std::string text) {
    for (const std::string& line : lines(text)) {
        const std::vector<std::string> parts = fields(line);
        if (parts.size() < 2) {
            continue;
        }
        const CellPos pos(readInt(parts[0]), readInt(parts[1]));
        if (is_inside(pos.row, pos.col)) {
            screen->helping_magic_gaming_points.push_back(pos);
        }
    }
}

// ---- map-editor layers

void LevelLoader::parse_tmx_standard1(std::string& out, const std::string& layer_name, const std::string& tmx) {
    // The early returns leave out unchanged, so a section read before survives when the map text
    // or the layer is too short to use.
    if (tmx.size() <= 9) {
        return;
    }
    std::string grid = PF::key_tmx_matrix(tmx, layer_name);
    if (grid.size() <= 2) {
        return;
    }
    if (layer_name == "symbol" || layer_name == "color2") {
        // Translates tile numbers to the texts the symbol decoder reads: the line "4,5,11" becomes
        // "0,1,*,", which is colour 0, colour 1 and a random colour.
        static const std::map<std::string, std::string> tiles = {
            {"0", "-1"}, {"10", "-1"}, {"4", "0"},  {"5", "1"},  {"6", "2"},  {"7", "3"},  {"8", "4"}, {"9", "5"},
            {"11", "*"}, {"12", "H"},  {"16", "M"}, {"17", "X"}, {"18", "J"}, {"19", "A"}, {"20", "B"},
            {"21", "C"}, {"22", "N"},
        };
        std::string section;
        for (const std::string& line : lines(grid)) {
            if (line.size() < 3) {
                continue;
            }
            // Adds a line break before each line except the first, so the section does not end
            // with an empty line.
            if (section.size() > 2) {
                section += "\n";
            }
            for (const std::string& tile : fields(line)) {
                if (tile.empty()) {
                    continue;
                }
                const auto found = tiles.find(tile);
                // An unknown tile still adds its comma, so the tiles after it stay in their
                // columns.
                section += (found != tiles.end() ? found->second : "") + ",";
            }
        }
        grid = section;
    } else if (layer_name == "map") {
        // The map is read one character per cell, so the commas have to go.
        PF::replaceall(grid, ",", "");
    } else if (layer_name == "jelly") {
        PF::replaceall(grid, "3", "1");
        PF::replaceall(grid, ",", "");
    } else if (layer_name == "lock") {
        // The tile number must be replaced while the commas are still there; without them,
        // neighbouring tiles 2 and 3 would also read as 23.
        PF::replaceall(grid, "23", "1");
        PF::replaceall(grid, ",", "");
    }
    out = grid;
}
