/*
 * Keeps time for a track of named animations without posing anything. Setting or adding checks the
 * name against the data, then fills the current entry or the queue; each update advances the
 * current entry and moves on to the next once its start is reached. A queued start is counted from
 * the start of the entry before it, so comparing it with the current time is enough. initWithData
 * must run before any name is looked up, as the data pointer is used unchecked.
 */
#include "engine/SkeletonAnimation.h"

#include "engine/Action.h"
#include "engine/SkeletonDataCache.h"

#include <cmath>

namespace engine {

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data) {
    auto* node = new SkeletonAnimation();
    return autoreleaseIfInit(node, node->initWithData(data));
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeleton_file, const std::string& atlas_file,
                                                     float scale) {
    auto* node = new SkeletonAnimation();
    SkeletonData* data = SkeletonDataCache::instance().getData(skeleton_file, atlas_file);
    return autoreleaseIfInit(node, node->initWithData(data, scale));
}

bool SkeletonAnimation::initWithData(SkeletonData* data, float scale) {
    if (!init()) {
        return false;
    }
    data_ = data != nullptr ? data : SkeletonData::createPlaceholder("");
    data_scale_ = scale;
    scheduleUpdate();
    return true;
}

SkeletonAnimation::Entry SkeletonAnimation::makeEntry(const std::string& animation, bool loop) const {
    Entry entry;
    entry.name = animation;
    entry.loop = loop;
    entry.duration = data_->getAnimationDuration(animation);
    return entry;
}

bool SkeletonAnimation::setAnimation(const std::string& animation, bool loop) {
    if (animation.empty() || !data_->hasAnimation(animation)) {
        return false;
    }
    queue_.clear();
    current_ = makeEntry(animation, loop);
    return true;
}

// A loop of 2 s at time 5 is in its third round, so floor(2.5) is 2 and the end is 6. A once
// animation held past its end uses its present time, so that the next one does not start in the
// past.
double SkeletonAnimation::endOf(const Entry& previous, float delay) {
    double end = previous.duration;
    if (previous.loop && previous.duration > 0) {
        // The end of the round in progress.
        end = previous.duration * (1 + std::floor(previous.time / previous.duration + Action::kTimeEpsilon));
    } else if (previous.time > end) {
        end = previous.time;
    }
    return end + delay;
}

bool SkeletonAnimation::addAnimation(const std::string& animation, bool loop, float delay) {
    if (animation.empty() || !data_->hasAnimation(animation)) {
        return false;
    }
    Entry entry = makeEntry(animation, loop);
    if (isEmpty() && queue_.empty()) {
        if (delay <= 0) {
            current_ = entry;
            return true;
        }
        // The wait on an empty track counts from now.
        current_.time = 0;
    }
    // An entry still in the queue has time 0, so a looping one is followed after its first round.
    const Entry& previous = queue_.empty() ? current_ : queue_.back();
    entry.start = delay > 0 ? delay : endOf(previous, delay);
    queue_.push_back(entry);
    return true;
}

void SkeletonAnimation::clearTracks() {
    current_ = Entry();
    queue_.clear();
}

bool SkeletonAnimation::isCurrentComplete() const {
    return !isEmpty() && !current_.loop && current_.time >= current_.duration - Action::kTimeEpsilon;
}

bool SkeletonAnimation::setSkin(const std::string& skin) {
    if (skin.empty() || !data_->hasSkin(skin)) {
        return false;
    }
    skin_ = skin;
    return true;
}

void SkeletonAnimation::update(float dt) {
    current_.time += dt;
    // Left-over time carries into the next entry, so a chain of short animations keeps exact time.
    while (!queue_.empty() && current_.time >= queue_.front().start - Action::kTimeEpsilon) {
        // With a start of 1 and a time of 1.25, the next entry begins at 0.25; a start reached
        // early within the epsilon begins at 0.
        const double carried = current_.time - queue_.front().start;
        current_ = queue_.front();
        queue_.pop_front();
        current_.time = carried > 0 ? carried : 0;
    }
}

}  // namespace engine
