#pragma once
// Moves a node counter-clockwise round a circle by one fixed angle step per frame.

#include "engine/Geometry.h"
#include "engine/IntervalAction.h"

class CircleAround : public engine::IntervalAction {
public:
    // The step is one full turn over the frames the duration spans at the director's frame interval at
    // creation, so a turn takes that many frames however long they really last. A duration shorter than one
    // frame (zero included) is one step: a whole turn. Null for a negative duration. It cannot be copied or
    // reversed (clone and reverse give null).
    static CircleAround* create(float duration, const engine::Vec2& centre, float radius);
    bool initWithDuration(float duration, const engine::Vec2& centre, float radius);

    // The progress is not used: each call is one step further round.
    void update(float t) override;

private:
    engine::Vec2 centre_;
    float radius_ = 0;
    float angle_step_ = 0;  // radians per step
    float step_count_ = 1;  // the step about to be taken
};
