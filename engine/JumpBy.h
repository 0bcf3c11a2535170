#pragma once
// Jumps the node by an offset from where it stands at the start (an offset of zero jumps in place).

#include "engine/JumpTo.h"

namespace engine {

class JumpBy : public JumpTo {
public:
    static JumpBy* create(float duration, const Vec2& offset, float height, int jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
};

}  // namespace engine
