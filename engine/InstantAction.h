#pragma once
// An action that does its whole work on its first step (show, hide, call, remove, place, flip).

#include "engine/FiniteTimeAction.h"

namespace engine {

class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

    InstantAction* clone() const override { return nullptr; }
    InstantAction* reverse() const override { return nullptr; }

private:
    bool done_ = false;
};

}  // namespace engine
