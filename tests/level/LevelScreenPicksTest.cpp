/*
 * These tests check how the level model chooses cells: which ones still matter for a goal, where
 * fish fly, which pieces a same-colour effect aims at, where new specials go and which touches a
 * tutorial allows. Choices are random, so a test either repeats the draws with the same seed, asks
 * for so many cells that the whole candidate set comes back, or leaves a single possible answer.
 * Goal tests set need and done counts on a target object that the model reads through a pointer.
 * Rows count from the bottom, although the level text lists the top row first.
 */
#include "level/LevelScreen.h"

#include "level/LevelTarget.h"
#include "tests/support/LevelText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Positions = std::vector<CellPos>;

// Orders by row, then column, on a copy, so that picks made in random order can be compared as a
// set.
Positions sorted(Positions positions) {
    std::sort(positions.begin(), positions.end(),
              [](const CellPos& a, const CellPos& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    return positions;
}

// Gives text such as (0,3)(1,0) for failure messages.
std::string describe(const Positions& positions) {
    std::string text;
    for (const CellPos& pos : positions) {
        text += "(" + std::to_string(pos.row) + "," + std::to_string(pos.col) + ")";
    }
    return text;
}

// A model wired to its own targets, as the level start wires the main model.
class WithTargets {
protected:
    // The model keeps a pointer to the target member, so whatever open and meet write is seen by
    // the next call on the screen.
    explicit WithTargets(const std::string& text) : screen(text) { screen.level_target = &target; }

    // Five needed and none done leaves the goal unfinished; meet sets both to five, so the kind is
    // still asked for but has nothing left.
    void open(TargetKind kind) {
        target.need[kind] = 5;
        target.done[kind] = 0;
    }
    void meet(TargetKind kind) {
        target.need[kind] = 5;
        target.done[kind] = 5;
    }

    // Declared before the screen, so it is destroyed after it and the screen's pointer stays valid
    // for the screen's whole life.
    LevelTarget target{""};
    LevelScreen screen;
};

// ---- goal test

class GoalTest : public WithTargets, public ::testing::Test {
protected:
    // The board is filled with stones, which keeps it from offering goals by accident. The anchor
    // at (0, 0) is there for the two bear cases: jelly whose bear_origin is (0, 0) counts, jelly
    // pointing at (0, 1) finds no anchor and does not.
    GoalTest() : WithTargets(LevelText(5, 5).section("symbol", LevelText::grid(5, 5, "a", ",")).text()) {
        screen.cell_at(0, 0).bear_anchor = 1;
    }
};

// Each case builds one loose cell and asks whether hitting it at (2, 2) would still help an open
// goal. The board cell at (2, 2) itself is not changed; the answer depends on the cell passed in,
// the targets and the surrounding board.
TEST_F(GoalTest, CellsThatStillMatter) {
    struct Case {
        const char* name;
        // Changes a default cell, so a case names only the contents that matter to it.
        std::function<void(Cell&)> make;
        std::vector<TargetKind> open;
        // Kinds that are asked for but already reached; they must not make a cell count.
        std::vector<TargetKind> met;
        bool expected;
        // What the fish carries. It matters for big stones: a part counts for a plain fish but not
        // for a carried bomb, while the anchor part counts for a carried line.
        int effect_kind = NEED_FISH;
        // True when the fish starts from carpet and can spread it, which is what makes a bare cell
        // worth hitting for the carpet goal.
        bool footcloth = false;
    };
    const Case cases[] = {
        {"jelly", [](Cell& c) { c.symbol = 1; c.jelly = 1; }, {TARGET_JELLY}, {}, true},
        {"jelly met", [](Cell& c) { c.symbol = 1; c.jelly = 1; }, {}, {TARGET_JELLY}, false},
        {"colour", [](Cell& c) { c.symbol = 2; }, {TARGET_COLOR_2}, {}, true},
        {"other colour", [](Cell& c) { c.symbol = 2; }, {TARGET_COLOR_3}, {}, false},
        {"factory of the colour",
         [](Cell& c) { c.symbol = SYMBOL_STONE; c.stone_type = STONE_FACTORY; c.hp = 4; c.stone_color = 3; },
         {TARGET_COLOR_3}, {}, true},
        {"bare goods", [](Cell& c) { c.symbol = SYMBOL_GOODS_12; c.jelly = 1; }, {TARGET_JELLY}, {}, false},
        {"goods under moving oil", [](Cell& c) { c.symbol = SYMBOL_GOODS_12; c.moveoil = 1; }, {TARGET_GOODS_12}, {},
         true},
        {"bare carpet", [](Cell& c) { c.footcloth = 1; }, {TARGET_FOOTCLOTH}, {}, false, NEED_FISH, true},
        {"cell the carpet can spread to", [](Cell& c) { c.symbol = 1; }, {TARGET_FOOTCLOTH}, {}, true, NEED_FISH,
         true},
        {"carpet only spreads from carpet", [](Cell& c) { c.symbol = 1; }, {TARGET_FOOTCLOTH}, {}, false},
        {"bug on jelly", [](Cell& c) { c.symbol = SYMBOL_MOVE_STONE; c.move_type = MOVE_GHOST; c.move_hp = 1; c.jelly = 1; },
         {TARGET_JELLY}, {}, false},
        {"wind on jelly", [](Cell& c) { c.wind = WIND_SPINNING; c.jelly = 1; }, {TARGET_JELLY}, {}, false},
        {"last mushroom hit", [](Cell& c) { c.symbol = SYMBOL_STONE; c.stone_type = STONE_MUSHROOM; c.hp = 1; c.jelly = 1; },
         {TARGET_JELLY}, {}, false},
        {"mushroom", [](Cell& c) { c.symbol = SYMBOL_STONE; c.stone_type = STONE_MUSHROOM; c.hp = 2; c.jelly = 1; },
         {TARGET_JELLY}, {}, true},
        {"closed lotus", [](Cell& c) { c.symbol = SYMBOL_STONE; c.stone_type = STONE_LOTUS; c.hp = 2; c.jelly = 1; },
         {TARGET_JELLY}, {}, false},
        {"open lotus",
         [](Cell& c) { c.symbol = SYMBOL_STONE; c.stone_type = STONE_LOTUS; c.hp = 2; c.lotus_open = 1; c.jelly = 1; },
         {TARGET_JELLY}, {}, true},
        {"covered", [](Cell& c) { c.symbol = 1; c.jelly = 1; c.covered = 1; }, {TARGET_JELLY}, {}, false},
        {"block part", [](Cell& c) { c.symbol = SYMBOL_STONE; c.stone_type = STONE_10_UPPER_LEFT; c.hp = 2; },
         {TARGET_STONE_10}, {}, true},
        {"block part with its last hit point",
         [](Cell& c) { c.symbol = SYMBOL_STONE; c.stone_type = STONE_20_LOWER_LEFT; c.hp = 1; c.jelly = 1; },
         {TARGET_STONE_20, TARGET_JELLY}, {}, false},
        {"block part on jelly",
         [](Cell& c) { c.symbol = SYMBOL_STONE; c.stone_type = STONE_10_LOWER_LEFT; c.hp = 3; c.jelly = 1; },
         {TARGET_JELLY}, {TARGET_STONE_10}, true},
        {"line", [](Cell& c) { c.symbol = 4; c.tool = TOOL_COL; }, {TARGET_LINE}, {}, true},
        {"line is no bomb", [](Cell& c) { c.symbol = 4; c.tool = TOOL_ROW; }, {TARGET_BOMB}, {}, false},
        {"colour bomb", [](Cell& c) { c.symbol = SYMBOL_HOLDER; c.tool = TOOL_SAME; }, {TARGET_SAME}, {}, true},
        {"stone", [](Cell& c) { c.symbol = SYMBOL_STONE; c.hp = 1; }, {TARGET_STONE_0}, {}, true},
        {"firefly", [](Cell& c) { c.symbol = SYMBOL_STONE; c.stone_type = STONE_FIREFLY; c.hp = 9; }, {TARGET_FIREFLY},
         {}, true},
        {"empty bottle", [](Cell& c) { c.symbol = SYMBOL_MOVE_STONE; c.move_type = MOVE_BOTTLE; c.move_hp = 2; },
         {TARGET_BOTTLE}, {}, false},
        {"filled bottle", [](Cell& c) { c.symbol = SYMBOL_MOVE_STONE; c.move_type = MOVE_BOTTLE; c.move_hp = 1; },
         {TARGET_BOTTLE}, {}, true},
        {"static move stone", [](Cell& c) { c.symbol = SYMBOL_MOVE_STONE; c.move_type = MOVE_STATIC; c.move_hp = 1; },
         {TARGET_MOVE_STATIC}, {}, true},
        {"chocolate", [](Cell& c) { c.symbol = SYMBOL_CHOCOLATE; c.chocolate = 2; }, {TARGET_CHOCOLATE}, {}, true},
        {"lock", [](Cell& c) { c.symbol = 0; c.lock = 1; }, {TARGET_LOCK}, {}, true},
        {"oil", [](Cell& c) { c.symbol = 0; c.oil = 1; }, {TARGET_OIL}, {TARGET_LOCK}, true},
        {"collect class", [](Cell& c) { c.symbol = 0; c.collect_type = 4; }, {TARGET_COLLECT_4}, {}, true},
        {"other collect class", [](Cell& c) { c.symbol = 0; c.collect_type = 4; }, {TARGET_COLLECT_5}, {}, false},
        {"big stone part", [](Cell& c) { c.symbol = SYMBOL_STONE; c.stone_type = STONE_BIG; c.hp = 1; c.bigstone = 2; },
         {TARGET_BIGSTONE_2}, {}, true},
        {"big stone part for a carried bomb",
         [](Cell& c) { c.symbol = SYMBOL_STONE; c.stone_type = STONE_BIG; c.hp = 1; c.bigstone = 2; },
         {TARGET_BIGSTONE_2}, {}, false, NEED_FISH_BOMB},
        {"big stone anchor for a carried line",
         [](Cell& c) {
             c.symbol = SYMBOL_STONE; c.stone_type = STONE_BIG; c.hp = 1; c.bigstone = 2; c.bigstone_anchor = 1;
         },
         {TARGET_BIGSTONE_2}, {}, true, NEED_FISH_LINE},
        {"jelly under a bear", [](Cell& c) { c.symbol = 0; c.jelly = 1; c.bear_origin = CellPos(0, 0); }, {TARGET_BEAR},
         {}, true},
        {"jelly under no bear", [](Cell& c) { c.symbol = 0; c.jelly = 1; c.bear_origin = CellPos(0, 1); },
         {TARGET_BEAR}, {}, false},
    };
    for (const Case& c : cases) {
        // All cases share one target object, so the counts of the previous case are wiped before
        // the new ones are set.
        target.need.fill(0);
        target.done.fill(0);
        for (TargetKind kind : c.open) {
            open(kind);
        }
        for (TargetKind kind : c.met) {
            meet(kind);
        }
        // A new cell for each case, so no content carries over from the one before.
        Cell cell;
        c.make(cell);
        EXPECT_EQ(screen.of_is_target_area(2, 2, cell, c.effect_kind, c.footcloth), c.expected) << c.name;
    }
}

// A cell can matter for the goods above it. Column 2 holds a piece at (1, 2), a space at (2, 2)
// and the goods at (3, 2), so clearing the piece lets the goods fall further.
TEST_F(GoalTest, GoodsThatCanStillComeDown) {
    open(TARGET_GOODS_12);
    screen.cell_at(1, 2).symbol = 0;
    screen.cell_at(2, 2).symbol = SYMBOL_SPACE;
    screen.cell_at(3, 2).symbol = SYMBOL_GOODS_12;
    EXPECT_TRUE(screen.of_is_target_area(1, 2, screen.cell_at(1, 2), NEED_FISH, false));
    EXPECT_FALSE(screen.of_is_target_area(1, 1, screen.cell_at(1, 1), NEED_FISH, false));  // a stone

    // The bar cuts the way between the goods and the piece, although all three symbols stay the
    // same.
    screen.cell_at(2, 2).bar_down = true;  // the goods can no longer fall past (2, 2)
    EXPECT_FALSE(screen.of_is_target_area(1, 2, screen.cell_at(1, 2), NEED_FISH, false));

    // from_cells lists where a cell is fed from besides the cell above, so the goods count again
    // even though the bar is still there.
    screen.cell_at(1, 2).from_cells.push_back(CellPos(3, 2));  // but a portal brings them
    EXPECT_TRUE(screen.of_is_target_area(1, 2, screen.cell_at(1, 2), NEED_FISH, false));
}

// A model without targets is allowed. The cell has jelly and the carpet flag is set, yet the
// answer is false and the null pointer must not be read.
TEST_F(GoalTest, NoTargetsNoGoal) {
    screen.level_target = nullptr;
    Cell cell;
    cell.symbol = 1;
    cell.jelly = 1;
    EXPECT_FALSE(screen.of_is_target_area(2, 2, cell, NEED_FISH, true));
}

// ---- fish targets

class FishTargets : public WithTargets, public ::testing::Test {
protected:
    // Colour 1 everywhere but three colour-2 pieces.
    FishTargets()
        : WithTargets(LevelText(4, 4)
                          .section("symbol", LevelText::grid_with(4, 4, "1", ",", {{{0, 3}, "2"}, {{2, 1}, "2"},
                                                                                   {{3, 0}, "2"}}))
                          .text()) {}
};

// Pins the exact draws: one index out of the three goal cells in scan order, then one out of the
// two that remain. An extra call to rand, or candidates gathered in another order, changes the
// picks for a given seed.
TEST_F(FishTargets, CellsThatMatterComeFirstInScanOrder) {
    open(TARGET_COLOR_2);
    // Scan order is row 0 upwards and left to right within a row.
    const Positions goals = {{0, 3}, {2, 1}, {3, 0}};
    for (unsigned seed : {1u, 2u, 3u, 40u}) {
        std::srand(seed);
        Positions left = goals;
        const CellPos first = left[std::rand() % 3];
        left.erase(std::find(left.begin(), left.end(), first));
        const CellPos second = left[std::rand() % 2];

        // Seeding again replays the same numbers for the model that the test has just used for its
        // own expectation.
        std::srand(seed);
        EXPECT_EQ(screen.of_get_fish_positions(CellPos(1, 1), CellPos(1, 2), 2, NEED_FISH), Positions({first, second}))
            << seed;
    }
}

// Four fish for three goal cells: the first three targets are the goals in some order, and the
// fourth has to be an ordinary piece of colour 1.
TEST_F(FishTargets, OtherCellsOnlyOnceTheGoalCellsRunOut) {
    open(TARGET_COLOR_2);
    std::srand(9);
    const Positions targets = screen.of_get_fish_positions(CellPos(1, 1), CellPos(1, 1), 4, NEED_FISH);
    ASSERT_EQ(targets.size(), 4u);
    EXPECT_EQ(sorted(Positions(targets.begin(), targets.begin() + 3)), Positions({{0, 3}, {2, 1}, {3, 0}}));
    EXPECT_EQ(screen.cell_at(targets[3].row, targets[3].col).symbol, 1);
    // The swapped cell also holds colour 1, so it would fit as the fourth target if it were not
    // left out.
    EXPECT_NE(targets[3], CellPos(1, 1));
}

// Of the three goal cells, (2, 1) is part of the swap and (0, 3) is promised to a waiting fish.
// That leaves (3, 0) for every seed.
TEST_F(FishTargets, NeverTheSwappedCellsNorACellAWaitingFishTakes) {
    open(TARGET_COLOR_2);
    ToolNeed fish(NEED_FISH_LINE);
    fish.fish_targets = {CellPos(0, 3)};
    ToolNeed same(NEED_SAME);  // only fish reserve their cells
    // This effect lists (3, 0) as well, but it is not a fish, so the cell stays free.
    same.fish_targets = {CellPos(3, 0)};
    screen.tool_needs = {same, fish};
    EXPECT_TRUE(screen.is_at_fish_aims(0, 3));
    EXPECT_FALSE(screen.is_at_fish_aims(3, 0));

    for (unsigned seed = 0; seed < 10; ++seed) {
        std::srand(seed);
        EXPECT_EQ(screen.of_get_fish_positions(CellPos(2, 1), CellPos(1, 1), 1, NEED_FISH), Positions({{3, 0}}));
    }
}

TEST(FishTargetsBoard, ShortListWhenTheBoardRunsOut) {
    // Only four cells; the swapped pair and a goods piece leave one.
    LevelScreen screen(LevelText(4, 3).section("map", "000\n000\n011\n011").section("symbol",
                                                                                     "z,z,z\nz,z,z\nz,1,x\nz,1,1")
                           .text());
    // Five are asked for and one comes back; the caller has to cope with a list shorter than the
    // count.
    EXPECT_EQ(screen.of_get_fish_positions(CellPos(0, 1), CellPos(0, 2), 5, NEED_FISH), Positions({{1, 1}}));
    // Count and kind are left to their defaults here. With (1, 1) and (0, 2) swapped and the goods
    // not eligible, (0, 1) is the one cell left.
    EXPECT_EQ(screen.of_get_fish_positions(CellPos(1, 1), CellPos(0, 2)), Positions({{0, 1}}));
    EXPECT_TRUE(screen.of_get_fish_positions(CellPos(1, 1), CellPos(0, 2), 0, NEED_FISH).empty());
}

// Goal cells without a piece are weaker targets and are dropped while there are more goal cells
// than fish. With two fish the walk goes on past (0, 1) and drops (0, 0) too, leaving the two
// pieces.
TEST(FishTargetsBoard, EmptyGoalCellsGiveWayFromTheEndOfTheList) {
    // Jelly along row 0: empty, empty, piece, empty, piece.
    LevelScreen screen(LevelText(4, 5)
                           .section("symbol", LevelText::grid_with(4, 5, "1", ",", {{{0, 0}, "z"}, {{0, 1}, "z"},
                                                                                    {{0, 3}, "z"}}))
                           .section("jelly", "00000\n00000\n00000\n11111")
                           .text());
    LevelTarget target("");
    target.need[TARGET_JELLY] = 5;
    screen.level_target = &target;
    // The walk drops (0, 3), then (0, 1), and stops: three goal cells are left for three fish.
    std::srand(3);
    // As many cells survive as there are fish, so all of them are taken and sorting makes the
    // result independent of the draw.
    EXPECT_EQ(sorted(screen.of_get_fish_positions(CellPos(3, 0), CellPos(3, 0), 3, NEED_FISH)),
              Positions({{0, 0}, {0, 2}, {0, 4}}));
    std::srand(3);
    EXPECT_EQ(sorted(screen.of_get_fish_positions(CellPos(3, 0), CellPos(3, 0), 2, NEED_FISH)),
              Positions({{0, 2}, {0, 4}}));
}

// Every cell but (2, 2) has carpet. The fish starts on carpet at (0, 0), so the bare cell is the
// one goal and wins for every seed.
TEST(FishTargetsBoard, CarpetUnderTheFishMakesBareCellsCount) {
    LevelScreen screen(LevelText(4, 4).section("footcloth", "1111\n1101\n1111\n1111").text());
    LevelTarget target("");
    target.need[TARGET_FOOTCLOTH] = 16;
    // One cell is still open; with 16 done the goal would be met and the bare cell would no longer
    // stand out.
    target.done[TARGET_FOOTCLOTH] = 15;
    screen.level_target = &target;
    for (unsigned seed = 0; seed < 10; ++seed) {
        std::srand(seed);
        // The position (-1, -1) lies off the board and stands for no second swapped cell.
        EXPECT_EQ(screen.of_get_fish_positions(CellPos(0, 0), CellPos(-1, -1), 1, NEED_FISH), Positions({{2, 2}}));
    }
}

// ---- colours and same-colour aims

TEST(SameColour, NeighbourColourOrAnyLevelColour) {
    // (0, 1) is the one coloured piece on a board of stones, so (0, 0) has a coloured neighbour
    // and (3, 3) has none.
    LevelScreen screen(LevelText(4, 4).section("symbol", LevelText::grid_with(4, 4, "a", ",", {{{0, 1}, "3"}})).text());
    for (unsigned seed = 0; seed < 10; ++seed) {
        std::srand(seed);
        EXPECT_EQ(screen.of_get_same_color_random(0, 0), 3);
    }
    std::srand(4);
    // Without a coloured neighbour the colour is a single draw out of the five level colours, 0 to
    // 4.
    const int expected = std::rand() % 5;
    std::srand(4);
    EXPECT_EQ(screen.of_get_same_color_random(3, 3), expected);  // only stones around
}

// Colour 2 lies on eight cells. The first call leaves out the swapped pair (0, 1) and (3, 0) as
// well as (1, 2), whose piece is already hit, and returns the other five in scan order without any
// random draw.
TEST(SameColour, AimsArePiecesNoHitHasReachedYet) {
    LevelScreen screen(LevelText(4, 4)
                           .section("symbol", "2,2,1,1\n1,1,2,2\n2,1,2,1\n1,2,1,2")
                           .section("lock", "0000\n0001\n0000\n0000")
                           .text());
    screen.clear_records[2][3].of_add_cause(CAUSE_LINE);  // locked: the lock takes the hit
    screen.clear_records[1][2].of_add_cause(CAUSE_HIT);   // plain: the piece itself is hit
    const Positions all_but_pair = screen.of_get_same_aims(2, CellPos(0, 1), CellPos(3, 0));
    EXPECT_EQ(all_but_pair, Positions({{0, 3}, {1, 0}, {2, 2}, {2, 3}, {3, 1}})) << describe(all_but_pair);

    screen.clear_records[2][3].of_add_cause(CAUSE_HIT);  // now past the lock as well
    // The second cause on (2, 3) gets through to the piece, so it drops out. The default positions
    // exclude none of the pieces, so (0, 1) and (3, 0) are back.
    EXPECT_EQ(screen.of_get_same_aims(2, CellPos(), CellPos()), Positions({{0, 1}, {0, 3}, {1, 0}, {2, 2}, {3, 0}, {3, 1}}));
}

// ---- cells for new specials

class SpecialCells : public ::testing::Test {
protected:
    // Row 0: plain, empty, row piece, locked piece. Row 1: plain, empty, stone, plain.
    LevelScreen screen{LevelText(4, 4)
                           .section("symbol", "a,a,a,a\na,a,a,a\n3,z,a,2\n1,z,4,4")
                           .section("tool", "0,0,0,0\n0,0,0,0\n0,0,0,0\n0,0,1,0")
                           .section("lock", "0000\n0000\n0000\n0001")
                           .text()};

    // Meant for picks that ask for more cells than exist, such as 99: all candidates then come
    // back and sorting hides the random order.
    Positions all(const std::function<Positions()>& pick) {
        std::srand(1);
        return sorted(pick());
    }
};

// Of the eight cells in the two lower rows, the empty ones, the row piece, the locked piece and
// the stone are passed over, which leaves three.
TEST_F(SpecialCells, BonusTakesPlainPiecesOutsideTheTutorialArea) {
    EXPECT_EQ(all([this] { return screen.of_get_finish_succ_tool_create(99); }), Positions({{0, 0}, {1, 0}, {1, 3}}));
    screen.has_help = true;
    screen.help_screen = PF::create_matrix(4, 4, 0);
    // A 1 marks a cell of the tutorial area, so (1, 0) is lost to the bonus.
    screen.help_screen[1][0] = 1;
    EXPECT_EQ(all([this] { return screen.of_get_finish_succ_tool_create(99); }), Positions({{0, 0}, {1, 3}}));
    EXPECT_EQ(screen.of_get_finish_succ_tool_create(2).size(), 2u);
}

// Compared with the bonus, boosters also accept the two empty cells (0, 1) and (1, 1).
TEST_F(SpecialCells, BoostersMayTakeEmptyCellsAndATutorialToolLessonFreesItsArea) {
    const Positions everything = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 3}};
    EXPECT_EQ(all([this] { return screen.of_get_start_game_tool_create(99); }), everything);
    screen.has_help = true;
    screen.help_screen = PF::create_matrix(4, 4, 0);
    screen.help_screen[0][1] = 1;
    EXPECT_EQ(all([this] { return screen.of_get_start_game_tool_create(99); }),
              Positions({{0, 0}, {1, 0}, {1, 1}, {1, 3}}));
    // Naming a tool lesson lifts the ban on the marked cell although has_help is still set, so (0,
    // 1) is offered again.
    screen.helping_magic_gaming = "hammer";
    EXPECT_EQ(all([this] { return screen.of_get_start_game_tool_create(99); }), everything);
}

// The mask works both ways: cells marked on entry are skipped, and each picked cell is marked on
// return, so calls that share a mask do not pick the same cell twice.
TEST_F(SpecialCells, NewPiecesAvoidTheColourAndMarkTheirCells) {
    PF::Matrix<int> marks = PF::create_matrix(4, 4, 0);
    marks[1][1] = 1;
    std::srand(2);
    // Colour 3 leaves out (1, 0); the mark leaves out (1, 1).
    EXPECT_EQ(sorted(screen.of_get_pos_create_symbol_or_tool(9, 3, marks)), Positions({{0, 0}, {0, 1}, {1, 3}}));
    for (const CellPos& pos : Positions{{0, 0}, {0, 1}, {1, 3}, {1, 1}}) {
        EXPECT_EQ(marks[pos.row][pos.col], 1);
    }
    EXPECT_EQ(marks[1][0], 0);
    // Nothing is left for a second call: the other cells are marked, and (1, 0) still has the
    // colour to avoid.
    EXPECT_TRUE(screen.of_get_pos_create_symbol_or_tool(9, 3, marks).empty());

    // An empty colour (-1) still takes empty cells; an empty mask stands for a fresh one.
    PF::Matrix<int> no_marks;
    std::srand(2);
    EXPECT_EQ(sorted(screen.of_get_pos_create_symbol_or_tool(9, -1, no_marks)),
              Positions({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 3}}));
    // The empty mask was given the board's size by the call; asserting that comes first because
    // the next line indexes it.
    ASSERT_EQ(no_marks.size(), 4u);
    EXPECT_EQ(no_marks[1][0], 1);
}

// The second index is drawn from the shortened list. If the first draw is 1, (1, 0) is taken and
// the list becomes (0, 0), (1, 3), so a second draw of 1 gives (1, 3) and not (1, 0) again.
TEST_F(SpecialCells, DrawsTakeAndRemoveInScanOrder) {
    const Positions candidates = {{0, 0}, {1, 0}, {1, 3}};
    std::srand(17);
    Positions left = candidates;
    const std::size_t first = std::rand() % 3;
    const CellPos a = left[first];
    left.erase(left.begin() + first);
    const CellPos b = left[std::rand() % 2];
    std::srand(17);
    EXPECT_EQ(screen.of_get_finish_succ_tool_create(2), Positions({a, b}));
}

// ---- tutorial touches

TEST(HelpRegion, WhichTouchesATutorialAllows) {
    // Two sets of rules meet here. With has_help set, a touch must be a help point and lie on an
    // allowed cell, and the tool points are not consulted. Otherwise a named tool with a non-empty
    // point list restricts touches to that list. A touch off the board is refused even without a
    // tutorial.
    struct Case {
        const char* name;
        bool has_help;
        Positions help_points;
        std::string tool;
        Positions tool_points;
        CellPos touch;
        bool expected;
    };
    const Case cases[] = {
        {"no tutorial", false, {}, "", {}, {2, 2}, true},
        {"outside the board", false, {}, "", {}, {4, 0}, false},
        {"help point", true, {{1, 1}}, "", {}, {1, 1}, true},
        {"allowed cell but no help point", true, {{1, 1}}, "", {}, {1, 2}, false},
        {"help point outside the allowed cells", true, {{0, 0}}, "", {}, {0, 0}, false},
        {"help points without a tutorial", false, {{1, 1}}, "", {}, {1, 2}, true},
        {"tool point", false, {}, "hammer", {{2, 1}}, {2, 1}, true},
        {"not a tool point", false, {}, "hammer", {{2, 1}}, {2, 2}, false},
        {"tool lesson without points restricts nothing", false, {}, "hammer", {}, {2, 2}, true},
        {"move tutorial first", true, {{1, 1}}, "bomb", {{2, 1}}, {2, 1}, false},
    };
    for (const Case& c : cases) {
        // Four rows and three columns, so the touch at (4, 0) is one row too high.
        LevelScreen screen(LevelText(4, 3).text());
        screen.has_help = c.has_help;
        // Only (0, 0) is forbidden; the other cells keep the value the model gave them, which
        // allows touches.
        screen.help_screen[0][0] = 0;
        screen.help_points = c.help_points;
        screen.helping_magic_gaming = c.tool;
        screen.helping_magic_gaming_points = c.tool_points;
        EXPECT_EQ(screen.of_check_help_region_can_clicked(c.touch.row, c.touch.col), c.expected) << c.name;
    }
}

// ---- queued effects

TEST(QueuedEffects, KindAndStage) {
    ToolNeed rows(NEED_THREE_ROWS);
    rows.stage = 2;
    const std::vector<ToolNeed> needs = {ToolNeed(NEED_BOMB), rows};
    EXPECT_TRUE(LevelScreen::is_have_tool_need_doing(needs, NEED_THREE_ROWS, 2));
    EXPECT_FALSE(LevelScreen::is_have_tool_need_doing(needs, NEED_THREE_ROWS, 1));
    // The bomb effect was never given a stage and is found at 0, the stage a new effect starts
    // with.
    EXPECT_TRUE(LevelScreen::is_have_tool_need_doing(needs, NEED_BOMB, 0));
    EXPECT_FALSE(LevelScreen::is_have_tool_need_doing({}, NEED_BOMB, 0));

    EXPECT_FALSE(LevelScreen::is_have_tool_need_doing_same(needs));
    for (int kind : {NEED_SAME, NEED_SAME_LINE, NEED_SAME_BOMB, NEED_SAME_FISH}) {
        // The matching effect stands second, so the search has to look past the first entry.
        EXPECT_TRUE(LevelScreen::is_have_tool_need_doing_same({ToolNeed(NEED_BOMB), ToolNeed(kind)})) << kind;
    }
    // The same-same kind is not one of the four that count, despite its close name.
    EXPECT_FALSE(LevelScreen::is_have_tool_need_doing_same({ToolNeed(NEED_SAME_SAME)}));
}

}  // namespace
