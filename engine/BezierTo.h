#pragma once
// Moves the node along a cubic Bézier curve from its position at the start, through two control points, to an
// end point, all in the parent's space.

#include "engine/Geometry.h"
#include "engine/IntervalAction.h"

namespace engine {

struct BezierConfig {
    Vec2 control_1;
    Vec2 control_2;
    Vec2 end_position;
};

// The point at t of a curve that starts at the origin (its points relative to the start).
Vec2 bezierPointAt(const BezierConfig& relative_curve, float t);

class BezierTo : public IntervalAction {
public:
    static BezierTo* create(float duration, const BezierConfig& curve);
    bool initWithDuration(float duration, const BezierConfig& curve);

    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierConfig curve_;     // as given: absolute here, relative to the start for BezierBy
    BezierConfig relative_;  // the curve relative to the start position
    Vec2 start_;
    Vec2 end_;  // where the node is at t = 1
};

}  // namespace engine
