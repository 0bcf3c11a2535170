/*
 * Drives an inner action from frame time instead of a progress value, since an endless action has
 * no duration to divide by. step adds up seconds, finishes the rounds that have passed and passes
 * the rest on as progress.
 */
#include "engine/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    repeat->inner_ = action;
    return autoreleaseIfInit(repeat, true);
}

RepeatForever* RepeatForever::clone() const {
    FiniteTimeAction* copy = inner_->clone();
    return copy != nullptr ? RepeatForever::create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back != nullptr ? RepeatForever::create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    round_time_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::restartRound() {
    inner_->stop();
    inner_->startWithTarget(target_);
}

void RepeatForever::step(float dt) {
    const double round = inner_->getDuration();
    // A round of no length would never let the loop below end and would divide by zero, so it
    // finishes once per step.
    if (round <= kTimeEpsilon) {
        inner_->update(1);
        if (target_ != nullptr) {
            restartRound();
        }
        return;
    }
    round_time_ += dt;
    while (round_time_ >= round - kTimeEpsilon) {
        inner_->update(1);
        if (target_ == nullptr) {
            return;
        }
        restartRound();
        // With rounds of 1 s, 2.3 s finishes two and leaves 0.3. A round ended slightly early by
        // the tolerance leaves 0, not a negative time.
        round_time_ = round_time_ > round ? round_time_ - round : 0;
    }
    inner_->update(static_cast<float>(round_time_ / round));
}

}  // namespace engine
