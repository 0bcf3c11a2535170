/*
 * Reuses the absolute jump, with `to_` holding an offset instead of a position.
 */
#include "engine/JumpBy.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& offset, float height, int jumps) {
    auto* action = new JumpBy();
    return autoreleaseIfInit(action, action->initWithDuration(duration, offset, height, jumps));
}

JumpBy* JumpBy::clone() const {
    return JumpBy::create(duration_, to_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
    return JumpBy::create(duration_, -to_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    JumpTo::startWithTarget(target);
    // Has to follow the base call, which sets `start_` and takes `to_` for the end itself.
    end_ = start_ + to_;
}

}  // namespace engine
