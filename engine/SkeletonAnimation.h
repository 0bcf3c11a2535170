#pragma once
// A node that plays a skeleton's animations on one track (track 0): an animation set now replaces the current
// one; one queued follows the animation before it when that ends (a looping one at the end of its current
// round). It keeps the skin, the current animation and its time, and runs while its node is active, so it
// pauses with the node. Nothing is drawn here.

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/SkeletonData.h"

#include <deque>
#include <string>

namespace engine {

class SkeletonAnimation : public Node {
public:
    // Null data gives a node on the placeholder data of a missing skeleton.
    static SkeletonAnimation* createWithData(SkeletonData* data);
    // The shared data of the skeleton file (see `SkeletonDataCache`); the atlas is ignored and the scale is
    // the one the skeleton is read at (kept, not drawn).
    static SkeletonAnimation* createWithFile(const std::string& skeleton_file, const std::string& atlas_file,
                                             float scale = 1);
    bool initWithData(SkeletonData* data, float scale = 1);

    SkeletonData* getData() const { return data_.get(); }
    float getDataScale() const { return data_scale_; }

    // Replaces the current animation at once; false (and nothing changes) for a name the data lacks.
    bool setAnimation(const std::string& animation, bool loop);
    // Queues an animation after the last one set or queued. A delay of 0 or less starts it when that one ends
    // (plus the delay); a positive delay starts it that many seconds after that one starts. On an empty track
    // it starts at once (after a positive delay). False for a name the data lacks.
    bool addAnimation(const std::string& animation, bool loop, float delay = 0);
    // Empties the track and its queue.
    void clearTracks();

    // The animation playing ("" for none), whether it loops, and seconds since it started.
    const std::string& getCurrentAnimation() const { return current_.name; }
    bool isCurrentLooping() const { return current_.loop; }
    double getCurrentTime() const { return current_.time; }
    // A once animation that has reached its end (it stays current, held on its last pose).
    bool isCurrentComplete() const;
    // The animations waiting, in order.
    std::size_t getQueuedCount() const { return queue_.size(); }

    // False (and the skin stays) for a skin the data lacks; "default" unless set.
    bool setSkin(const std::string& skin);
    const std::string& getSkin() const { return skin_; }

    void update(float dt) override;

private:
    struct Entry {
        std::string name;
        bool loop = false;
        float duration = 0;
        double time = 0;   // seconds since it started
        double start = 0;  // when queued: seconds after the previous entry's start
    };

    Entry makeEntry(const std::string& animation, bool loop) const;
    // When an entry queued after `previous` starts, from the previous one's start, for a delay of 0 or less.
    static double endOf(const Entry& previous, float delay);
    bool isEmpty() const { return current_.name.empty(); }

    RefPtr<SkeletonData> data_;
    float data_scale_ = 1;
    std::string skin_ = SkeletonData::kDefaultSkin;
    Entry current_;
    std::deque<Entry> queue_;
};

}  // namespace engine
