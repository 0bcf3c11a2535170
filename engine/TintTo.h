#pragma once
// Blends the node's colour to a colour over a duration.

#include "engine/Color.h"
#include "engine/IntervalAction.h"

namespace engine {

class TintTo : public IntervalAction {
public:
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, const Color3B& color);

    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B to_;
    float start_[3] = {255, 255, 255};  // red, green, blue at the start
    float end_[3] = {255, 255, 255};    // and at t = 1
};

}  // namespace engine
