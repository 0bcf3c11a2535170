/*
 * Builds the shared motifs from Shape outlines and paints them straight onto the caller's canvas,
 * keeping no state. Most motifs with a body go through glossy, which gives them one look, and then
 * add their details on top; bomb and coin finish with star. Sizes are multiplied by the scale,
 * radius or length passed in, with a few lower limits that keep thin lines visible when a motif is
 * small. y grows downward, so negative offsets point up.
 */
#include "tools/art/Emblems.h"

#include "tools/art/Palette.h"

#include <cmath>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;
const Vec2 kMiddle(64, 64);

// A shape drawn round the middle of a 128-pixel cell, placed at `centre` and scaled.
Shape placed(const Shape& shape, const Vec2& centre, float scale) {
    // Scaling about kMiddle leaves that point where it is, so the move then lands it exactly on
    // `centre`. At scale 0.5 and centre (20, 20), the point (64, 12) goes to (64, 38) and then to
    // (20, -6).
    return shape.scaled(scale, kMiddle).moved(centre - kMiddle);
}

Shape unitFace(int colour) {
    // The remainder is taken twice because % keeps the sign of a negative number: with eight
    // colours -1 becomes 7 and 9 becomes 1. The default case therefore serves 7.
    switch (((colour % Palette::kColours) + Palette::kColours) % Palette::kColours) {
        case 0: return Shape::heart(Vec2(64, 58), 90);
        case 1: return Shape::box(kMiddle, Vec2(43, 43), 15);
        case 2: return Shape::star(Vec2(64, 67), 55, 25, 5).grown(2);
        case 3:
            return Shape::circle(Vec2(42, 64), 24) | Shape::circle(Vec2(86, 64), 24) | Shape::circle(Vec2(64, 42), 24) |
                   Shape::circle(Vec2(64, 86), 24) | Shape::circle(kMiddle, 24);
        case 4:
            // A drop: the triangle's lower corners lie 33 across and 14 up from the circle's
            // centre, about 35.9 away, so its sides meet the circle of radius 36 almost without a
            // step.
            return Shape::circle(Vec2(64, 76), 36) | Shape::polygon({{64, 12}, {31, 62}, {97, 62}}).grown(1);
        case 5: return Shape::regular(Vec2(64, 72), 52, 3).grown(6);
        case 6: return Shape::circle(kMiddle, 46);
        default: return Shape::regular(kMiddle, 54, 4).grown(4);
    }
}

}  // namespace

Shape Emblems::faceShape(int colour, const Vec2& centre, float scale) {
    return placed(unitFace(colour), centre, scale);
}

void Emblems::glossy(ArtCanvas& canvas, const Shape& shape, const Color4F& colour, const Vec2& centre, float size) {
    const float half = size / 2;
    // Shadow, body, rim and gloss go on in this order. The shading and the gloss are placed by
    // `centre` and `size`, not measured from `shape`, so the caller must pass values that match
    // it. At size 100 the shadow lies 4 lower and the rim is 4 wide; below size 37.5 the rim stays
    // at 1.5.
    canvas.fill(shape.moved(Vec2(0, size * 0.04f)).grown(size * 0.01f), Palette::ink(0.28f));
    canvas.fillVertical(shape, Palette::shade(colour, 0.35f), Palette::shade(colour, -0.15f), centre.y - half,
                        centre.y + half);
    canvas.fill(shape.outline(std::max(size * 0.04f, 1.5f)), Palette::shade(colour, -0.5f));
    const Shape gloss = Shape::ellipse(centre + Vec2(-size * 0.14f, -size * 0.22f), size * 0.22f, size * 0.11f);
    // Cutting the gloss with a shrunken copy of the shape keeps it off the rim.
    canvas.fill(gloss & shape.grown(-size * 0.06f), Palette::white(0.45f));
}

void Emblems::face(ArtCanvas& canvas, int colour, const Vec2& centre, float scale) {
    glossy(canvas, faceShape(colour, centre, scale), Palette::piece(colour), centre, 100 * scale);
}

void Emblems::badge(ArtCanvas& canvas, const Vec2& centre, float radius, const Color4F& fill, const std::string& text) {
    canvas.fill(Shape::circle(centre + Vec2(0, radius * 0.08f), radius), Palette::ink(0.3f));
    canvas.fill(Shape::circle(centre, radius), fill);
    canvas.fill(Shape::circle(centre, radius).outline(std::max(radius * 0.14f, 1.5f)), Palette::white());
    // Longer texts are set smaller to fit the disc: at radius 20 one character gets 27, two get 22
    // and more get 18. size() counts bytes, so a sign outside ASCII counts as several.
    const float size = radius * (text.size() > 2 ? 0.9f : text.size() > 1 ? 1.1f : 1.35f);
    canvas.text(text, size, centre, Palette::white(), Palette::ink(0.6f), std::max(radius * 0.06f, 0.0f));
}

void Emblems::arrows(ArtCanvas& canvas, const Vec2& centre, float length, bool vertical) {
    const float half = length / 2;
    const float head = length * 0.16f;
    // Turns a place along and across the arrow into a canvas offset, so one set of numbers serves
    // both directions.
    auto at = [&](float along, float across) {
        return vertical ? centre + Vec2(across, along) : centre + Vec2(along, across);
    };
    const Shape shaft = Shape::capsule(at(-half + head, 0), at(half - head, 0), length * 0.055f);
    const Shape heads = Shape::polygon({at(-half, 0), at(-half + head * 1.3f, -head), at(-half + head * 1.3f, head)}) |
                        Shape::polygon({at(half, 0), at(half - head * 1.3f, -head), at(half - head * 1.3f, head)});
    // Shaft and heads become one shape, so the dark edge runs round the whole arrow and not across
    // the joints. At length 100 the growing adds up to 5 pixels beyond each tip.
    const Shape arrow = (shaft | heads.grown(1)).grown(0.5f);
    canvas.fill(arrow.grown(length * 0.035f), Palette::ink(0.7f));
    canvas.fill(arrow, Palette::white());
}

void Emblems::bomb(ArtCanvas& canvas, const Vec2& centre, float scale) {
    const float r = 44 * scale;
    // The body sits below the centre to make room for the fuse and spark above it. The fuse and
    // its cap are painted first so that the ball covers their lower ends.
    const Vec2 body = centre + Vec2(0, 6 * scale);
    canvas.fill(Shape::capsule(body + Vec2(r * 0.55f, -r * 0.8f), body + Vec2(r * 0.85f, -r * 1.12f), 4 * scale),
                Color4F(0.55f, 0.38f, 0.2f, 1));
    canvas.fill(Shape::box(body + Vec2(r * 0.5f, -r * 0.72f), Vec2(9 * scale, 7 * scale), 2 * scale),
                Color4F(0.3f, 0.32f, 0.38f, 1));
    glossy(canvas, Shape::circle(body, r), Color4F(0.2f, 0.22f, 0.3f, 1), body, r * 2);
    star(canvas, body + Vec2(r * 0.9f, -r * 1.2f), 11 * scale, Palette::gold());
}

void Emblems::fish(ArtCanvas& canvas, int colour, const Vec2& centre, float scale, bool flap) {
    auto p = [&](float x, float y) { return centre + Vec2(x, y) * scale; };
    // A flap narrows the tail's half height from 26 to 18, so alternating the two pictures makes
    // it beat.
    const float tail = flap ? 18 : 26;
    const Shape body = Shape::ellipse(p(-8, 0), 40 * scale, 27 * scale) |
                       Shape::polygon({p(22, 0), p(54, -tail), p(46, 0), p(54, tail)}).grown(2 * scale) |
                       Shape::polygon({p(-14, -22), p(6, -38), p(12, -20)}).grown(2 * scale);
    glossy(canvas, body, Palette::piece(colour), centre, 90 * scale);
    canvas.fill(Shape::circle(p(-28, -6), 8 * scale), Palette::white());
    canvas.fill(Shape::circle(p(-30, -6), 4 * scale), Palette::ink());
    canvas.fill(Shape::capsule(p(-2, -14), p(-2, 14), 2 * scale), Palette::dark(colour));
}

void Emblems::rainbowBall(ArtCanvas& canvas, const Vec2& centre, float scale) {
    const float r = 48 * scale;
    glossy(canvas, Shape::circle(centre, r), Color4F(0.22f, 0.16f, 0.32f, 1), centre, r * 2);
    for (int c = 0; c < 6; ++c) {
        const float angle = c * kPi / 3;
        // Sine and negative cosine start the ring of spots at the top and go clockwise.
        const Vec2 spot = centre + Vec2(std::sin(angle), -std::cos(angle)) * (r * 0.55f);
        canvas.fill(Shape::circle(spot, r * 0.2f), Palette::piece(c));
        canvas.fill(Shape::circle(spot, r * 0.2f).outline(1.5f), Palette::white(0.8f));
    }
    canvas.fill(Shape::circle(centre, r * 0.18f), Palette::white());
}

void Emblems::wheel(ArtCanvas& canvas, const Vec2& centre, float scale) {
    const float r = 52 * scale;
    for (int c = 0; c < 6; ++c) {
        const float a = c * kPi / 3;
        const float b = a + kPi / 3;
        const Vec2 tip = centre + Vec2(std::sin(b), -std::cos(b)) * r;
        // The near corner starts 0.35 radians (about 20 degrees) into the blade's 60 degree
        // sector, which leaves the gaps of a pinwheel. The hub painted afterwards covers the point
        // where the blades meet.
        const Vec2 side = centre + Vec2(std::sin(a + 0.35f), -std::cos(a + 0.35f)) * (r * 0.95f);
        const Shape blade = Shape::polygon({centre, side, tip}).grown(1.5f * scale);
        canvas.fill(blade, Palette::piece(c));
        canvas.fill(blade.outline(2.5f * scale), Palette::shade(Palette::piece(c), -0.5f));
    }
    canvas.fill(Shape::circle(centre, r * 0.18f), Palette::white());
    canvas.fill(Shape::circle(centre, r * 0.18f).outline(2 * scale), Palette::ink());
}

void Emblems::rock(ArtCanvas& canvas, const Vec2& centre, float scale, const Color4F& colour) {
    auto p = [&](float x, float y) { return centre + Vec2(x, y) * scale; };
    const Shape shape = Shape::polygon({p(-30, -46), p(18, -50), p(48, -24), p(50, 20), p(28, 48), p(-24, 50),
                                        p(-50, 22), p(-48, -20)})
                            .grown(3 * scale);
    glossy(canvas, shape, colour, centre, 100 * scale);
    const Color4F crack = Palette::shade(colour, -0.55f);
    canvas.fill(Shape::capsule(p(-20, -18), p(-4, -4), 2 * scale) | Shape::capsule(p(-4, -4), p(-12, 18), 2 * scale) |
                    Shape::capsule(p(20, 10), p(32, 28), 2 * scale),
                crack);
}

void Emblems::coin(ArtCanvas& canvas, const Vec2& centre, float radius, const Color4F& colour) {
    glossy(canvas, Shape::circle(centre, radius), colour, centre, radius * 2);
    canvas.fill(Shape::circle(centre, radius * 0.68f).outline(std::max(radius * 0.1f, 1.0f)), Palette::shade(colour, -0.3f));
    star(canvas, centre, radius * 0.45f, Palette::shade(colour, 0.4f));
}

void Emblems::padlock(ArtCanvas& canvas, const Vec2& centre, float scale, const Color4F& colour, const std::string& mark) {
    auto p = [&](float x, float y) { return centre + Vec2(x, y) * scale; };
    // The box keeps the part of the ring above y -8. The body starts at -9 and is painted later,
    // so it hides the cut ends.
    const Shape shackle = Shape::circle(p(0, -12), 15 * scale).outline(6 * scale) & Shape::box(p(0, -22), Vec2(30, 14) * scale);
    canvas.fill(shackle.grown(1.5f * scale), Palette::ink(0.7f));
    canvas.fill(shackle, Color4F(0.8f, 0.82f, 0.86f, 1));
    glossy(canvas, Shape::box(p(0, 8), Vec2(21, 17) * scale, 5 * scale), colour, p(0, 8), 40 * scale);
    canvas.text(mark, 20 * scale, p(0, 9), Palette::white(), Palette::ink(0.7f), 1.5f * scale);
}

void Emblems::star(ArtCanvas& canvas, const Vec2& centre, float radius, const Color4F& colour) {
    const Shape shape = Shape::star(centre, radius, radius * 0.45f, 5).grown(std::max(radius * 0.04f, 0.5f));
    // The dark edge is a larger star underneath, so the whole figure reaches a little beyond
    // `radius`.
    canvas.fill(shape.grown(std::max(radius * 0.1f, 1.0f)), Palette::shade(colour, -0.5f));
    canvas.fill(shape, colour);
}

}  // namespace art
