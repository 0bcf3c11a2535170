#pragma once
// Removes the node from its parent at once, with clean-up unless asked otherwise. Clean-up stops the
// action's own sequence, so nothing after it in that sequence runs.

#include "engine/InstantAction.h"

namespace engine {

class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create(bool cleanup = true);

    RemoveSelf* clone() const override;
    void update(float t) override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
