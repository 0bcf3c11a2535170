#pragma once
// Puts the node at a position at once.

#include "engine/Geometry.h"
#include "engine/InstantAction.h"

namespace engine {

class Place : public InstantAction {
public:
    static Place* create(const Vec2& position);

    Place* clone() const override;
    void update(float t) override;

private:
    Vec2 position_;
};

}  // namespace engine
