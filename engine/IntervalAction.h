#pragma once
// An action spread over a duration: each step adds the frame's time and updates the target at the progress
// reached. The base class of the game's own timed actions: override `startWithTarget` and `update(t)`.

#include "engine/FiniteTimeAction.h"

#include <limits>

namespace engine {

class IntervalAction : public FiniteTimeAction {
public:
    // False for a negative or non-finite duration.
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    // The first step already counts its time: after a step of dt the progress is dt / duration. A zero
    // duration completes on the first step.
    void step(float dt) override;
    bool isDone() const override;

    // Seconds stepped since the start.
    double getElapsed() const { return elapsed_; }

    IntervalAction* clone() const override { return nullptr; }
    IntervalAction* reverse() const override { return nullptr; }

protected:
    // A step that leaves the elapsed time below this only adds its time: the subclass knows its update would
    // change nothing there. Reset by each start.
    double quiet_until_ = -std::numeric_limits<double>::infinity();

private:
    double elapsed_ = 0;
    bool stepped_ = false;
};

}  // namespace engine
