/*
 * Builds flat shapes as closures that return a signed distance, each paired with a box that
 * painting need not look beyond. The factories capture their parameters, while the operators and
 * transforms copy their operands' functions into a new closure, so a result stays usable after its
 * operands are gone. Asking a combined shape for a distance therefore runs down through the nested
 * closures to the basic shapes. The box is worked out beside the function and has to keep covering
 * the shape, or painting would clip it.
 */
#include "tools/art/Shape.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;

// Projects `p` onto the line through `a` and `b` and clamps the position to the segment, so beyond
// an end the distance is to that end. `length` is the squared length; when both ends coincide it
// is 0, and t = 0 avoids the division and measures to `a`.
float segmentDistance(const Vec2& p, const Vec2& a, const Vec2& b) {
    const Vec2 ab = b - a;
    const float length = ab.x * ab.x + ab.y * ab.y;
    const float t = length > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length, 0.0f, 1.0f) : 0.0f;
    return p.distance(a + ab * t);
}

Shape::Bounds grownBy(const Shape::Bounds& b, float amount) {
    return {b.left - amount, b.top - amount, b.right + amount, b.bottom + amount};
}

Shape::Bounds joined(const Shape::Bounds& a, const Shape::Bounds& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

Shape::Bounds common(const Shape::Bounds& a, const Shape::Bounds& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Starts inside out so that the first point sets all four sides. An empty list leaves left greater
// than right.
Shape::Bounds boundsOf(const std::vector<Vec2>& points) {
    Shape::Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec2& p : points) {
        b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
    }
    return b;
}

}  // namespace

Shape Shape::circle(const Vec2& centre, float radius) {
    return Shape([=](const Vec2& p) { return p.distance(centre) - radius; }, Bounds::around(centre, radius, radius));
}

// On the edge k is 1, so the result is 0 there. With radii 4 and 2, a point 8 right of the centre
// has k = 2 and gradient 0.5, giving 1 * 2 / 0.5 = 4. The gradient is 0 at the centre, where the
// smaller radius is the depth. Both radii must be above 0.
Shape Shape::ellipse(const Vec2& centre, float radius_x, float radius_y) {
    // The distance scaled back by the gradient: close enough near the edge, where it matters.
    return Shape([=](const Vec2& p) {
        const float x = (p.x - centre.x) / radius_x;
        const float y = (p.y - centre.y) / radius_y;
        const float k = std::sqrt(x * x + y * y);
        const float gradient = std::sqrt(x * x / (radius_x * radius_x) + y * y / (radius_y * radius_y));
        return gradient > 0 ? (k - 1) * k / gradient : -std::min(radius_x, radius_y);
    }, Bounds::around(centre, radius_x, radius_y));
}

// Measures from an inner rectangle `corner` smaller on each side, then takes `corner` off again,
// so rounding doesn't enlarge the box. With half 10 x 10 and corner 2, the point (10, 0) from the
// centre gives 2 - 2 = 0, while (10, 10) gives 2.83 - 2 = 0.83, outside. `corner` must not exceed
// the smaller half, or the edge pulls in from `half`.
Shape Shape::box(const Vec2& centre, const Vec2& half, float corner) {
    return Shape([=](const Vec2& p) {
        const float qx = std::fabs(p.x - centre.x) - half.x + corner;
        const float qy = std::fabs(p.y - centre.y) - half.y + corner;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - corner;
    }, Bounds::around(centre, half.x, half.y));
}

Shape Shape::polygon(const std::vector<Vec2>& corners) {
    return Shape([corners](const Vec2& p) {
        float nearest = 1e9f;
        bool inside = false;
        // `j` trails `i` by one and starts at the last corner, which closes the outline. With no
        // corners the loop doesn't run and the point counts as far outside.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vec2& a = corners[i];
            const Vec2& b = corners[j];
            nearest = std::min(nearest, segmentDistance(p, a, b));
            // Counts the edges crossed by a ray to the right; an odd count means inside, whichever
            // way the corners run. The first test also rules out level edges, so b.y - a.y is
            // never 0 in the division.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside ? -nearest : nearest;
    }, boundsOf(corners));
}

Shape Shape::regular(const Vec2& centre, float radius, int sides, float turn) {
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) {
        // Sine for x and minus cosine for y put angle 0 straight up and, with y down, run
        // clockwise: for four sides, corner 1 lies directly right of the centre.
        const float angle = (turn + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * kPi / 180;
        corners.emplace_back(centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle));
    }
    return polygon(corners);
}

Shape Shape::star(const Vec2& centre, float outer, float inner, int points, float turn) {
    std::vector<Vec2> corners;
    // Even corners lie on the outer radius and odd ones on the inner, half a point's turn apart:
    // 45 degrees for four points.
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = (turn + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kPi / 180;
        corners.emplace_back(centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle));
    }
    return polygon(corners);
}

Shape Shape::capsule(const Vec2& from, const Vec2& to, float radius) {
    return Shape([=](const Vec2& p) { return segmentDistance(p, from, to) - radius; },
                 grownBy(boundsOf({from, to}), radius));
}

// Two overlapping circles joined to a triangle that points down. For size 100, r is 30, the
// circles sit 28.5 either side and 16.5 up, and the tip is 62 below the centre. After growing by 2
// the heart is about 121 wide, so `size` is a scale and not an exact width.
Shape Shape::heart(const Vec2& centre, float size) {
    const float r = size * 0.3f;
    const Shape lobes = circle(centre + Vec2(-r * 0.95f, -r * 0.55f), r) | circle(centre + Vec2(r * 0.95f, -r * 0.55f), r);
    const Shape point = polygon({centre + Vec2(-r * 1.86f, -r * 0.25f), centre + Vec2(r * 1.86f, -r * 0.25f),
                                 centre + Vec2(0, size * 0.62f)});
    return (lobes | point).grown(size * 0.02f);
}

// The smaller distance wins. The sign and the edge are exact, but within an overlap the value can
// understate the depth.
Shape Shape::operator|(const Shape& other) const {
    const Distance a = distance_, b = other.distance_;
    return Shape([a, b](const Vec2& p) { return std::min(a(p), b(p)); }, joined(bounds_, other.bounds_));
}

// Operands that don't meet leave a box with left beyond right or top beyond bottom.
Shape Shape::operator&(const Shape& other) const {
    const Distance a = distance_, b = other.distance_;
    return Shape([a, b](const Vec2& p) { return std::max(a(p), b(p)); }, common(bounds_, other.bounds_));
}

// Negating the other's distance turns it inside out. Cutting can't extend a shape, so this shape's
// box still covers the result.
Shape Shape::operator-(const Shape& other) const {
    const Distance a = distance_, b = other.distance_;
    return Shape([a, b](const Vec2& p) { return std::max(a(p), -b(p)); }, bounds_);
}

// A negative amount leaves the box as it was: larger than needed, but still covering the shape.
Shape Shape::grown(float amount) const {
    const Distance a = distance_;
    return Shape([a, amount](const Vec2& p) { return a(p) - amount; }, grownBy(bounds_, std::max(amount, 0.0f)));
}

// The band lies half on each side of the edge, so a width of 4 reaches 2 pixels out and 2 in.
Shape Shape::outline(float width) const {
    const Distance a = distance_;
    return Shape([a, width](const Vec2& p) { return std::fabs(a(p)) - width / 2; }, grownBy(bounds_, width / 2));
}

Shape Shape::moved(const Vec2& offset) const {
    const Distance a = distance_;
    const Bounds b = bounds_;
    return Shape([a, offset](const Vec2& p) { return a(p - offset); },
                 {b.left + offset.x, b.top + offset.y, b.right + offset.x, b.bottom + offset.y});
}

// Looks the point up in the unscaled shape, then multiplies the distance by `factor` to bring it
// back to pixels. A circle of radius 10 doubled about its centre gives, 30 pixels away, (15 - 10)
// * 2 = 10. `factor` must be above 0.
Shape Shape::scaled(float factor, const Vec2& about) const {
    const Distance a = distance_;
    const Bounds b = bounds_;
    return Shape([a, factor, about](const Vec2& p) { return a(about + (p - about) / factor) * factor; },
                 {about.x + (b.left - about.x) * factor, about.y + (b.top - about.y) * factor,
                  about.x + (b.right - about.x) * factor, about.y + (b.bottom - about.y) * factor});
}

// Left and right change places in the box: with the axis at 100, a box from 20 to 60 becomes 140
// to 180.
Shape Shape::mirroredX(float axis) const {
    const Distance a = distance_;
    const Bounds b = bounds_;
    return Shape([a, axis](const Vec2& p) { return a(Vec2(2 * axis - p.x, p.y)); },
                 {2 * axis - b.right, b.top, 2 * axis - b.left, b.bottom});
}

}  // namespace art
