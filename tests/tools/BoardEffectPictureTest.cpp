// The board's effects as the player sees them, drawn by the software renderer at the window's 540 x 960 with
// the generated art: a line sweep stays on the board, and a colour bomb's beams are seen on their way.

#include "board/PanelGame.h"
#include "boardview/EffectManager.h"
#include "engine/Bitmap.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"

#include "tests/tools/BoardScreenshotTest.h"

#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using engine::Vec2;

class BoardEffectPictureTest : public BoardScreenshotTest {};

TEST_F(BoardEffectPictureTest, AColumnSweepLightsTheBoardAndStopsAtItsEdges) {
    ASSERT_TRUE(openBoard(BoardText(BoardText::dead(9, 9)).key("moves_total", "20")));
    const engine::Bitmap before = frame();
    board().effects->of_play_movie_line(4, 4, 2, 3);
    TestDriver::advance(0.2);
    const engine::Bitmap during = frame();
    const float s = board().cell_size.width;
    const float x = board().of_cell_center(4, 4).x;
    int lit_inside = 0;
    int changed_outside = 0;
    // Down the column's middle, from well below the board to well above it.
    for (float y = -6 * s; y <= 15 * s; y += s / 8) {
        const Vec2 point(x, y);
        const int change = difference(at(during, point), at(before, point));
        const bool inside = y > 0 && y < 9 * s;
        lit_inside += inside && change > 60 ? 1 : 0;
        // A little way past the edge: the board's own outline.
        changed_outside += !inside && (y < -s / 4 || y > 9 * s + s / 4) && change > 0 ? 1 : 0;
    }
    EXPECT_GT(lit_inside, 30);
    EXPECT_EQ(changed_outside, 0);
}

TEST_F(BoardEffectPictureTest, AColourBombsBeamsAreSeenOnTheirWayToEveryPieceOfTheColour) {
    std::vector<std::string> picture = BoardText::with(BoardText::dead(9, 9), CellPos(4, 4), "S");
    ASSERT_TRUE(openBoard(BoardText(picture).key("moves_total", "20")));
    const int colour = g->screen->cell_at(4, 5).symbol;
    std::vector<CellPos> targets;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            if (g->screen->cell_at(row, col).symbol == colour && CellPos(row, col) != CellPos(4, 5)) {
                targets.emplace_back(row, col);
            }
        }
    }
    ASSERT_GE(targets.size(), 8u);
    const engine::Bitmap before = frame();
    swap(CellPos(4, 4), CellPos(4, 5));
    TestDriver::advance(0.75);  // the round began at 0.3 s; every beam has started and still flies
    ASSERT_GT(board().fall.effects_in_flight, 0);
    const engine::Bitmap during = frame();
    // The bomb went into (4, 5); each beam runs from there to its piece, which still stands.
    const Vec2 source = board().of_cell_center(4, 5);
    int lit = 0;
    for (const CellPos& target : targets) {
        const Vec2 end = board().of_cell_center(target.row, target.col);
        const Vec2 middle = (source + end) * 0.5f;
        if (isBright(at(during, middle)) && !isBright(at(before, middle))) {
            ++lit;
        }
        EXPECT_EQ(g->screen->cell_at(target.row, target.col).symbol, colour);
    }
    EXPECT_GE(lit, static_cast<int>(targets.size()) - 1);
}

}  // namespace
