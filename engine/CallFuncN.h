#pragma once
// Calls a function with the node the action runs on, when it is reached.

#include "engine/InstantAction.h"

#include <functional>

namespace engine {

class CallFuncN : public InstantAction {
public:
    static CallFuncN* create(std::function<void(Node*)> function);

    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> function_;
};

}  // namespace engine
