/*
 * Loads small level texts through the LevelScreen constructor and checks what the symbol, tool,
 * timer, color2, digit and letter sections leave in the cells. Each test builds its text with
 * LevelText, constructs a screen, and reads single cells by row and column, with row 0 at the
 * bottom. Sections depend on one another: a special, a second colour or a hidden obstacle is kept
 * or changed according to the symbol read for the same cell. Expected values are those after
 * normalisation, so out-of-range input shows up as a clamped number or a random colour. Where a
 * colour is drawn at random, the tests check a range or a forbidden set instead of one result.
 */
#include "level/LevelLoader.h"

#include "tests/support/LevelText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Any colour of the level (5 colours) rather than one fixed value.
constexpr int A_COLOR = -100;

// A 5 x 5 board of empty cells with one [symbol] cell at (row, col).
LevelScreen oneSymbol(const std::string& text, int row = 2, int col = 2) {
    // The filler "z" loads as SYMBOL_SPACE, so the cell under test has no coloured neighbours that
    // could influence a random draw or hide a wrong write.
    return LevelScreen(
        LevelText(5, 5).section("symbol", LevelText::grid_with(5, 5, "z", ",", {{{row, col}, text}})).text());
}

// Table test for the symbol section: each code stands alone in the centre of the board, and the
// fields a code can set are compared together. A code that sets one field too many fails just like
// one that sets too few.
TEST(LevelLoaderContent, SymbolCodes) {
    // The initialisers below are positional, so a new field has to go at the end or every row
    // changes meaning. Zero means that the code leaves the field unset.
    struct Case {
        const char* text;
        int symbol, stone_type, hp, chocolate, move_type, move_hp, tool;
    };
    // Larger numbers combine a kind with a strength: 905 is a plain stone with hp 5, 1002 is
    // chocolate 2 and 1105 is a move stone with move_hp 5. One step past a range, as with 906 or
    // 1003, gives a random colour and not a clamped strength. Letters are not in strength order
    // throughout: j and K give move_hp 1 and 2, but 3 comes with o, because n is the ghost.
    const Case cases[] = {
        {"-1", SYMBOL_SPACE, 0, 0, 0, 0, 0, 0},
        {"0", 0, 0, 0, 0, 0, 0, 0},
        {"4", 4, 0, 0, 0, 0, 0, 0},
        {"6", A_COLOR, 0, 0, 0, 0, 0, 0},  // normalisation draws a level colour
        {"7", A_COLOR, 0, 0, 0, 0, 0, 0},
        {"8", SYMBOL_HOLDER, 0, 0, 0, 0, 0, TOOL_SAME},
        {"9", SYMBOL_STONE, STONE_PLAIN, 1, 0, 0, 0, 0},
        {"10", SYMBOL_CHOCOLATE, 0, 0, 1, 0, 0, 0},
        {"11", SYMBOL_MOVE_STONE, 0, 0, 0, MOVE_STONE, 1, 0},
        {"12", SYMBOL_GOODS_12, 0, 0, 0, 0, 0, 0},
        {"13", SYMBOL_GOODS_13, 0, 0, 0, 0, 0, 0},
        {"40", SYMBOL_GOODS_13, 0, 0, 0, 0, 0, 0},  // 14..99 are clamped by normalisation
        {"901", SYMBOL_STONE, STONE_PLAIN, 1, 0, 0, 0, 0},
        {"905", SYMBOL_STONE, STONE_PLAIN, 5, 0, 0, 0, 0},
        {"906", A_COLOR, 0, 0, 0, 0, 0, 0},
        {"910", SYMBOL_STONE, STONE_OIL, 1, 0, 0, 0, 0},
        {"1001", SYMBOL_CHOCOLATE, 0, 0, 1, 0, 0, 0},
        {"1002", SYMBOL_CHOCOLATE, 0, 0, 2, 0, 0, 0},
        {"1003", A_COLOR, 0, 0, 0, 0, 0, 0},
        {"1101", SYMBOL_MOVE_STONE, 0, 0, 0, MOVE_STONE, 1, 0},
        {"1105", SYMBOL_MOVE_STONE, 0, 0, 0, MOVE_STONE, 5, 0},
        {"1120", SYMBOL_MOVE_STONE, 0, 0, 0, MOVE_GHOST, 1, 0},
        {"1140", SYMBOL_MOVE_STONE, 0, 0, 0, MOVE_BOTTLE, 2, 0},
        {"1131", A_COLOR, 0, 0, 0, 0, 0, 0},  // a hard move stone only in a spawn queue
        {"8312", A_COLOR, 0, 0, 0, 0, 0, 0},
        {"9015", A_COLOR, 0, 0, 0, 0, 0, 0},
        {"9050", A_COLOR, 0, 0, 0, 0, 0, 0},
        {"123456", A_COLOR, 0, 0, 0, 0, 0, 0},
        // Letters, either case.
        {"a", SYMBOL_STONE, STONE_PLAIN, 1, 0, 0, 0, 0},
        {"A", SYMBOL_STONE, STONE_PLAIN, 1, 0, 0, 0, 0},
        {"c", SYMBOL_STONE, STONE_PLAIN, 3, 0, 0, 0, 0},
        {"E", SYMBOL_STONE, STONE_PLAIN, 5, 0, 0, 0, 0},
        {"f", SYMBOL_STONE, STONE_OIL, 1, 0, 0, 0, 0},
        {"h", SYMBOL_CHOCOLATE, 0, 0, 1, 0, 0, 0},
        {"I", SYMBOL_CHOCOLATE, 0, 0, 2, 0, 0, 0},
        {"j", SYMBOL_MOVE_STONE, 0, 0, 0, MOVE_STONE, 1, 0},
        {"K", SYMBOL_MOVE_STONE, 0, 0, 0, MOVE_STONE, 2, 0},
        {"o", SYMBOL_MOVE_STONE, 0, 0, 0, MOVE_STONE, 3, 0},
        {"p", SYMBOL_MOVE_STONE, 0, 0, 0, MOVE_STONE, 4, 0},
        {"Q", SYMBOL_MOVE_STONE, 0, 0, 0, MOVE_STONE, 5, 0},
        {"n", SYMBOL_MOVE_STONE, 0, 0, 0, MOVE_GHOST, 1, 0},
        {"W", SYMBOL_MOVE_STONE, 0, 0, 0, MOVE_BOTTLE, 2, 0},
        {"x", SYMBOL_GOODS_12, 0, 0, 0, 0, 0, 0},
        {"Y", SYMBOL_GOODS_13, 0, 0, 0, 0, 0, 0},
        {"Z", SYMBOL_SPACE, 0, 0, 0, 0, 0, 0},
        {"r", 0, 0, 0, 0, 0, 0, 0},  // not a letter of the table: atoi gives colour 0
        {"ab", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Colours are drawn while the screen is constructed, so the seed must be set before that.
        // Setting it again for each case keeps a result independent of the rows above it.
        std::srand(3);
        const LevelScreen screen = oneSymbol(c.text);
        const Cell& cell = screen.cell_at(2, 2);
        // The checks below are shared by all rows, so a failure could not be matched to its code
        // without this trace.
        SCOPED_TRACE(c.text);
        // A_COLOR has to differ from every real symbol value in the table; otherwise an exact
        // expectation would silently turn into this range check.
        if (c.symbol == A_COLOR) {
            EXPECT_GE(cell.symbol, 0);
            EXPECT_LT(cell.symbol, 5);
        } else {
            EXPECT_EQ(cell.symbol, c.symbol);
        }
        // These run for random colours too: code 1131 must end as a bare colour with move_type and
        // move_hp 0, with nothing left over from the move stone it describes.
        EXPECT_EQ(cell.stone_type, c.stone_type);
        EXPECT_EQ(cell.hp, c.hp);
        EXPECT_EQ(cell.chocolate, c.chocolate);
        EXPECT_EQ(cell.move_type, c.move_type);
        EXPECT_EQ(cell.move_hp, c.move_hp);
        EXPECT_EQ(cell.tool, c.tool);
        // Holds even for 1140 and W, which create a MOVE_BOTTLE: the symbol code alone gives the
        // bottle no colour.
        EXPECT_EQ(cell.bottle_color, -1);
    }
}

// One anchor code fills four cells: the cell it is written in becomes the lower left part, and the
// block grows one row up and one column to the right.
TEST(LevelLoaderContent, StoneBlocksFromTheirLowerLeftCorner) {
    struct Case {
        const char* code;
        // base is the stone type of the lower left part; the other three parts are expected at
        // base + 1 to base + 3. All four share the same hp.
        int base, hp;
    };
    for (const Case& c : {Case{"921", STONE_10_LOWER_LEFT, 3}, Case{"g", STONE_10_LOWER_LEFT, 3},
                          Case{"931", STONE_20_LOWER_LEFT, 6}, Case{"M", STONE_20_LOWER_LEFT, 6}}) {
        // The "2" at (1, 1) lies under the upper right part, which shows that the block replaces a
        // colour written there as well as empty cells.
        const LevelScreen screen(LevelText(5, 5)
                                     .section("symbol", LevelText::grid_with(5, 5, "z", ",",
                                                                             {{{0, 0}, c.code}, {{1, 1}, "2"}}))
                                     .text());
        SCOPED_TRACE(c.code);
        // The order must match the numbering of the stone types: lower left, upper left, upper
        // right, lower right. With k = 2, cell (1, 1) is expected to hold base + 2.
        const CellPos corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            const Cell& part = screen.cell_at(corners[k].row, corners[k].col);
            EXPECT_EQ(part.symbol, SYMBOL_STONE);
            EXPECT_EQ(part.stone_type, c.base + k);
            EXPECT_EQ(part.hp, c.hp);
        }
    }
}

// An anchor needs a free row above and a column to its right. On a 5 x 5 board (4, 1) would reach
// row 5 and (1, 4) would reach column 5, so neither makes a block. No seed is set because the
// range check holds for whichever colour is drawn.
TEST(LevelLoaderContent, StoneBlockThatCannotFitIsARandomColour) {
    for (const CellPos& at : {CellPos(4, 1), CellPos(1, 4)}) {
        const LevelScreen screen = oneSymbol("921", at.row, at.col);
        const Cell& cell = screen.cell_at(at.row, at.col);
        EXPECT_GE(cell.symbol, 0);
        EXPECT_LT(cell.symbol, 5);
    }
}

// The first block covers (0, 1) before the second anchor is handled, so that cell stays its lower
// right part. A second block would have spread to (0, 2) and (1, 2), which therefore must still be
// empty.
TEST(LevelLoaderContent, SecondAnchorInsideABlockMakesNoBlock) {
    const LevelScreen screen(
        LevelText(5, 5)
            .section("symbol", LevelText::grid_with(5, 5, "z", ",", {{{0, 0}, "921"}, {{0, 1}, "921"}}))
            .text());
    EXPECT_EQ(screen.cell_at(0, 1).stone_type, STONE_10_LOWER_RIGHT);
    EXPECT_EQ(screen.cell_at(0, 2).symbol, SYMBOL_SPACE);
    EXPECT_EQ(screen.cell_at(1, 2).symbol, SYMBOL_SPACE);
}

// Looks only to the right and upwards from the given cell, so a single call does not prove that
// the cell is free of matches. The caller has to visit the whole board: a line over (2, 1), (2, 2)
// and (2, 3) is reported from (2, 1) only, and a square from its lower left cell.
bool formsLineOrSquare(const LevelScreen& screen, int row, int col) {
    const int color = screen.cell_at(row, col).symbol;
    // The bounds test must come first, since the offsets run past the board at the top and right
    // edges.
    auto same = [&](int r, int c) { return screen.is_inside(r, c) && screen.cell_at(r, c).symbol == color; };
    return (same(row, col + 1) && same(row, col + 2)) || (same(row + 1, col) && same(row + 2, col)) ||
           (same(row, col + 1) && same(row + 1, col) && same(row + 1, col + 1));
}

TEST(LevelLoaderContent, RandomCellsFormNoLineAndNoSquare) {
    // A single seed could avoid matches by luck, so many boards are drawn. The seed is part of the
    // failure message to make a bad board repeatable.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        const LevelScreen screen(LevelText(6, 6).section("symbol", LevelText::grid(6, 6, "*", ",")).text());
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 6; ++col) {
                // ASSERT ends the test at the first bad cell; one broken draw would otherwise be
                // reported for many cells and seeds.
                ASSERT_GE(screen.cell_at(row, col).symbol, 0);
                ASSERT_LT(screen.cell_at(row, col).symbol, 5);
                ASSERT_FALSE(formsLineOrSquare(screen, row, col)) << "seed " << seed << " at " << row << "," << col;
            }
        }
    }
}

// Random cells are chosen after the fixed ones, so they avoid them too.
TEST(LevelLoaderContent, RandomCellsAvoidTheFixedOnes) {
    // The first text line is row 4, so the "*" in the fourth line is cell (1, 2). It sits between
    // a pair of 1s on the left, a pair of 2s on the right and a pair of 3s above, and any of these
    // colours would complete a line of three. Only 0 and 4 remain.
    const std::string grid = "*,*,*,*,*\n"
                             "*,*,3,*,*\n"
                             "*,*,3,*,*\n"
                             "1,1,*,2,2\n"
                             "*,*,*,*,*";
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        const LevelScreen screen(LevelText(5, 5).section("symbol", grid).text());
        const int middle = screen.cell_at(1, 2).symbol;
        EXPECT_NE(middle, 1);
        EXPECT_NE(middle, 2);
        EXPECT_NE(middle, 3);
    }
}

// The tool section is applied on top of the symbols: 4 arms a bomb on a piece, the stone at (0, 0)
// refuses its special, and 5 turns the colour at (3, 3) into a holder, the same result as symbol
// code 8.
TEST(LevelLoaderContent, ToolSection) {
    const std::string symbols = LevelText::grid_with(5, 5, "1", ",", {{{0, 0}, "a"}});
    const std::string tools = LevelText::grid_with(5, 5, "0", ",", {{{2, 2}, "4"}, {{0, 0}, "1"}, {{3, 3}, "5"}});
    const LevelScreen screen(LevelText(5, 5).section("symbol", symbols).section("tool", tools).text());
    EXPECT_EQ(screen.cell_at(2, 2).tool, TOOL_BOMB);
    EXPECT_EQ(screen.cell_at(2, 2).tool_state, BOMB_ARMED);
    EXPECT_EQ(screen.cell_at(0, 0).tool, TOOL_NONE) << "a stone carries no special";
    EXPECT_EQ(screen.cell_at(3, 3).symbol, SYMBOL_HOLDER);
    EXPECT_EQ(screen.cell_at(3, 3).tool, TOOL_SAME);
    EXPECT_EQ(screen.cell_at(1, 1).tool, TOOL_NONE);

    // Loads a one-line tool section, whose fields fall on row 0, and returns the special of its
    // fifth field. The two calls differ only in length: "04" still reads as 4 but brings the text
    // from 9 to 10 characters.
    auto tool_at_end = [&symbols](const std::string& section) {
        return LevelScreen(LevelText(5, 5).section("symbol", symbols).section("tool", section).text()).cell_at(0, 4).tool;
    };
    EXPECT_EQ(tool_at_end("0,0,0,0,4"), TOOL_NONE) << "a section of 9 characters is ignored";
    EXPECT_EQ(tool_at_end("0,0,0,0,04"), TOOL_BOMB);
}

// A timer above 0 turns the special of its cell into a timer bomb: both cells carry tool 2, but
// only (2, 2) has a timer. The value 40 at (3, 3) checks the upper bound, and a cell without a
// timer keeps timer_hold set.
TEST(LevelLoaderContent, TimerBombs) {
    const std::string symbols = LevelText::grid(5, 5, "1", ",");
    const std::string tools = LevelText::grid_with(5, 5, "0", ",", {{{1, 1}, "2"}, {{2, 2}, "2"}});
    const std::string timers = LevelText::grid_with(5, 5, "0", ",", {{{2, 2}, "12"}, {{3, 3}, "40"}});
    const LevelScreen screen(LevelText(5, 5).section("symbol", symbols).section("tool", tools).section("timer", timers).text());
    EXPECT_EQ(screen.cell_at(1, 1).tool, TOOL_COL) << "timer 0 keeps the special";
    const Cell& bomb = screen.cell_at(2, 2);
    EXPECT_EQ(bomb.tool, TOOL_TIMER_BOMB);
    EXPECT_EQ(bomb.timer_count, 12);
    EXPECT_FALSE(bomb.timer_hold);
    EXPECT_EQ(screen.cell_at(3, 3).timer_count, 30) << "bounded by normalisation";
    EXPECT_TRUE(screen.cell_at(4, 4).timer_hold);
}

// A second colour may not equal the colour of its piece and then moves one down, wrapping at 0.
// The third LevelText argument gives the level 4 colours, so a fixed 1 on a 1 becomes 0, and a
// drawn 0 on a 0 becomes 3.
TEST(LevelLoaderContent, SecondColours) {
    const std::string symbols = LevelText::grid_with(5, 5, "1", ",", {{{2, 2}, "0"}, {{1, 1}, "2"}});
    const std::string color2 = LevelText::grid_with(5, 5, "-1", ",", {{{2, 2}, "*"}, {{1, 1}, "3"}, {{0, 0}, "1"}});
    for (unsigned seed = 0; seed < 40; ++seed) {
        // Different seeds make it likely that the colliding 0 is drawn at least once.
        std::srand(seed);
        const LevelScreen screen(LevelText(5, 5, 4).section("symbol", symbols).section("color2", color2).text());
        const int drawn = screen.cell_at(2, 2).color2;
        EXPECT_GE(drawn, 1) << "a random 0 on a colour-0 piece becomes 3";
        EXPECT_LE(drawn, 3);
        EXPECT_EQ(screen.cell_at(1, 1).color2, 3);
        EXPECT_EQ(screen.cell_at(0, 0).color2, 0) << "equal to the piece: one below";
        EXPECT_EQ(screen.cell_at(4, 4).color2, -1);
    }
}

// These sections hold one digit per cell without separators. Each row is loaded twice: once as a
// full grid, and once as a text of only five characters that must have no effect.
TEST(LevelLoaderContent, DigitGridSections) {
    struct Case {
        const char* section;
        const char* symbol;  // content at (1, 1) that keeps the field
        char digit;
        // The pointer to member lets one loop check a different Cell field in each row.
        int Cell::*field;
        int expected;
    };
    const Case cases[] = {
        {"lock", "2", '2', &Cell::lock, 2},
        {"oil", "2", '1', &Cell::oil, 1},
        {"coin", "2", '2', &Cell::coin, 2},
        {"wind", "z", '2', &Cell::wind, 2},
        {"moveoil", "2", '1', &Cell::moveoil, 1},
        {"havechocolate", "a", '2', &Cell::havechocolate, 2},
        {"havetool", "h", '4', &Cell::havetool, 4},
        {"collect_type", "2", '7', &Cell::collect_type, 7},
        {"lock", "2", '9', &Cell::lock, 3},  // normalisation bounds every layer
    };
    for (const Case& c : cases) {
        // The same content is also placed at (0, 4), where the short text below would land. A 0
        // there then comes from the ignored section and not from a cell that cannot hold the
        // field.
        const std::string symbols = LevelText::grid_with(5, 5, "z", ",", {{{1, 1}, c.symbol}, {{0, 4}, c.symbol}});
        const std::string digits = LevelText::grid_with(5, 5, "0", "", {{{1, 1}, std::string(1, c.digit)}});
        const LevelScreen screen(LevelText(5, 5).section("symbol", symbols).section(c.section, digits).text());
        EXPECT_EQ(screen.cell_at(1, 1).*c.field, c.expected) << c.section;
        const LevelScreen short_text(
            LevelText(5, 5).section("symbol", symbols).section(c.section, std::string("0000") + c.digit).text());
        EXPECT_EQ(short_text.cell_at(0, 4).*c.field, 0) << c.section << ": a short section is ignored";
    }
}

// A letter is kept only if it is an obstacle letter and its cell can hide something; "0" stands
// for nothing hidden. C on the stone passes, while F and X each break one of the two conditions.
TEST(LevelLoaderContent, HiddenObstacleLetters) {
    const std::string symbols = LevelText::grid_with(5, 5, "z", ",", {{{1, 1}, "a"}, {{1, 2}, "b"}, {{3, 3}, "1"}});
    const std::string letters = LevelText::grid_with(5, 5, "0", "", {{{1, 1}, "C"}, {{1, 2}, "F"}, {{3, 3}, "X"}});
    const LevelScreen screen(LevelText(5, 5).section("symbol", symbols).section("haveobstacle", letters).text());
    EXPECT_EQ(screen.cell_at(1, 1).haveobstacle, "C");
    EXPECT_EQ(screen.cell_at(1, 2).haveobstacle, "0") << "F is no obstacle letter";
    EXPECT_EQ(screen.cell_at(3, 3).haveobstacle, "0") << "a piece hides nothing";
}

}  // namespace
