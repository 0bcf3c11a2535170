/*
 * Converts between byte colours and float ones, and compares floats exactly, with no tolerance. A
 * default colour is opaque white. Taking a Color4B to floats and back with toColor4B gives the
 * same bytes, since rounding undoes the small error of the division.
 */
#pragma once
// A colour with float channels from 0 to 1: what particle files and drawn primitives are written in.

#include "engine/Color.h"

#include <cmath>

namespace engine {

struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color4F(const Color4B& color)
        : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f) {}
    constexpr bool operator==(const Color4F& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    constexpr bool operator!=(const Color4F& other) const { return !(*this == other); }

    // Channels outside 0..1 are clamped.
    Color4B toColor4B() const { return {channel(r), channel(g), channel(b), channel(a)}; }

    static constexpr Color4F white() { return {1, 1, 1, 1}; }
    static constexpr Color4F black() { return {0, 0, 0, 1}; }

private:
    // Scales one channel to a byte. The clamp comes first so that the result fits: 1.5 becomes
    // 255, not 382 wrapped round.
    static std::uint8_t channel(float value) {
        const float clamped = value < 0 ? 0 : (value > 1 ? 1 : value);
        // Rounds to nearest instead of cutting off: 0.5 * 255 = 127.5 gives 128.
        return static_cast<std::uint8_t>(std::lround(clamped * 255));
    }
};

}  // namespace engine
