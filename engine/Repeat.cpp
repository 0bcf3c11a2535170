/*
 * Maps its own progress onto consecutive rounds of one inner action. The total duration is the
 * inner duration times the count; update turns t back into seconds, finishes the rounds that have
 * passed and gives the remainder to the current one. The inner action is started only when its
 * round is reached, so a round begins from the state the last one left.
 */
#include "engine/Repeat.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* repeat = new Repeat();
    return autoreleaseIfInit(repeat, repeat->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (action == nullptr) {
        return false;
    }
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = inner_->clone();
    return copy != nullptr ? Repeat::create(copy, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back != nullptr ? Repeat::create(back, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    completed_ = 0;
    inner_started_ = false;
}

void Repeat::stop() {
    if (inner_started_) {
        inner_->stop();
        inner_started_ = false;
    }
    IntervalAction::stop();
}

void Repeat::update(float t) {
    const double round = inner_->getDuration();
    const double time = t * static_cast<double>(duration_);
    while (target_ != nullptr && completed_ < times_) {
        if (!inner_started_) {
            inner_started_ = true;
            inner_->startWithTarget(target_);
        }
        const double begin = completed_ * round;
        // At t = 1 this test is skipped, so rounding cannot leave the last round unfinished. With
        // three rounds of 0.5 s, t = 0.5 is 0.75 s: the first round finishes and the second gets
        // 0.5.
        if (t < 1 && time < begin + round - kTimeEpsilon) {
            if (round > kTimeEpsilon) {
                inner_->update(static_cast<float>(progressWithin(time - begin, round)));
            }
            return;
        }
        inner_->update(1);
        // A null target here means that this action was stopped during the inner update, and stop
        // has already ended the inner action.
        if (target_ == nullptr) {
            return;
        }
        inner_->stop();
        ++completed_;
        inner_started_ = false;
    }
}

}  // namespace engine
