/*
 * Makes its target invisible on update, whatever the progress, and does nothing without a target;
 * its reverse is a new Show.
 */
#include "engine/Hide.h"

#include "engine/Show.h"
#include "engine/Node.h"

namespace engine {

Hide* Hide::create() {
    return autoreleaseIfInit(new Hide(), true);
}

Hide* Hide::clone() const {
    return Hide::create();
}

InstantAction* Hide::reverse() const {
    return Show::create();
}

void Hide::update(float /*t*/) {
    if (target_ != nullptr) {
        target_->setVisible(false);
    }
}

}  // namespace engine
