/*
 * Interpolates a ProgressTimer's percentage from the value read at the start to a stored goal.
 * startWithTarget must run before update, because it supplies the starting value.
 */
#include "engine/ProgressTo.h"

#include "engine/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    auto* action = new ProgressTo();
    return autoreleaseIfInit(action, action->initWithDuration(duration, percentage));
}

bool ProgressTo::initWithDuration(float duration, float percentage) {
    if (!IntervalAction::initWithDuration(duration)) {
        return false;
    }
    to_ = percentage;
    return true;
}

void ProgressTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (const auto* timer = dynamic_cast<const ProgressTimer*>(target)) {
        // Read at the start and not at creation, so a clone needs only the duration and the goal.
        from_ = timer->getPercentage();
    }
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
        timer->setPercentage(t >= 1 ? to_ : from_ + (to_ - from_) * t);
    }
}

ProgressTo* ProgressTo::clone() const {
    return create(getDuration(), to_);
}

}  // namespace engine
