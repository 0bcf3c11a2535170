#pragma once
// The desktop host's loop on an SDL2 window: each frame it turns window events into queued input, steps the
// director by the real time passed, draws the running scene with the software back end and shows it when
// anything on screen changed (else the window keeps its picture), then sleeps out the rest of the frame (the
// director's animation interval, 1/60 s). The window's size maps to the
// visible size: `points_per_pixel` world points per window pixel, so the default 540 x 960 window shows a
// 1080 x 1920 phone screen; resizing the window resizes the visible area.

#include "engine/SoftwareBackEnd.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlWindow.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class WindowHost {
public:
    struct Settings {
        std::string title = "Tovel";
        int width = 540;  // window pixels
        int height = 960;
        float points_per_pixel = 2;
        // Stop after this many frames (0: when the window is closed).
        std::uint64_t max_frames = 0;
        // The longest step given to the director, so that a stall (a debugger, a dragged window) does not
        // jump the game far ahead.
        double longest_step = 0.25;
    };

    // Whether a window can be seen here: SDL's video part starts on a real display, or on the driver that
    // SDL_VIDEODRIVER names.
    static bool isDisplayAvailable();

    WindowHost();
    explicit WindowHost(Settings settings);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Starts SDL's video part and opens the window; false without a display.
    bool open();
    // Opens the window if needed, sets the view to the window's visible size, calls `start` (launch the
    // application, or run a first scene), then loops until the window closes, `requestQuit` is called or
    // the frame limit is reached; `each_frame` runs after every frame's step. Answers 0, or 1 when no window
    // could be opened.
    int run(const std::function<void()>& start, const std::function<void()>& each_frame = {});
    // Ends the loop after the frame in progress (callable from game code inside a step).
    void requestQuit() { quit_ = true; }

    // Frames stepped, and of those the frames that drew a new picture.
    std::uint64_t frames() const { return frames_; }
    std::uint64_t drawnFrames() const { return drawn_frames_; }
    // The time a frame took to step, draw and show, without the wait: average and worst so far.
    double averageFrameSeconds() const {
        return timed_frames_ > 0 ? busy_seconds_ / static_cast<double>(timed_frames_) : 0;
    }
    double worstFrameSeconds() const { return worst_seconds_; }
    // Starts the frame times afresh (after the first frames, which decode the pictures).
    void resetFrameTimes();

    SoftwareBackEnd& backEnd() { return back_end_; }
    const Settings& settings() const { return settings_; }

private:
    // Fits the canvas, the input mapping and the director's view to a window of that size.
    void fitTo(int width, int height);
    void pollEvents();
    void frame(double dt);

    Settings settings_;
    SdlWindow window_;
    SdlInput input_;
    SoftwareBackEnd back_end_;
    bool video_started_ = false;
    bool quit_ = false;
    bool show_again_ = false;  // the window lost its picture (uncovered): show the last one again
    std::uint64_t frames_ = 0;
    std::uint64_t drawn_frames_ = 0;
    std::uint64_t timed_frames_ = 0;
    double busy_seconds_ = 0;
    double worst_seconds_ = 0;
};

}  // namespace engine
