/*
 * Turns an offset into the end point that MoveTo interpolates towards.
 */
#include "engine/MoveBy.h"

#include "engine/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& offset) {
    auto* action = new MoveBy();
    return autoreleaseIfInit(action, action->initWithDuration(duration, offset));
}

bool MoveBy::initWithDuration(float duration, const Vec2& offset) {
    offset_ = offset;
    return IntervalAction::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return MoveBy::create(duration_, offset_);
}

MoveBy* MoveBy::reverse() const {
    return MoveBy::create(duration_, -offset_);
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Must follow the base call, which records start_ and sets end_ from to_, a value this class
    // does not set.
    end_ = start_ + offset_;
}

}  // namespace engine
