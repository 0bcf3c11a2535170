#pragma once
// The app's two native entry points for results of the Java side, handed to the desktop stand-in so that
// it can call them without linking to game code.

#include <functional>
#include <string>

namespace platform {

struct PurchaseResultHandler {
    std::function<void(const std::string& message)> buyItemOk;  // a product id or a prefixed message
    std::function<void()> buyItemFail;
};

}  // namespace platform
