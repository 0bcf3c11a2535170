#pragma once
// Blends the node's opacity to a value (0 to 255) over a duration.

#include "engine/IntervalAction.h"

#include <cstdint>

namespace engine {

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool initWithDuration(float duration, std::uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    std::uint8_t to_ = 255;
    float start_ = 255;
};

}  // namespace engine
