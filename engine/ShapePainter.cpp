/*
 * Breaks shapes down into filled outlines and shaded triangles for the picture painter. Primitives
 * are dispatched by kind: segments and polygon borders become rectangles with a dot at each end,
 * and a polygon that is not convex is cut into triangles first. Streaks take a separate path and
 * build their own strip. Points stay in the space they came in, with the transform passed on to
 * each fill; its scale is used here only to choose how finely a circle is divided.
 */
#include "engine/ShapePainter.h"

#include "engine/DrawNode.h"
#include "engine/MotionStreak.h"
#include "engine/PicturePainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// How many target pixels one unit of the space spans, roughly.
float pixelsPerUnit(const AffineTransform& to_target) {
    // The determinant is the factor by which areas grow, so its root is a mean length scale: 2
    // across and 8 up gives 4. The absolute value keeps a mirrored transform, with its negative
    // determinant, from yielding NaN.
    return static_cast<float>(std::sqrt(std::fabs(to_target.a * to_target.d - to_target.b * to_target.c)));
}

// One segment per pixel of radius within the limits, so edges there are about 6 pixels long: 5
// gives 12, 40 gives 40, 300 gives 96.
unsigned segmentsFor(float radius_pixels) {
    return static_cast<unsigned>(std::clamp(radius_pixels, 12.0f, 96.0f));
}

std::vector<Vec2> circle(const Vec2& centre, float radius, unsigned segments) {
    std::vector<Vec2> points;
    points.reserve(segments);
    for (unsigned i = 0; i < segments; ++i) {
        const float turn = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(centre.x + radius * std::cos(turn), centre.y + radius * std::sin(turn));
    }
    return points;
}

// Twice the signed area of triangle o, a, b: positive when the turn is counter-clockwise with y
// up, 0 when the points are in line.
float cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise; a point on an edge counts as inside.
bool insideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool isConvex(const std::vector<Vec2>& points) {
    float sign = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float turn = cross(points[i], points[(i + 1) % points.size()], points[(i + 2) % points.size()]);
        if (turn != 0) {
            if (sign != 0 && (turn > 0) != (sign > 0)) {
                return false;
            }
            sign = turn;
        }
    }
    return true;
}

Color4F faded(const Color4F& colour, float alpha) {
    return {colour.r, colour.g, colour.b, colour.a * alpha};
}

}  // namespace

std::vector<std::array<Vec2, 3>> ShapePainter::triangulate(const std::vector<Vec2>& polygon) {
    std::vector<std::array<Vec2, 3>> triangles;
    if (polygon.size() < 3) {
        return triangles;
    }
    std::vector<Vec2> ring = polygon;
    float area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Summed from the origin this is twice the signed area: a unit square gives 2
        // counter-clockwise and -2 clockwise.
        area += cross(Vec2(), ring[i], ring[(i + 1) % ring.size()]);
    }
    if (area < 0) {
        std::reverse(ring.begin(), ring.end());  // counter-clockwise from here on
    }
    // Each pass removes a corner or leaves the loop, so n corners take at most n - 3 passes; this
    // bound is only a backstop.
    std::size_t guard = ring.size() * ring.size();
    while (ring.size() > 3 && guard-- > 0) {
        bool cut = false;
        for (std::size_t i = 0; i < ring.size() && !cut; ++i) {
            const Vec2& a = ring[(i + ring.size() - 1) % ring.size()];
            const Vec2& b = ring[i];
            const Vec2& c = ring[(i + 1) % ring.size()];
            if (cross(a, b, c) <= 0) {
                continue;
            }
            bool empty = true;
            for (const Vec2& p : ring) {
                // Points equal to a corner are passed over, so a position repeated in the ring
                // does not block the ear.
                if (!(p == a || p == b || p == c) && insideTriangle(p, a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (empty) {
                // a, b and c refer into the ring, so they are copied out before the erase shifts
                // the elements.
                triangles.push_back({a, b, c});
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                cut = true;
            }
        }
        if (!cut) {
            break;  // not a simple polygon: the rest is dropped
        }
    }
    if (ring.size() == 3) {
        triangles.push_back({ring[0], ring[1], ring[2]});
    }
    return triangles;
}

void ShapePainter::drawPrimitives(const DrawNode& node, const AffineTransform& to_target, const PaintStyle& style) {
    for (const DrawNode::Primitive& shape : node.getPrimitives()) {
        switch (shape.shape) {
            case DrawNode::Shape::Dot:
                drawDot(shape.points.front(), shape.radius, to_target, style.tinted(shape.fill));
                break;
            case DrawNode::Shape::Segment:
                drawSegment(shape.points[0], shape.points[1], shape.radius, to_target, style.tinted(shape.fill));
                break;
            case DrawNode::Shape::Polygon:
                if (shape.fill.a > 0) {
                    drawPolygon(shape.points, to_target, style.tinted(shape.fill));
                }
                if (shape.border_width > 0 && shape.border.a > 0) {
                    const PaintStyle border = style.tinted(shape.border);
                    // The index wraps to close the outline, and half the width is passed since a
                    // segment takes a radius: width 4 gives radius 2.
                    for (std::size_t i = 0; i < shape.points.size(); ++i) {
                        drawSegment(shape.points[i], shape.points[(i + 1) % shape.points.size()],
                                    shape.border_width / 2, to_target, border);
                    }
                }
                break;
        }
    }
}

void ShapePainter::drawDot(const Vec2& centre, float radius, const AffineTransform& to_target,
                           const PaintStyle& style) {
    if (radius > 0) {
        painter_.fill(circle(centre, radius, segmentsFor(radius * pixelsPerUnit(to_target))), to_target, style);
    }
}

void ShapePainter::drawSegment(const Vec2& from, const Vec2& to, float radius, const AffineTransform& to_target,
                               const PaintStyle& style) {
    const float length = from.distance(to);
    if (radius <= 0) {
        return;
    }
    if (length > 0) {
        // The perpendicular, scaled to the radius: from (0, 0) to (10, 0) with radius 2 it is (0,
        // 2), giving corners (0, 2), (10, 2), (10, -2), (0, -2).
        const Vec2 across = Vec2(from.y - to.y, to.x - from.x) * (radius / length);
        painter_.fill({from + across, to + across, to - across, from - across}, to_target, style);
    }
    drawDot(from, radius, to_target, style);
    drawDot(to, radius, to_target, style);
}

void ShapePainter::drawPolygon(const std::vector<Vec2>& points, const AffineTransform& to_target,
                               const PaintStyle& style) {
    if (isConvex(points)) {
        painter_.fill(points, to_target, style);
        return;
    }
    for (const std::array<Vec2, 3>& triangle : triangulate(points)) {
        painter_.fill({triangle[0], triangle[1], triangle[2]}, to_target, style);
    }
}

void ShapePainter::drawStreak(const MotionStreak& streak, const AffineTransform& parent_to_target,
                              const PaintStyle& style) {
    std::vector<MotionStreak::TrailPoint> trail = streak.getTrail();
    // The strip is built from tail to head, so the node's present position goes last, at age 0,
    // unless the last point is already there.
    if (trail.empty() || trail.back().position != streak.getPosition()) {
        trail.push_back({streak.getPosition(), 0});
    }
    const float fade = streak.getFadeTime();
    const float half = streak.getStroke() / 2;
    // Two points make the shortest strip; this also keeps the divisor size() - 1 below from being
    // 0.
    if (trail.size() < 2 || half <= 0) {
        return;
    }
    // Each point's two edge corners, across the direction of travel there.
    std::vector<Vec2> left(trail.size());
    std::vector<Vec2> right(trail.size());
    std::vector<Color4F> colours(trail.size());
    for (std::size_t i = 0; i < trail.size(); ++i) {
        // An inner point takes its direction from both neighbours, so the two pieces meeting there
        // share one edge; the ends use their single neighbour.
        const Vec2 before = trail[i > 0 ? i - 1 : i].position;
        const Vec2 after = trail[i + 1 < trail.size() ? i + 1 : i].position;
        const Vec2 along = after - before;
        const float length = along.length();
        const Vec2 across = length > 0 ? Vec2(-along.y, along.x) * (half / length) : Vec2(0, half);
        left[i] = trail[i].position + across;
        right[i] = trail[i].position - across;
        // With a fade time of 2, a point aged 0.5 gets 0.75; without a fade time the whole strip
        // is opaque.
        const float alpha = fade > 0 ? std::clamp(1 - trail[i].age / fade, 0.0f, 1.0f) : 1.0f;
        colours[i] = faded(Color4F::white(), alpha);
    }
    Texture2D* texture = streak.getTexture();
    const Bitmap* bitmap = texture != nullptr ? texture->getBitmap() : nullptr;
    const float width = bitmap != nullptr ? static_cast<float>(bitmap->width()) : 0;
    const float height = bitmap != nullptr ? static_cast<float>(bitmap->height()) : 0;
    for (std::size_t i = 0; i + 1 < trail.size(); ++i) {
        // Texture rows are spread by point index, not by distance: three points on a height of 64
        // get 64, 32 and 0 from tail to head.
        const float v0 = height * (1 - static_cast<float>(i) / static_cast<float>(trail.size() - 1));
        const float v1 = height * (1 - static_cast<float>(i + 1) / static_cast<float>(trail.size() - 1));
        const Vec2 first[3] = {left[i], right[i], right[i + 1]};
        const Color4F first_colours[3] = {colours[i], colours[i], colours[i + 1]};
        const Vec2 first_texels[3] = {{0, v0}, {width, v0}, {width, v1}};
        painter_.fillShaded(first, first_colours, parent_to_target, style, bitmap, &first_texels);
        const Vec2 second[3] = {left[i], right[i + 1], left[i + 1]};
        const Color4F second_colours[3] = {colours[i], colours[i + 1], colours[i + 1]};
        const Vec2 second_texels[3] = {{0, v0}, {width, v1}, {0, v1}};
        painter_.fillShaded(second, second_colours, parent_to_target, style, bitmap, &second_texels);
    }
}

}  // namespace engine
