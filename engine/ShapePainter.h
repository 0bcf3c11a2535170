#pragma once
// Draws the shapes of draw nodes (dots, round-ended segments, polygons of any simple shape with their
// outlines) and the strips of motion streaks, through a picture painter.

#include "engine/AffineTransform.h"
#include "engine/Geometry.h"
#include "engine/PaintStyle.h"

#include <array>
#include <vector>

namespace engine {

class DrawNode;
class MotionStreak;
class PicturePainter;

class ShapePainter {
public:
    explicit ShapePainter(PicturePainter& painter) : painter_(painter) {}

    // Every primitive of the node, in the order drawn, in the node's space.
    void drawPrimitives(const DrawNode& node, const AffineTransform& to_target, const PaintStyle& style);
    // The streak's trail and the streak's own position as its head, in its parent's space: a strip of the
    // stroke's width that fades out toward its tail.
    void drawStreak(const MotionStreak& streak, const AffineTransform& parent_to_target, const PaintStyle& style);

    // Triangles covering a simple polygon (convex or not, either winding): ear clipping.
    static std::vector<std::array<Vec2, 3>> triangulate(const std::vector<Vec2>& polygon);

private:
    void drawDot(const Vec2& centre, float radius, const AffineTransform& to_target, const PaintStyle& style);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const AffineTransform& to_target,
                     const PaintStyle& style);
    void drawPolygon(const std::vector<Vec2>& points, const AffineTransform& to_target, const PaintStyle& style);

    PicturePainter& painter_;
};

}  // namespace engine
