#pragma once
// The window back end: a resizable SDL2 window that shows the software back end's pictures, uploaded to a
// streaming texture and scaled to the window. SDL's video part must be started (see `WindowHost`).

#include <string>

struct SDL_Renderer;
struct SDL_Texture;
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

    // Shows the picture over the whole window.
    void present(const Bitmap& picture);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texture_width_ = 0;
    int texture_height_ = 0;
};

}  // namespace engine
