/*
 * Checks the board queries of LevelScreen: where winds go, which stones and mushrooms break, where
 * chocolate grows, how bugs climb, which piece falls next and what the cell lists report. The
 * tests build a screen from a LevelText, adjust cells by hand where needed, then compare returned
 * positions or the marks left on cells. The first line of a section is the top row and the last
 * line is row 0, so "above" means a higher row number. An empty CellPos means that there is no
 * position. Where std::rand has a say, a test fixes the seed, compares without order or leaves a
 * single candidate.
 */
#include "level/LevelScreen.h"

#include "tests/support/LevelText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Positions = std::vector<CellPos>;

// The same positions, in any order.
bool sameSet(const Positions& actual, const Positions& expected) {
    // The size test has to come first: this form of is_permutation reads as many expected elements
    // as there are actual ones, so a shorter expected list would be read past its end.
    return actual.size() == expected.size() && std::is_permutation(actual.begin(), actual.end(), expected.begin());
}

// Overwrites symbol, stone type and hit points together, so any ordinary piece becomes a plain
// stone. The fall tests use it to block a column above an empty cell.
void makeStone(Cell& cell) {
    cell.symbol = SYMBOL_STONE;
    cell.stone_type = STONE_PLAIN;
    cell.hp = 1;
}

// ---- winds

TEST(Winds, FullCountersGiveEmptyEntriesThenTheSpinningWinds) {
    LevelScreen screen(LevelText(4, 4).section("wind", "0020\n2000\n0100\n0202").text());
    // The counters 5 and 7 are full and 1 is not. Each full one is taken off the list and puts one
    // empty position at the front of the result, so two empty entries precede the winds.
    screen.wind_counters = {5, 1, 7};
    const Positions from = screen.of_get_wind_from_positions();
    // The winds follow row by row from the bottom. Only the 2s are reported; the 1 at (1, 1) is
    // left out.
    EXPECT_EQ(from, Positions({{}, {}, {0, 1}, {0, 3}, {2, 0}, {3, 2}}));
    EXPECT_EQ(screen.wind_counters, std::vector<int>({1}));
}

TEST(Winds, NewWindsGoOnlyToFreeCells) {
    // A stone_10 block takes (0, 0), (0, 1), (1, 0), (1, 1); (1, 3) has a wind; rows 2 and 3 are no cells.
    LevelScreen screen(LevelText(4, 4)
                           .section("map", "0000\n0000\n1111\n1111")
                           .section("symbol", "z,z,z,z\nz,z,z,z\n1,1,2,2\ng,1,2,3")
                           .section("wind", "0000\n0000\n0002\n0000")
                           .text());
    std::srand(5);
    // Rows 0 and 1 have eight cells; the block takes four and the wind one, so three are free.
    // Asking for five gives those three, not an error or a repeated cell.
    EXPECT_TRUE(sameSet(screen.of_get_wind_to_positions(5), {{0, 2}, {0, 3}, {1, 2}}));
    EXPECT_EQ(screen.of_get_wind_to_positions(2).size(), 2u);
    EXPECT_TRUE(screen.of_get_wind_to_positions(0).empty());
}

// ---- stone blocks and mushrooms

TEST(StoneBlocks, OnlyTheFirstReadyBlockIsMarked) {
    // The g at (0, 0) and the m at (0, 3) each stand for a block of two by two cells that reaches
    // one row up and one column to the right, over cells written as z.
    LevelScreen screen(LevelText(4, 5).section("symbol", "1,2,1,2,1\n2,1,2,1,2\nz,z,z,z,z\ng,z,1,m,z").text());
    const Positions first = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Positions second = {{0, 3}, {1, 3}, {1, 4}, {0, 4}};
    // The cells of a block carry their own hit points, so all eight must be at 1 before both
    // blocks are ready.
    for (const Positions* block : {&first, &second}) {
        for (const CellPos& pos : *block) {
            screen.cell_at(pos.row, pos.col).hp = 1;
        }
    }
    // Scans the whole board and not just the two blocks, so a stray mark elsewhere would fail the
    // comparison too.
    auto marked = [&screen] {
        Positions positions;
        for (int row = 0; row < screen.row_count; ++row) {
            for (int col = 0; col < screen.column_count; ++col) {
                if (screen.cell_at(row, col).group_marked) {
                    positions.emplace_back(row, col);
                }
            }
        }
        return positions;
    };
    // Marks stay on the cells after a call. Without this step those of the first block could still
    // be counted in the next check.
    auto reset = [&screen] {
        for (auto& row : screen.cells) {
            for (auto& cell : row) {
                cell->group_marked = false;
            }
        }
    };

    EXPECT_TRUE(screen.of_mark_stone_block());
    EXPECT_TRUE(sameSet(marked(), first));

    reset();
    screen.cell_at(1, 1).hp = 2;  // the first block is not ready; the stone_20 block is
    EXPECT_TRUE(screen.of_mark_stone_block());
    EXPECT_TRUE(sameSet(marked(), second));

    reset();
    // Now (1, 1) has 2 hit points and (0, 4) has 3. One such cell holds back its whole block, so
    // neither block is marked.
    screen.cell_at(0, 4).hp = 3;
    EXPECT_FALSE(screen.of_mark_stone_block());
    EXPECT_TRUE(marked().empty());
}

TEST(Mushrooms, AllBreakTogetherOnceEachIsDownToOneHit) {
    LevelScreen screen(LevelText(4, 4).section("mushroom", "0000\n0100\n0000\n0011").text());
    ASSERT_TRUE(screen.cell_at(2, 1).is_mushroom());
    screen.cell_at(2, 1).hp = 2;  // one mushroom with two hit points holds them all back
    // The decision is made for the whole board before anything is marked: (0, 2) is down to one
    // hit, yet it gets neither a mark nor a clear record while (2, 1) still has two.
    EXPECT_FALSE(screen.of_mark_stone_group());
    EXPECT_FALSE(screen.cell_at(0, 2).group_marked);
    EXPECT_TRUE(screen.clear_records[0][2].is_empty());

    screen.cell_at(2, 1).hp = 1;
    EXPECT_TRUE(screen.of_mark_stone_group());
    for (const CellPos& pos : Positions{{0, 2}, {0, 3}, {2, 1}}) {
        EXPECT_TRUE(screen.cell_at(pos.row, pos.col).group_marked);
        EXPECT_TRUE(screen.clear_records[pos.row][pos.col].has_cause(CAUSE_MUSHROOMS));
    }
    EXPECT_EQ(screen.of_count_clearing(), 3);

    // No mushroom at all must give false, although none is holding the others back; an empty set
    // does not count as ready.
    LevelScreen no_mushroom(LevelText(4, 4).text());
    EXPECT_FALSE(no_mushroom.of_mark_stone_group());
}

// ---- chocolate

class Chocolate : public ::testing::Test {
protected:
    // Chocolate at (1, 1); around it a plain piece (1, 2), a stone (1, 0), a row piece (2, 1) and a locked
    // piece (0, 1).
    LevelScreen screen{LevelText(4, 4)
                           .section("symbol", "a,a,a,a\na,3,a,a\na,h,2,a\na,1,a,a")
                           .section("tool", "0,0,0,0\n0,1,0,0\n0,0,0,0\n0,0,0,0")
                           .section("lock", "0000\n0000\n0000\n0100")
                           .text()};
};

TEST_F(Chocolate, GrowsOverAPlainPieceFirst) {
    // (1, 2) is the one plain neighbour that can be overgrown, so the seed makes no difference.
    // The row piece at (2, 1) is passed over as long as a plain piece is there.
    for (unsigned seed = 0; seed < 10; ++seed) {
        std::srand(seed);
        EXPECT_EQ(screen.of_get_chocolate_position(false), CellPos(1, 2));
    }
}

TEST_F(Chocolate, GrowsOverASpecialWhenNoPlainPieceIsLeft) {
    screen.cell_at(1, 2).tool = TOOL_BOMB;
    // Both candidates are specials now, and one draw decides: an even number takes (1, 2), an odd
    // one (2, 1). Seeding again before the call makes it see the same number as the test did.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::srand(seed);
        const CellPos expected = std::rand() % 2 == 0 ? CellPos(1, 2) : CellPos(2, 1);  // in neighbour order
        std::srand(seed);
        EXPECT_EQ(screen.of_get_chocolate_position(false), expected) << seed;
    }
    // A lock and moving oil rule out the last two candidates, and allowing machines brings no
    // other, so the empty position comes back.
    screen.cell_at(1, 2).lock = 1;
    screen.cell_at(2, 1).moveoil = 1;
    EXPECT_EQ(screen.of_get_chocolate_position(true), CellPos());
}

TEST(ChocolateMachine, SpreadsOnlyWhenMachinesAreOn) {
    LevelScreen screen(LevelText(4, 3).section("map", "533\n111\n111\n111").text());
    // The machine is the 5 at (3, 0), and it spreads to the cell straight below it. No seed is set
    // here, so the test relies on there being one candidate.
    EXPECT_EQ(screen.of_get_chocolate_position(false), CellPos());
    EXPECT_EQ(screen.of_get_chocolate_position(true), CellPos(2, 0));
}

// ---- bugs

TEST(Bugs, EscapeFromTheTopOfTheirColumn) {
    // Row 4 of column 3 is no cell, so (3, 3) is the top of its column.
    LevelScreen screen(LevelText(5, 4)
                           .section("map", "1110\n1111\n1111\n1111\n1111")
                           .section("symbol", "n,a,1,z\n2,n,n,n\n1,2,n,1\n3,1,2,3\n1,2,3,1")
                           .text());
    // (4, 0) is at the top; (3, 1) is under a stone; (3, 2) is under a piece that can make way.
    EXPECT_EQ(screen.of_get_bug_escape_positions(), Positions({{4, 0}, {3, 1}, {3, 3}}));
    // This list holds every bug, row by row, while the escape list goes column by column: (4, 0)
    // is last here and first there. The bug at (2, 2) has another bug above it, so it appears only
    // here.
    EXPECT_EQ(screen.of_get_ghost_positions(), Positions({{2, 2}, {3, 1}, {3, 2}, {3, 3}, {4, 0}}));
}

TEST(Bugs, ClimbOneCellOrJumpOverOne) {
    // The bugs to move are in row 1. Above them are a 3 in column 0, a stone and then a 1 in
    // column 1, and two stones in column 2.
    LevelScreen screen(LevelText(5, 4)
                           .section("symbol", "1,2,1,n\n2,1,a,1\n3,a,a,2\nn,n,n,1\n1,2,3,1")
                           .text());
    struct Case {
        CellPos bug;
        CellPos expected;
    };
    const Case cases[] = {
        {{1, 0}, {2, 0}},   // the cell above can move
        {{1, 1}, {3, 1}},   // over a stone
        {{1, 2}, {}},       // two stones
        {{4, 3}, {}},       // the top row
        {{1, 3}, {}},       // not a bug
        {{-1, 0}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screen.of_get_bug_up_to(c.bug.row, c.bug.col), c.expected) << c.bug.row << "," << c.bug.col;
    }
}

// ---- falls

TEST(FallSource, WhichPieceMovesNextIntoACell) {
    // One question to of_get_from_point: setup changes a full board, target is the cell to fill,
    // and diagonal selects the sliding pass instead of the straight one. An empty expected
    // position means that nothing moves in.
    struct Case {
        const char* name;
        CellPos target;
        bool diagonal;
        std::function<void(LevelScreen&)> setup;
        CellPos expected;
        int pending_at_spawner = 0;  // pieces waiting at the spawner (4, 1)
    };
    // The setups capture these two helpers by reference, so they may only be called while this
    // test body is running.
    auto empty = [](LevelScreen& s, int row, int col) { s.cell_at(row, col).symbol = SYMBOL_SPACE; };
    // (3, 2) is neither in the column of (0, 1) nor next to it, so a result of (3, 2) can only
    // have come through the portal.
    auto portal = [](LevelScreen& s) { s.cell_at(0, 1).from_cells = {CellPos(3, 2)}; };
    // The order of choice is the portal, then the column upwards across empty cells until a stone
    // stops it. The diagonal pass lets pieces slide only when the column is blocked, from the left
    // (1, 0) before the right (1, 2).
    const Case cases[] = {
        {"piece above", {0, 1}, false, [&](LevelScreen& s) { empty(s, 0, 1); }, {1, 1}},
        {"straight falls are not the diagonal pass's", {0, 1}, true, [&](LevelScreen& s) { empty(s, 0, 1); }, {}},
        {"portal before the column", {0, 1}, false, [&](LevelScreen& s) { empty(s, 0, 1); portal(s); }, {3, 2}},
        {"portal ignores walls", {0, 1}, false,
         [&](LevelScreen& s) {
             empty(s, 0, 1);
             portal(s);
             Cell& source = s.cell_at(3, 2);
             source.bar_up = source.bar_down = source.bar_left = source.bar_right = true;
         },
         {3, 2}},
        {"locked portal source", {0, 1}, false,
         [&](LevelScreen& s) { empty(s, 0, 1); portal(s); s.cell_at(3, 2).lock = 1; }, {1, 1}},
        {"over a gap", {0, 1}, false, [&](LevelScreen& s) { empty(s, 0, 1); empty(s, 1, 1); }, {2, 1}},
        {"stone above", {0, 1}, false, [&](LevelScreen& s) { empty(s, 0, 1); makeStone(s.cell_at(1, 1)); }, {}},
        {"stone above, sliding from the left", {0, 1}, true,
         [&](LevelScreen& s) { empty(s, 0, 1); makeStone(s.cell_at(1, 1)); }, {1, 0}},
        {"stone above, sliding from the right", {0, 1}, true,
         [&](LevelScreen& s) { empty(s, 0, 1); makeStone(s.cell_at(1, 1)); s.cell_at(1, 0).lock = 1; }, {1, 2}},
        {"stone above, portal first", {0, 1}, true,
         [&](LevelScreen& s) { empty(s, 0, 1); makeStone(s.cell_at(1, 1)); portal(s); }, {3, 2}},
        {"spawner with waiting pieces blocks", {3, 1}, true,
         [&](LevelScreen& s) { empty(s, 3, 1); empty(s, 4, 1); }, {4, 0}, 1},
        {"spawner without waiting pieces", {3, 1}, true, [&](LevelScreen& s) { empty(s, 3, 1); empty(s, 4, 1); }, {}},
        {"outside", {5, 1}, false, [](LevelScreen&) {}, {}},
    };
    for (const Case& c : cases) {
        // Each case needs its own board, because the setup changes cells that the next case
        // expects untouched.
        LevelScreen screen(LevelText(5, 3).section("symbol", "1,2,3\n2,3,1\n3,1,2\n1,2,3\n2,3,1").text());
        ASSERT_TRUE(screen.cell_at(4, 1).spawner);
        c.setup(screen);
        PF::Matrix<int> pending = PF::create_matrix(5, 3, 0);
        // With one piece waiting, the empty spawner at (4, 1) blocks the column, so (3, 1) is
        // filled from (4, 0). With none waiting it does not block, and the diagonal pass finds
        // nothing.
        pending[4][1] = c.pending_at_spawner;
        EXPECT_EQ(screen.of_get_from_point(c.target.row, c.target.col, pending, c.diagonal), c.expected) << c.name;
    }
}

// ---- shuffle and lists

TEST(Shuffle, TakesEveryMovablePieceInRandomOrder) {
    // Plain pieces, a colour bomb, a stone, an empty cell, a locked piece, a timer bomb and moving oil.
    LevelScreen screen(LevelText(4, 3)
                           .section("symbol", "1,2,3\n8,a,z\n4,5,1\n2,3,4")
                           .section("lock", "000\n000\n100\n000")
                           .section("moveoil", "000\n000\n000\n001")
                           .text());
    screen.cell_at(1, 1).tool = TOOL_TIMER_BOMB;
    std::srand(8);
    const Positions first = screen.of_get_shuffle_positions();
    // Left out are (0, 2) with moving oil, the locked (1, 0), the timer bomb at (1, 1), the stone
    // at (2, 1) and the empty (2, 2). That leaves seven of twelve cells, the colour bomb at (2, 0)
    // among them.
    EXPECT_TRUE(sameSet(first, {{0, 0}, {0, 1}, {1, 2}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}));
    std::srand(8);
    EXPECT_EQ(screen.of_get_shuffle_positions(), first);  // the same seed, the same order
}

TEST(CellLists, EachListInRowOrder) {
    LevelScreen screen(LevelText(4, 3).section("symbol", "1,2,3\n8,a,0\n4,0,1\n0,3,4").text());
    screen.cell_at(0, 1).tool = TOOL_TIMER_BOMB;  // at 0
    screen.cell_at(1, 0).tool = TOOL_TIMER_BOMB;
    screen.cell_at(1, 0).timer_count = 3;
    screen.cell_at(1, 2).tool = TOOL_ROW;
    screen.cell_at(3, 0).tool = TOOL_BOMB;
    screen.cell_at(3, 0).lock = 1;  // a locked special is not free
    screen.cell_at(3, 1).tool = TOOL_FISH;
    // The 8 in the text became a TOOL_SAME piece on loading, not by the lines above. The list of
    // specials below depends on it.
    ASSERT_EQ(screen.cell_at(2, 0).tool, TOOL_SAME);

    EXPECT_EQ(screen.of_get_timer_bomb_zero_positions(), Positions({{0, 1}}));
    // The two timer lists do not overlap: a bomb at 0 is in the first, one that still counts, here
    // at 3, in the second. Neither bomb appears among the specials.
    EXPECT_EQ(screen.of_get_timer_bomb_positions(), Positions({{1, 0}}));
    EXPECT_EQ(screen.of_get_special_positions(), Positions({{1, 2}, {2, 0}, {3, 1}}));
    EXPECT_EQ(screen.of_get_color0_positions(), Positions({{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_TRUE(screen.of_get_ghost_positions().empty());
}

TEST(Footcloth, RegionAndSingleCell) {
    LevelScreen screen(LevelText(4, 3).section("map", "111\n111\n110\n111").section("footcloth", "000\n010\n001\n000")
                           .text());
    // (1, 2) is no cell, so its carpet was removed.
    EXPECT_TRUE(screen.is_footcolth(2, 1));
    EXPECT_FALSE(screen.is_footcolth(1, 2));
    EXPECT_FALSE(screen.is_footcolth(4, 1));
    // One carpeted cell is enough for the region, and (9, 9), which is off the board, does no
    // harm.
    EXPECT_TRUE(screen.of_get_footcolth_by_region({{0, 0}, {9, 9}, {2, 1}}));
    EXPECT_FALSE(screen.of_get_footcolth_by_region({{0, 0}, {1, 2}, {-1, 1}}));
    EXPECT_FALSE(screen.of_get_footcolth_by_region({}));
}

TEST(TopCell, NothingButNonCellsAbove) {
    LevelScreen screen(LevelText(4, 3).section("map", "100\n100\n110\n111").text());
    EXPECT_TRUE(screen.is_top_cell(3, 0));
    // (2, 1) and (3, 1) are no cells, so (1, 1) counts as the top of its column although it is not
    // in the highest row.
    EXPECT_TRUE(screen.is_top_cell(1, 1));
    EXPECT_TRUE(screen.is_top_cell(0, 2));
    EXPECT_FALSE(screen.is_top_cell(2, 0));
    EXPECT_FALSE(screen.is_top_cell(2, 1));  // no cell itself
    EXPECT_FALSE(screen.is_top_cell(4, 0));
}

TEST(SpawnerCounters, EachMoveCountsOnlyPeriodicSpawnersOnCells) {
    LevelScreen screen(LevelText(4, 3).section("map", "101\n111\n111\n111").text());
    for (int col = 0; col < 3; ++col) {
        // The top row holds the three situations side by side: column 0 is not periodic, column 1
        // is periodic but no cell, and column 2 is both, so it alone goes up by one in each of the
        // two calls.
        Cell& cell = *screen.cells[3][col];
        cell.spawner = true;
        cell.drop_by_period = col != 0;
        cell.drop_counter = 0;
    }
    screen.of_tick_cell_counters();
    screen.of_tick_cell_counters();
    EXPECT_EQ(screen.cell_at(3, 0).drop_counter, 0);  // drops by chance
    EXPECT_EQ(screen.cell_at(3, 1).drop_counter, 0);  // no cell
    EXPECT_EQ(screen.cell_at(3, 2).drop_counter, 2);
}

TEST(Lotus, EachMoveOpensEveryLotus) {
    LevelScreen screen(LevelText(4, 3).section("lotus", "000\n020\n000\n100").text());
    ASSERT_TRUE(screen.cell_at(2, 1).is_lotus());
    EXPECT_EQ(screen.cell_at(2, 1).lotus_open, 0);
    // The 2 at (2, 1) and the 1 at (0, 0) are both lotuses and end at 1; (1, 1) has none and stays
    // at 0.
    screen.of_set_lotus_open();
    EXPECT_EQ(screen.cell_at(2, 1).lotus_open, 1);
    EXPECT_EQ(screen.cell_at(0, 0).lotus_open, 1);
    EXPECT_EQ(screen.cell_at(1, 1).lotus_open, 0);
}

}  // namespace
