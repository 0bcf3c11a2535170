// The desktop program that stands where the phone app's activity stands: with a display it opens a window
// on the game; without one it says so.

#include "host/DesktopGame.h"

#include "engine/Director.h"
#include "engine/sdl/WindowHost.h"
#include "platform/DesktopVornePub.h"

#include <cstdio>
#include <string>

namespace {

int playInWindow() {
    DesktopGame game;
    engine::WindowHost host;
    bool started = false;
    const int result = host.run(
        [&] {
            started = game.start(DesktopGame::defaultSaveFolder()) && game.openNextLevel();
            if (!started) {
                host.requestQuit();
            }
        },
        [&] {
            game.watch();
            if (platform::DesktopVornePub::instance().exitRequested()) {
                host.requestQuit();
            }
        });
    engine::Director::instance().reset();
    if (!started) {
        std::fprintf(stderr, "tovel: the game could not start (save folder %s)\n",
                     DesktopGame::defaultSaveFolder().c_str());
        return 1;
    }
    return result;
}

}  // namespace

int main() {
    if (!engine::WindowHost::isDisplayAvailable()) {
        std::puts("tovel: no display to open a window on.");
        return 0;
    }
    return playInWindow();
}
