/*
 * Builds small boards as level text, loads each through LevelScreen and reads single cells back,
 * to pin how the obstacle sections are parsed. board() supplies pieces of one colour, marks()
 * writes an obstacle section over them, and a cell that no obstacle took is recognised by its
 * symbol 1. The tests cover sizes and positions, the characters a section accepts or refuses, two
 * obstacles wanting the same cell, and the normalisation after the last section. Row 0 is the
 * bottom row, so the first line of a section's text is the top row.
 */
#include "level/LevelLoader.h"

#include "tests/support/LevelText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

// 6 x 6 boards of plain colour-1 pieces (a fixed colour keeps the tests free of draws).
LevelText board(int colors = 5) {
    LevelText text(6, 6, colors);
    text.section("symbol", LevelText::grid(6, 6, "1", ","));
    return text;
}

// The empty separator gives one character per cell, the form used here for the obstacle sections;
// [symbol] and [tool] grids pass a comma instead. Each entry of at pairs a (row, column) with the
// text that replaces fill in that cell.
std::string marks(const std::string& fill, const std::vector<std::pair<std::pair<int, int>, std::string>>& at) {
    return LevelText::grid_with(6, 6, fill, "", at);
}

TEST(LevelLoaderObstacle, JellyBearSizes) {
    struct Case {
        const char* letter;
        int rows, cols;
    };
    const Case cases[] = {{"a", 1, 2}, {"B", 2, 4}, {"h", 2, 1}, {"I", 4, 2}, {"u", 1, 1},
                          {"V", 2, 2}, {"w", 3, 3}, {"4", 4, 4}, {"6", 6, 6}, {"3", 0, 0}, {"x", 0, 0}};
    for (const Case& c : cases) {
        // Jelly lies under the whole board so that no size is refused for want of it; even the 6 x
        // 6 critter fits when it starts at (0, 0).
        const LevelScreen screen(board()
                                     .section("jelly", LevelText::grid(6, 6, "1"))
                                     .section("jelly_bear", marks("0", {{{0, 0}, c.letter}}))
                                     .text());
        const Cell& anchor = screen.cell_at(0, 0);
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(anchor.bear_anchor, c.rows > 0 ? 1 : 0);
        EXPECT_EQ(anchor.bear_rows, c.rows);
        EXPECT_EQ(anchor.bear_cols, c.cols);
        if (c.rows > 0) {
            // The far corner must point back to the anchor: cell (1, 3) for B, the anchor itself
            // for u.
            EXPECT_EQ(screen.cell_at(c.rows - 1, c.cols - 1).bear_origin, CellPos(0, 0));
        }
        // The 6 x 6 critter is the one that reaches (5, 5). For the other sizes a default CellPos
        // shows that the opposite corner stayed free.
        EXPECT_EQ(screen.cell_at(5, 5).bear_origin, c.rows == 6 ? CellPos(0, 0) : CellPos());
    }
}

TEST(LevelLoaderObstacle, JellyBearsLieOnJellyAndNeverOverlap) {
    // The last line is row 0, so jelly covers columns 0 to 3 in rows 0 and 1, the full width in
    // rows 2 and 3, and nothing above. The V at (3, 4) would need row 4, and the b at (0, 2) finds
    // no jelly from column 4 on.
    const std::string jelly = "000000\n000000\n111111\n111111\n111100\n111100";
    const LevelScreen screen(board()
                                 .section("jelly", jelly)
                                 .section("jelly_bear", marks("0", {{{0, 0}, "V"}, {{1, 1}, "u"}, {{0, 2}, "b"},
                                                                    {{2, 2}, "V"}, {{3, 4}, "V"}}))
                                 .text());
    EXPECT_EQ(screen.cell_at(0, 0).bear_anchor, 1);
    EXPECT_EQ(screen.cell_at(1, 1).bear_anchor, 0) << "overlaps the earlier critter";
    EXPECT_EQ(screen.cell_at(0, 2).bear_anchor, 0) << "reaches cells without jelly";
    EXPECT_EQ(screen.cell_at(2, 2).bear_anchor, 1);
    EXPECT_EQ(screen.cell_at(3, 4).bear_anchor, 0) << "reaches past the jelly field";
    EXPECT_EQ(screen.cell_at(3, 3).bear_origin, CellPos(2, 2));
    // The refused critter must not overwrite the cell: (1, 1) still belongs to the 2 x 2 critter
    // that starts at (0, 0).
    EXPECT_EQ(screen.cell_at(1, 1).bear_origin, CellPos(0, 0));
}

TEST(LevelLoaderObstacle, JellyBearsShiftOnlyWithAutoMove) {
    // Loads one 1 x 1 critter written at (0, 0) and returns where it ended up. Seeding inside the
    // lambda ties the result to the seed, so draws made by earlier loads cannot influence it.
    auto anchors = [](const std::string& auto_move, unsigned seed) {
        std::srand(seed);
        const LevelScreen screen(board()
                                     .section("jelly", LevelText::grid(6, 6, "1"))
                                     .section("jelly_bear", marks("0", {{{0, 0}, "u"}}))
                                     .section("jelly_bear_auto_move", auto_move)
                                     .text());
        std::set<std::pair<int, int>> found;
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 6; ++col) {
                if (screen.cell_at(row, col).bear_anchor == 1) {
                    found.insert({row, col});
                    // The origin has to travel with the anchor; if it still named (0, 0), the cell
                    // would lead back to a place the critter has left.
                    EXPECT_EQ(screen.cell_at(row, col).bear_origin, CellPos(row, col));
                }
            }
        }
        EXPECT_EQ(found.size(), 1u);
        return *found.begin();
    };
    std::set<std::pair<int, int>> places;
    for (unsigned seed = 0; seed < 30; ++seed) {
        // The switch is the exact lower-case word, so True and an empty section both leave the
        // critter where the text put it.
        EXPECT_EQ(anchors("True", seed), std::make_pair(0, 0));
        EXPECT_EQ(anchors("", seed), std::make_pair(0, 0));
        places.insert(anchors("true", seed));
    }
    EXPECT_GT(places.size(), 2u) << "the critter moves up or right, differently from one start to the next";
}

TEST(LevelLoaderObstacle, Factories) {
    // Not every letter is a blank here: x makes a factory of colour 0, while z leaves the piece as
    // it was. The digit 9 is refused as a colour and leaves the piece too.
    const LevelScreen screen(board()
                                 .section("factory_symbol", marks("Z", {{{1, 1}, "3"}, {{2, 2}, "x"}, {{3, 3}, "9"},
                                                                        {{4, 4}, "z"}}))
                                 .text());
    const Cell& factory = screen.cell_at(1, 1);
    EXPECT_EQ(factory.symbol, SYMBOL_STONE);
    EXPECT_EQ(factory.stone_type, STONE_FACTORY);
    EXPECT_EQ(factory.hp, 4);
    EXPECT_EQ(factory.stone_color, 3);
    EXPECT_EQ(screen.cell_at(2, 2).stone_color, 0) << "a letter reads 0";
    EXPECT_EQ(screen.cell_at(2, 2).stone_type, STONE_FACTORY);
    EXPECT_EQ(screen.cell_at(3, 3).symbol, 1);
    EXPECT_EQ(screen.cell_at(4, 4).symbol, 1);
    EXPECT_EQ(LevelScreen(board().section("factory_symbol", "33").text()).cell_at(0, 0).symbol, 1)
        << "shorter than 3 characters";
}

TEST(LevelLoaderObstacle, ChargeStones) {
    // The two grids are read together: the first gives the colour a stone asks for, the second
    // what it releases, with 1, 2 and 3 standing for row, column and bomb. The first grid is
    // filled with Z because 0 is a usable entry, as (1, 3) shows.
    const LevelScreen screen(board()
                                 .key("charge_screen_tool_need", "40")
                                 .section("charge_need_color", marks("Z", {{{1, 1}, "5"}, {{1, 2}, "2"}, {{1, 3}, "0"}}))
                                 .section("charge_tool", marks("0", {{{1, 1}, "2"}, {{1, 2}, "3"}, {{1, 3}, "1"}}))
                                 .text());
    const Cell& charge = screen.cell_at(1, 1);
    EXPECT_EQ(charge.symbol, SYMBOL_STONE);
    EXPECT_EQ(charge.stone_type, STONE_CHARGE);
    EXPECT_EQ(charge.stone_color, 5);
    EXPECT_EQ(charge.charge_special, TOOL_COL);
    // The stone's hp is the needed amount plus one: 40 gives 41 here, and the pack's level 8 gives
    // 16 for a need of 15.
    EXPECT_EQ(charge.hp, 41);
    EXPECT_EQ(screen.cell_at(1, 2).charge_special, TOOL_BOMB) << "3 releases a bomb";
    EXPECT_EQ(screen.cell_at(1, 3).charge_special, TOOL_ROW);
}

TEST(LevelLoaderObstacle, PlainStoneColours) {
    // The test writes its own [symbol] grid because the colours need stones to land on: c is a
    // plain stone and h another kind.
    const std::string symbols = LevelText::grid_with(6, 6, "1", ",", {{{1, 1}, "c"}, {{1, 2}, "c"}, {{1, 3}, "h"}});
    const LevelScreen screen(LevelText(6, 6)
                                 .section("symbol", symbols)
                                 .section("stone_0_color", marks("Z", {{{1, 1}, "4"}, {{1, 2}, "9"}, {{1, 3}, "2"}}))
                                 .text());
    EXPECT_EQ(screen.cell_at(1, 1).stone_color, 4);
    // A value of 9 is refused, and the stone keeps -1, which stands for no colour.
    EXPECT_EQ(screen.cell_at(1, 2).stone_color, -1);
    EXPECT_EQ(screen.cell_at(1, 3).stone_color, -1) << "only plain stones take a colour";
}

TEST(LevelLoaderObstacle, SingleValueObstacles) {
    struct Case {
        const char* section;
        const char* character;
        int symbol, stone_type, hp, move_type, move_hp;
    };
    // Each row gives the character written at (2, 3) and the fields expected there. Rows with
    // symbol 1 hold a character the section refuses, which marks the upper limits: hardstone takes
    // 4 but not 6, mushroom 2 but not 3. Stones keep their strength in hp, movable stones in
    // move_hp with hp left at 0.
    const Case cases[] = {
        {"firefly", "M", SYMBOL_STONE, STONE_FIREFLY, 200, 0, 0},
        {"firefly", "m", SYMBOL_STONE, STONE_FIREFLY, 200, 0, 0},
        {"firefly", "7", SYMBOL_STONE, STONE_FIREFLY, 7, 0, 0},
        {"firefly", "X", 1, 0, 0, 0, 0},
        {"hardstone", "4", SYMBOL_STONE, STONE_HARD, 4, 0, 0},
        {"hardstone", "6", 1, 0, 0, 0, 0},
        {"mushroom", "2", SYMBOL_STONE, STONE_MUSHROOM, 2, 0, 0},
        {"mushroom", "3", 1, 0, 0, 0, 0},
        {"lotus", "1", SYMBOL_STONE, STONE_LOTUS, 1, 0, 0},
        {"move_static_stone", "5", SYMBOL_MOVE_STONE, 0, 0, MOVE_STATIC, 5},
        {"hard_move_stone", "3", SYMBOL_MOVE_STONE, 0, 0, MOVE_HARD, 3},
        {"hard_move_stone", "0", 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const LevelScreen screen(board()
                                     .section("tool", LevelText::grid(6, 6, "2", ","))
                                     .section(c.section, marks("0", {{{2, 3}, c.character}}))
                                     .text());
        const Cell& cell = screen.cell_at(2, 3);
        SCOPED_TRACE(std::string(c.section) + " " + c.character);
        EXPECT_EQ(cell.symbol, c.symbol);
        EXPECT_EQ(cell.stone_type, c.stone_type);
        EXPECT_EQ(cell.hp, c.hp);
        EXPECT_EQ(cell.move_type, c.move_type);
        EXPECT_EQ(cell.move_hp, c.move_hp);
        EXPECT_EQ(cell.tool, c.symbol == 1 ? TOOL_COL : TOOL_NONE);
        // Holds for the lotus row as well: a freshly loaded lotus starts closed.
        EXPECT_EQ(cell.lotus_open, 0);
    }
}

TEST(LevelLoaderObstacle, StoneBlocksAreLeftAlone) {
    // The g at (0, 0) spreads over several cells, and (1, 1) becomes its upper-right part.
    // Replacing that one cell would leave a broken block, so the sections below have to skip it.
    const std::string symbols = LevelText::grid_with(6, 6, "1", ",", {{{0, 0}, "g"}});
    for (const char* section : {"hardstone", "firefly", "factory_symbol", "lotus"}) {
        const LevelScreen screen(
            LevelText(6, 6).section("symbol", symbols).section(section, marks("0", {{{1, 1}, "1"}})).text());
        EXPECT_EQ(screen.cell_at(1, 1).stone_type, STONE_10_UPPER_RIGHT) << section;
    }
    // A type 1 big stone at (1, 1) would also cover (2, 2). Since (1, 1) is taken, the whole
    // square must be dropped, not just the blocked quarter.
    const LevelScreen big(LevelText(6, 6).section("symbol", symbols).section("bigstone", marks("0", {{{1, 1}, "1"}})).text());
    EXPECT_EQ(big.cell_at(1, 1).stone_type, STONE_10_UPPER_RIGHT);
    EXPECT_EQ(big.cell_at(2, 2).symbol, 1) << "a big stone that does not fit places nothing";
}

TEST(LevelLoaderObstacle, Footcloth) {
    const LevelScreen screen(board().section("footcloth", marks("0", {{{0, 0}, "1"}, {{5, 5}, "3"}})).text());
    EXPECT_EQ(screen.cell_at(0, 0).footcloth, 1);
    EXPECT_EQ(screen.cell_at(5, 5).footcloth, 1) << "bounded by normalisation";
    EXPECT_EQ(screen.cell_at(2, 2).footcloth, 0);
}

TEST(LevelLoaderObstacle, BigStones) {
    // Type 1 is a 2 x 2 square and type 5 a 3 x 3 one, written at its lower-left cell. The 5 at
    // (3, 3) just fits, ending at (5, 5); the 5 at (4, 0) would need row 6.
    const LevelScreen screen(
        board().section("bigstone", marks("0", {{{0, 0}, "1"}, {{0, 1}, "1"}, {{3, 3}, "5"}, {{4, 0}, "5"}})).text());
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            const Cell& part = screen.cell_at(row, col);
            EXPECT_EQ(part.symbol, SYMBOL_STONE);
            EXPECT_EQ(part.stone_type, STONE_BIG);
            EXPECT_EQ(part.bigstone, 1);
            // Every part stores the anchor's position, so any of the four cells leads to the one
            // that holds the hit points.
            EXPECT_EQ(part.bigstone_row, 0);
            EXPECT_EQ(part.bigstone_col, 0);
            EXPECT_EQ(part.bigstone_rows, 2);
            EXPECT_EQ(part.bigstone_anchor, row == 0 && col == 0 ? 1 : 0);
            // The strength is kept once, on the anchor, and the other parts read 0. Code that
            // damages a part therefore has to go through bigstone_row and bigstone_col.
            EXPECT_EQ(part.bigstone_hp, row == 0 && col == 0 ? 9 : 0);
        }
    }
    // The square starting at (0, 1) would reach column 2, so an untouched (0, 2) proves that it
    // was dropped.
    EXPECT_EQ(screen.cell_at(0, 2).symbol, 1) << "the second 1 starts on a big-stone part";
    const Cell& large = screen.cell_at(3, 3);
    EXPECT_EQ(large.bigstone, 5);
    EXPECT_EQ(large.bigstone_hp, 16);
    EXPECT_EQ(screen.cell_at(5, 5).bigstone_col, 3);
    EXPECT_EQ(screen.cell_at(4, 0).symbol, 1) << "a 3 x 3 square beyond the top row places nothing";
    // This cell lies inside the refused square of (4, 0) and must not have been filled before the
    // missing row was noticed.
    EXPECT_EQ(screen.cell_at(5, 1).symbol, 1);
}

// Normalisation runs after every obstacle, so a special on a cell that became a stone is gone, and a
// covering over that cell keeps the stone beneath it.
TEST(LevelLoaderObstacle, SectionOrder) {
    // Two cells go through several sections: (2, 2) gets a special, a lock and then a big stone,
    // while (4, 4) gets a special, a lock, a hard stone and finally a covering.
    const LevelScreen screen(board()
                                 .section("tool", LevelText::grid_with(6, 6, "0", ",", {{{2, 2}, "4"}, {{4, 4}, "1"}}))
                                 .section("lock", marks("0", {{{2, 2}, "2"}, {{4, 4}, "1"}}))
                                 .section("bigstone", marks("0", {{{2, 2}, "1"}}))
                                 .section("hardstone", marks("0", {{{4, 4}, "3"}}))
                                 .section("covering", "4,4,1,1,1,5")
                                 .text());
    const Cell& big = screen.cell_at(2, 2);
    EXPECT_EQ(big.stone_type, STONE_BIG);
    EXPECT_EQ(big.tool, TOOL_NONE) << "the special set by [tool] is gone";
    EXPECT_EQ(big.lock, 0);
    const Cell& covered = screen.cell_at(4, 4);
    EXPECT_EQ(covered.stone_type, STONE_COVERING);
    // The covering takes over the board cell, and what was there moves to covered_cells. The stone
    // beneath must keep its hp of 3 but must already have lost the special and the lock, or they
    // would come back once the covering is gone.
    const Cell& beneath = *screen.covered_cells[4][4];
    EXPECT_EQ(beneath.symbol, SYMBOL_STONE);
    EXPECT_EQ(beneath.stone_type, STONE_HARD);
    EXPECT_EQ(beneath.hp, 3);
    EXPECT_EQ(beneath.tool, TOOL_NONE);
    EXPECT_EQ(beneath.lock, 0);
}

}  // namespace
