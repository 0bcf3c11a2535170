/*
 * Small value types with float fields, which start at zero and work without any shared state. Rect
 * is built from the other two, an origin and a size, and derives its far edges and centre on each
 * call instead of storing them. Nothing here checks or normalises values, so negative sizes stay
 * as given.
 */
#pragma once
// Points, sizes and rectangles of the scene graph, in points with y growing upward.

#include <cfloat>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_value, float y_value) : x(x_value), y(y_value) {}

    constexpr Vec2 operator+(const Vec2& other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(const Vec2& other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor is not checked: with IEEE floats a zero gives infinities, or NaN for a zero
    // coordinate.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(const Vec2& other) { x += other.x; y += other.y; return *this; }
    Vec2& operator-=(const Vec2& other) { x -= other.x; y -= other.y; return *this; }
    // Exact comparison, so results of different roundings may differ; fuzzyEquals allows a tiny
    // gap.
    constexpr bool operator==(const Vec2& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const Vec2& other) const { return !(*this == other); }

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& other) const { return (*this - other).length(); }
    constexpr Vec2 midpoint(const Vec2& other) const { return {(x + other.x) / 2, (y + other.y) / 2}; }
    // Both coordinates differ by less than the float epsilon.
    bool fuzzyEquals(const Vec2& other) const {
        // The tolerance is absolute, about 0.00000012. Floats of magnitude 1 or more lie at least
        // that far apart, so for them this amounts to exact equality; it only forgives differences
        // nearer to zero.
        return std::fabs(x - other.x) < FLT_EPSILON && std::fabs(y - other.y) < FLT_EPSILON;
    }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    constexpr bool operator!=(const Size& other) const { return !(*this == other); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr Vec2 center() const { return {midX(), midY()}; }
    // All four edges count as inside: Rect(10, 20, 30, 40) contains (40, 60), and a point on an
    // edge shared by two rectangles is in both. A negative width or height contains nothing, as
    // the minimum then exceeds the maximum.
    constexpr bool containsPoint(const Vec2& point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool operator==(const Rect& other) const { return origin == other.origin && size == other.size; }
};

}  // namespace engine
