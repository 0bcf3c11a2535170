/*
 * Makes the target node visible on update and reverses into a Hide action; without a target the
 * update does nothing.
 */
#include "engine/Show.h"

#include "engine/Hide.h"
#include "engine/Node.h"

namespace engine {

Show* Show::create() {
    return autoreleaseIfInit(new Show(), true);
}

Show* Show::clone() const {
    return Show::create();
}

InstantAction* Show::reverse() const {
    return Hide::create();
}

void Show::update(float /*t*/) {
    if (target_ != nullptr) {
        target_->setVisible(true);
    }
}

}  // namespace engine
