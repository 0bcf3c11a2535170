#pragma once
// Scales the node to a scale (one for both axes, or one per axis) over a duration.

#include "engine/IntervalAction.h"

namespace engine {

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scale_x, float scale_y);
    bool initWithDuration(float duration, float scale_x, float scale_y);

    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float to_x_ = 1;  // the scale asked for
    float to_y_ = 1;
    float start_x_ = 1;  // the node's scale at the start
    float start_y_ = 1;
    float end_x_ = 1;  // the scale at t = 1
    float end_y_ = 1;
};

}  // namespace engine
