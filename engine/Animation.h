#pragma once
// A flip-book: sprite frames shown one after the other, each for the same delay, a number of loops.

#include "engine/Ref.h"
#include "engine/RefPtr.h"
#include "engine/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {

class Animation : public Ref {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delay_per_frame, unsigned loops = 1);
    // Frames from the sprite-frame cache; a name not in the cache gets a placeholder frame in its place, so
    // the timing stays as written.
    static Animation* createWithSpriteFrameNames(const std::vector<std::string>& names, float delay_per_frame,
                                                 unsigned loops = 1);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerFrame() const { return delay_per_frame_; }
    unsigned getLoops() const { return loops_; }
    // frames x delay x loops.
    float getDuration() const;
    // Whether the sprite goes back to the frame it showed before, once the animation ends or is stopped.
    bool getRestoreOriginalFrame() const { return restore_original_frame_; }
    void setRestoreOriginalFrame(bool restore) { restore_original_frame_ = restore; }

private:
    Animation() = default;

    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_per_frame_ = 0;
    unsigned loops_ = 1;
    bool restore_original_frame_ = false;
};

}  // namespace engine
