/*
 * Draws two built-in bitmaps in code, once, when instance is first called, and shares them
 * read-only afterwards.
 */
#include "engine/FallbackPictures.h"

#include "engine/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kCheckerSquare = 16;
constexpr int kBorder = 4;
constexpr int kDotSize = 32;

Bitmap checkerboard() {
    const int size = static_cast<int>(SpriteFrame::kPlaceholderSize);
    Bitmap bitmap(size, size);
    const Color4B magenta(255, 0, 255, 255);
    const Color4B dark(40, 0, 40, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool border = x < kBorder || y < kBorder || x >= size - kBorder || y >= size - kBorder;
            // Squares alternate by the parity of column plus row: pixel (20, 5) is in column 1,
            // row 0, so it is magenta.
            const bool odd = ((x / kCheckerSquare) + (y / kCheckerSquare)) % 2 == 1;
            bitmap.setPixel(x, y, border || odd ? magenta : dark);
        }
    }
    return bitmap;
}

Bitmap softDot() {
    Bitmap bitmap(kDotSize, kDotSize);
    const float centre = kDotSize / 2.0f;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            // Measured from the pixel's middle, in radii: pixel (15, 15) is about 0.044 out, so
            // its level is 0.956 squared times 255, or 233. The corners lie beyond 1 and clamp to
            // 0.
            const float distance = std::hypot(x + 0.5f - centre, y + 0.5f - centre) / centre;
            const float alpha = std::clamp(1.0f - distance, 0.0f, 1.0f);
            const auto level = static_cast<std::uint8_t>(std::lround(alpha * alpha * 255));
            // Colour equals alpha, which is white already multiplied by its alpha.
            bitmap.setPixel(x, y, Color4B(level, level, level, level));
        }
    }
    return bitmap;
}

}  // namespace

const FallbackPictures& FallbackPictures::instance() {
    static const FallbackPictures pictures;
    return pictures;
}

FallbackPictures::FallbackPictures() : missing_(checkerboard()), particle_dot_(softDot()) {}

}  // namespace engine
