/*
 * Interpolates linearly between two stored percentages and hands the result to the target if it is
 * a ProgressTimer. Reversing makes a new action with the ends swapped.
 */
#include "engine/ProgressFromTo.h"

#include "engine/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float from_percentage, float to_percentage) {
    auto* action = new ProgressFromTo();
    return autoreleaseIfInit(action, action->initWithDuration(duration, from_percentage, to_percentage));
}

bool ProgressFromTo::initWithDuration(float duration, float from_percentage, float to_percentage) {
    if (!IntervalAction::initWithDuration(duration)) {
        return false;
    }
    from_ = from_percentage;
    to_ = to_percentage;
    return true;
}

void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
        // From 20 to 80, t = 0.25 gives 35; at the end to_ is used directly, so rounding cannot
        // leave the timer short of it.
        timer->setPercentage(t >= 1 ? to_ : from_ + (to_ - from_) * t);
    }
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(getDuration(), from_, to_);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(getDuration(), to_, from_);
}

}  // namespace engine
