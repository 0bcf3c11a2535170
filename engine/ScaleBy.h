#pragma once
// Multiplies the node's scale by a factor (per axis) over a duration.

#include "engine/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factor_x, float factor_y);

    ScaleBy* clone() const override;
    // Scales back by the inverse factors; a zero factor has no inverse and gives null.
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
};

}  // namespace engine
