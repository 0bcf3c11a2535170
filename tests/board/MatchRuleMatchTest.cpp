/*
 * Checks how matches are found and marked, which special a shape leaves and where, and how waiting
 * specials go off. The tests build a LevelScreen from a picture, set switches, history or cell
 * flags, and run of_match, of_mark_matches or do_clear_matches on its match_rule. The marking pass
 * writes causes, colours, new specials and footcloth into the screen's records, and the tests read
 * them back directly or as BoardMarks pictures. Pictures run from the top row down, while
 * positions count row 0 from the bottom. Records last from one pass to the next, so a test that
 * wants a fresh second pass on the same screen resets them first.
 */
#include "board/MatchRule.h"

#include "level/LevelScreen.h"
#include "tests/support/BoardMarks.h"
#include "tests/support/BoardText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<std::string>;
using Positions = std::vector<CellPos>;

// An empty row of five, which also stands for a row without marks in the expected pictures.
const std::string E5 = ". . . . .";

// ---- the match test

TEST(MatchTestTest, RunsAndSquaresThroughTheCell) {
    LevelScreen screen(BoardText({". . . . .", "1 . . . .", "1 . . 2 2", "0 . . 2 2", "0 0 . 0 ."}).text());
    MatchRule& rule = *screen.match_rule;
    // The colours are read once into a grid, and of_match works on that grid for all the cells
    // below.
    const MatchRule::Grid grid = screen.of_get_color_matrix();
    struct Case {
        CellPos cell;
        bool expected;
    };
    // Row and column are counted apart: (0, 0) has two 0s each way, three cells in all, but
    // neither line reaches three. Positions outside the board are allowed and simply do not match.
    const Case cases[] = {
        {{0, 0}, false},  // two in the row and two in the column
        {{0, 3}, false},  // a single piece below a square
        {{1, 3}, true},   {{1, 4}, true}, {{2, 3}, true}, {{2, 4}, true},  // each corner of the square
        {{0, 2}, false},  // empty
        {{-1, 0}, false}, {{0, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell.row) + "," + std::to_string(c.cell.col));
        EXPECT_EQ(rule.of_match(grid, c.cell.row, c.cell.col), c.expected);
    }
    LevelScreen run(BoardText({E5, E5, "0 . . . .", "0 . . . .", "0 3 3 3 ."}).text());
    const MatchRule::Grid run_grid = run.of_get_color_matrix();
    // The column of three 0s begins at (0, 0), and the row of 3s ends at (0, 3), so the test must
    // look both ways along a line from the cell.
    EXPECT_TRUE(run.match_rule->of_match(run_grid, 0, 0));
    EXPECT_TRUE(run.match_rule->of_match(run_grid, 0, 3));
    // The grid stays the same, so the changed answer for (0, 0) comes from the switch, which
    // of_match reads on each call.
    run.match_rule->auto_match = false;
    EXPECT_FALSE(run.match_rule->of_match(run_grid, 0, 0));
}

TEST(MatchTestTest, SquareIsListedFromItsLowerLeftCorner) {
    LevelScreen screen(BoardText({E5, E5, E5, "2 2 . . .", "2 2 . . ."}).text());
    const MatchRule::Grid grid = screen.of_get_color_matrix();
    // The order goes up from the lower left corner, then right, then down. It is the same
    // whichever corner is asked, so the lists can be compared directly.
    const Positions square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const CellPos& corner : square) {
        EXPECT_EQ(screen.match_rule->of_match_box4(grid, corner.row, corner.col), square);
    }
    EXPECT_TRUE(screen.match_rule->of_match_box4(grid, 0, 2).empty());
    // The last argument is the colour wanted: the square is made of 2s, so 3 finds nothing and 2
    // finds all four cells.
    EXPECT_TRUE(screen.match_rule->of_match_box4_left_down(grid, 0, 0, 3).empty());
    EXPECT_EQ(screen.match_rule->of_match_box4_left_down(grid, 0, 0, 2), square);
}

// ---- shapes and their specials

struct ShapeCase {
    const char* name;
    Picture board;
    // Decides where the special of a straight run goes. The newest entry lying in the run wins:
    // with (0, 1), (1, 1), (0, 2), (1, 2) the last one is outside row 0, so (0, 2) is taken and
    // the older (0, 1) is not. Without a usable entry the rightmost or top cell is used.
    Positions history;  // swap_history, oldest first
    Picture causes;
    // In these boards 1 comes from four in a column, 2 from four in a row, 4 from a cross, 5 from
    // five or more in a line and 6 from a square. Larger shapes come first: a line of five before
    // a cross, and a cross before a line of four or a square.
    Picture kinds;
};

TEST(MatchPassTest, ShapesMakeTheirSpecialsOnTheirCells) {
    const ShapeCase cases[] = {
        {"three in a row", {E5, E5, E5, E5, "0 0 0 . ."}, {}, {E5, E5, E5, E5, "1 1 1 . ."}, {E5, E5, E5, E5, E5}},
        {"four in a row after a fall: the rightmost cell",
         {E5, E5, E5, E5, "0 0 0 0 ."}, {}, {E5, E5, E5, E5, "1 1 1 1 ."}, {E5, E5, E5, E5, ". . . 2 ."}},
        {"four in a row after the player moved its second cell",
         {E5, E5, E5, E5, "0 0 0 0 ."}, {{1, 1}, {0, 1}}, {E5, E5, E5, E5, "1 1 1 1 ."}, {E5, E5, E5, E5, ". 2 . . ."}},
        {"a newer move wins over an older one",
         {E5, E5, E5, E5, "0 0 0 0 ."}, {{0, 1}, {1, 1}, {0, 2}, {1, 2}}, {E5, E5, E5, E5, "1 1 1 1 ."},
         {E5, E5, E5, E5, ". . 2 . ."}},
        {"four in a column: the top cell",
         {E5, "0 . . . .", "0 . . . .", "0 . . . .", "0 . . . ."}, {},
         {E5, "1 . . . .", "1 . . . .", "1 . . . .", "1 . . . ."}, {E5, "1 . . . .", E5, E5, E5}},
        {"six in a row: one colour bomb",
         {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "0 0 0 0 0 0"}, {},
         {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "1 1 1 1 1 1"},
         {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . 5"}},
        {"L: a bomb on the corner, whichever cell was moved",
         {E5, E5, "3 . . . .", "3 . . . .", "3 3 3 . ."}, {{0, 3}, {0, 2}},
         {E5, E5, "1 . . . .", "1 . . . .", "1 1 1 . ."}, {E5, E5, E5, E5, "4 . . . ."}},
        {"T upside down: a bomb on the crossing",
         {E5, E5, "3 3 3 . .", ". 3 . . .", ". 3 . . ."}, {},
         {E5, E5, "1 1 1 . .", ". 1 . . .", ". 1 . . ."}, {E5, E5, ". 4 . . .", E5, E5}},
        {"T with a bar of four: one bomb, no line",
         {E5, E5, ". 4 . . .", ". 4 . . .", "4 4 4 4 ."}, {},
         {E5, E5, ". 1 . . .", ". 1 . . .", "1 1 1 1 ."}, {E5, E5, E5, E5, ". 4 . . ."}},
        {"five crossed by three: only the colour bomb",
         {E5, E5, ". . 0 . .", ". . 0 . .", "0 0 0 0 0"}, {},
         {E5, E5, ". . 1 . .", ". . 1 . .", "1 1 1 1 1"}, {E5, E5, E5, E5, ". . . . 5"}},
        {"an L around a square: the cross comes before the square",
         {E5, E5, "3 . . . .", "3 3 . . .", "3 3 3 . ."}, {},
         {E5, E5, "1 . . . .", "1 1 . . .", "1 1 1 . ."}, {E5, E5, E5, E5, "4 . . . ."}},
        {"2 x 2: a fish", {E5, E5, E5, "2 2 . . .", "2 2 . . ."}, {},
         {E5, E5, E5, "1 1 . . .", "1 1 . . ."}, {E5, E5, E5, E5, ". 6 . . ."}},
        {"2 x 4: two fish and no line", {E5, E5, E5, "2 2 2 2 .", "2 2 2 2 ."}, {},
         {E5, E5, E5, "1 1 1 1 .", "1 1 1 1 ."}, {E5, E5, E5, E5, ". 6 . 6 ."}},
        {"a run of specials only makes none", {E5, E5, E5, E5, "0r 0c 0b 0f ."}, {},
         {E5, E5, E5, E5, "1 1 1 1 ."}, {E5, E5, E5, E5, E5}},
        {"a special keeps its cell: the piece goes on the last plain one", {E5, E5, E5, E5, "0 0 0 0r ."}, {},
         {E5, E5, E5, E5, "1 1 1 1 ."}, {E5, E5, E5, E5, ". . 2 . ."}},
        {"two shapes of two colours", {E5, E5, E5, "1 1 1 . .", "0 0 0 0 ."}, {},
         {E5, E5, E5, "1 1 1 . .", "1 1 1 1 ."}, {E5, E5, E5, E5, ". . . 2 ."}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScreen screen(BoardText(c.board).text());
        // The history must be set before the pass, since the pass picks the special's cell from
        // it.
        screen.match_rule->swap_history = c.history;
        const int marked = screen.match_rule->of_mark_matches();
        EXPECT_EQ(BoardMarks::causes(screen), c.causes);
        EXPECT_EQ(BoardMarks::kinds(screen), c.kinds);
        // The pass returns the number of cells it marked, and on a fresh screen that equals the
        // count of clearing cells.
        EXPECT_EQ(marked, screen.of_count_clearing());
    }
}

TEST(MatchPassTest, ShapeCellsPointAtTheirSpecialAndCountItsGroup) {
    LevelScreen screen(BoardText({E5, E5, ". 4 . 4 .", ". 4 . 4 .", "4 4 4 4 ."}).text());
    screen.match_rule->of_mark_matches();
    // The column at the end of the bar joins the group but is no part of the cross.
    EXPECT_EQ(screen.combine_group_sizes[0][1], 8);
    for (const CellPos& pos : Positions{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 1}, {2, 1}}) {
        EXPECT_EQ(screen.combine_sources[pos.row][pos.col], CellPos(0, 1));
    }
    // A default CellPos means that the cell feeds no special. The cell at (1, 3) is cleared and
    // counted in the group, but it does not point at the bomb.
    EXPECT_EQ(screen.combine_sources[1][3], CellPos());
    EXPECT_EQ(BoardMarks::kinds(screen), (Picture{E5, E5, E5, E5, ". 4 . . ."}));

    LevelScreen specials(BoardText({E5, E5, E5, E5, "0r 0c 0b . ."}).text());
    specials.match_rule->of_mark_matches();
    EXPECT_EQ(specials.combine_sources[0][0], CellPos());
}

TEST(MatchPassTest, ColoursCameWithTheMatch) {
    LevelScreen screen(BoardText({E5, E5, E5, E5, "3 3 3 . ."}).text());
    screen.match_rule->of_mark_matches();
    // The colour is stored with the cause, so later steps can compare it with coloured obstacles
    // without asking the piece.
    EXPECT_EQ(screen.clear_records[0][1].cause_colors, std::vector<int>{3});
}

// ---- forced clears of waiting specials

struct ForcedCase {
    const char* name;
    // Given to of_mark_matches. When true it skips the first tier, the waiting specials, but not
    // the second.
    bool force;
    Positions waiting;     // blasted_once and clearable
    // The second tier. In the last case (2, 0) is in both lists: the first tier is used up by the
    // three specials of row 4, so (2, 0) is marked once, through this tier.
    Positions big_blasts;  // big_blast_done
    Picture causes;
};

TEST(MatchPassTest, WaitingSpecialsGoOffInTwoTiers) {
    // The three specials of the top row fill the first tier by themselves, which leaves (2, 0)
    // over as the fourth.
    const Picture board = {"0r . 1r . 2r", E5, "3r . . . .", E5, "4b . 5f . ."};
    const ForcedCase cases[] = {
        {"three a pass, from the top row down", false, {{4, 0}, {4, 2}, {4, 4}, {2, 0}}, {},
         {"1 . 1 . 1", E5, E5, E5, E5}},
        {"the fourth goes off in the next pass", false, {{2, 0}}, {}, {E5, E5, "1 . . . .", E5, E5}},
        {"force sets off no waiting special", true, {{4, 0}, {4, 2}, {4, 4}, {2, 0}}, {}, {E5, E5, E5, E5, E5}},
        {"big blasts are the second tier, with or without force", true, {{4, 0}}, {{0, 0}, {0, 2}},
         {E5, E5, E5, E5, "1 . 1 . ."}},
        {"a waiting special beyond the first tier falls to the second", false,
         {{4, 0}, {4, 2}, {4, 4}, {2, 0}}, {{2, 0}, {0, 0}}, {"1 . 1 . 1", E5, "1 . . . .", E5, "1 . . . ."}},
    };
    for (const ForcedCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScreen screen(BoardText(board).text());
        for (const CellPos& pos : c.waiting) {
            screen.cell_at(pos.row, pos.col).blasted_once = true;
        }
        for (const CellPos& pos : c.big_blasts) {
            screen.cell_at(pos.row, pos.col).big_blast_done = true;
        }
        // A single pass is run, so a special that is left over shows as a dot in the expected
        // picture.
        screen.match_rule->of_mark_matches(c.force);
        EXPECT_EQ(BoardMarks::causes(screen), c.causes);
    }
}

TEST(MatchPassTest, ForcedClearsCarryTheirColourOrNone) {
    LevelScreen screen(BoardText({E5, E5, E5, E5, "3r . 2b . ."}).text());
    screen.cell_at(0, 0).blasted_once = true;
    screen.cell_at(0, 2).big_blast_done = true;
    screen.match_rule->of_mark_matches();
    // A waiting special clears with its own colour, here 3. One that has done its big blast clears
    // with no colour at all, although the piece at (0, 2) is a 2.
    EXPECT_EQ(screen.clear_records[0][0].cause_colors, std::vector<int>{3});
    EXPECT_TRUE(screen.clear_records[0][2].cause_colors.empty());
}

TEST(MatchPassTest, WaitingColourBombWaitsForTheOthers) {
    LevelScreen screen(BoardText({"S . . . .", E5, E5, E5, "1r . . . ."}).text());
    // The colour bomb is in the top row and would come first in the order of the tier. It is still
    // held back as long as another waiting special is on the board.
    screen.cell_at(4, 0).blasted_once = true;
    screen.cell_at(0, 0).blasted_once = true;
    screen.match_rule->of_mark_matches();
    EXPECT_EQ(BoardMarks::causes(screen), (Picture{E5, E5, E5, E5, "1 . . . ."}));

    // Without the reset the mark on (0, 0) from the first pass would still be there and show up in
    // the second picture.
    screen.match_rule->of_reset_clear_records();
    screen.cell_at(0, 0).of_clear_content();
    screen.match_rule->of_mark_matches();
    EXPECT_EQ(BoardMarks::causes(screen), (Picture{"1 . . . .", E5, E5, E5, E5}));
    // The colour bomb has no ordinary colour, so its clear is recorded with SYMBOL_HOLDER.
    EXPECT_EQ(screen.clear_records[4][0].cause_colors, std::vector<int>{SYMBOL_HOLDER});
}

TEST(MatchPassTest, BombWaitingForItsSecondBlastIsPassedOver) {
    LevelScreen screen(BoardText({E5, E5, E5, E5, "3b . . . ."}).text());
    Cell& bomb = screen.cell_at(0, 0);
    bomb.blasted_once = true;
    // This is what holds the bomb back: blasted_once alone would put it in the first tier, which
    // takes clearable pieces only.
    bomb.clearable = false;
    bomb.tool_state = BOMB_BLASTED;
    EXPECT_EQ(screen.match_rule->of_mark_matches(), 0);
}

// ---- goods, pieces still moving, the manager's switches

TEST(MatchPassTest, GoodsOnAnExitAreCollected) {
    // Goods need no neighbours to be collected, only a cell that is an exit. The two flags are
    // kept apart because is_any_match and the marking pass answer differently under travelling
    // oil.
    struct Case {
        const char* name;
        CellPos goods;
        int moveoil;
        bool collected;
        bool any_match;
    };
    // Without an exit section every cell of row 0 is an exit.
    const Case cases[] = {
        {"on an exit", {0, 1}, 0, true, true},
        {"on an exit under travelling oil", {0, 1}, 1, false, true},
        {"off the exits", {1, 1}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScreen screen(BoardText(BoardText::with({E5, E5, E5, E5, E5}, c.goods, "x")).text());
        // With moveoil at 1, is_any_match still reports the goods on the exit, but the pass marks
        // nothing and returns 0. Code that loops while is_any_match is true must not count on each
        // pass making progress.
        screen.cell_at(c.goods.row, c.goods.col).moveoil = c.moveoil;
        EXPECT_EQ(screen.match_rule->is_any_match(), c.any_match);
        EXPECT_EQ(screen.match_rule->of_mark_matches(), c.collected ? 1 : 0);
        if (c.collected) {
            // Collected goods get an ordinary hit but no colour, so no colour rule can apply to
            // them.
            EXPECT_EQ(screen.clear_records[c.goods.row][c.goods.col].causes, std::vector<ClearCause>{CAUSE_HIT});
            EXPECT_TRUE(screen.clear_records[c.goods.row][c.goods.col].cause_colors.empty());
        }
    }
}

TEST(MatchPassTest, PiecesInMotionDoNotMatch) {
    LevelScreen screen(BoardText({E5, E5, E5, E5, "0 0 0 . ."}).text());
    EXPECT_TRUE(screen.match_rule->is_any_match());
    // Stopping only the middle piece is enough: the run falls apart into two single cells, and
    // neither reaches three.
    screen.cell_at(0, 1).in_motion = true;
    EXPECT_FALSE(screen.match_rule->is_any_match());
    EXPECT_EQ(screen.match_rule->of_mark_matches(), 0);
}

TEST(MatchPassTest, ManagerSwitchesTurnMatchingOff) {
    const Picture board = {E5, E5, E5, E5, "0 0 0 . ."};
    LevelScreen on(BoardText(board).text());
    EXPECT_EQ(on.match_rule->do_clear_matches(), 3);

    LevelScreen no_match(BoardText(board).text());
    // auto_match stops the search itself, so both the question and the marking pass come back
    // empty.
    no_match.match_rule->auto_match = false;
    EXPECT_FALSE(no_match.match_rule->is_any_match());
    EXPECT_EQ(no_match.match_rule->of_mark_matches(), 0);

    LevelScreen no_clear(BoardText(board).text());
    // auto_clear stops only do_clear_matches, which returns 0 and leaves the records untouched. A
    // direct call of of_mark_matches does not look at this switch.
    no_clear.match_rule->auto_clear = false;
    EXPECT_EQ(no_clear.match_rule->do_clear_matches(), 0);
    EXPECT_EQ(no_clear.of_count_clearing(), 0);
    // The player's own move still runs the match pass.
    EXPECT_EQ(no_clear.match_rule->of_mark_matches(), 3);
}

TEST(MatchPassTest, DoClearMatchesHitsAroundTheMatch) {
    LevelScreen screen(BoardText({E5, E5, E5, ". a . . .", "0 0 0 . ."}).text());
    // The result counts the obstacles that were hit as well: three matched pieces and the stone
    // above (0, 1) make 4.
    EXPECT_EQ(screen.match_rule->do_clear_matches(true), 4);
    EXPECT_EQ(BoardMarks::causes(screen)[3], ". 1 . . .");
}

// ---- footcloth

TEST(MatchPassTest, FootclothSpreadsAlongMatchesAndOverGroups) {
    struct Case {
        const char* name;
        Picture board;
        // Uses the same order as the board, so the last string is row 0. A 1 is a cell that
        // already has footcloth.
        Picture carpet;
        // An f is a cell that gets footcloth in this pass. With a plain match the carpet's own
        // cell stays a dot, but when a special is made all four cells of its group are marked, the
        // carpet's own one included.
        Picture spread;
    };
    const Case cases[] = {
        {"along the matched row; the carpet's own cell is not tested",
         {E5, E5, E5, E5, "0 0 0 . ."}, {"00000", "00000", "00000", "00000", "00100"},
         {E5, E5, E5, E5, "f f . . ."}},
        {"no carpet in the row", {E5, E5, E5, E5, "0 0 0 . ."}, {"00000", "00000", "00000", "00100", "00000"},
         {E5, E5, E5, E5, E5}},
        {"a special spreads it over its whole group", {E5, E5, E5, E5, "0 0 0 0 ."},
         {"00000", "00000", "00000", "00000", "10000"}, {E5, E5, E5, E5, "f f f f ."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScreen screen(BoardText(c.board).layer("footcloth", c.carpet).text());
        // The marking pass alone does the spreading; no clearing step has to follow before the
        // result can be read.
        screen.match_rule->of_mark_matches();
        EXPECT_EQ(BoardMarks::footcloth(screen), c.spread);
    }
}

}  // namespace
