/*
 * Wraps one action and forwards starts, stops and scaled steps to it: at speed 2 a frame of 0.1 s
 * reaches it as 0.2 s.
 */
#include "engine/Speed.h"

namespace engine {

Speed* Speed::create(Action* action, float speed) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* wrapper = new Speed();
    wrapper->inner_ = action;
    wrapper->speed_ = speed;
    return autoreleaseIfInit(wrapper, true);
}

Speed* Speed::clone() const {
    Action* copy = inner_->clone();
    return copy != nullptr ? Speed::create(copy, speed_) : nullptr;
}

Speed* Speed::reverse() const {
    Action* back = inner_->reverse();
    // An inner action that gives no reverse makes the wrapper's reverse null too.
    return back != nullptr ? Speed::create(back, speed_) : nullptr;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    inner_->step(dt * speed_);
}

}  // namespace engine
