/*
 * Reuses the blend of RotateTo but sets its own ends, skipping the base's choice of the short way:
 * a turn of 720 from 30 ends at 750, two full turns on.
 */
#include "engine/RotateBy.h"

#include "engine/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy();
    return autoreleaseIfInit(action, action->initWithDuration(duration, degrees));
}

RotateBy* RotateBy::clone() const {
    return RotateBy::create(duration_, to_);
}

RotateBy* RotateBy::reverse() const {
    return RotateBy::create(duration_, -to_);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
    end_ = start_ + to_;
}

}  // namespace engine
