#include "engine/JumpTo.h"

#include "engine/Interpolation.h"
#include "engine/Node.h"

#include <cmath>

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new JumpTo();
    return autoreleaseIfInit(action, action->initWithDuration(duration, position, height, jumps));
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    to_ = position;
    height_ = height;
    jumps_ = jumps;
    return jumps >= 0 && IntervalAction::initWithDuration(duration);
}

JumpTo* JumpTo::clone() const {
    return JumpTo::create(duration_, to_, height_, jumps_);
}

void JumpTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    end_ = to_;
}

void JumpTo::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    // Each hop is a parabola over its share of the time; every hop lands on the straight line to the end.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = height_ * 4 * hop * (1 - hop);
    const Vec2 ground = lerp(start_, end_, t);
    target_->setPosition(ground.x, ground.y + lift);
}

}  // namespace engine
