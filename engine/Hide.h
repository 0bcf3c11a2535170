#pragma once
// Hides the node at once (its actions go on).

#include "engine/InstantAction.h"

namespace engine {

class Hide : public InstantAction {
public:
    static Hide* create();

    Hide* clone() const override;
    InstantAction* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
