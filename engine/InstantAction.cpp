/*
 * Completes on its first step by updating at progress 1, whatever the time passed; starting again
 * clears the done flag.
 */
#include "engine/InstantAction.h"

namespace engine {

void InstantAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void InstantAction::step(float /*dt*/) {
    done_ = true;
    update(1);
}

}  // namespace engine
