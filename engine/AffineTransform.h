#pragma once
// A 2D affine map (x', y') = (a x + c y + tx, b x + d y + ty), kept in doubles so that a node's world transform
// and its inverse give back the point they were given.

#include "engine/Geometry.h"

namespace engine {

struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }

    Vec2 apply(const Vec2& point) const {
        return {static_cast<float>(a * point.x + c * point.y + tx), static_cast<float>(b * point.x + d * point.y + ty)};
    }

    // This map after `first`: (this * first)(p) = this(first(p)).
    AffineTransform operator*(const AffineTransform& first) const {
        AffineTransform r;
        r.a = a * first.a + c * first.b;
        r.b = b * first.a + d * first.b;
        r.c = a * first.c + c * first.d;
        r.d = b * first.c + d * first.d;
        r.tx = a * first.tx + c * first.ty + tx;
        r.ty = b * first.tx + d * first.ty + ty;
        return r;
    }

    // The inverse map; a map that squashes the plane (a zero scale) answers the identity.
    AffineTransform inverse() const {
        const double determinant = a * d - b * c;
        if (determinant == 0) {
            return identity();
        }
        AffineTransform r;
        r.a = d / determinant;
        r.b = -b / determinant;
        r.c = -c / determinant;
        r.d = a / determinant;
        r.tx = (c * ty - d * tx) / determinant;
        r.ty = (b * tx - a * ty) / determinant;
        return r;
    }

    // The smallest axis-aligned rectangle holding the mapped rectangle.
    Rect apply(const Rect& rect) const;
};

inline Rect AffineTransform::apply(const Rect& rect) const {
    const Vec2 corners[4] = {apply(Vec2(rect.minX(), rect.minY())), apply(Vec2(rect.maxX(), rect.minY())),
                             apply(Vec2(rect.minX(), rect.maxY())), apply(Vec2(rect.maxX(), rect.maxY()))};
    float min_x = corners[0].x, max_x = corners[0].x, min_y = corners[0].y, max_y = corners[0].y;
    for (const Vec2& corner : corners) {
        min_x = corner.x < min_x ? corner.x : min_x;
        max_x = corner.x > max_x ? corner.x : max_x;
        min_y = corner.y < min_y ? corner.y : min_y;
        max_y = corner.y > max_y ? corner.y : max_y;
    }
    return Rect(min_x, min_y, max_x - min_x, max_y - min_y);
}

}  // namespace engine
