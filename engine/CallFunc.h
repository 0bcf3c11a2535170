#pragma once
// Calls a function when it is reached: any callable, or a member function bound to its object. A stopped
// action never calls it.

#include "engine/InstantAction.h"

#include <functional>

namespace engine {

class CallFunc : public InstantAction {
public:
    static CallFunc* create(std::function<void()> function);
    template <typename T>
    static CallFunc* create(T* object, void (T::*method)()) {
        return create([object, method] { (object->*method)(); });
    }

    // A copy holds a copy of the callable (and of whatever it captured).
    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float t) override;

private:
    std::function<void()> function_;
};

}  // namespace engine
