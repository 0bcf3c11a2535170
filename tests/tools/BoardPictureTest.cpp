// The board of every sample level, drawn with the generated art: each plain piece shows its own colour at
// its cell's centre, so a player can read the board at a glance.

#include "tools/art/Palette.h"

#include "host/DesktopGame.h"

#include "board/PanelGame.h"
#include "engine/SoftwareBackEnd.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelSceneTest.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr float kScale = 0.5f;  // a 540 x 960 picture of the 1080 x 1920 screen

float distance(const engine::Color4B& pixel, const engine::Color4F& colour) {
    const float dr = pixel.r / 255.0f - colour.r;
    const float dg = pixel.g / 255.0f - colour.g;
    const float db = pixel.b / 255.0f - colour.b;
    return dr * dr + dg * dg + db * db;
}

// The piece colour whose hue, or one of its shades, lies nearest to the pixel.
int nearestPieceColour(const engine::Color4B& pixel) {
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (int colour = 0; colour < art::Palette::kColours; ++colour) {
        for (const engine::Color4F& shade :
             {art::Palette::piece(colour), art::Palette::light(colour), art::Palette::dark(colour)}) {
            const float d = distance(pixel, shade);
            if (d < best) {
                best = d;
                nearest = colour;
            }
        }
    }
    return nearest;
}

class BoardPictureTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        DesktopGame::preloadSheets();
    }
};

TEST_F(BoardPictureTest, EveryPlainPieceShowsItsColourAtItsCellCentre) {
    const int levels = static_cast<int>(g->level_list->entries.size());
    ASSERT_GT(levels, 0);
    for (int level = 0; level < levels; ++level) {
        ASSERT_NE(openSample(level), nullptr) << level;
        ASSERT_TRUE(settle()) << level;
        // A tutorial darkens the board on purpose: it is taken off first.
        board().of_hide_help();
        engine::TestDriver::advance(1);  // the pieces' landing bounces end

        engine::SoftwareBackEnd back_end(540, 960);
        back_end.renderScene();
        const LevelScreen& screen = *g->screen;
        int checked = 0;
        for (int row = 0; row < screen.row_count; ++row) {
            for (int col = 0; col < screen.column_count; ++col) {
                const Cell& cell = *screen.cells[row][col];
                // A timer bomb shows its count over the centre.
                if (!cell.is_plain() || cell.covered || cell.color2 >= 0 || cell.timer_count > 0) {
                    continue;
                }
                const engine::Vec2 point = cellPoint(row, col);
                const int x = static_cast<int>(std::lround(point.x * kScale));
                const int y = back_end.height() - 1 - static_cast<int>(std::lround(point.y * kScale));
                const engine::Color4B pixel = back_end.canvas().pixel(x, y);
                EXPECT_EQ(nearestPieceColour(pixel), cell.symbol)
                    << "level " << level + 1 << " cell (" << row << ", " << col << ") pixel " << int(pixel.r) << ","
                    << int(pixel.g) << "," << int(pixel.b);
                ++checked;
            }
        }
        EXPECT_GT(checked, 0) << level;
    }
}

}  // namespace
