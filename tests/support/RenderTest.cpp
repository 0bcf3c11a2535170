/*
 * Builds textures and sprites from given colours, draws a node tree into the small canvas and
 * reads the pixels back for checking. draw() has to come before at(), filled() or changedPixels(),
 * because these read whatever the canvas last received. filled() and changedPixels() both read
 * through at(), which hides the canvas's row order and premultiplied storage. filled() accepts the
 * small rounding difference that sameColour() allows, while changedPixels() compares exactly.
 */
#include "tests/support/RenderTest.h"

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <cstdlib>
#include <string>

using namespace engine;

Texture2D* RenderTest::solidTexture(int width, int height, const Color4B& colour) {
    return textureOf(width, height, std::vector<Color4B>(static_cast<std::size_t>(width * height), colour));
}

Texture2D* RenderTest::textureOf(int width, int height, const std::vector<Color4B>& pixels) {
    // Four bytes go in per pixel, so pixels must hold width * height entries: the image receives
    // only a pointer and the two sizes.
    std::vector<unsigned char> bytes;
    for (const Color4B& p : pixels) {
        bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    }
    Image* image = Image::create();
    image->initWithRawData(bytes.data(), width, height);
    Texture2D* texture = Texture2D::createWithImage(image, "test picture");
    texture->setAliasTexParameters();
    return texture;
}

Sprite* RenderTest::solidSprite(int width, int height, const Color4B& colour) {
    return Sprite::createWithTexture(solidTexture(width, height, colour));
}

void RenderTest::draw(Node* node) {
    // The fill also wipes out the previous draw, so one test can draw several times.
    canvas.fill(Bitmap::premultiplied(kBackground));
    renderer.draw(node, canvas);
}

Color4B RenderTest::at(int x, int y) const {
    // World y counts up while canvas rows count down: with kSize 64, y = 0 reads row 63 and y = 63
    // reads row 0.
    return canvas.straightPixel(x, kSize - 1 - y);
}

::testing::AssertionResult RenderTest::filled(int left, int bottom, int right, int top, const Color4B& colour) const {
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            if (!sameColour("pixel", "colour", at(x, y), colour)) {
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

std::vector<Vec2> RenderTest::changedPixels() const {
    std::vector<Vec2> changed;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // No tolerance here: a pixel one step off the background is reported.
            if (!(at(x, y) == kBackground)) {
                changed.emplace_back(static_cast<float>(x), static_cast<float>(y));
            }
        }
    }
    return changed;
}

namespace {

std::string describe(const Color4B& colour) {
    return "(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) +
           ", " + std::to_string(colour.a) + ")";
}

}  // namespace

::testing::AssertionResult sameColour(const char* actual_text, const char* expected_text, const Color4B& actual,
                                      const Color4B& expected) {
    // A channel of 10 against 11 passes; 10 against 12 fails.
    const bool near = std::abs(actual.r - expected.r) <= 1 && std::abs(actual.g - expected.g) <= 1 &&
                      std::abs(actual.b - expected.b) <= 1 && std::abs(actual.a - expected.a) <= 1;
    if (near) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual_text << " is " << describe(actual) << ", expected "
                                         << expected_text << " " << describe(expected);
}
