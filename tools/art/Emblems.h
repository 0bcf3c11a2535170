#pragma once
// The motifs the placeholder art is made of, each painted at a centre and a scale so that sheets can use
// them large (a piece on a 128-pixel cell) or small (a target icon, a badge): piece faces of the eight
// colours with their eight shapes, number badges, arrows, bombs, fish, the colour bomb, the wheel, rocks,
// coins and padlocks.

#include "tools/art/ArtCanvas.h"

#include <string>

namespace art {

class Emblems {
public:
    // The outline of colour c's piece, 100 pixels across at scale 1.
    static Shape faceShape(int colour, const Vec2& centre, float scale);
    // A piece face: shadow, body shaded top to bottom, dark rim and a gloss.
    static void face(ArtCanvas& canvas, int colour, const Vec2& centre, float scale);
    // A shape painted the way faces are, in any colour.
    static void glossy(ArtCanvas& canvas, const Shape& shape, const Color4F& colour, const Vec2& centre, float size);

    // A round badge with a text (a number, a sign).
    static void badge(ArtCanvas& canvas, const Vec2& centre, float radius, const Color4F& fill, const std::string& text);
    // A white double-headed arrow across the centre, horizontal or vertical, `length` long.
    static void arrows(ArtCanvas& canvas, const Vec2& centre, float length, bool vertical);
    // A round black bomb with a lit fuse.
    static void bomb(ArtCanvas& canvas, const Vec2& centre, float scale);
    // A fish looking left; `flap` bends the tail for the second swim frame.
    static void fish(ArtCanvas& canvas, int colour, const Vec2& centre, float scale, bool flap);
    // The colour bomb: a dark ball spotted with the six colours.
    static void rainbowBall(ArtCanvas& canvas, const Vec2& centre, float scale);
    // A pinwheel of the six colours.
    static void wheel(ArtCanvas& canvas, const Vec2& centre, float scale);
    // A rough rock of the colour.
    static void rock(ArtCanvas& canvas, const Vec2& centre, float scale, const Color4F& colour);
    static void coin(ArtCanvas& canvas, const Vec2& centre, float radius, const Color4F& colour);
    static void padlock(ArtCanvas& canvas, const Vec2& centre, float scale, const Color4F& colour, const std::string& mark);
    // A five-pointed star.
    static void star(ArtCanvas& canvas, const Vec2& centre, float radius, const Color4F& colour);
};

}  // namespace art
