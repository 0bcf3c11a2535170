#pragma once
// Turns the node to an angle (degrees, clockwise) over a duration, the short way round: the node ends at
// exactly the angle asked for, starting from the equivalent of its angle that lies within half a turn.

#include "engine/IntervalAction.h"

namespace engine {

class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float to_ = 0;     // the angle asked for (for RotateBy: the turn)
    float start_ = 0;  // the angle the blend starts from
    float end_ = 0;    // the angle at t = 1
};

}  // namespace engine
