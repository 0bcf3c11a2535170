// The desktop program that stands where the phone app's activity stands: with a display it opens a window
// on the game; without one (or with --headless) it plays the first level by the board's hints and saves a
// screenshot of the board every few moves.

#include "host/DesktopGame.h"

#include "engine/Director.h"
#include "engine/SoftwareBackEnd.h"
#include "engine/sdl/WindowHost.h"
#include "platform/DesktopVornePub.h"
#include "tools/autoplay/HeadlessPlayer.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr int kMovesPerScreenshot = 3;
constexpr float kScreenshotScale = 0.5f;  // 540 x 960 pictures of the 1080 x 1920 screen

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

bool saveScreenshot(const std::filesystem::path& folder, const std::string& name) {
    const std::string path = (folder / (name + ".png")).string();
    if (!engine::SoftwareBackEnd::saveScreenshot(path, kScreenshotScale)) {
        std::fprintf(stderr, "tovel: could not write %s\n", path.c_str());
        return false;
    }
    return true;
}

int playHeadless(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "tovel: cannot create %s\n", folder.string().c_str());
        return 1;
    }
    HeadlessPlayer player;
    DesktopGame::preloadSheets();
    AutoplayDef def;
    int shots = 0;
    def.on_move = [&](int move, engine::Scene*) {
        if (move % kMovesPerScreenshot == 0) {
            shots += saveScreenshot(folder, "move_" + std::to_string(move)) ? 1 : 0;
        }
    };
    const AutoplayReport report = player.play(def);
    if (report.result == AutoplayResult::NotStarted) {
        std::fprintf(stderr, "tovel: the first level did not start\n");
        return 1;
    }
    shots += saveScreenshot(folder, "end") ? 1 : 0;
    std::printf("tovel: level 1 %s after %d moves, score %lld, %lld stars\n", autoplay_result_name(report.result),
                report.moves, static_cast<long long>(report.score), static_cast<long long>(report.stars));
    std::printf("tovel: %d screenshots of the board in %s\n", shots, folder.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::filesystem::path folder = std::filesystem::absolute("screenshots");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--screenshots") == 0 && i + 1 < argc) {
            folder = std::filesystem::absolute(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--headless] [--screenshots folder]\n", argv[0]);
            return 2;
        }
    }
    if (headless || !engine::WindowHost::isDisplayAvailable()) {
        return playHeadless(folder);
    }
    return playInWindow();
}
