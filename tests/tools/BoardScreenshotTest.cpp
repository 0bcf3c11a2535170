/*
 * Draws the current scene into a bitmap in memory and reads single pixels from it, so that tests
 * can compare colours between two frames or between two places on the board.
 */
#include "tests/tools/BoardScreenshotTest.h"

#include "host/DesktopGame.h"

#include "board/PanelGame.h"
#include "engine/SoftwareBackEnd.h"
#include "engine/Sprite.h"

#include <cmath>
#include <cstdlib>

void BoardScreenshotTest::SetUp() {
    BoardPlayTest::SetUp();
    DesktopGame::preloadSheets();
}

engine::Bitmap BoardScreenshotTest::frame() {
    engine::SoftwareBackEnd back_end(kWidth, kHeight);
    back_end.renderScene();
    return back_end.canvas();
}

void BoardScreenshotTest::save(const engine::Bitmap& picture, const std::string& name) {
    EXPECT_TRUE(picture.savePng(name, true)) << name;
}

engine::Color4B BoardScreenshotTest::at(const engine::Bitmap& picture, const engine::Vec2& board_point) const {
    const engine::Vec2 point = board().plates.piece_layer->convertToWorldSpace(board_point);
    const int x = static_cast<int>(std::lround(point.x * kScale));
    // World y grows upwards while picture rows count downwards, hence the flip: the world point
    // (200, 300) is column 100, row 959 - 150 = 809.
    const int y = kHeight - 1 - static_cast<int>(std::lround(point.y * kScale));
    return picture.pixel(x, y);
}

int BoardScreenshotTest::difference(const engine::Color4B& a, const engine::Color4B& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

bool BoardScreenshotTest::isBright(const engine::Color4B& pixel) {
    return pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
}
