#pragma once
// Moves the node by an offset from where it stands when the action starts.

#include "engine/MoveTo.h"

namespace engine {

class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, const Vec2& offset);
    bool initWithDuration(float duration, const Vec2& offset);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 offset_;
};

}  // namespace engine
