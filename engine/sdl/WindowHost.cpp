/*
 * Drives the game from a window: `run` opens it, fits everything to its size, then repeats poll,
 * step, draw and wait until `quit_` is set or the frame limit is met. `fitTo` is the one place
 * where a size reaches the canvas, the input mapping, the device and the director's view, so they
 * stay in agreement. Polling comes before the step, so a new size is in force before that frame is
 * drawn. `show_again_` carries an expose event from `pollEvents` to `frame`.
 */
#include "engine/sdl/WindowHost.h"

#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

double secondsSince(std::uint64_t start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

bool WindowHost::isDisplayAvailable() {
    const bool was_started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    const bool asked_for = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!was_started && !asked_for && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        return false;  // a terminal or CI: not even worth SDL's probing
    }
    if (!was_started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    // Without a display SDL falls back on drivers that show nothing; they count only when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool shows_nothing = driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // SDL counts subsystem starts, so this undoes only the start made above; the driver's name is
    // compared first because it is gone once video stops.
    if (!was_started) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return !shows_nothing || asked_for;
}

WindowHost::WindowHost() : WindowHost(Settings()) {}

// The later members read `settings_`, not the moved-from parameter, which works because
// `settings_` is declared first.
WindowHost::WindowHost(Settings settings)
    : settings_(std::move(settings)),
      input_(settings_.points_per_pixel),
      back_end_(std::max(settings_.width, 1), std::max(settings_.height, 1)) {}

WindowHost::~WindowHost() {
    // The window has to go before SDL's video part does; the member's own destructor would run
    // only after this body.
    window_.close();
    if (video_started_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool WindowHost::open() {
    if (window_.isOpen()) {
        return true;
    }
    if (!video_started_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::warn("window", std::string("no display: ") + SDL_GetError());
            return false;
        }
        video_started_ = true;
    }
    return window_.open(settings_.title, settings_.width, settings_.height);
}

void WindowHost::fitTo(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (back_end_.width() != width || back_end_.height() != height) {
        back_end_.resize(width, height);
    }
    input_.setWindowHeight(height);
    const Size visible(static_cast<float>(width) * settings_.points_per_pixel,
                       static_cast<float>(height) * settings_.points_per_pixel);
    Device::setScreenSize(visible);
    Director& director = Director::instance();
    if (director.getOpenGLView() == nullptr) {
        director.setOpenGLView(GLView::create(settings_.title));
    }
    director.getOpenGLView()->setFrameSize(visible);
    director.getOpenGLView()->setVisibleSize(visible);
}

int WindowHost::run(const std::function<void()>& start, const std::function<void()>& each_frame) {
    if (!open()) {
        return 1;
    }
    // Cleared before `start` is called, so a `requestQuit` made inside `start` ends the run before
    // its first frame.
    quit_ = false;
    fitTo(window_.width(), window_.height());
    if (start) {
        start();
    }
    fitTo(window_.width(), window_.height());  // the start may have made a view of its own
    // Read after `start`, so its loading time does not count in the first step.
    std::uint64_t last = SDL_GetPerformanceCounter();
    while (!quit_) {
        const std::uint64_t frame_start = SDL_GetPerformanceCounter();
        pollEvents();
        const double dt = std::clamp(static_cast<double>(frame_start - last) /
                                         static_cast<double>(SDL_GetPerformanceFrequency()),
                                     0.0, settings_.longest_step);
        last = frame_start;
        frame(dt);
        if (each_frame) {
            each_frame();
        }
        const double busy = secondsSince(frame_start);
        ++timed_frames_;
        busy_seconds_ += busy;
        worst_seconds_ = std::max(worst_seconds_, busy);
        // `frames_` is not reset by `run`, so the limit counts frames over all runs of this host.
        if (settings_.max_frames != 0 && frames_ >= settings_.max_frames) {
            break;
        }
        const double rest = Director::instance().getAnimationInterval() - busy;
        // Also keeps a negative rest from being cast to unsigned. At 1/60 s with 4 ms busy, 12.67
        // ms remain and 12 are slept.
        if (rest > 0) {
            SDL_Delay(static_cast<Uint32>(std::floor(rest * 1000)));
        }
    }
    return 0;
}

void WindowHost::resetFrameTimes() {
    timed_frames_ = 0;
    busy_seconds_ = 0;
    worst_seconds_ = 0;
}

void WindowHost::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (!input_.handle(event)) {
            quit_ = true;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            fitTo(event.window.data1, event.window.data2);
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            show_again_ = true;
        }
    }
}

void WindowHost::frame(double dt) {
    Director::instance().step(dt);
    const bool drawn = back_end_.renderSceneIfChanged();
    if (drawn || show_again_) {
        // With nothing drawn, the default box stands for no change, and `present` then sends the
        // whole surface again.
        window_.present(back_end_.canvas(), drawn ? back_end_.renderer().redrawnBox() : PixelBox());
        show_again_ = false;
    }
    ++frames_;
    drawn_frames_ += drawn ? 1 : 0;
}

}  // namespace engine
