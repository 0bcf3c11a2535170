#pragma once
// Runs a progress timer's percentage from one value to another over a duration; on any other node it does
// nothing. Its reverse runs back.

#include "engine/IntervalAction.h"

namespace engine {

class ProgressFromTo : public IntervalAction {
public:
    static ProgressFromTo* create(float duration, float from_percentage, float to_percentage);
    bool initWithDuration(float duration, float from_percentage, float to_percentage);

    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

private:
    float from_ = 0;
    float to_ = 100;
};

}  // namespace engine
