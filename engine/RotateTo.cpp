/*
 * Fixes both ends of the turn when the action starts; update then only blends between them and
 * does nothing without a target.
 */
#include "engine/RotateTo.h"

#include "engine/Interpolation.h"
#include "engine/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    return autoreleaseIfInit(action, action->initWithDuration(duration, degrees));
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    to_ = degrees;
    return IntervalAction::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return RotateTo::create(duration_, to_);
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    end_ = to_;
    // The turn still to make, brought within half a turn either way.
    float turn = std::fmod(end_ - target->getRotation(), 360.0f);
    // fmod leaves less than a full turn either way, so one correction is enough. From 350 to 10 it
    // gives -340, which becomes 20, and the blend runs from -10 to 10.
    if (turn > 180) {
        turn -= 360;
    } else if (turn < -180) {
        turn += 360;
    }
    start_ = end_ - turn;
}

void RotateTo::update(float t) {
    if (target_ != nullptr) {
        target_->setRotation(lerp(start_, end_, t));
    }
}

}  // namespace engine
