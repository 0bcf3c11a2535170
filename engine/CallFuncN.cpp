/*
 * Holds a callable and passes it the action's target on each update(); the reverse is a plain
 * copy.
 */
#include "engine/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = new CallFuncN();
    action->function_ = std::move(function);
    return autoreleaseIfInit(action, true);
}

CallFuncN* CallFuncN::clone() const {
    return CallFuncN::create(function_);
}

CallFuncN* CallFuncN::reverse() const {
    return clone();
}

void CallFuncN::update(float /*t*/) {
    // Without a target the call is skipped, so the function never receives null.
    if (function_ && target_ != nullptr) {
        function_(target_);
    }
}

}  // namespace engine
