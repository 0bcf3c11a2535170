/*
 * Builds the frame list and timing that Animate plays, from frames given directly or looked up by
 * name; the named form ends in the plain create, so both pass the same checks.
 */
#include "engine/Animation.h"

#include "engine/MissingAssets.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delay_per_frame, unsigned loops) {
    auto* animation = new Animation();
    for (SpriteFrame* frame : frames) {
        // A skipped null frame also shortens the duration, which is counted from the frames kept.
        if (frame != nullptr) {
            animation->frames_.emplace_back(frame);
        }
    }
    animation->delay_per_frame_ = delay_per_frame;
    animation->loops_ = loops;
    // A delay of 0 is accepted and makes the duration 0; a negative delay or zero loops fails the
    // check.
    return autoreleaseIfInit(animation, delay_per_frame >= 0 && loops > 0);
}

Animation* Animation::createWithSpriteFrameNames(const std::vector<std::string>& names, float delay_per_frame,
                                                 unsigned loops) {
    std::vector<SpriteFrame*> frames;
    for (const std::string& name : names) {
        SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
        if (frame == nullptr) {
            MissingAssets::instance().record(name);
            frame = SpriteFrameCache::instance().placeholderFor(name);
        }
        frames.push_back(frame);
    }
    return create(frames, delay_per_frame, loops);
}

float Animation::getDuration() const {
    // 5 frames at 0.1 seconds over 2 loops last 1 second.
    return static_cast<float>(frames_.size()) * delay_per_frame_ * static_cast<float>(loops_);
}

}  // namespace engine
