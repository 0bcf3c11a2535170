#pragma once
// A node of drawn shapes: dots, segments, polygons, rectangles and circles, recorded in the node's own space
// with their colours for a renderer (and for clipping stencils made of shapes).

#include "engine/BlendFunc.h"
#include "engine/Color4F.h"
#include "engine/Node.h"

#include <vector>

namespace engine {

class DrawNode : public Node {
public:
    enum class Shape { Dot, Segment, Polygon };

    // One recorded shape. Rectangles and circles are recorded as polygons of their corners or outline points.
    struct Primitive {
        Shape shape = Shape::Polygon;
        std::vector<Vec2> points;  // a dot's centre; a segment's two ends; a polygon's corners in order
        float radius = 0;          // a dot's radius; half a segment's width
        Color4F fill;              // a polygon's inside (alpha 0: not filled); a dot's or segment's colour
        float border_width = 0;    // a polygon's outline (0: none)
        Color4F border;
    };

    static DrawNode* create();

    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    // A line of width 2 * radius with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // Fewer than 3 points draw nothing.
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float border_width, const Color4F& border);
    // Rectangles between two opposite corners: an outline, or filled.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // Circles as polygons of `segments` points (at least 3), the first at `angle` radians: an outline, or
    // filled.
    void drawCircle(const Vec2& centre, float radius, float angle, unsigned segments, const Color4F& color);
    void drawSolidCircle(const Vec2& centre, float radius, float angle, unsigned segments, const Color4F& color);

    // Forgets every shape.
    void clear() { primitives_.clear(); }
    const std::vector<Primitive>& getPrimitives() const { return primitives_; }

    const BlendFunc& getBlendFunc() const { return blend_func_; }
    void setBlendFunc(const BlendFunc& blend) { blend_func_ = blend; }

private:
    std::vector<Primitive> primitives_;
    BlendFunc blend_func_ = BlendFunc::alphaPremultiplied();
};

}  // namespace engine
