/*
 * Builds each button symbol as one Shape by joining, cutting and growing boxes, capsules, circles
 * and polygons. Lengths are fractions of `size`, which `at` turns into points round the centre, so
 * a symbol scales as a whole. Y grows downwards, so a negative y lies in the upper half. The
 * symbol functions keep no state and do not call one another; they share the helpers `at`,
 * `onCircle` and `wedge`.
 */
#include "tools/art/UiSymbols.h"

#include <cmath>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;

// A point of the symbol's square: x and y from -0.5 to 0.5 of the size.
Vec2 at(const Vec2& centre, float size, float x, float y) {
    return centre + Vec2(x, y) * size;
}

// Degrees run clockwise from the top: 0 gives (0, -radius) and 90 gives (radius, 0). With a zero
// centre and radius 1 the result is a bare direction, as `retry` uses it.
Vec2 onCircle(const Vec2& centre, float radius, float degrees) {
    const float angle = degrees * kPi / 180;
    return centre + Vec2(std::sin(angle), -std::cos(angle)) * radius;
}

// The part of the plane between two directions from the centre, clockwise from `from` (degrees, 0 up).
Shape wedge(const Vec2& centre, float reach, float from, float to) {
    // The arc is made of chords at most 30 degrees wide, whose middles lie at about 0.97 of
    // `reach`. Callers pass a reach far beyond the rings they cut, so these flat edges do not
    // show.
    std::vector<Vec2> corners{centre};
    for (float degrees = from; degrees < to; degrees += 30) {
        corners.push_back(onCircle(centre, reach, degrees));
    }
    // The loop stops short of `to`, so it is added here once: 20 to 80 gives corners at 20, 50 and
    // 80.
    corners.push_back(onCircle(centre, reach, to));
    return Shape::polygon(corners);
}

}  // namespace

Shape UiSymbols::pause(const Vec2& centre, float size) {
    const Vec2 half(size * 0.1f, size * 0.3f);
    return Shape::box(at(centre, size, -0.17f, 0), half, size * 0.05f) |
           Shape::box(at(centre, size, 0.17f, 0), half, size * 0.05f);
}

Shape UiSymbols::play(const Vec2& centre, float size) {
    return Shape::polygon({at(centre, size, -0.22f, -0.3f), at(centre, size, 0.34f, 0), at(centre, size, -0.22f, 0.3f)})
        .grown(size * 0.04f);
}

Shape UiSymbols::close(const Vec2& centre, float size) {
    const float r = size * 0.085f;
    return Shape::capsule(at(centre, size, -0.27f, -0.27f), at(centre, size, 0.27f, 0.27f), r) |
           Shape::capsule(at(centre, size, -0.27f, 0.27f), at(centre, size, 0.27f, -0.27f), r);
}

Shape UiSymbols::plus(const Vec2& centre, float size) {
    const float r = size * 0.09f;
    return Shape::capsule(at(centre, size, -0.3f, 0), at(centre, size, 0.3f, 0), r) |
           Shape::capsule(at(centre, size, 0, -0.3f), at(centre, size, 0, 0.3f), r);
}

Shape UiSymbols::tick(const Vec2& centre, float size) {
    const float r = size * 0.085f;
    // Both strokes end at this point with the same radius, which leaves a round joint without a
    // notch.
    const Vec2 corner = at(centre, size, -0.08f, 0.22f);
    return Shape::capsule(at(centre, size, -0.3f, 0.0f), corner, r) |
           Shape::capsule(corner, at(centre, size, 0.32f, -0.24f), r);
}

Shape UiSymbols::home(const Vec2& centre, float size) {
    const Shape roof =
        Shape::polygon({at(centre, size, -0.42f, 0.0f), at(centre, size, 0, -0.38f), at(centre, size, 0.42f, 0.0f)})
            .grown(size * 0.03f);
    // The body's top edge, 0.16 - 0.2 = -0.04, lies above the roof's base at 0, so the two overlap
    // and join without a seam.
    const Shape body = Shape::box(at(centre, size, 0, 0.16f), Vec2(size * 0.27f, size * 0.2f), size * 0.03f);
    // The door reaches down to 0.24 + 0.13 = 0.37, just past the body's 0.36, so that cutting it
    // out leaves the doorway open at the bottom.
    const Shape door = Shape::box(at(centre, size, 0, 0.24f), Vec2(size * 0.08f, size * 0.13f), size * 0.03f);
    return (roof | body) - door;
}

Shape UiSymbols::retry(const Vec2& centre, float size) {
    const float radius = size * 0.27f;
    const Shape ring = Shape::circle(centre, radius).outline(size * 0.12f) - wedge(centre, size, 20, 80);
    // The head sits at the ring's open end, pointing on clockwise.
    const Vec2 end = onCircle(centre, radius, 20);
    // The clockwise tangent at 20 degrees is the direction 20 + 90 = 110. Moving the gap means
    // changing the wedge's start, `end`, `along` and `out` together.
    const Vec2 along = onCircle(Vec2(), 1, 110);
    const Vec2 out = onCircle(Vec2(), 1, 20);
    const float head = size * 0.17f;
    // The tip runs 0.17 * 1.1 = 0.19 of the size into a gap about 0.28 long, so the ring still
    // looks open.
    const Shape arrow = Shape::polygon({end + out * head, end + along * head * 1.1f, end - out * head});
    return ring | arrow.grown(size * 0.015f);
}

Shape UiSymbols::speaker(const Vec2& centre, float size, bool waves) {
    Shape shape = Shape::box(at(centre, size, -0.25f, 0), Vec2(size * 0.09f, size * 0.11f), size * 0.02f) |
                  Shape::polygon({at(centre, size, -0.2f, -0.11f), at(centre, size, 0.04f, -0.3f),
                                  at(centre, size, 0.04f, 0.3f), at(centre, size, -0.2f, 0.11f)})
                      .grown(size * 0.02f);
    if (waves) {
        const Vec2 source = at(centre, size, 0.02f, 0);
        // 90 degrees points right, so 45 to 135 keeps just the quarter of each ring that faces
        // away from the speaker.
        const Shape cone = wedge(source, size, 45, 135);
        shape = shape | (Shape::circle(source, size * 0.16f).outline(size * 0.06f) & cone) |
                (Shape::circle(source, size * 0.3f).outline(size * 0.06f) & cone);
    }
    return shape;
}

Shape UiSymbols::note(const Vec2& centre, float size) {
    const float stem = size * 0.035f;
    const Vec2 left_head = at(centre, size, -0.18f, 0.24f);
    const Vec2 right_head = at(centre, size, 0.2f, 0.17f);
    const Shape heads = Shape::ellipse(left_head, size * 0.12f, size * 0.09f) |
                        Shape::ellipse(right_head, size * 0.12f, size * 0.09f);
    // The tops differ in height by 0.07, as the heads do, so both stems are equally tall and the
    // beam runs parallel to the heads.
    const Vec2 left_top = at(centre, size, -0.07f, -0.26f);
    const Vec2 right_top = at(centre, size, 0.31f, -0.33f);
    const Shape stems = Shape::capsule(left_head + Vec2(size * 0.1f, 0), left_top, stem) |
                        Shape::capsule(right_head + Vec2(size * 0.1f, 0), right_top, stem);
    // The beam is widened by the stem's radius at both ends to finish flush with the stems' outer
    // sides.
    const Shape beam = Shape::polygon({left_top + Vec2(-stem, 0), right_top + Vec2(stem, 0),
                                       right_top + Vec2(stem, size * 0.12f), left_top + Vec2(-stem, size * 0.12f)});
    return heads | stems | beam;
}

Shape UiSymbols::slash(const Vec2& centre, float size) {
    return Shape::capsule(at(centre, size, -0.36f, 0.36f), at(centre, size, 0.36f, -0.36f), size * 0.06f);
}

Shape UiSymbols::camera(const Vec2& centre, float size) {
    const Shape body = Shape::box(at(centre, size, -0.08f, 0.04f), Vec2(size * 0.26f, size * 0.2f), size * 0.06f);
    const Shape lens = Shape::polygon({at(centre, size, 0.16f, 0.04f), at(centre, size, 0.4f, -0.14f),
                                       at(centre, size, 0.4f, 0.22f)})
                           .grown(size * 0.02f);
    // The reels' lower edge, -0.26 + 0.11 = -0.15, dips 0.01 into the body, whose top is at -0.16;
    // raising them further would detach them.
    const Shape reels = Shape::circle(at(centre, size, -0.2f, -0.26f), size * 0.11f) |
                        Shape::circle(at(centre, size, 0.05f, -0.26f), size * 0.11f);
    return body | lens | reels;
}

}  // namespace art
