#include "common/ArrowTo.h"

#include "engine/Node.h"

#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

ArrowTo* ArrowTo::create(float duration, const engine::BezierConfig& curve, float angle_offset) {
    auto* action = new ArrowTo();
    return engine::autoreleaseIfInit(action, action->initWithDuration(duration, curve, angle_offset));
}

bool ArrowTo::initWithDuration(float duration, const engine::BezierConfig& curve, float angle_offset) {
    curve_ = curve;
    angle_offset_ = angle_offset;
    return IntervalAction::initWithDuration(duration);
}

ArrowTo* ArrowTo::clone() const {
    return ArrowTo::create(duration_, curve_, angle_offset_);
}

ArrowTo* ArrowTo::reverse() const {
    return nullptr;
}

void ArrowTo::startWithTarget(engine::Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    first_start_ = start_;
    previous_ = start_;
    start_rotation_ = target->getRotation();
    current_rotation_ = start_rotation_;
    relative_ = {curve_.control_1 - start_, curve_.control_2 - start_, curve_.end_position - start_};
}

void ArrowTo::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    // Whatever moved the node since the last step moves the rest of the path with it.
    start_ += target_->getPosition() - previous_;
    const engine::Vec2 position = pointAt(t);
    target_->setPosition(position);
    if (!position.fuzzyEquals(previous_)) {
        turnAlong(previous_, position);
    }
    previous_ = position;
}

engine::Vec2 ArrowTo::pointAt(float t) const {
    if (t == 1) {
        // start + (end - start) can miss the end by a rounding step; the end itself cannot.
        return curve_.end_position + (start_ - first_start_);
    }
    return start_ + engine::bezierPointAt(relative_, t);
}

void ArrowTo::turnAlong(const engine::Vec2& from, const engine::Vec2& to) {
    // The engine turns clockwise, atan2 counter-clockwise.
    current_rotation_ = angle_offset_ - std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
    target_->setRotation(current_rotation_);
}
