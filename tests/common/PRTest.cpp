#include "common/PR.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using IntMatrix = PF::Matrix<int>;
using Cells = std::vector<std::pair<int, int>>;

// Grid texts are written top row first, as on screen; row 0 is the last line.
IntMatrix grid(const std::string& text, int rows, int columns) {
    return PF::spilt_matrix_int(text, " ", rows, columns, 0);
}

Cells rowsAndColumns(const std::vector<engine::Vec2>& points) {
    Cells cells;
    for (const engine::Vec2& point : points) {
        cells.emplace_back(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    return cells;
}

TEST(PRFloodFill, RegionOrderAndMarks) {
    struct Case {
        const char* name;
        std::string text;
        int rows;
        int columns;
        int start_row;
        int start_column;
        Cells order;
        std::string marks;  // the expected mask, as a grid text
    };
    const Case cases[] = {
        {"isolated start", "1 2 1\n2 1 2\n1 2 1", 3, 3, 1, 1, {{1, 1}}, "0 3 0\n3 2 3\n0 3 0"},
        {"one row from the left end", "4 4 4", 1, 3, 0, 0, {{0, 0}, {0, 1}, {0, 2}}, "2 2 2"},
        {"one row from the middle", "4 4 4", 1, 3, 0, 1, {{0, 1}, {0, 2}, {0, 0}}, "2 2 2"},
        {"diagonal is not connected", "1 0\n0 1", 2, 2, 1, 0, {{1, 0}}, "2 3\n3 0"},
        // Right before up; the cell stacked twice is listed once.
        {"square of four", "5 5\n5 5", 2, 2, 0, 0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, "2 2\n2 2"},
        {"U shape from the top of its left arm", "1 0 1\n1 0 1\n1 1 1", 3, 3, 2, 0,
         {{2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}, "2 3 2\n2 3 2\n2 2 2"},
        {"right arm first, then back left", "7 7 7\n0 7 0", 2, 3, 0, 1, {{0, 1}, {1, 1}, {1, 2}, {1, 0}},
         "2 2 2\n3 2 3"},
        {"equal values elsewhere stay 0", "3 3 0 3\n0 0 0 3\n3 0 3 3", 3, 4, 0, 2,
         {{0, 2}, {0, 3}, {1, 3}, {2, 3}}, "0 0 3 2\n3 3 3 2\n0 3 2 2"},
    };
    for (const Case& c : cases) {
        const IntMatrix cells = grid(c.text, c.rows, c.columns);
        IntMatrix mask = PF::create_matrix(c.rows, c.columns, 0);
        std::vector<engine::Vec2> list{{9, 9}};
        const std::int64_t count = PR::of_flood_fill(cells, c.start_row, c.start_column, mask, c.rows, c.columns, list);
        EXPECT_EQ(count, static_cast<std::int64_t>(c.order.size())) << c.name;
        EXPECT_EQ(rowsAndColumns(list), c.order) << c.name;
        EXPECT_EQ(mask, grid(c.marks, c.rows, c.columns)) << c.name;
    }
}

TEST(PRFloodFill, StartOutsideTheGridTouchesNothing) {
    const IntMatrix cells = grid("1 1\n1 1", 2, 2);
    const std::pair<std::int64_t, std::int64_t> starts[] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}};
    for (const auto& [row, column] : starts) {
        IntMatrix mask = PF::create_matrix(2, 2, 7);
        std::vector<engine::Vec2> list{{4, 5}};
        EXPECT_EQ(PR::of_flood_fill(cells, row, column, mask, 2, 2, list), 0) << row << "," << column;
        EXPECT_EQ(mask, PF::create_matrix(2, 2, 7));
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0], engine::Vec2(4, 5));
    }
}

TEST(PRFloodFill, CountsLargerThanTheMatricesAreClipped) {
    const IntMatrix cells = grid("1 1\n1 1", 2, 2);
    IntMatrix mask = PF::create_matrix(2, 2, 0);
    std::vector<engine::Vec2> list;
    EXPECT_EQ(PR::of_flood_fill(cells, 0, 0, mask, 5, 6, list), 4);
    EXPECT_EQ(PR::of_flood_fill(cells, 3, 0, mask, 5, 6, list), 0);
    IntMatrix small_mask = PF::create_matrix(1, 2, 0);
    EXPECT_EQ(PR::of_flood_fill(cells, 0, 0, small_mask, 2, 2, list), 2);
    EXPECT_EQ(small_mask, IntMatrix({{2, 2}}));
}

}  // namespace
