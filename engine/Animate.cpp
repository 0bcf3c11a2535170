/*
 * Turns an interval's progress into a frame index and sets that frame on the target sprite.
 * startWithTarget finds the sprite and saves its frame, update changes the frame, and stop may put
 * the saved one back.
 */
#include "engine/Animate.h"

#include "engine/Sprite.h"

#include <vector>

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (animation == nullptr) {
        return nullptr;
    }
    auto* action = new Animate();
    action->animation_ = animation;
    return autoreleaseIfInit(action, action->initWithDuration(animation->getDuration()));
}

Animate* Animate::clone() const {
    return Animate::create(animation_.get());
}

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    const auto& forward = animation_->getFrames();
    for (auto it = forward.rbegin(); it != forward.rend(); ++it) {
        frames.push_back(it->get());
    }
    Animation* backward = Animation::create(frames, animation_->getDelayPerFrame(), animation_->getLoops());
    if (backward == nullptr) {
        return nullptr;
    }
    backward->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return Animate::create(backward);
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    original_frame_ = sprite_ != nullptr ? sprite_->getSpriteFrame() : nullptr;
    // No frame has index -1, so the first update always sets one.
    shown_ = -1;
}

void Animate::stop() {
    // The restore must come before sprite_ is cleared.
    if (sprite_ != nullptr && animation_->getRestoreOriginalFrame() && original_frame_) {
        sprite_->setSpriteFrame(original_frame_.get());
    }
    sprite_ = nullptr;
    IntervalAction::stop();
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (sprite_ == nullptr || frames.empty()) {
        return;
    }
    const int count = static_cast<int>(frames.size());
    int index = count - 1;
    if (t < 1) {
        // With 4 frames and 2 loops, t = 0.6 gives 4.8, floored to 4, and 4 % 4 shows frame 0 of
        // the second loop. At t = 1 this would wrap to frame 0, hence the separate case for the
        // last frame. A negative t is held at frame 0.
        index = floorToInt(static_cast<double>(t) * count * animation_->getLoops()) % count;
        index = index < 0 ? 0 : index;
    }
    if (index != shown_) {
        shown_ = index;
        sprite_->setSpriteFrame(frames[index].get());
    }
}

}  // namespace engine
