/*
 * Builds pauses of a given length; the copy and the reverse are both new pauses of the same
 * duration, since waiting has no direction.
 */
#include "engine/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    return autoreleaseIfInit(action, action->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const {
    return DelayTime::create(duration_);
}

DelayTime* DelayTime::reverse() const {
    return DelayTime::create(duration_);
}

}  // namespace engine
