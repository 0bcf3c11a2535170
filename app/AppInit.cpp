#include "app/AppInit.h"

#include "app/AppDelegate.h"
#include "engine/Log.h"

#include <memory>

namespace {

std::unique_ptr<AppDelegate>& delegate() {
    static std::unique_ptr<AppDelegate> one;
    return one;
}

}  // namespace

AppDelegate* AppInit::of_app_init() {
    engine::Log::debug(kLogTag, "AppInit::of_app_init");
    // The old delegate goes first: the newest one made is the app's delegate.
    delegate().reset();
    delegate() = std::make_unique<AppDelegate>();
    return delegate().get();
}

AppDelegate* AppInit::of_delegate() {
    return delegate().get();
}

void AppInit::of_release() {
    delegate().reset();
}
