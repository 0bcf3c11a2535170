/*
 * Records the node's position at the start and interpolates from there to the end point as t
 * advances.
 */
#include "engine/MoveTo.h"

#include "engine/Interpolation.h"
#include "engine/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    return autoreleaseIfInit(action, action->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    to_ = position;
    return IntervalAction::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return MoveTo::create(duration_, to_);
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    // Kept apart from to_, so MoveBy can overwrite the end while clone still copies the position
    // asked for.
    end_ = to_;
}

void MoveTo::update(float t) {
    if (target_ != nullptr) {
        target_->setPosition(lerp(start_, end_, t));
    }
}

}  // namespace engine
