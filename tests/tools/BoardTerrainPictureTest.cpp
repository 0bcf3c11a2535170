// Screenshots of the board as the player sees it, drawn by the software renderer at the window's 540 x 960
// with the generated art: the outline round a board with holes, and a colour bomb swapped with a line piece
// while its beams fly. Each picture is also written beside the test ("board_terrain_outline.png",
// "board_colour_bomb_line.png") for a look by eye.

#include "board/PanelGame.h"
#include "engine/Bitmap.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelText.h"
#include "tests/tools/BoardScreenshotTest.h"

#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using engine::Vec2;

class BoardTerrainPictureTest : public BoardScreenshotTest {};

// A 7 x 7 board without its centre cell and its top-right corner: a rim runs just outside every edge of the
// cells, round the corners and the hole, and nowhere over the cells' tiles or far from them.
TEST_F(BoardTerrainPictureTest, TheOutlineRunsRoundTheBoardsShapeAndItsHole) {
    g->doclear_first = false;
    const std::string map = "1111110\n1111111\n1111111\n1110111\n1111111\n1111111\n1111111";
    ASSERT_NE(openText(LevelText(7, 7).section("map", map).key("target_score", "100").text()), nullptr);
    TestDriver::advance(1);
    const engine::Bitmap picture = frame();
    save(picture, "board_terrain_outline.png");
    const float s = board().cell_size.width;
    const float rim = 6 * board().cell_scale.x;  // half the outline's width outside an edge
    const float far = 0.2f * s;  // the ground between the board and the panels
    struct EdgePoint {
        const char* name;
        Vec2 on_rim;
        Vec2 beyond;
    };
    const EdgePoint edges[] = {
        {"left edge", Vec2(-rim, 3.5f * s), Vec2(-far, 3.5f * s)},
        {"bottom edge", Vec2(3.5f * s, -rim), Vec2(3.5f * s, -far)},
        {"right edge", Vec2(7 * s + rim, 2.5f * s), Vec2(7 * s + far, 2.5f * s)},
        {"top edge", Vec2(2.5f * s, 7 * s + rim), Vec2(2.5f * s, 7 * s + far)},
        // Inside the missing corner cell, along the edges of the cells beside it.
        {"below the missing corner", Vec2(6.5f * s, 6 * s + rim), Vec2(6.5f * s, 6.5f * s)},
        // Inside the hole, along its four sides.
        {"the hole's left side", Vec2(3 * s + rim, 3.5f * s), Vec2(3.5f * s, 3.5f * s)},
        {"the hole's top side", Vec2(3.5f * s, 4 * s - rim), Vec2(3.5f * s, 3.5f * s)},
    };
    for (const EdgePoint& edge : edges) {
        SCOPED_TRACE(edge.name);
        EXPECT_GT(difference(at(picture, edge.on_rim), at(picture, edge.beyond)), 90);
        EXPECT_GT(at(picture, edge.on_rim).b, 180);
    }
    // The hole shows no tile.
    const engine::Color4B hole = at(picture, Vec2(3.5f * s, 3.5f * s));
    for (const Vec2& tile : {Vec2(1.1f * s, 1.1f * s), Vec2(2.1f * s, 1.1f * s)}) {
        EXPECT_GT(difference(hole, at(picture, tile)), 20);
    }
    // Checkerboard: corners of neighbouring cells differ.
    EXPECT_GT(difference(at(picture, Vec2(0.1f * s, 0.1f * s)), at(picture, Vec2(1.1f * s, 0.1f * s))), 10);
}

// A colour bomb swapped with a line piece: while the beams fly to every piece of the line's colour, the
// board's outline still shows round the board and the beams stay on it.
TEST_F(BoardTerrainPictureTest, AColourBombWithALineMidFlight) {
    std::vector<std::string> picture = BoardText::with(BoardText::dead(9, 9), CellPos(4, 4), "S");
    // A row line of the colour the cell has anyway, so that nothing lines up before the swap.
    picture = BoardText::with(picture, CellPos(4, 5), "5r");
    ASSERT_TRUE(openBoard(BoardText(picture).key("moves_total", "20")));
    std::vector<CellPos> targets;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            if (g->screen->cell_at(row, col).symbol == 5 && CellPos(row, col) != CellPos(4, 5)) {
                targets.emplace_back(row, col);
            }
        }
    }
    ASSERT_GE(targets.size(), 8u);
    TestDriver::advance(1);  // the targets panel slides away
    const engine::Bitmap before = frame();
    swap(CellPos(4, 4), CellPos(4, 5));
    // The beams set off once the colour bomb has burst; a little later they are on their way.
    for (int frame = 0; frame < 240 && board().fall.effects_in_flight == 0; ++frame) {
        TestDriver::step();
    }
    TestDriver::advance(0.3);
    ASSERT_GT(board().fall.effects_in_flight, 0);
    const engine::Bitmap during = frame();
    save(during, "board_colour_bomb_line.png");
    const Vec2 source = board().of_cell_center(4, 5);
    int lit = 0;
    for (const CellPos& target : targets) {
        const Vec2 middle = (source + board().of_cell_center(target.row, target.col)) * 0.5f;
        lit += isBright(at(during, middle)) && !isBright(at(before, middle)) ? 1 : 0;
    }
    EXPECT_GE(lit, static_cast<int>(targets.size()) - 1);
    // The outline is the same as before the swap, and nothing is drawn far outside the board.
    const float s = board().cell_size.width;
    const float rim = 6 * board().cell_scale.x;
    for (const Vec2& point : {Vec2(-rim, 4.5f * s), Vec2(9 * s + rim, 4.5f * s), Vec2(4.5f * s, -rim)}) {
        EXPECT_LT(difference(at(during, point), at(before, point)), 30);
    }
    for (const Vec2& point : {Vec2(4.5f * s, -1.5f * s), Vec2(-1.5f * s, 4.5f * s), Vec2(10.5f * s, 4.5f * s)}) {
        EXPECT_EQ(difference(at(during, point), at(before, point)), 0);
    }
}

// Level 2's tutorial: the board is darkened except for the two cells of the taught move, and the help
// picture stands above them.
TEST_F(BoardTerrainPictureTest, TheTutorialDarkensAllButTheCellsOfItsMove) {
    ASSERT_NE(openSample(1), nullptr);
    ASSERT_TRUE(settle());
    TestDriver::advance(1);
    const engine::Bitmap during = frame();
    save(during, "board_tutorial.png");
    board().of_hide_help();
    TestDriver::advance(0.5);
    const engine::Bitmap after = frame();
    const auto brightness = [](const engine::Color4B& pixel) { return pixel.r + pixel.g + pixel.b; };
    // The open cells look as they do without the overlay; a cell beside them is much darker.
    for (const CellPos& open : {CellPos(4, 4), CellPos(5, 4)}) {
        const Vec2 point = board().of_cell_center(open.row, open.col) + Vec2(0.4f, 0.4f) * board().cell_size.width;
        EXPECT_LT(difference(at(during, point), at(after, point)), 12) << open.row;
    }
    const Vec2 masked = board().of_cell_center(1, 1) + Vec2(0.4f, 0.4f) * board().cell_size.width;
    EXPECT_LT(brightness(at(during, masked)) * 2, brightness(at(after, masked)));
}

}  // namespace
