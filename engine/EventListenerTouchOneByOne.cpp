/*
 * Creates one-by-one touch listeners and keeps the ids of the touches each has claimed. An id is
 * held at most once, and unclaiming one that is not held changes nothing.
 */
#include "engine/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleaseIfInit(new EventListenerTouchOneByOne(), true);
}

bool EventListenerTouchOneByOne::hasClaimed(int touch_id) const {
    return std::find(claimed_.begin(), claimed_.end(), touch_id) != claimed_.end();
}

void EventListenerTouchOneByOne::claim(int touch_id) {
    if (!hasClaimed(touch_id)) {
        claimed_.push_back(touch_id);
    }
}

void EventListenerTouchOneByOne::unclaim(int touch_id) {
    claimed_.erase(std::remove(claimed_.begin(), claimed_.end(), touch_id), claimed_.end());
}

}  // namespace engine
