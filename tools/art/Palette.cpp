/*
 * Works out the placeholder colours from one constant hue table: the light and dark variants look
 * a hue up and mix it, so editing a table entry carries through to both.
 */
#include "tools/art/Palette.h"

#include <algorithm>

namespace art {

namespace {

// Red, orange, yellow, green, blue, purple, pink, cyan: far apart on the colour wheel and in lightness.
const Color4F kHues[Palette::kColours] = {
    {0.90f, 0.16f, 0.20f, 1}, {1.00f, 0.55f, 0.10f, 1}, {1.00f, 0.86f, 0.15f, 1}, {0.25f, 0.75f, 0.25f, 1},
    {0.18f, 0.45f, 0.95f, 1}, {0.58f, 0.28f, 0.85f, 1}, {1.00f, 0.45f, 0.75f, 1}, {0.15f, 0.82f, 0.85f, 1},
};

}  // namespace

Color4F Palette::piece(int colour) {
    // A negative remainder is lifted into range before the second modulo: -1 stays -1, becomes 7
    // and stays 7, while 9 becomes 1, then 9, then 1.
    return kHues[((colour % kColours) + kColours) % kColours];
}

Color4F Palette::light(int colour) {
    return shade(piece(colour), 0.45f);
}

Color4F Palette::dark(int colour) {
    return shade(piece(colour), -0.45f);
}

Color4F Palette::shade(const Color4F& colour, float amount) {
    // Each channel moves the fraction t toward the target: 0.9 at -0.45 becomes 0.495.
    const float target = amount > 0 ? 1.0f : 0.0f;
    const float t = std::clamp(amount > 0 ? amount : -amount, 0.0f, 1.0f);
    return {colour.r + (target - colour.r) * t, colour.g + (target - colour.g) * t,
            colour.b + (target - colour.b) * t, colour.a};
}

Color4F Palette::withAlpha(const Color4F& colour, float alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

}  // namespace art
