/*
 * Takes the target out of its parent on update, whatever the time passed in; a clone carries the
 * same clean-up flag.
 */
#include "engine/RemoveSelf.h"

#include "engine/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->cleanup_ = cleanup;
    return autoreleaseIfInit(action, true);
}

RemoveSelf* RemoveSelf::clone() const {
    return RemoveSelf::create(cleanup_);
}

void RemoveSelf::update(float /*t*/) {
    if (target_ != nullptr) {
        target_->removeFromParentAndCleanup(cleanup_);
    }
}

}  // namespace engine
