#pragma once
// Waits for a duration and does nothing: the pause between the steps of a sequence.

#include "engine/IntervalAction.h"

namespace engine {

class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);

    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace engine
