/*
 * Turns frame times into a progress from 0 to 1 and passes it to the subclass's update. Starting
 * resets the clock, so an action can be run again.
 */
#include "engine/IntervalAction.h"

#include <cmath>

namespace engine {

bool IntervalAction::initWithDuration(float duration) {
    if (!std::isfinite(duration) || duration < 0) {
        return false;
    }
    duration_ = duration;
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    stepped_ = false;
    quiet_until_ = -std::numeric_limits<double>::infinity();
}

void IntervalAction::step(float dt) {
    elapsed_ += dt;
    stepped_ = true;
    // Must not be set past the end: the final update would be skipped although isDone still turns
    // true.
    if (elapsed_ < quiet_until_) {
        return;
    }
    double progress = 1;
    // With a duration of 2, a first step of 0.5 gives progress 0.25. Near the end the progress
    // stays exactly 1.
    if (elapsed_ < duration_ - kTimeEpsilon) {
        progress = elapsed_ / duration_;
    }
    update(static_cast<float>(progress < 0 ? 0 : progress));
}

bool IntervalAction::isDone() const {
    // Without `stepped_` a zero duration would count as done before its first update.
    return stepped_ && elapsed_ >= duration_ - kTimeEpsilon;
}

}  // namespace engine
