/*
 * Places the target from a count of its own steps and ignores the progress; the angle step is
 * fixed at init.
 */
#include "common/CircleAround.h"

#include "engine/Director.h"
#include "engine/Node.h"

#include <cmath>

namespace {

constexpr double kFullTurn = 6.283185307179586;  // radians

}  // namespace

CircleAround* CircleAround::create(float duration, const engine::Vec2& centre, float radius) {
    auto* action = new CircleAround();
    return engine::autoreleaseIfInit(action, action->initWithDuration(duration, centre, radius));
}

bool CircleAround::initWithDuration(float duration, const engine::Vec2& centre, float radius) {
    centre_ = centre;
    radius_ = radius;
    // A duration under one frame, zero included, is one step (and no division by zero).
    double frames = duration / engine::Director::instance().getAnimationInterval();
    // Negated so that a NaN quotient, as from 0 / 0, also becomes one step.
    if (!(frames >= 1)) {
        frames = 1;
    }
    angle_step_ = static_cast<float>(kFullTurn / frames);
    step_count_ = 1;
    return IntervalAction::initWithDuration(duration);
}

void CircleAround::update(float /*t*/) {
    if (target_ == nullptr) {
        return;
    }
    // The count starts at 1, so the first update lands one step past angle 0; with 100 frames that
    // is 0.0628 radians.
    const float angle = angle_step_ * step_count_;
    target_->setPosition(centre_.x + radius_ * std::cos(angle), centre_.y + radius_ * std::sin(angle));
    step_count_ += 1;
}
