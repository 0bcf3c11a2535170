#pragma once
// Turns the node by an angle (degrees, clockwise) from its angle at the start, over a duration.

#include "engine/RotateTo.h"

namespace engine {

class RotateBy : public RotateTo {
public:
    static RotateBy* create(float duration, float degrees);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
};

}  // namespace engine
