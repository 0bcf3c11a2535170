#pragma once
// Turns the window's focus, as the host sees it each frame, into the app's background and foreground: the
// first loss of focus after the window had it goes to the background, getting it back to the foreground.
// A window that never had focus (a display without a window manager) is left alone.

#include <functional>

class WindowFocus {
public:
    WindowFocus(std::function<void()> background, std::function<void()> foreground)
        : background_(std::move(background)), foreground_(std::move(foreground)) {}

    // Once a frame: whether the window has focus and is not minimised.
    void observe(bool focused);
    bool inBackground() const { return in_background_; }

private:
    std::function<void()> background_;
    std::function<void()> foreground_;
    bool seen_focus_ = false;
    bool in_background_ = false;
};
