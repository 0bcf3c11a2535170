/*
 * Switches a node's visibility from the fraction of time passed, after noting the visibility it
 * had at the start so that it can be put back.
 */
#include "engine/Blink.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

Blink* Blink::create(float duration, int blinks) {
    auto* action = new Blink();
    return autoreleaseIfInit(action, action->initWithDuration(duration, blinks));
}

bool Blink::initWithDuration(float duration, int blinks) {
    blinks_ = blinks;
    // A count of 0 or less fails the init.
    return blinks > 0 && IntervalAction::initWithDuration(duration);
}

Blink* Blink::clone() const {
    return Blink::create(duration_, blinks_);
}

Blink* Blink::reverse() const {
    // The pattern is not mirrored: the reverse also hides first.
    return Blink::create(duration_, blinks_);
}

void Blink::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    visible_at_start_ = target->isVisible();
}

void Blink::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    if (t >= 1) {
        target_->setVisible(visible_at_start_);
        return;
    }
    // The fraction is the position within the current blink. With 2 blinks, t = 0.3 gives 0.6,
    // shown; t = 0.6 gives 1.2, so 0.2, hidden.
    const float within = std::fmod(t * static_cast<float>(blinks_), 1.0f);
    target_->setVisible(within >= 0.5f);
}

void Blink::stop() {
    if (target_ != nullptr) {
        target_->setVisible(visible_at_start_);
    }
    IntervalAction::stop();
}

}  // namespace engine
