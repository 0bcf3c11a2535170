#pragma once
// The colours of the placeholder art: one clear hue per piece colour 0 to 7, with the lighter and darker
// shades its pictures use, and the few neutral colours shared by every sheet.

#include "engine/Color4F.h"

namespace art {

using engine::Color4F;

class Palette {
public:
    static constexpr int kColours = 8;

    // The piece colour's hue; colours outside 0..7 wrap round.
    static Color4F piece(int colour);
    static Color4F light(int colour);
    static Color4F dark(int colour);

    // The colour mixed toward white (amount > 0) or black (amount < 0), alpha kept.
    static Color4F shade(const Color4F& colour, float amount);
    static Color4F withAlpha(const Color4F& colour, float alpha);

    static Color4F white(float alpha = 1) { return {1, 1, 1, alpha}; }
    static Color4F ink(float alpha = 1) { return {0.12f, 0.12f, 0.18f, alpha}; }
    static Color4F gold() { return {1.0f, 0.78f, 0.18f, 1}; }
    static Color4F stone() { return {0.56f, 0.55f, 0.58f, 1}; }
};

}  // namespace art
