/*
 * Moves the target to the stored position on update, whatever progress is passed, and does nothing
 * while there is no target.
 */
#include "engine/Place.h"

#include "engine/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->position_ = position;
    return autoreleaseIfInit(action, true);
}

Place* Place::clone() const {
    return Place::create(position_);
}

void Place::update(float /*t*/) {
    if (target_ != nullptr) {
        target_->setPosition(position_);
    }
}

}  // namespace engine
