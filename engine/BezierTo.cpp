/*
 * Moves a node along a cubic curve. Starting the action reads the node's position and turns the
 * absolute curve into offsets from it; each update then evaluates those offsets and adds the start
 * back. startWithTarget() must therefore run before update().
 */
#include "engine/BezierTo.h"

#include "engine/Node.h"

namespace engine {

namespace {

// The cubic Bézier term with a start at the origin.
float bezierAt(float control_1, float control_2, float end, float t) {
    const float u = 1 - t;
    // The start's own term is zero and left out. At t = 0.5 the three weights are 0.375, 0.375 and
    // 0.125.
    return 3 * u * u * t * control_1 + 3 * u * t * t * control_2 + t * t * t * end;
}

}  // namespace

Vec2 bezierPointAt(const BezierConfig& relative_curve, float t) {
    return {bezierAt(relative_curve.control_1.x, relative_curve.control_2.x, relative_curve.end_position.x, t),
            bezierAt(relative_curve.control_1.y, relative_curve.control_2.y, relative_curve.end_position.y, t)};
}

BezierTo* BezierTo::create(float duration, const BezierConfig& curve) {
    auto* action = new BezierTo();
    return autoreleaseIfInit(action, action->initWithDuration(duration, curve));
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& curve) {
    curve_ = curve;
    return IntervalAction::initWithDuration(duration);
}

BezierTo* BezierTo::clone() const {
    return BezierTo::create(duration_, curve_);
}

void BezierTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    // Taken from the position at this moment, so the same action started elsewhere bends
    // differently but ends at the same point.
    relative_ = {curve_.control_1 - start_, curve_.control_2 - start_, curve_.end_position - start_};
    end_ = curve_.end_position;
}

void BezierTo::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    // Places the node exactly on the end point, which start_ + offset could miss by a rounding
    // error.
    if (t == 1) {
        target_->setPosition(end_);
        return;
    }
    const Vec2 offset = bezierPointAt(relative_, t);
    target_->setPosition(start_ + offset);
}

}  // namespace engine
