/*
 * Keeps a pointer to the newest delegate and passes the host's calls on to its overrides.
 */
#include "engine/Application.h"

#include "engine/Clock.h"

namespace engine {

namespace {

Application*& current() {
    static Application* delegate = nullptr;
    return delegate;
}

}  // namespace

Application::Application() {
    current() = this;
}

Application::~Application() {
    // An older delegate destroyed late must not unregister the newer one.
    if (current() == this) {
        current() = nullptr;
    }
}

Application* Application::getInstance() {
    return current();
}

bool Application::launch() {
    // The clock and the attributes are set first, so the launch code already finds both in place.
    Clock::set(Clock::systemTime());
    GLView::setRequestedContextAttributes(glContextAttributes());
    return applicationDidFinishLaunching();
}

void Application::enterBackground() {
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    applicationWillEnterForeground();
}

}  // namespace engine
