#pragma once
// A flat shape for the art generator, as a signed distance: how far a point (pixels, y down) lies outside
// the shape (negative inside). Shapes combine by union, intersection and cut, and give their outlines.

#include "engine/Geometry.h"

#include <functional>
#include <vector>

namespace art {

using engine::Vec2;

// Where a shape can be: painting looks no further (an unbounded shape reaches everywhere).
struct ShapeBounds {
    float left = -1e9f;
    float top = -1e9f;
    float right = 1e9f;
    float bottom = 1e9f;

    static ShapeBounds around(const Vec2& centre, float half_width, float half_height) {
        return {centre.x - half_width, centre.y - half_height, centre.x + half_width, centre.y + half_height};
    }
};

class Shape {
public:
    using Distance = std::function<float(const Vec2&)>;

    using Bounds = ShapeBounds;

    explicit Shape(Distance distance, const Bounds& bounds = Bounds()) : distance_(std::move(distance)), bounds_(bounds) {}

    static Shape circle(const Vec2& centre, float radius);
    static Shape ellipse(const Vec2& centre, float radius_x, float radius_y);
    // A rectangle round `centre`, `half` its size, with rounded corners.
    static Shape box(const Vec2& centre, const Vec2& half, float corner = 0);
    // Any simple polygon, in order.
    static Shape polygon(const std::vector<Vec2>& corners);
    // A regular polygon with a corner straight up, turned by `turn` degrees.
    static Shape regular(const Vec2& centre, float radius, int sides, float turn = 0);
    static Shape star(const Vec2& centre, float outer, float inner, int points, float turn = 0);
    // A line with round ends.
    static Shape capsule(const Vec2& from, const Vec2& to, float radius);
    static Shape heart(const Vec2& centre, float size);

    float distance(const Vec2& point) const { return distance_(point); }
    const Bounds& bounds() const { return bounds_; }

    Shape operator|(const Shape& other) const;  // union
    Shape operator&(const Shape& other) const;  // intersection
    Shape operator-(const Shape& other) const;  // this without the other
    // Grown outward by `amount` (shrunk for a negative one).
    Shape grown(float amount) const;
    // A band of that width along the edge.
    Shape outline(float width) const;
    Shape moved(const Vec2& offset) const;
    // Scaled about a point.
    Shape scaled(float factor, const Vec2& about) const;
    // Mirrored across the vertical line x = axis.
    Shape mirroredX(float axis) const;

private:
    Distance distance_;
    Bounds bounds_;
};

}  // namespace art
