#pragma once
// Blinks the node a number of times over a duration: each blink is hidden for its first half and shown for
// its second. The node's visibility at the start comes back when the action ends or is stopped.

#include "engine/IntervalAction.h"

namespace engine {

class Blink : public IntervalAction {
public:
    static Blink* create(float duration, int blinks);
    bool initWithDuration(float duration, int blinks);

    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    int blinks_ = 1;
    bool visible_at_start_ = true;
};

}  // namespace engine
