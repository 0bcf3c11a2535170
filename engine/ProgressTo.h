#pragma once
// Runs a progress timer's percentage from wherever it stands at the start to a value over a duration, ending
// exactly on it; on any other node it does nothing.

#include "engine/IntervalAction.h"

namespace engine {

class ProgressTo : public IntervalAction {
public:
    static ProgressTo* create(float duration, float percentage);
    bool initWithDuration(float duration, float percentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;

private:
    float from_ = 0;
    float to_ = 0;
};

}  // namespace engine
