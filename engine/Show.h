#pragma once
// Shows the node at once.

#include "engine/InstantAction.h"

namespace engine {

class Show : public InstantAction {
public:
    static Show* create();

    Show* clone() const override;
    InstantAction* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
