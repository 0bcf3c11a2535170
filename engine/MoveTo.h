#pragma once
// Moves the node to a position in its parent's space over a duration.

#include "engine/Geometry.h"
#include "engine/IntervalAction.h"

namespace engine {

class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);

    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 to_;     // the position asked for
    Vec2 start_;  // the node's position at the start
    Vec2 end_;    // where the node is at t = 1
};

}  // namespace engine
