/*
 * Checks the sections that shape the board: map, jelly, spawn cells, portals, exits, walls, roads
 * and coverings. Most tests start from board(), whose known colours let them tell a cell's own
 * content from what a section puts over it. Grid sections are written from the top row down, while
 * cells are addressed with row 0 at the bottom; list sections name rows and columns directly. Many
 * texts mix valid lines with bad ones to show that a bad line is skipped without disturbing the
 * others.
 */
#include "level/LevelLoader.h"

#include "tests/support/LevelText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 5 x 5 board of plain colours 0..4 in a pattern without matches, so that tests can name contents.
std::string plainSymbols() {
    // If these digits change, keep them single and free of matches: plainColor() reads one
    // character per field.
    return "0,1,2,3,4\n"
           "2,3,4,0,1\n"
           "4,0,1,2,3\n"
           "1,2,3,4,0\n"
           "3,4,0,1,2";
}

// The colour that plainSymbols() puts at (row, col); row 0 is the last line.
int plainColor(int row, int col) {
    return PF::spilt(PF::spilt(plainSymbols(), "\n")[4 - row], ",")[col][0] - '0';
}

LevelText board(int rows = 5, int columns = 5) {
    LevelText text(rows, columns);
    // The fixed pattern fits only a 5 x 5 board; other sizes are returned without a symbol section
    // of their own.
    if (rows == 5 && columns == 5) {
        text.section("symbol", plainSymbols());
    }
    return text;
}

// top_row is not simply the highest row with cells: in the first map that is row 6 and top_row is
// 7, while in the second it is row 8 and top_row stays 8. An empty map gives 0.
TEST(LevelLoaderLayout, MapSetsCellsAndTopRow) {
    struct Case {
        std::string map;
        int top_row;
    };
    const std::string empty_rows = "000000000\n000000000\n";
    const std::string full_rows = "111111111\n111111111\n111111111\n111111111\n111111111\n111111111\n";
    const Case cases[] = {
        {empty_rows + "111111111\n" + full_rows, 7},
        {"000010000\n" + std::string("222222222\n") + full_rows + "111111111", 8},
        {"", 0},
    };
    for (const Case& c : cases) {
        const LevelScreen screen(LevelText(9, 9).section("map", c.map).text());
        EXPECT_EQ(screen.top_row, c.top_row) << c.map;
    }
    // In the second map the top line has its only cell in column 4, and the 2s of the next line
    // show that the digit itself is stored.
    const LevelScreen screen(LevelText(9, 9).section("map", cases[1].map).text());
    EXPECT_EQ(screen.cell_at(8, 4).map, 1);
    EXPECT_EQ(screen.cell_at(8, 3).map, 0);
    EXPECT_EQ(screen.cell_at(7, 0).map, 2);
    EXPECT_EQ(screen.cell_at(0, 0).map, 1);
}

// The digits of map_top_half go to the columns from left to right, and the 9 on the line before
// them does not appear in the result. In jelly, "00120" is the fourth line and so describes row 1.
TEST(LevelLoaderLayout, MapTopHalfAndJelly) {
    const LevelScreen screen(board()
                                 .section("map_top_half", "9\n01230")
                                 .section("jelly", "00000\n00000\n00000\n00120\n30000")
                                 .text());
    EXPECT_EQ(screen.map_top_half, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(screen.cell_at(1, 2).jelly, 1);
    EXPECT_EQ(screen.cell_at(1, 3).jelly, 2);
    EXPECT_EQ(screen.cell_at(0, 0).jelly, 3);
    EXPECT_EQ(screen.cell_at(4, 4).jelly, 0);
}

TEST(LevelLoaderLayout, SpawnCells) {
    // Default: the whole top grid row spawns, even a position that is no cell.
    const LevelScreen plain(board().section("map", "01111\n11111\n11111\n11111\n11111").section("new", "0,").text());
    for (int col = 0; col < 5; ++col) {
        EXPECT_TRUE(plain.cell_at(4, col).spawner);
        EXPECT_FALSE(plain.cell_at(3, col).spawner);
    }
    // The fields start with row, column and drop type; the fifth to seventh are the second type,
    // the chance and the period flag. Two fields are enough for a spawner with type 0, but three
    // are not accepted. The last line lies outside the board.
    const LevelScreen screen(board().section("new", "4,3,2,9,1,50,true\n3,3,2\n2,1\n1,1,-2,0,1,50,false\n9,9").text());
    const Cell& drops = screen.cell_at(4, 3);
    EXPECT_TRUE(drops.spawner);
    EXPECT_EQ(drops.drop_type, 2);
    EXPECT_EQ(drops.drop_type2, 1);
    EXPECT_EQ(drops.drop_chance, 50);
    EXPECT_TRUE(drops.drop_by_period);
    EXPECT_FALSE(screen.cell_at(3, 3).spawner) << "three fields are ignored";
    EXPECT_TRUE(screen.cell_at(2, 1).spawner);
    EXPECT_EQ(screen.cell_at(2, 1).drop_type, 0);
    EXPECT_EQ(screen.cell_at(1, 1).drop_type, 0) << "a negative type is stored as 0";
    EXPECT_FALSE(screen.cell_at(4, 0).spawner) << "a listed text replaces the default";
}

// A line names the receiving cell first and its source second, and the link is stored on both
// cells. A cell linked to itself and a receiver outside the board are dropped.
TEST(LevelLoaderLayout, Portals) {
    const LevelScreen screen(board(9, 9).section("from", "2,4:7,4\n2,4:2,4\n3,0:8,0\n1,1,6,1\n9,1:1,1").text());
    const Cell& receiver = screen.cell_at(2, 4);
    // ASSERT protects the index below and shows that "2,4:2,4" added no second source.
    ASSERT_EQ(receiver.from_cells.size(), 1u);
    EXPECT_EQ(receiver.from_cells[0], CellPos(7, 4));
    EXPECT_TRUE(receiver.has_from);
    EXPECT_EQ(screen.cell_at(7, 4).to_cells, (std::vector<CellPos>{{2, 4}}));
    EXPECT_TRUE(screen.cell_at(7, 4).is_from);
    EXPECT_EQ(screen.cell_at(1, 1).from_cells, (std::vector<CellPos>{{6, 1}})) << "commas work as well";
    EXPECT_TRUE(screen.cell_at(3, 0).from_cells.size() == 1);

    // The same link 3,0:8,0 was accepted above, so only the 0 at the start of the map's top line,
    // cell (8, 0), can explain its refusal here.
    const LevelScreen gap(LevelText(9, 9).section("map", "011111111\n" + LevelText::grid(8, 9, "1")).section(
        "from", "3,0:8,0").text());
    EXPECT_TRUE(gap.cell_at(3, 0).from_cells.empty()) << "the source is no cell";
}

// Without a usable section the whole bottom row is an exit. A valid list replaces that default,
// but a text as short as "0," counts as no list at all.
TEST(LevelLoaderLayout, Exits) {
    const LevelScreen absent(board().text());
    const LevelScreen one(board().section("exit", "0,1").text());
    const LevelScreen short_text(board().section("exit", "0,").text());
    for (int col = 0; col < 5; ++col) {
        EXPECT_TRUE(absent.cell_at(0, col).exit);
        EXPECT_EQ(one.cell_at(0, col).exit, col == 1);
        EXPECT_TRUE(short_text.cell_at(0, col).exit);
    }
}

// One line names two neighbouring cells and sets the flag on each side of their shared edge. The
// neighbour may be right, below or left, as the first, second and last lines show; a cell paired
// with itself sets nothing.
TEST(LevelLoaderLayout, WallsOnBothSidesOfAnEdge) {
    const LevelScreen screen(board().section("bar", "1,1,1,2\n3,3,2,3\n3,3,3,5\n0,0,0,0\n4,4,4,3").text());
    EXPECT_TRUE(screen.cell_at(1, 1).bar_right);
    EXPECT_TRUE(screen.cell_at(1, 2).bar_left);
    EXPECT_TRUE(screen.cell_at(3, 3).bar_down);
    EXPECT_TRUE(screen.cell_at(2, 3).bar_up);
    EXPECT_TRUE(screen.cell_at(4, 4).bar_left);
    EXPECT_TRUE(screen.cell_at(4, 3).bar_right);
    EXPECT_FALSE(screen.cell_at(3, 3).bar_right) << "(3, 3) and (3, 5) are no neighbours";
    EXPECT_FALSE(screen.cell_at(0, 0).bar_up || screen.cell_at(0, 0).bar_down);
}

// A line is a flat run of row and column pairs. Dropping (9, 9) joins its neighbours into one
// road, and the second line has no position left, so it adds no empty road.
TEST(LevelLoaderLayout, RoadsKeepTheirInBoardPositions) {
    const LevelScreen screen(board().section("road", "1,1,1,2,9,9,1,3\n7,7,8,8\n2,0,2,1,2").text());
    ASSERT_EQ(screen.roads.size(), 2u);
    EXPECT_EQ(screen.roads[0], (std::vector<CellPos>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(screen.roads[1], (std::vector<CellPos>{{2, 0}, {2, 1}})) << "an odd last field is ignored";
    EXPECT_TRUE(screen.cell_at(1, 3).road);
    EXPECT_FALSE(screen.cell_at(1, 4).road);
}

// The fields are the anchor's row and column, the height, the width, the colour and the number
// needed. Every covered cell turns into a stone that points back to the anchor, and its former
// piece moves to covered_cells.
TEST(LevelLoaderLayout, CoveringSavesTheContentBeneath) {
    const LevelScreen screen(board().section("covering", "1,1,2,3,4,10\n3,3,1,1,2").text());
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Height 2 and width 3 from (1, 1) give rows 1 to 2 and columns 1 to 3.
            const bool inside = row >= 1 && row <= 2 && col >= 1 && col <= 3;
            const Cell& cell = screen.cell_at(row, col);
            EXPECT_EQ(cell.covered, inside ? 1 : 0) << row << "," << col;
            if (inside) {
                EXPECT_EQ(cell.symbol, SYMBOL_STONE);
                EXPECT_EQ(cell.stone_type, STONE_COVERING);
                EXPECT_EQ(cell.hp, 1);
                EXPECT_EQ(cell.covering_row, 1);
                EXPECT_EQ(cell.covering_col, 1);
                EXPECT_EQ(screen.covered_cells[row][col]->symbol, plainColor(row, col));
            }
        }
    }
    // Only the anchor carries the size, colour and need; the other cells must be followed back
    // through covering_row and covering_col.
    const Cell& anchor = screen.cell_at(1, 1);
    EXPECT_EQ(anchor.covering_anchor, 1);
    EXPECT_EQ(anchor.covering_rows, 2);
    EXPECT_EQ(anchor.covering_cols, 3);
    EXPECT_EQ(anchor.covering_color, 4);
    EXPECT_EQ(anchor.covering_need, 10);
    EXPECT_EQ(screen.cell_at(2, 3).covering_anchor, 0);
    EXPECT_EQ(screen.cell_at(2, 3).covering_need, 0);
    EXPECT_EQ(screen.cell_at(3, 3).covered, 0) << "a line with five fields is ignored";
}

// From (3, 3) a 9 x 9 covering keeps only rows and columns 3 to 4, and the stored size is the
// clipped 2 x 2. An anchor in row 7 has no cell to start from.
TEST(LevelLoaderLayout, CoveringIsClippedToTheBoard) {
    const LevelScreen screen(board().section("covering", "3,3,9,9,1,5\n7,0,1,1,1,5").text());
    const Cell& anchor = screen.cell_at(3, 3);
    EXPECT_EQ(anchor.covering_rows, 2);
    EXPECT_EQ(anchor.covering_cols, 2);
    EXPECT_EQ(screen.cell_at(4, 4).covered, 1);
    EXPECT_EQ(screen.cell_at(2, 3).covered, 0);
}

// A second covering over a covered cell would save the covering itself over the piece kept beneath it.
TEST(LevelLoaderLayout, CoveredCellsStayInTheirFirstCovering) {
    const LevelScreen screen(board().section("covering", "1,1,2,2,0,5\n0,0,3,3,3,7\n1,1,1,1,2,9").text());
    // Cell (2, 2) is claimed by the first covering, rows and columns 1 to 2, and again by the
    // second, rows and columns 0 to 2.
    const Cell& shared = screen.cell_at(2, 2);
    EXPECT_EQ(shared.covering_row, 1);
    EXPECT_EQ(shared.covering_col, 1);
    EXPECT_EQ(screen.covered_cells[2][2]->symbol, plainColor(2, 2)) << "the piece saved by the first covering";
    const Cell& second = screen.cell_at(0, 0);
    EXPECT_EQ(second.covering_anchor, 1);
    EXPECT_EQ(second.covering_color, 3);
    EXPECT_EQ(screen.cell_at(2, 0).covering_row, 0) << "the second covering keeps its free cells";
    EXPECT_EQ(screen.cell_at(0, 2).covering_col, 0);
    const Cell& first = screen.cell_at(1, 1);
    EXPECT_EQ(first.covering_color, 0) << "a covering on a covered anchor is skipped";
    EXPECT_EQ(first.covering_need, 5);
    EXPECT_EQ(screen.covered_cells[1][1]->symbol, plainColor(1, 1));
}

}  // namespace
