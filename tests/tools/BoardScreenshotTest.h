#pragma once
// Fixture of the board's screenshots as the player sees them: the level scene drawn by the software renderer at
// the window's 540 x 960 with the generated art, and the picture's pixels under points of the board.

#include "tests/support/BoardPlayTest.h"

#include "engine/Bitmap.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string>

class BoardScreenshotTest : public BoardPlayTest {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static constexpr float kScale = 0.5f;  // picture pixels per screen point

    void SetUp() override;

    static engine::Bitmap frame();
    // Also written beside the test, for a look by eye.
    static void save(const engine::Bitmap& picture, const std::string& name);
    // The picture pixel under a board point (in the board's layers).
    engine::Color4B at(const engine::Bitmap& picture, const engine::Vec2& board_point) const;
    static int difference(const engine::Color4B& a, const engine::Color4B& b);
    static bool isBright(const engine::Color4B& pixel);
};
