/*
 * Blends a node's colour from whatever it is when the action starts to a fixed target. Starting
 * captures both ends as floats, and each update interpolates between them and sets the result on
 * the node.
 */
#include "engine/TintTo.h"

#include "engine/Interpolation.h"
#include "engine/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    return autoreleaseIfInit(action, action->initWithDuration(duration, color));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    to_ = color;
    return IntervalAction::initWithDuration(duration);
}

TintTo* TintTo::clone() const {
    return TintTo::create(duration_, to_);
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read here, not at creation, so a clone or a rerun begins from the colour the node has by
    // then.
    const Color3B& from = target->getColor();
    start_[0] = from.r;
    start_[1] = from.g;
    start_[2] = from.b;
    end_[0] = to_.r;
    end_[1] = to_.g;
    end_[2] = to_.b;
}

void TintTo::update(float t) {
    if (target_ != nullptr) {
        target_->setColor({lerpChannel(start_[0], end_[0], t), lerpChannel(start_[1], end_[1], t),
                           lerpChannel(start_[2], end_[2], t)});
    }
}

}  // namespace engine
