/*
 * Blends the node's scale on each axis from what it is at the start to the scale asked for.
 */
#include "engine/ScaleTo.h"

#include "engine/Interpolation.h"
#include "engine/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scale_x, float scale_y) {
    auto* action = new ScaleTo();
    return autoreleaseIfInit(action, action->initWithDuration(duration, scale_x, scale_y));
}

bool ScaleTo::initWithDuration(float duration, float scale_x, float scale_y) {
    to_x_ = scale_x;
    to_y_ = scale_y;
    return IntervalAction::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return ScaleTo::create(duration_, to_x_, to_y_);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read here and not at creation, so that an action run after others continues from the scale
    // they left. The end has fields of its own because a subclass may compute it from the start,
    // while clone still needs the values asked for.
    start_x_ = target->getScaleX();
    start_y_ = target->getScaleY();
    end_x_ = to_x_;
    end_y_ = to_y_;
}

void ScaleTo::update(float t) {
    if (target_ != nullptr) {
        target_->setScale(lerp(start_x_, end_x_, t), lerp(start_y_, end_y_, t));
    }
}

}  // namespace engine
