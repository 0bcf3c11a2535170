/*
 * Loads the shipped level pack from its files and checks that the levels can be played and hold
 * what they are meant to hold. levelFile() reads the raw file, and mainText() or hiddenText()
 * picks the part that is handed to LevelScreen. Random pieces are drawn while a screen is built,
 * so each test that builds one seeds rand() first. General rules run over all levels, followed by
 * detailed facts for single levels, counted with count() or read from fixed cells.
 */
#include "level/LevelScreen.h"

#include "common/PF.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kLevels = 13;

// The pack "001" as the level start reads it: the level file, then its main and hidden texts.
std::string levelFile(int number) {
    // The number is padded to four digits, so level 7 is read from guanqia_001_0007.level.
    char name[64];
    std::snprintf(name, sizeof(name), "screen/guanqia_001/guanqia_001_%04d.level", number);
    return engine::FileUtils::instance().getStringFromFile(name);
}

std::string hiddenText(const std::string& file) {
    return PF::key(file, "hide_level_data");
}

std::string mainText(const std::string& file) {
    // A file with a hidden board keeps both boards under keys. Without a hidden text of at least
    // 11 characters the whole file is the main text, so asking for the main key there would be
    // wrong.
    return hiddenText(file).size() >= 11 ? PF::key(file, "main_level_data") : file;
}

// Runs the test on each cell of the board once, going by the screen's own size, and returns how
// many passed.
int count(const LevelScreen& screen, const std::function<bool(const Cell&)>& test) {
    int found = 0;
    for (int row = 0; row < screen.row_count; ++row) {
        for (int col = 0; col < screen.column_count; ++col) {
            found += test(screen.cell_at(row, col)) ? 1 : 0;
        }
    }
    return found;
}

bool isColor(int symbol) {
    // Stones, spaces and other special symbols lie outside 0 to 7, so neighbouring equal ones do
    // not count as a match.
    return symbol >= 0 && symbol <= 7;
}

// Looks for three in a row to the right, three in a row upwards, or a 2 x 2 square, with the given
// cell as the left or lower end. Looking in the other directions is unnecessary because the caller
// tries every cell, so each such shape is met from its first cell.
bool formsMatch(const LevelScreen& screen, int row, int col) {
    const int color = screen.cell_at(row, col).symbol;
    // The bounds test comes first, so cell_at() is not asked for a cell past the edge when the
    // start lies near the top or the right side.
    auto same = [&](int r, int c) { return screen.is_inside(r, c) && screen.cell_at(r, c).symbol == color; };
    return isColor(color) && ((same(row, col + 1) && same(row, col + 2)) || (same(row + 1, col) && same(row + 2, col)) ||
                              (same(row, col + 1) && same(row + 1, col) && same(row + 1, col + 1)));
}

TEST(LevelPack, ListNamesThirteenLevels) {
    const std::string list = engine::FileUtils::instance().getStringFromFile("screen/guanqia_config/model_001");
    EXPECT_EQ(std::atoi(PF::key(list, "level_count").c_str()), kLevels);
    EXPECT_EQ(PF::key_format(list, "boss"), "5\n10");
}

// What every level of the pack needs to be played: a move limit, a target, pieces that can enter every
// playable column from its top, and no match already on the board.
TEST(LevelPack, EveryLevelIsPlayable) {
    for (int number = 1; number <= kLevels; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        const std::string file = levelFile(number);
        // Stops at a missing or empty file before its text is parsed, so the failure names the
        // level instead of showing up as a row of odd values.
        ASSERT_GE(file.size(), 20u);
        const std::string text = mainText(file);
        EXPECT_GE(std::atoi(PF::key(text, "moves_total").c_str()), 20);
        EXPECT_NE(text.find("[target_"), std::string::npos);
        std::srand(1);
        const LevelScreen screen(text);
        for (int col = 0; col < screen.column_count; ++col) {
            // Walks down from the top to the first playable cell of the column, which must be a
            // spawner, and then stops. Holes above it are skipped, and a column without any
            // playable cell passes.
            for (int row = screen.row_count - 1; row >= 0; --row) {
                if (screen.cell_at(row, col).map == 1) {
                    EXPECT_TRUE(screen.cell_at(row, col).spawner) << "column " << col;
                    break;
                }
            }
        }
        for (int row = 0; row < screen.row_count; ++row) {
            for (int col = 0; col < screen.column_count; ++col) {
                // Asks this of the board as loaded with seed 1; cells the loader fills at random
                // are checked for that one draw.
                EXPECT_FALSE(formsMatch(screen, row, col)) << row << "," << col;
            }
        }
        // Cells outside the playable map must be empty, since a piece placed there would lie where
        // no column can use it.
        EXPECT_EQ(count(screen, [](const Cell& c) { return c.map != 1 && c.symbol != SYMBOL_SPACE; }), 0);
    }
}

// Level 1 is the plain board: 9 x 9, 5 colours, random pieces only.
TEST(LevelPack, FirstLevelIsAPlainBoard) {
    const std::string text = mainText(levelFile(1));
    EXPECT_EQ(PF::key(text, "moves_total"), "30");
    EXPECT_EQ(PF::key(text, "target_score"), "1500");
    std::srand(1);
    const LevelScreen screen(text);
    EXPECT_EQ(screen.row_count, 9);
    EXPECT_EQ(screen.column_count, 9);
    EXPECT_EQ(screen.color_count, 5);
    EXPECT_EQ(screen.top_row, 8);
    EXPECT_FALSE(screen.has_help);
    EXPECT_FALSE(screen.has_goods_spawner);
    EXPECT_TRUE(screen.roads.empty());
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const Cell& cell = screen.cell_at(row, col);
            EXPECT_EQ(cell.map, 1);
            EXPECT_GE(cell.symbol, 0);
            EXPECT_LT(cell.symbol, 5);
            EXPECT_EQ(cell.tool, TOOL_NONE);
            // One sum covers four fields that are each 0 on a plain cell.
            EXPECT_EQ(cell.jelly + cell.lock + cell.oil + cell.covered, 0);
            // Pieces enter in row 8, the top, and the exits lie in row 0, the bottom.
            EXPECT_EQ(cell.spawner, row == 8);
            EXPECT_EQ(cell.exit, row == 0);
            EXPECT_TRUE(cell.from_cells.empty());
            // No cell has a queue of prepared codes, so new pieces on this level are not scripted.
            EXPECT_TRUE(screen.new_cell_data[row][col].empty());
        }
    }
}

TEST(LevelPack, TutorialLevelPointsAtAWorkingSwap) {
    std::srand(1);
    const std::string file = levelFile(2);
    const LevelScreen screen(mainText(file));
    EXPECT_TRUE(screen.has_help);
    EXPECT_EQ(screen.help_png_begin, "help_page_1.png");
    EXPECT_EQ(screen.help_points, (std::vector<CellPos>{{4, 4}, {5, 4}}));
    // Together with the total of 2 counted below, this proves that the two swap points are the
    // only cells opened in the help mask.
    EXPECT_EQ(screen.help_screen[4][4] + screen.help_screen[5][4], 2);
    EXPECT_EQ(count(screen, [](const Cell&) { return true; }), 81);
    int open = 0;
    for (const auto& row : screen.help_screen) {
        for (int value : row) {
            open += value;
        }
    }
    EXPECT_EQ(open, 2);
    // Swapping the two points lines up three pieces of colour 1 in row 4.
    EXPECT_EQ(screen.cell_at(5, 4).symbol, 1);
    EXPECT_EQ(screen.cell_at(4, 2).symbol, 1);
    EXPECT_EQ(screen.cell_at(4, 3).symbol, 1);
    // The target cell must hold another colour; a 1 here would already complete the row before the
    // player swaps.
    EXPECT_NE(screen.cell_at(4, 4).symbol, 1);
    // Searches the raw file and not the parsed screen, because the marker is expected in the text
    // itself.
    EXPECT_NE(file.find("TINSERT_"), std::string::npos);
}

// Checks each listed level's size and colour count in the same way, then runs a function of its
// own for the details. A new level needs one more entry in the table and no change to the loop.
TEST(LevelPack, LevelFacts) {
    struct Case {
        int number;
        int rows, columns, colors;
        std::function<void(const LevelScreen&)> check;
    };
    const Case cases[] = {
        {3, 8, 8, 5,
         [](const LevelScreen& s) {
             EXPECT_EQ(count(s, [](const Cell& c) { return c.jelly > 0; }), 16);
             EXPECT_EQ(count(s, [](const Cell& c) { return c.lock > 0; }), 4);
             // A bar between two cells is stored on both sides, so each pair of flags has to
             // agree: right of (5, 3) with left of (5, 4), and below (3, 0) with above (2, 0).
             EXPECT_TRUE(s.cell_at(5, 3).bar_right && s.cell_at(5, 4).bar_left);
             EXPECT_TRUE(s.cell_at(3, 0).bar_down && s.cell_at(2, 0).bar_up);
         }},
        {4, 9, 9, 5,
         [](const LevelScreen& s) {
             EXPECT_EQ(count(s, [](const Cell& c) { return c.map == 0; }), 9);
             EXPECT_EQ(count(s, [](const Cell& c) { return c.has_from; }), 9);
             // The source lies two rows higher in the same column, so pieces pass over (4, 4) on
             // their way to this cell.
             EXPECT_EQ(s.cell_at(3, 4).from_cells, (std::vector<CellPos>{{5, 4}}));
             EXPECT_EQ(count(s, [](const Cell& c) { return c.exit; }), 9);
             EXPECT_EQ(count(s, [](const Cell& c) { return c.symbol == SYMBOL_GOODS_12; }), 2);
             EXPECT_TRUE(s.has_goods_spawner);
             EXPECT_TRUE(s.cell_at(8, 4).drop_by_period);
             EXPECT_EQ(s.map_top_half, (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 0, 0}));
         }},
        {5, 9, 9, 5,
         [](const LevelScreen& s) {
             ASSERT_EQ(s.roads.size(), 1u);
             EXPECT_EQ(s.roads[0].size(), 9u);
             EXPECT_EQ(count(s, [](const Cell& c) { return c.covered == 1; }), 6);
             EXPECT_EQ(s.cell_at(5, 3).covering_need, 8);
             EXPECT_EQ(s.cell_at(5, 3).covering_color, 2);
             // The board cell shows the covering, so the piece under it has to be read from
             // covered_cells; a symbol of 0 or more means that a real piece waits there.
             EXPECT_GE(s.covered_cells[6][5]->symbol, 0);
             EXPECT_EQ(count(s, [](const Cell& c) { return c.oil > 0; }), 4);
             EXPECT_EQ(count(s, [](const Cell& c) { return c.coin > 0; }), 2);
             // Comparing with symbol leaves out cells whose second colour would equal the first.
             EXPECT_EQ(count(s, [](const Cell& c) { return c.color2 >= 0 && c.color2 != c.symbol; }), 2);
             EXPECT_EQ(s.cell_at(0, 4).moveoil, 1);
         }},
        {6, 8, 8, 5,
         [](const LevelScreen& s) {
             EXPECT_EQ(s.jelly_bear_png_type, "apple");
             EXPECT_EQ(count(s, [](const Cell& c) { return c.bear_anchor == 1; }), 2);
             // Counts each cell a critter lies on, whereas the line above counts critters: two of
             // them share 6 cells.
             EXPECT_EQ(count(s, [](const Cell& c) { return c.bear_origin != CellPos(); }), 6);
             EXPECT_EQ(count(s, [](const Cell& c) { return c.jelly > 0; }), 32);
             EXPECT_EQ(count(s, [](const Cell& c) { return c.symbol == SYMBOL_CHOCOLATE; }), 2);
         }},
        {7, 9, 9, 5,
         [](const LevelScreen& s) {
             // Filters by symbol as well as stone type, so a cell that is no stone cannot be
             // counted through its type field.
             auto stones = [&s](int type) {
                 return count(s, [type](const Cell& c) { return c.symbol == SYMBOL_STONE && c.stone_type == type; });
             };
             EXPECT_EQ(stones(STONE_PLAIN), 5);
             EXPECT_EQ(stones(STONE_OIL), 2);
             // A stone block gives each of its cells a different type, so counting one corner
             // counts blocks: one of each size here.
             EXPECT_EQ(stones(STONE_10_UPPER_RIGHT), 1);
             EXPECT_EQ(stones(STONE_20_LOWER_RIGHT), 1);
             EXPECT_EQ(stones(STONE_HARD), 2);
             EXPECT_EQ(s.cell_at(0, 4).stone_color, 2);
             EXPECT_EQ(s.cell_at(0, 8).hp, 5);
         }},
        {8, 9, 9, 5,
         [](const LevelScreen& s) {
             EXPECT_EQ(s.charge_screen_tool_need, 15);
             EXPECT_EQ(s.cell_at(0, 0).move_hp, 1);
             EXPECT_EQ(s.cell_at(0, 0).havetool, TOOL_BOMB);
             EXPECT_EQ(s.cell_at(0, 8).haveobstacle, "C");
             EXPECT_TRUE(s.cell_at(1, 4).is_bottle());
             EXPECT_EQ(count(s, [](const Cell& c) { return c.move_type == MOVE_STATIC; }), 2);
             EXPECT_EQ(s.cell_at(4, 4).move_type, MOVE_HARD);
             EXPECT_EQ(s.cell_at(4, 4).havechocolate, 1);
             EXPECT_EQ(count(s, [](const Cell& c) { return c.tool == TOOL_TIMER_BOMB && c.timer_count == 25; }), 2);
             EXPECT_TRUE(s.cell_at(1, 0).is_factory_color(3));
             EXPECT_EQ(s.cell_at(1, 8).stone_type, STONE_CHARGE);
             EXPECT_EQ(s.cell_at(1, 8).charge_special, TOOL_COL);
             // The stone starts at the required 15 plus one, the same rule as in the obstacle
             // tests.
             EXPECT_EQ(s.cell_at(1, 8).hp, 16);
         }},
        {9, 7, 7, 5,
         [](const LevelScreen& s) {
             EXPECT_EQ(count(s, [](const Cell& c) { return c.footcloth == 1; }), 40);
             EXPECT_TRUE(s.cell_at(0, 0).is_firefly());
             EXPECT_EQ(count(s, [](const Cell& c) { return c.is_mushroom(); }), 2);
             EXPECT_TRUE(s.cell_at(5, 5).is_lotus());
             EXPECT_EQ(s.cell_at(0, 5).bigstone_anchor, 1);
             // The four parts belong to the single 2 x 2 stone anchored at (0, 5).
             EXPECT_EQ(count(s, [](const Cell& c) { return c.is_bigstone(); }), 4);
             EXPECT_EQ(s.cell_at(4, 0).wind, WIND_SPINNING);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.number));
        // Seeding again for each level keeps one level's random pieces independent of how many
        // numbers the previous one drew.
        std::srand(1);
        const LevelScreen screen(mainText(levelFile(c.number)));
        EXPECT_EQ(screen.row_count, c.rows);
        EXPECT_EQ(screen.column_count, c.columns);
        EXPECT_EQ(screen.color_count, c.colors);
        c.check(screen);
    }
}

TEST(LevelPack, HiddenLevelWithSpawnTables) {
    const std::string file = levelFile(10);
    // Ensures the file really has two boards, so that mainText() takes the keyed part and the two
    // screens below are built from different texts.
    ASSERT_GE(hiddenText(file).size(), 11u);
    std::srand(1);
    const LevelScreen screen(mainText(file));
    const LevelScreen hidden(hiddenText(file));
    EXPECT_EQ(screen.color_count, 6);
    EXPECT_EQ(hidden.row_count, screen.row_count);
    EXPECT_EQ(hidden.column_count, screen.column_count);
    EXPECT_EQ(count(hidden, [](const Cell& c) { return c.symbol == SYMBOL_GOODS_12; }), 2);
    // Both counts being 2 means that the goods are the only things on the hidden board; everything
    // else there is empty space.
    EXPECT_EQ(count(hidden, [](const Cell& c) { return c.symbol != SYMBOL_SPACE; }), 2);
    EXPECT_EQ(count(screen, [](const Cell& c) { return c.collect_type == 1; }), 4);
    EXPECT_EQ(screen.cell_at(7, 4).tool, TOOL_SAME);
    // A colour bomb has no colour of its own, so its cell carries the holder symbol in place of a
    // piece colour.
    EXPECT_EQ(screen.cell_at(7, 4).symbol, SYMBOL_HOLDER);
    EXPECT_EQ(screen.cell_at(5, 4).tool, TOOL_BOMB);
    const std::vector<int>& first = screen.new_cell_data[8][1];
    ASSERT_EQ(first.size(), 18u);
    EXPECT_EQ(first[6], SYMBOL_GOODS_12);
    EXPECT_EQ(screen.new_cell_data[8][7].back(), SYMBOL_GOODS_12);
    EXPECT_EQ(screen.new_cell_data[8][4].size(), 6u);
    EXPECT_EQ(screen.new_cell_data_step_10[8][4].size(), 12u);
    // Dividing by 10 drops the colour digit, so any code from 9040 to 9049 passes.
    EXPECT_EQ(screen.new_cell_data_step_10[8][4][0] / 10, 904) << "a bomb first";
}

}  // namespace
