/*
 * Passes start, stop and updates on to an inner action, bending only the progress on the way. The
 * duration is read from the inner action once, at creation.
 */
#include "engine/EaseAction.h"

namespace engine {

EaseAction* EaseAction::create(IntervalAction* action, Easing easing, float rate) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* ease = new EaseAction();
    ease->inner_ = action;
    ease->easing_ = easing;
    ease->rate_ = rate;
    return autoreleaseIfInit(ease, ease->initWithDuration(action->getDuration()));
}

EaseAction* EaseAction::clone() const {
    // The inner action is cloned too, so the copy does not share one that is running on another
    // target.
    IntervalAction* copy = inner_->clone();
    return copy != nullptr ? EaseAction::create(copy, easing_, rate_) : nullptr;
}

EaseAction* EaseAction::reverse() const {
    IntervalAction* back = inner_->reverse();
    return back != nullptr ? EaseAction::create(back, reversedEasing(easing_), rate_) : nullptr;
}

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    IntervalAction::stop();
}

void EaseAction::update(float t) {
    // Elastic and back curves can hand the inner action a progress below 0 or above 1.
    inner_->update(easedProgress(easing_, t, rate_));
}

}  // namespace engine
