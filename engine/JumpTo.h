#pragma once
// Jumps the node to a position in a number of hops of a height, over a duration.

#include "engine/Geometry.h"
#include "engine/IntervalAction.h"

namespace engine {

class JumpTo : public IntervalAction {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 to_;  // the position asked for (for JumpBy: the offset)
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 end_;
};

}  // namespace engine
