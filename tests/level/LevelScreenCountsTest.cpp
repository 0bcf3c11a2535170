/*
 * These tests check what a level model reports about its board: goal counters, automatic target
 * needs, bear clearing, the colour matrix and move paths. Most of them share one hand-made 5 x 5
 * level, which is parsed anew for every test, so a test may edit cells and clear records without
 * touching the others. The expected numbers are recounted by hand from the grids of that level.
 * Changing one grid can therefore shift results in several tests at once.
 */
#include "level/LevelScreen.h"

#include "tests/support/LevelText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A 5 x 5 board with one of nearly every counted content; (2, 4) is no cell, and the move stone at
// (2, 0) lies under a covering, so only the covered grid still shows it.
LevelText countedLevel() {
    // Grids are written top row first while rows are numbered from the bottom, so the first line
    // of a section is row 4 and the last is row 0. The V in the second bear line is therefore the
    // anchor at (3, 2), and the single 0 in the map is (2, 4).
    return LevelText(5, 5)
        .section("map", "11111\n11111\n11110\n11111\n11111")
        .section("symbol", "1,2,3,4,0\na,b,f,h,i\nj,n,w,x,z\nz,z,z,z,0\ng,z,m,z,3")
        .section("jelly", "00110\n00110\n00000\n00000\n00001")
        .section("jelly_bear", "00000\n00V00\n00000\n00000\n0000U")
        .section("lock", "10000\n00000\n00000\n00000\n00001")
        .section("oil", "00001\n00000\n00000\n00000\n00000")
        .section("collect_type", "30000\n00000\n00020\n00000\n00002")
        .section("firefly", "00000\n00000\n00000\n00003\n00000")
        .section("hardstone", "00020\n00000\n00000\n00000\n00000")
        .section("move_static_stone", "00100\n00000\n00000\n00000\n00000")
        .section("hard_move_stone", "01000\n00000\n00000\n00000\n00000")
        .section("footcloth", "00000\n00000\n00000\n00001\n00000")
        .section("covering", "2,0,1,1,0,5");
}

class LevelScreenCounts : public ::testing::Test {
protected:
    LevelScreen screen{countedLevel().text()};
};

TEST_F(LevelScreenCounts, BoardGoalsAndCounters) {
    // The move stone count below relies on the covering being in place, so a failure here ends the
    // test early.
    ASSERT_EQ(screen.cell_at(2, 0).covered, 1);
    // Two jelly cells in row 4, two in row 3 and one at (0, 4).
    EXPECT_EQ(screen.of_count_jelly_cells(), 5);
    EXPECT_EQ(screen.of_count_bears(), 2);
    EXPECT_EQ(screen.of_count_footcloth(), 1);
    EXPECT_EQ(screen.of_count_footcloth_goal(), 24);  // every playable cell
    EXPECT_EQ(screen.of_count_symbol(SYMBOL_GOODS_12), 1);
    EXPECT_EQ(screen.of_count_symbol(SYMBOL_GOODS_13), 0);
    // The covered move stone counts; the board cell above it is a covering part.
    EXPECT_EQ(screen.of_count_symbol(SYMBOL_MOVE_STONE), 5);

    // The odd start value shows that the total is overwritten, not added to: class 2 lies on two
    // cells and gives 2, then class 3 on one cell turns the same variable into 1, not 3.
    std::int64_t total = -7;
    EXPECT_EQ(screen.of_cal_target_collect(2, total), 2);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(screen.of_cal_target_collect(3, total), 1);
    EXPECT_EQ(total, 1);
}

// A single carpet cell makes all 24 playable cells of the shared board a goal, but a board without
// carpet asks for 0, not for its 16 cells.
TEST(LevelScreenCountsPlain, NoFootclothMeansNoFootclothGoal) {
    const LevelScreen screen(LevelText(4, 4).text());
    EXPECT_EQ(screen.of_count_footcloth_goal(), 0);
    EXPECT_EQ(screen.of_count_footcloth(), 0);
    EXPECT_EQ(screen.of_count_jelly_cells(), 0);
}

TEST_F(LevelScreenCounts, AutomaticTargetsCountOnlyWithTheirMarker) {
    using Member = std::int64_t (LevelScreen::*)(const std::string&, std::int64_t&) const;
    struct Case {
        Member member;
        const char* marker;
        // Expected both as the return value and in the total passed by reference.
        std::int64_t expected;
    };
    const Case cases[] = {
        {&LevelScreen::of_cal_target_stone_0, "target_stone_0_auto", 2},
        {&LevelScreen::of_cal_target_stone_1, "target_stone_1_auto", 1},
        {&LevelScreen::of_cal_target_stone_10, "target_stone_10_auto", 1},  // one per block
        {&LevelScreen::of_cal_target_stone_20, "target_stone_20_auto", 1},
        {&LevelScreen::of_cal_target_movestone, "target_movestone_auto", 1},  // the covered one
        {&LevelScreen::of_cal_target_chocolate, "target_chocolate_auto", 2},
        {&LevelScreen::of_cal_target_lock, "target_lock_auto", 2},
        {&LevelScreen::of_cal_target_oil, "target_oil_auto", 1},
        {&LevelScreen::of_cal_target_firefly, "target_firefly_auto", 3},  // its hit points
        {&LevelScreen::of_cal_target_move_static_stone, "target_move_static_stone_auto", 1},
        {&LevelScreen::of_cal_target_hard_move_stone, "target_hard_move_stone_auto", 1},
        {&LevelScreen::of_cal_target_hardstone1, "target_hardstone1_auto", 1},
        {&LevelScreen::of_cal_target_bottle, "target_bottle_auto", 1},
    };
    // One text carries all the markers together, so each method has to find its own among the
    // others and still count only its own content.
    const std::string all_markers = [&cases] {
        std::string text;
        for (const Case& c : cases) {
            text += std::string("[") + c.marker + "]1[" + c.marker + "]\n";
        }
        return text;
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        // 40 differs from every expected count, so a total that was left unwritten would show.
        std::int64_t total = 40;
        EXPECT_EQ((screen.*c.member)(all_markers, total), c.expected);
        EXPECT_EQ(total, c.expected);

        // Without the marker the need stays what the level text gave it.
        total = 40;
        EXPECT_EQ((screen.*c.member)("[target_lock]3[target_lock]", total), 0);
        EXPECT_EQ(total, 40);
    }
}

// The bear anchored at (3, 2) covers rows 3 to 4 and columns 2 to 3. Jelly is removed one cell at
// a time, and the answer turns true only with the last one, at (4, 2).
TEST_F(LevelScreenCounts, BearClearsOnceNoJellyIsLeftUnderIt) {
    EXPECT_FALSE(screen.is_bear_can_clear(3, 2));  // four jelly cells under it
    EXPECT_FALSE(screen.is_bear_can_clear(3, 3));  // not an anchor
    EXPECT_FALSE(screen.is_bear_can_clear(-1, 0));
    screen.cell_at(3, 2).jelly = 0;
    screen.cell_at(4, 3).jelly = 0;
    screen.cell_at(3, 3).jelly = 0;
    EXPECT_FALSE(screen.is_bear_can_clear(3, 2));
    screen.cell_at(4, 2).jelly = 0;
    EXPECT_TRUE(screen.is_bear_can_clear(3, 2));

    // A bear reaching past the top of the board never clears.
    Cell& anchor = screen.cell_at(4, 0);
    anchor.bear_anchor = 1;
    // Two rows from row 4 would need row 5, which the board does not have.
    anchor.bear_rows = 2;
    anchor.bear_cols = 1;
    EXPECT_FALSE(screen.is_bear_can_clear(4, 0));
    anchor.bear_rows = 0;
    EXPECT_TRUE(screen.is_bear_can_clear(4, 0));
}

TEST_F(LevelScreenCounts, ClearingCountsRecordsWithACause) {
    EXPECT_EQ(screen.of_count_clearing(), 0);
    screen.clear_records[0][4].of_add_cause(CAUSE_HIT);
    // A second cause on the same record must not count twice: (0, 4) and (4, 4) make 2, not 3.
    screen.clear_records[0][4].of_add_cause(CAUSE_LINE);
    screen.clear_records[4][4].of_add_cause(CAUSE_BOMB);
    EXPECT_EQ(screen.of_count_clearing(), 2);
}

TEST_F(LevelScreenCounts, ColorMatrixHoldsOnlyPieceColours) {
    const PF::Matrix<int> colors = screen.of_get_color_matrix();
    // The sizes are asserted first because the checks below index the matrix directly.
    ASSERT_EQ(colors.size(), 5u);
    ASSERT_EQ(colors[0].size(), 5u);
    EXPECT_EQ(colors[4][0], 1);  // locked pieces keep their colour
    // Colour 0 is a real colour, so cells without a piece colour need -1 to be told apart from it.
    EXPECT_EQ(colors[4][4], 0);
    EXPECT_EQ(colors[0][4], 3);
    EXPECT_EQ(colors[3][0], -1);  // stone
    EXPECT_EQ(colors[2][3], -1);  // goods
    EXPECT_EQ(colors[2][4], -1);  // no cell
}

TEST_F(LevelScreenCounts, MovePathNeedsTwoMovableCells) {
    struct Case {
        // Every cell on the path has to be movable, not just its ends; an empty path or a single
        // cell is no move.
        std::vector<CellPos> path;
        bool expected;
    };
    const Case cases[] = {
        {{}, false},
        {{{0, 4}}, false},
        {{{2, 0}, {2, 1}}, false},  // a covering part
        {{{2, 1}, {2, 2}, {2, 3}}, true},  // bug, bottle, goods
        {{{2, 2}, {3, 2}}, false},  // oil stone
        {{{4, 3}, {4, 4}}, false},  // hard stone, and an oiled piece
        {{{2, 2}, {2, 5}}, false},  // outside
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(screen.can_move_path(cases[i].path), cases[i].expected) << "case " << i;
    }
}

}  // namespace
