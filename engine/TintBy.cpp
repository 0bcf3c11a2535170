/*
 * Tints a node by an offset: once the base class has taken the node's current colour as the start,
 * the end is recomputed from it, and the inherited update blends between the two.
 */
#include "engine/TintBy.h"

namespace engine {

TintBy* TintBy::create(float duration, short red, short green, short blue) {
    auto* action = new TintBy();
    action->delta_[0] = red;
    action->delta_[1] = green;
    action->delta_[2] = blue;
    return autoreleaseIfInit(action, action->IntervalAction::initWithDuration(duration));
}

TintBy* TintBy::clone() const {
    return TintBy::create(duration_, delta_[0], delta_[1], delta_[2]);
}

TintBy* TintBy::reverse() const {
    return TintBy::create(duration_, static_cast<short>(-delta_[0]), static_cast<short>(-delta_[1]),
                          static_cast<short>(-delta_[2]));
}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    for (int channel = 0; channel < 3; ++channel) {
        // Overwrites the end the base just set from to_, so the base call must come first.
        end_[channel] = start_[channel] + delta_[channel];
    }
}

}  // namespace engine
