#pragma once
// Moves the node along a cubic Bézier curve whose control points and end are offsets from its start position.

#include "engine/BezierTo.h"

namespace engine {

class BezierBy : public BezierTo {
public:
    static BezierBy* create(float duration, const BezierConfig& relative_curve);

    BezierBy* clone() const override;
    // The same path travelled backwards, ending where this one starts.
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
};

}  // namespace engine
