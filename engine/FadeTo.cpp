/*
 * Moves a node's opacity from the value it has at the start to a set end value, through
 * lerpChannel.
 */
#include "engine/FadeTo.h"

#include "engine/Interpolation.h"
#include "engine/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* action = new FadeTo();
    return autoreleaseIfInit(action, action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, std::uint8_t opacity) {
    to_ = opacity;
    return IntervalAction::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return FadeTo::create(duration_, to_);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read at the start, not at creation, so the fade begins from whatever opacity the node has by
    // then.
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_ != nullptr) {
        target_->setOpacity(lerpChannel(start_, to_, t));
    }
}

}  // namespace engine
