#pragma once
// The application delegate: how the engine starts the game and tells it that the app leaves for the
// background or comes back. Its launch runs the home scene; a return to a level in play pauses it, unless a
// rewarded video or the video gift box is what the player went away for.

#include "engine/Application.h"

#include <cstdint>
#include <string>

class AppDelegate : private engine::Application {
public:
    static constexpr const char* kSettingAsset = "config/apple_setting";
    static constexpr const char* kViewTitle = "My Game";

    AppDelegate() = default;
    ~AppDelegate() override = default;

    // The delegate's moments as the engine calls them (the host's calls).
    engine::Application& application() { return *this; }

    // "use_which_spine" of the settings text: 1, 2 or 3 for exactly that one character, else 0.
    static std::int32_t of_read_use_which_spine(const std::string& settings);

    std::int64_t foreground_count = 0;  // returns to the foreground since the delegate was made

private:
    engine::GLContextAttrs glContextAttributes() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // A level in play that the return finds: paused unless a video or the gift box holds it.
    static void of_pause_level_on_return();
};
