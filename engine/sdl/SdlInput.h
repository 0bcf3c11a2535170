#pragma once
// Turns the desktop window's SDL events into the engine's queued input: the left mouse button as one touch
// (down, drags, up; cancelled when the window loses the mouse mid-touch), Escape and Backspace as the back
// key and the other keys the engine names, window points to world points (y up, scaled to the visible size).

#include "engine/Geometry.h"

#include <SDL.h>

namespace engine {

class SdlInput {
public:
    // `points_per_pixel`: world points per window pixel.
    explicit SdlInput(float points_per_pixel = 1) : points_per_pixel_(points_per_pixel) {}

    void setWindowHeight(int height) { window_height_ = height; }
    float pointsPerPixel() const { return points_per_pixel_; }

    // Queues what the event means for the game; false when it asks to quit.
    bool handle(const SDL_Event& event);

    // The world point of a window pixel.
    Vec2 toWorld(int x, int y) const;
    bool isTouching() const { return touching_; }

private:
    void key(const SDL_KeyboardEvent& event, bool pressed) const;

    float points_per_pixel_ = 1;
    int window_height_ = 0;
    bool touching_ = false;
    Vec2 last_;  // where the touch in progress was last seen
};

}  // namespace engine
