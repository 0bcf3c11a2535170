/*
 * Reuses the motion of BezierTo for a curve given as offsets, changing only how it is anchored at
 * the start and how it is reversed.
 */
#include "engine/BezierBy.h"

namespace engine {

BezierBy* BezierBy::create(float duration, const BezierConfig& relative_curve) {
    auto* action = new BezierBy();
    return autoreleaseIfInit(action, action->initWithDuration(duration, relative_curve));
}

BezierBy* BezierBy::clone() const {
    return BezierBy::create(duration_, curve_);
}

BezierBy* BezierBy::reverse() const {
    // Offsets now count from the old end, so the control points trade places: an end of (10, 0)
    // becomes (-10, 0).
    const Vec2 back = -curve_.end_position;
    return BezierBy::create(duration_, {curve_.control_2 + back, curve_.control_1 + back, back});
}

void BezierBy::startWithTarget(Node* target) {
    BezierTo::startWithTarget(target);
    // The base has just subtracted the start from points that are already offsets, so both results
    // are replaced.
    relative_ = curve_;
    end_ = start_ + curve_.end_position;
}

}  // namespace engine
