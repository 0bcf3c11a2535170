/*
 * Checks the path search on small grids: the paths found, the neighbour lists and cell centres
 * behind them, and the cost bookkeeping of single nodes. The grid links its nodes when it is
 * built, by layout, and of_find then walks those links and returns nodes from the goal back to the
 * start. Several expected paths depend on the order of the neighbour lists, because equal costs
 * are settled by which node was opened first. The grid outlives a search, so blocking, freeing and
 * searching again on one finder is covered too.
 */
#include "common/AStar.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Nodes point at each other as neighbours and parents. A member-by-member copy would keep pointing
// into the first grid.
static_assert(!std::is_copy_constructible_v<AStar> && !std::is_copy_assignable_v<AStar>,
              "the grid owns its nodes");

// Grid texts are written top row first; 1 = blocked.
PF::Matrix<int> grid(const std::string& text, int rows, int columns) {
    // The last line of the text becomes row 0: in "0 1\n0 0" the blocked cell is (1, 1) and not
    // (0, 1).
    return PF::spilt_matrix_int(text, " ", rows, columns, 0);
}

// Keeps the order of the list, which the tests compare as well. An empty result stands for no
// path.
Cells rowsAndColumns(const std::vector<AStarNode*>& nodes) {
    Cells cells;
    for (const AStarNode* node : nodes) {
        cells.emplace_back(static_cast<int>(node->row), static_cast<int>(node->column));
    }
    return cells;
}

Cells path(AStar& finder, int start_row, int start_column, int goal_row, int goal_column) {
    return rowsAndColumns(finder.of_find(start_row, start_column, goal_row, goal_column));
}

const std::string kOpen3x3 = "0 0 0\n0 0 0\n0 0 0";

TEST(AStar, Paths) {
    struct Case {
        const char* name;
        int layout;
        std::string text;
        int rows;
        int columns;
        std::pair<int, int> start;
        std::pair<int, int> goal;
        Cells expected;  // goal first
    };
    // The diagonal past the block runs from (0, 1) to (1, 2) and touches the blocked cell's
    // corner, which is allowed. It costs 100 + 141 + 100 = 341 against 400 for four straight
    // steps. A blocked start does not stop a search but a blocked goal does, unless the two are
    // the same cell.
    const Case cases[] = {
        {"one row", AStar::kSquare4, "0 0 0", 1, 3, {0, 0}, {0, 2}, {{0, 2}, {0, 1}, {0, 0}}},
        // Ties go to the neighbour opened first: along the row before up.
        {"square corner to corner", AStar::kSquare4, kOpen3x3, 3, 3, {0, 0}, {2, 2},
         {{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}},
        {"square around a wall", AStar::kSquare4, "0 0 0\n1 1 0\n0 0 0", 3, 3, {0, 0}, {2, 0},
         {{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}},
        {"diagonal", AStar::kSquare8, kOpen3x3, 3, 3, {0, 0}, {2, 2}, {{2, 2}, {1, 1}, {0, 0}}},
        {"diagonals around a block", AStar::kSquare8, "0 0 0\n0 1 0\n0 0 0", 3, 3, {0, 0}, {2, 2},
         {{2, 2}, {1, 2}, {0, 1}, {0, 0}}},
        {"even rows shifted", AStar::kHexEvenShifted, kOpen3x3, 3, 3, {0, 0}, {2, 0}, {{2, 0}, {1, 0}, {0, 0}}},
        {"even rows shifted, left cell blocked", AStar::kHexEvenShifted, "0 0 0\n1 0 0\n0 0 0", 3, 3, {0, 0},
         {2, 0}, {{2, 0}, {1, 1}, {0, 0}}},
        // With odd rows shifted the cell above-right of (0, 0) does not touch (2, 0).
        {"odd rows shifted, left cell blocked", AStar::kHexOddShifted, "0 0 0\n1 0 0\n0 0 0", 3, 3, {0, 0},
         {2, 0}, {{2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 0}}},
        {"unknown layout searches on four neighbours", 7, "0 0 0", 1, 3, {0, 0}, {0, 2},
         {{0, 2}, {0, 1}, {0, 0}}},
        {"blocked start", AStar::kSquare4, "0 0\n1 0", 2, 2, {0, 0}, {1, 0}, {{1, 0}, {0, 0}}},
        {"start is goal, even blocked", AStar::kSquare4, "1", 1, 1, {0, 0}, {0, 0}, {{0, 0}}},
        {"blocked goal", AStar::kSquare4, "0 1\n0 0", 2, 2, {0, 0}, {1, 1}, {}},
        {"walled off goal", AStar::kSquare8, "0 0 0\n1 1 1\n0 0 0", 3, 3, {0, 0}, {2, 2}, {}},
        {"start outside", AStar::kSquare4, kOpen3x3, 3, 3, {-1, 0}, {2, 2}, {}},
        {"goal outside", AStar::kSquare4, kOpen3x3, 3, 3, {0, 0}, {0, 3}, {}},
    };
    for (const Case& c : cases) {
        // Each case gets its own finder, so nothing carries over from one search to the next.
        AStar finder(c.rows, c.columns, grid(c.text, c.rows, c.columns), c.layout);
        EXPECT_EQ(path(finder, c.start.first, c.start.second, c.goal.first, c.goal.second), c.expected) << c.name;
    }
}

TEST(AStar, NeighbourLists) {
    struct Case {
        int layout;
        std::pair<int, int> cell;
        Cells expected;
    };
    // The order is fixed: next column, previous column, next row, previous row, then the diagonals
    // or the two extra hex cells. Cells off the grid are left out and the rest keep their order.
    // In hex layouts the extra cells lie one column to the right for a shifted row and one to the
    // left for the others. Changing the order would change which of several equally short paths is
    // found.
    const Case cases[] = {
        {AStar::kSquare4, {1, 1}, {{1, 2}, {1, 0}, {2, 1}, {0, 1}}},
        {AStar::kSquare8, {1, 1}, {{1, 2}, {1, 0}, {2, 1}, {0, 1}, {0, 0}, {0, 2}, {2, 2}, {2, 0}}},
        {AStar::kSquare8, {0, 0}, {{0, 1}, {1, 0}, {1, 1}}},
        {AStar::kHexEvenShifted, {1, 1}, {{1, 2}, {1, 0}, {2, 1}, {0, 1}, {2, 0}, {0, 0}}},
        {AStar::kHexEvenShifted, {2, 1}, {{2, 2}, {2, 0}, {3, 1}, {1, 1}, {3, 2}, {1, 2}}},
        {AStar::kHexOddShifted, {1, 1}, {{1, 2}, {1, 0}, {2, 1}, {0, 1}, {2, 2}, {0, 2}}},
        {AStar::kHexOddShifted, {2, 1}, {{2, 2}, {2, 0}, {3, 1}, {1, 1}, {3, 0}, {1, 0}}},
        {AStar::kHexOddShifted, {3, 2}, {{3, 1}, {2, 2}}},
        {9, {1, 1}, {{1, 2}, {1, 0}, {2, 1}, {0, 1}}},
    };
    for (const Case& c : cases) {
        // The empty matrix leaves all cells free; blocking plays no part in the links.
        const AStar finder(4, 3, {}, c.layout);
        EXPECT_EQ(rowsAndColumns(finder.get(c.cell.first, c.cell.second)->neighbours), c.expected)
            << "layout " << c.layout << " cell " << c.cell.first << "," << c.cell.second;
    }
}

TEST(AStar, CentresAndSteps) {
    const AStar even(2, 2, {}, AStar::kHexEvenShifted);
    EXPECT_EQ(even.get(0, 0)->centre, engine::Vec2(100, 50));
    EXPECT_NEAR(even.get(1, 0)->centre.x, 50, 1e-3);
    // Hex rows are 100 · √3 / 2 = 86.6 apart, so 50 + 86.6 = 136.6. With the half-cell shift this
    // puts touching cells 100 apart, the same as neighbours in a row.
    EXPECT_NEAR(even.get(1, 0)->centre.y, 136.6, 1e-3);
    EXPECT_NEAR(even.get(1, 0)->centre.distance(even.get(0, 0)->centre), 100, 0.01);
    const AStar odd(2, 2, {}, AStar::kHexOddShifted);
    EXPECT_EQ(odd.get(0, 0)->centre, engine::Vec2(50, 50));
    EXPECT_NEAR(odd.get(1, 0)->centre.x, 100, 1e-3);
    const AStar square(2, 3, {}, AStar::kSquare8);
    // In the square layout x follows the row and y the column: 1 · 100 + 50 = 150 and 2 · 100 + 50
    // = 250. The hex layouts above have it the other way round.
    EXPECT_EQ(square.get(1, 2)->centre, engine::Vec2(150, 250));
}

TEST(AStar, BlockAndFreeBetweenSearches) {
    AStar finder(3, 3, grid(kOpen3x3, 3, 3), AStar::kSquare4);
    const Cells straight = {{2, 0}, {1, 0}, {0, 0}};
    const Cells around = {{2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 0}};
    EXPECT_EQ(path(finder, 0, 0, 2, 0), straight);
    // The same search twice: costs, states and parents left by the first must not change the
    // second.
    EXPECT_EQ(path(finder, 0, 0, 2, 0), straight);

    finder.block(1, 0);
    EXPECT_EQ(path(finder, 0, 0, 2, 0), around);
    EXPECT_EQ(path(finder, 0, 0, 2, 0), around);

    // Nothing is left of the last search's parents once the goal is walled off.
    finder.block(1, 1);
    finder.block(1, 2);
    EXPECT_EQ(path(finder, 0, 0, 2, 0), Cells{});

    finder.free(1, 0);
    EXPECT_EQ(path(finder, 0, 0, 2, 0), straight);

    // Calls for cells outside the grid are ignored; the two cells checked below keep their values.
    finder.block(5, 5);
    finder.free(-1, 0);
    EXPECT_EQ(finder.get(1, 1)->blocked, 1);
    EXPECT_EQ(finder.get(1, 0)->blocked, 0);
}

TEST(AStar, GridEdges) {
    // A value other than 0 or 1 still blocks: the 5 is stored as 1.
    const AStar finder(2, 3, {{5}}, AStar::kSquare4);
    EXPECT_TRUE(finder.is_valid(1, 2));
    EXPECT_FALSE(finder.is_valid(2, 0));
    EXPECT_FALSE(finder.is_valid(0, -1));
    EXPECT_EQ(finder.get(0, 3), nullptr);
    // A blocking matrix smaller than the grid leaves the missing cells free.
    EXPECT_EQ(finder.get(0, 0)->blocked, 1);
    EXPECT_EQ(finder.get(1, 2)->blocked, 0);

    // A negative size gives a grid without cells. The search then finds nothing even though start
    // and goal are equal, so the bounds count before that shortcut.
    AStar empty(-2, 3, {}, AStar::kSquare4);
    EXPECT_EQ(empty.get(0, 0), nullptr);
    EXPECT_TRUE(empty.of_find(0, 0, 0, 0).empty());
}

TEST(AStar, MinimumOfTheOpenListTakesTheEarliestOfEquals) {
    AStarNode first(0, 0), second(0, 1), third(0, 2);
    first.f = 5;
    second.f = 3;
    third.f = 3;
    std::vector<AStarNode*> open = {&first, &second, &third};
    // Taking the minimum also removes it from the list and closes it. The others must keep their
    // order, since that order settles later ties.
    EXPECT_EQ(AStar::of_get_min_f(open), &second);
    EXPECT_EQ(second.state, AStarNode::kClosed);
    EXPECT_EQ(open, (std::vector<AStarNode*>{&first, &third}));
    open.clear();
    EXPECT_EQ(AStar::of_get_min_f(open), nullptr);
}

TEST(AStarNode, ParentSetsCosts) {
    AStarNode from(0, 0), to(0, 1);
    from.centre = engine::Vec2(50, 50);
    to.centre = engine::Vec2(50, 150);
    from.g = 30;
    to.h = 7;
    // The cost is the parent's g plus the distance between centres, 30 + 100 = 130, and f adds h:
    // 130 + 7 = 137. Without a parent the cost is kUnreached.
    EXPECT_FLOAT_EQ(to.of_cost_via(&from), 130);
    EXPECT_FLOAT_EQ(to.of_set_parent(&from), 130);
    EXPECT_EQ(to.parent, &from);
    EXPECT_FLOAT_EQ(to.f, 137);
    EXPECT_FLOAT_EQ(to.of_cost_via(nullptr), AStarNode::kUnreached);
    to.of_set_parent(nullptr);
    EXPECT_EQ(to.parent, nullptr);
    EXPECT_FLOAT_EQ(to.g, AStarNode::kUnreached);

    to.of_set_value(4);
    EXPECT_EQ(to.blocked, 1);
    to.of_reset();
    EXPECT_EQ(to.state, AStarNode::kUnvisited);
    EXPECT_FLOAT_EQ(to.h, AStarNode::kUnreached);
}

}  // namespace
