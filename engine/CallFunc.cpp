/*
 * Holds a callable and runs it on each update(), whatever the time passed; the reverse makes the
 * same call.
 */
#include "engine/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->function_ = std::move(function);
    return autoreleaseIfInit(action, true);
}

CallFunc* CallFunc::clone() const {
    return CallFunc::create(function_);
}

CallFunc* CallFunc::reverse() const {
    return clone();
}

void CallFunc::update(float /*t*/) {
    // Calling an empty std::function would throw, so it is skipped.
    if (function_) {
        function_();
    }
}

}  // namespace engine
