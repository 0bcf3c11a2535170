#pragma once
// Shifts the node's colour by a signed amount per channel over a duration (kept within 0..255).

#include "engine/TintTo.h"

namespace engine {

class TintBy : public TintTo {
public:
    static TintBy* create(float duration, short red, short green, short blue);

    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    short delta_[3] = {0, 0, 0};
};

}  // namespace engine
