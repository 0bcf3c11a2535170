#pragma once
// The symbols printed on the placeholder buttons, as shapes: each fits a square of `size` pixels round its
// centre, so that a round button of any size can carry it.

#include "tools/art/Shape.h"

namespace art {

class UiSymbols {
public:
    static Shape pause(const Vec2& centre, float size);
    // A triangle pointing right.
    static Shape play(const Vec2& centre, float size);
    static Shape close(const Vec2& centre, float size);
    static Shape plus(const Vec2& centre, float size);
    static Shape tick(const Vec2& centre, float size);
    static Shape home(const Vec2& centre, float size);
    // A round arrow, turning clockwise.
    static Shape retry(const Vec2& centre, float size);
    // A loudspeaker, with its sound waves when `waves`.
    static Shape speaker(const Vec2& centre, float size, bool waves);
    // Two beamed notes.
    static Shape note(const Vec2& centre, float size);
    // The stroke across a symbol that is switched off, lower left to upper right.
    static Shape slash(const Vec2& centre, float size);
    // A film camera, for the offers paid by watching a video.
    static Shape camera(const Vec2& centre, float size);
};

}  // namespace art
