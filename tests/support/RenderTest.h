#pragma once
// A fresh engine and a small software canvas for exact pixel tests: pictures of flat colours, a tiny tree
// drawn over a known background, and pixels read in world points (y up).

#include "engine/Bitmap.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Renderer.h"

#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
class Texture2D;
}  // namespace engine

class RenderTest : public EngineTest {
protected:
    static constexpr int kSize = 64;
    static constexpr engine::Color4B kBackground{10, 20, 30, 255};

    // A texture of one straight colour, sampled by nearest texel.
    static engine::Texture2D* solidTexture(int width, int height, const engine::Color4B& colour);
    // A texture from straight RGBA rows (top row first), sampled by nearest texel.
    static engine::Texture2D* textureOf(int width, int height, const std::vector<engine::Color4B>& pixels);
    static engine::Sprite* solidSprite(int width, int height, const engine::Color4B& colour);

    // Clears the canvas to the background and draws the node at one pixel per point.
    void draw(engine::Node* node);
    // The straight colour at the pixel whose centre is world point (x + 0.5, y + 0.5).
    engine::Color4B at(int x, int y) const;
    // Whether every pixel from (left, bottom) up to (right, top), exclusive, has the colour.
    ::testing::AssertionResult filled(int left, int bottom, int right, int top, const engine::Color4B& colour) const;
    // Pixels (world coordinates of their lower-left corners) that differ from the background.
    std::vector<engine::Vec2> changedPixels() const;

    engine::Bitmap canvas{kSize, kSize};
    engine::Renderer renderer{2};
};

// For EXPECT_PRED_FORMAT2: the channels are equal within one step (blending rounds).
::testing::AssertionResult sameColour(const char* actual_text, const char* expected_text,
                                      const engine::Color4B& actual, const engine::Color4B& expected);
