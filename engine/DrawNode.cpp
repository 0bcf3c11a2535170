/*
 * Turns each draw call into a Primitive appended to a list, so shapes keep the order of the calls
 * and stay until cleared. Rectangles and circles first become corner points and then go through
 * drawPolygon, which alone checks the point count and border width for them. Outlines and filled
 * shapes differ only in which of fill and border is left out.
 */
#include "engine/DrawNode.h"

#include <cmath>

namespace engine {

namespace {

// Alpha 0 marks an inside that is not filled, and stands in for the border colour when the border
// width is 0.
constexpr Color4F kNoColor(0, 0, 0, 0);

std::vector<Vec2> circlePoints(const Vec2& centre, float radius, float angle, unsigned segments) {
    // At least a triangle, so drawPolygon does not turn a circle down for too few points.
    const unsigned count = segments < 3 ? 3 : segments;
    const double step = 2 * 3.14159265358979323846 / count;
    std::vector<Vec2> points;
    points.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // Each angle is worked out from the index, so rounding errors do not add up around the
        // circle. With 4 segments, radius 10 and angle 0 about the origin, the points are close to
        // (10,0), (0,10), (-10,0) and (0,-10).
        const double turn = angle + step * i;
        points.emplace_back(static_cast<float>(centre.x + radius * std::cos(turn)),
                            static_cast<float>(centre.y + radius * std::sin(turn)));
    }
    return points;
}

// Walks round the edge so that sides do not cross: (0,0) and (4,2) give (0,0), (4,0), (4,2),
// (0,2). Any two opposite corners will do; only the winding changes.
std::vector<Vec2> rectPoints(const Vec2& origin, const Vec2& destination) {
    return {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
}

}  // namespace

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    return autoreleaseIfInit(node, node->init());
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    Primitive dot;
    dot.shape = Shape::Dot;
    dot.points = {centre};
    dot.radius = radius;
    dot.fill = color;
    primitives_.push_back(dot);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Primitive segment;
    segment.shape = Shape::Segment;
    segment.points = {from, to};
    segment.radius = radius;
    segment.fill = color;
    primitives_.push_back(segment);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float border_width,
                           const Color4F& border) {
    if (points.size() < 3) {
        return;
    }
    Primitive polygon;
    polygon.shape = Shape::Polygon;
    polygon.points = points;
    polygon.fill = fill;
    // A negative or NaN width becomes 0, which means no outline.
    polygon.border_width = border_width > 0 ? border_width : 0;
    polygon.border = border;
    primitives_.push_back(polygon);
}

// The outline is always 1 wide, with nothing inside.
void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    drawPolygon(rectPoints(origin, destination), kNoColor, 1, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    drawPolygon(rectPoints(origin, destination), color, 0, kNoColor);
}

void DrawNode::drawCircle(const Vec2& centre, float radius, float angle, unsigned segments, const Color4F& color) {
    drawPolygon(circlePoints(centre, radius, angle, segments), kNoColor, 1, color);
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, float angle, unsigned segments,
                               const Color4F& color) {
    drawPolygon(circlePoints(centre, radius, angle, segments), color, 0, kNoColor);
}

}  // namespace engine
