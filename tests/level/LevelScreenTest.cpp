/*
 * Checks how LevelScreen turns a level text into a board: reading and bounding the top keys,
 * default values, filler lines, the goods spawner flag and the random choice of a piece colour.
 * The tests pass either a hand-made text or one built by LevelText to the constructor and look at
 * the public fields afterwards. Loading and of_get_rand_symbol may both use std::rand, so tests
 * that compare such results set the seed right before the step in question. Row 0 is the bottom
 * row, as the last line of a section.
 */
#include "level/LevelScreen.h"

#include "tests/support/LevelText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The closing tag is the same as the opening one, so row_count with value 5 becomes
// [row_count]5[row_count]. An empty value still writes both tags.
std::string record(const std::string& name, const std::string& value) {
    return "[" + name + "]" + value + "[" + name + "]";
}

// Every field a level text can set on a cell, so that two models can be compared.
std::string fingerprint(const LevelScreen& screen) {
    // The counts go first, so boards of different shape differ even where their cells read the
    // same.
    std::string text = std::to_string(screen.row_count) + "x" + std::to_string(screen.column_count) + "/" +
                       std::to_string(screen.color_count) + "/" + std::to_string(screen.top_row) + "\n";
    for (int row = 0; row < screen.row_count; ++row) {
        for (int col = 0; col < screen.column_count; ++col) {
            const Cell& c = screen.cell_at(row, col);
            // The two flags are cast because the elements of a braced list in a range loop must
            // share one type. A field added to Cell takes part in the comparison only once it is
            // listed here.
            for (int value : {c.map, c.jelly, c.symbol, c.stone_type, c.hp, c.tool, c.lock, c.oil, c.color2,
                              c.move_hp, c.move_type, c.chocolate, int(c.spawner), int(c.exit), c.covered}) {
                // The comma keeps neighbouring values apart; without it 1 and 11 would read the
                // same as 11 and 1.
                text += std::to_string(value) + ",";
            }
            text += ";";
        }
    }
    return text;
}

TEST(LevelScreen, TopKeysAreReadAndBounded) {
    struct Case {
        const char* rows;
        const char* columns;
        const char* colors;
        const char* charge;
        int want_rows, want_columns, want_colors, want_charge;
    };
    // Rows are held to 4 to 21, columns to 3 to 21 and colours to 3 to 6. A charge of zero or less
    // becomes 100, and one too big for an int stops at 2147483647. Numbers are read leniently: "
    // 12abc" gives 12.
    const Case cases[] = {
        {"3", "2", "7", "0", 4, 3, 6, 100},
        {"", "", "", "", 4, 3, 3, 100},  // absent keys read 0
        {"4", "3", "2", "5", 4, 3, 3, 5},
        {" 12abc", "5", "4", "-3", 12, 5, 4, 100},
        {"21", "21", "6", "50", 21, 21, 6, 50},
        // A huge board would allocate without bound; the counts stop at 21.
        {"9999999999", "100000", "6", "99999999999", 21, 21, 6, 2147483647},
    };
    for (const Case& c : cases) {
        const std::string text = record("row_count", c.rows) + record("column_count", c.columns) +
                                 record("color_count", c.colors) + record("charge_screen_tool_need", c.charge);
        const LevelScreen screen(text);
        SCOPED_TRACE(std::string(c.rows) + " " + c.columns);
        EXPECT_EQ(screen.row_count, c.want_rows);
        EXPECT_EQ(screen.column_count, c.want_columns);
        EXPECT_EQ(screen.color_count, c.want_colors);
        EXPECT_EQ(screen.charge_screen_tool_need, c.want_charge);
        // The cell grid must have the bounded size and not the size in the text, since loops over
        // the board run up to row_count and column_count.
        EXPECT_EQ(static_cast<int>(screen.cells.size()), c.want_rows);
        EXPECT_EQ(static_cast<int>(screen.cells[0].size()), c.want_columns);
    }
}

TEST(LevelScreen, BearPictureTypeIsBearUnlessKnown) {
    // Blanks and line ends around the name are dropped before the comparison, but case counts:
    // "Apple" is unknown and falls back to bear.
    const std::pair<const char*, const char*> cases[] = {
        {"apple", "apple"}, {" apple\r\n", "apple"}, {"Apple", "bear"}, {"", "bear"}, {"fish", "bear"}};
    for (const auto& c : cases) {
        const LevelScreen screen(record("jelly_bear_png_type", c.first));
        EXPECT_EQ(screen.jelly_bear_png_type, c.second) << c.first;
    }
}

TEST(LevelScreen, WorkMatricesStartAtTheirDefaults) {
    const LevelScreen screen(LevelText(6, 5).text());
    ASSERT_EQ(screen.row_count, 6);
    ASSERT_EQ(screen.column_count, 5);
    // These three share one matrix type and can go through one loop; the matrices with other
    // element types are checked one by one below.
    for (const auto* matrix : {&screen.help_screen, &screen.combine_kinds, &screen.combine_group_sizes}) {
        ASSERT_EQ(matrix->size(), 6u);
        ASSERT_EQ((*matrix)[0].size(), 5u);
    }
    // The help matrix starts at 1 and the combine matrices at 0. Reading the last row and column,
    // [5][4], also shows that the fill reaches the far corner.
    EXPECT_EQ(screen.help_screen[5][4], 1);
    EXPECT_EQ(screen.combine_kinds[3][2], 0);
    EXPECT_EQ(screen.combine_sources[3][2], CellPos());
    EXPECT_TRUE(screen.clear_records[5][4].is_empty());
    EXPECT_EQ(screen.map_top_half, std::vector<int>(5, 0));
    EXPECT_EQ(screen.new_cell_data_step_30.size(), 6u);
    EXPECT_TRUE(screen.new_cell_data[5][4].empty());
    EXPECT_TRUE(screen.covered_cells[2][2]->symbol == SYMBOL_SPACE);
    ASSERT_NE(screen.same_same_need, nullptr);
    EXPECT_EQ(screen.same_same_need->kind, NEED_NONE);
    ASSERT_NE(screen.match_rule, nullptr);
    EXPECT_EQ(screen.match_rule->row_count, 6);
    EXPECT_EQ(screen.match_rule->column_count, 5);
    // The rule keeps a plain pointer back to its screen, so it depends on that screen staying
    // alive at the same address.
    EXPECT_EQ(screen.match_rule->screen, &screen);
    EXPECT_TRUE(screen.match_rule->swap_history.empty());
    EXPECT_TRUE(screen.tool_needs.empty() && screen.tool_needs_later.empty() && screen.wind_counters.empty());
    EXPECT_EQ(screen.same_bomb_type, 0);
    EXPECT_EQ(screen.level_target, nullptr);
    EXPECT_FALSE(screen.has_help);
}

// Normalisation empties every cell that is not playable, so a text without a board has no piece at all.
TEST(LevelScreen, TextWithoutScreenBlockHasNoPlayableCellAndNoPiece) {
    const LevelScreen screen(record("row_count", "5") + record("column_count", "4"));
    EXPECT_EQ(screen.top_row, 0);
    for (int row = 0; row < screen.row_count; ++row) {
        for (int col = 0; col < screen.column_count; ++col) {
            const Cell& cell = screen.cell_at(row, col);
            EXPECT_EQ(cell.map, 0);
            EXPECT_EQ(cell.symbol, SYMBOL_SPACE) << row << "," << col;
            // Spawners in the top row and exits in the bottom row are set by default, even though
            // no cell here is playable. With 5 rows these are rows 4 and 0.
            EXPECT_EQ(cell.spawner, row == 4);
            EXPECT_EQ(cell.exit, row == 0);
        }
    }
}

TEST(LevelScreen, EmptyHiddenTextGivesTheSmallestBoard) {
    const LevelScreen hidden("");
    EXPECT_EQ(hidden.row_count, 4);
    EXPECT_EQ(hidden.column_count, 3);
    EXPECT_EQ(hidden.color_count, 3);
}

// The level encoder puts filler lines before keys; no reader ever sees them.
TEST(LevelScreen, FillerLinesChangeNothing) {
    const std::string jelly = "[jelly]\n11111\n11111\n00000\n11111\n11111\n[jelly]\n";
    const std::string lock = "[lock]\n00000\n01010\n00000\n01010\n00000\n[lock]\n";
    const std::string map = "[map]\n11111\n11111\n11111\n11111\n11111\n[map]\n";
    const std::string top = record("row_count", "5") + "\n" + record("column_count", "5") + "\n";
    const std::string plain = top + "[screen]\n" + map + jelly + lock + "[screen]\n";
    const std::string filled = "TINSERT_000001\n" + record("row_count", "5") + "\nTINSERT_012345\n" +
                               record("column_count", "5") + "\nTINSERT_099999\n[screen]\nTINSERT_054321\n" + map +
                               "TINSERT_000000\n" + jelly + "TINSERT_011111\n" + lock + "[screen]\nTINSERT_022222\n";
    // The same seed before each load gives both the same random numbers, so a difference between
    // the fingerprints can only come from the filler lines.
    std::srand(7);
    const LevelScreen first(plain);
    std::srand(7);
    const LevelScreen second(filled);
    EXPECT_EQ(fingerprint(first), fingerprint(second));
    // Two boards that both failed to read their sections would also be equal, so some values are
    // checked directly. The third jelly line is row 2 and holds zeros; the line above it is row 3
    // and holds ones.
    EXPECT_EQ(second.cell_at(1, 1).lock, 1);
    EXPECT_EQ(second.cell_at(2, 0).jelly, 0);
    EXPECT_EQ(second.cell_at(3, 0).jelly, 1);
}

TEST(LevelScreen, GoodsSpawnerFlag) {
    // The first two fields are row and column, the third is the drop type, the fifth the second
    // type and the last one switches periodic mode on. A 1 stands for goods in both type fields. A
    // record that stops after the position sets no flag.
    const std::pair<const char*, bool> cases[] = {
        {"3,1,1,0,-1,5,false", true},  // drops goods
        {"3,1,1,0,-1,5,true", true},   // periodic goods
        {"3,1,2,0,1,5,false", true},   // second type goods in random mode
        {"3,1,2,0,1,5,true", false},   // periodic mode never uses the second type
        {"3,1,0,0,1,5,false", false},  // no drop type: the second type is dropped
        {"3,1", false},
    };
    for (const auto& c : cases) {
        const LevelScreen screen(LevelText(4, 3).section("new", c.first).text());
        EXPECT_EQ(screen.has_goods_spawner, c.second) << c.first;
    }
    const LevelScreen unplayable(
        LevelText(4, 3).section("map", "111\n101\n111\n111").section("new", "2,1,1,0,-1,5,false").text());
    EXPECT_FALSE(unplayable.has_goods_spawner);
}

class RandomSymbol : public ::testing::Test {
protected:
    // A 9 x 9 board of empty cells and 5 colours.
    LevelScreen screen{LevelText(9, 9).section("symbol", LevelText::grid(9, 9, "z", ",")).text()};

    void put(int row, int col, int symbol) { screen.cell_at(row, col).symbol = symbol; }
};

TEST_F(RandomSymbol, EmptyBoardDrawsTwiceAmongEveryColour) {
    std::srand(11);
    // The first draw is thrown away here because the result on an empty board comes from the
    // second one. With no colour struck, that draw modulo 5 is the colour itself.
    std::rand();
    const int expected = std::rand() % 5;
    std::srand(11);
    EXPECT_EQ(screen.of_get_rand_symbol(4, 4), expected);
}

TEST_F(RandomSymbol, ColoursThatWouldCompleteALineAreStruck) {
    // Two 2s to the left of (4, 4) and two 3s below it would each become a line of three, which
    // leaves 0, 1 and 4. Many seeds are tried because a single draw could miss a struck colour by
    // luck.
    put(4, 3, 2);
    put(4, 2, 2);
    put(3, 4, 3);
    put(2, 4, 3);
    for (unsigned seed = 0; seed < 200; ++seed) {
        std::srand(seed);
        const int color = screen.of_get_rand_symbol(4, 4);
        EXPECT_TRUE(color == 0 || color == 1 || color == 4) << color;
    }
}

TEST_F(RandomSymbol, ColoursThatWouldCompleteASquareAreStruck) {
    // Together with (4, 4) the three 1s would fill the square down and to the left, and the three
    // 0s the one up and to the right. No two equal pieces lie in line with (4, 4), so only the
    // square rule can strike them.
    put(4, 3, 1);  // left
    put(3, 3, 1);  // down-left
    put(3, 4, 1);  // down
    put(4, 5, 0);  // right
    put(5, 5, 0);  // up-right
    put(5, 4, 0);  // up
    for (unsigned seed = 0; seed < 200; ++seed) {
        std::srand(seed);
        const int color = screen.of_get_rand_symbol(4, 4);
        EXPECT_GE(color, 2) << color;
    }
}

TEST(LevelScreenRandomSymbol, EveryColourStruckGivesTheFirstDraw) {
    LevelScreen screen(LevelText(5, 5, 3).section("symbol", LevelText::grid(5, 5, "z", ",")).text());
    // The pairs to the left, above and to the right of (2, 2) strike 0, 1 and 2, which are all
    // three colours. With nothing left to choose from, the first draw modulo 3 is the answer, even
    // though it completes a line.
    screen.cell_at(2, 1).symbol = 0;
    screen.cell_at(2, 0).symbol = 0;
    screen.cell_at(3, 2).symbol = 1;
    screen.cell_at(4, 2).symbol = 1;
    screen.cell_at(2, 3).symbol = 2;
    screen.cell_at(2, 4).symbol = 2;
    std::srand(5);
    const int expected = std::rand() % 3;
    std::srand(5);
    EXPECT_EQ(screen.of_get_rand_symbol(2, 2), expected);
}

}  // namespace
