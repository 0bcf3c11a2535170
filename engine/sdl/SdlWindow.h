#pragma once
// The window back end: a resizable SDL2 window that shows the software back end's pictures, copied into the
// window's own pixel surface (a software frame buffer: no graphics driver draws them again) and sent to the
// screen, only the part that changed when that is known. SDL's video part must be started (see `WindowHost`).

#include "engine/PixelBox.h"

#include <string>

struct SDL_Window;

namespace engine {

class Bitmap;

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False (and the reason on the log) when no window can be made.
    bool open(const std::string& title, int width, int height);
    void close();
    bool isOpen() const { return window_ != nullptr; }

    // The window's size in its own pixels (mouse coordinates use the same).
    int width() const;
    int height() const;

    // Shows the picture over the whole window (scaled when the sizes differ).
    void present(const Bitmap& picture);
    // The same when only the box of it changed since the last picture shown: only that part is sent again.
    void present(const Bitmap& picture, const PixelBox& changed);

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace engine
