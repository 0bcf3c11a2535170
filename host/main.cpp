// The desktop program that stands where the phone app's activity stands: with a display it opens a window
// on the home screen (or on one level with --level N); without one (or with --headless) it shows the home
// screen, plays the first level (or level N) by the board's hints and shows the level map after it, saving
// a screenshot of each screen and of every few moves.

#include "host/AssetFolder.h"
#include "host/DesktopGame.h"
#include "host/WindowFocus.h"

#include "app/AppDelegate.h"
#include "app/AppInit.h"

#include "engine/AudioEngine.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SoftwareBackEnd.h"
#include "engine/TestDriver.h"
#include "engine/sdl/WindowHost.h"
#include "game/DialogSelectMagic.h"
#include "game/LayerGame.h"
#include "manager/TovelManager.h"
#include "menu/LayerMenu.h"
#include "menu/LayerStageMap.h"
#include "meta/DialogBuyCoins.h"
#include "platform/DesktopVornePub.h"
#include "tools/autoplay/HeadlessPlayer.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr int kMovesPerScreenshot = 3;
constexpr const char* kNoSwapSound = "tovelbraskquorp_sound/sound_no_swap.mp3";
constexpr float kScreenshotScale = 0.5f;  // 540 x 960 pictures of the 1080 x 1920 screen
// The longest the home screen may take to show Play, in engine seconds.
constexpr double kHomeReadyLimit = 20;
// The map is shown this long (its build, the marker's walk) before its screenshot.
constexpr double kMapSettle = 3.5;

struct Options {
    bool headless = false;
    bool screenshots_given = false;
    std::filesystem::path screenshots = std::filesystem::absolute("screenshots");
    int level = 0;  // 1-based; 0: the home screen
    std::string assets;
};

bool saveScreenshot(const std::filesystem::path& folder, const std::string& name) {
    const std::string path = (folder / (name + ".png")).string();
    if (!engine::SoftwareBackEnd::saveScreenshot(path, kScreenshotScale)) {
        std::fprintf(stderr, "tovel: could not write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "tovel: cannot create %s\n", folder.string().c_str());
        return false;
    }
    return true;
}

// What the window shows now: the screen, and on a level what the player did there.
std::string screenName(bool with_moves = true) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene == nullptr) {
        return "nothing";
    }
    if (scene->getChildByName(LayerMenu::kNodeName) != nullptr) {
        return "the home screen";
    }
    if (engine::Node* map = scene->getChildByName(LayerStageMap::kNodeName)) {
        // What the map may show over itself, so that the window's test knows what its clicks reach.
        for (const engine::Node* child : map->getChildren()) {
            if (dynamic_cast<const DialogBuyCoins*>(child) != nullptr) {
                return "a sale offer on the level map";
            }
            if (dynamic_cast<const DialogSelectMagic*>(child) != nullptr) {
                return "the booster dialog";
            }
        }
        return "the level map";
    }
    if (DesktopGame::runningLevel() != nullptr && !with_moves) {
        return "level " + std::to_string(g->level);
    }
    if (DesktopGame::runningLevel() != nullptr) {
        // Swaps that made no match go back with their sound: together with the moves, every swap tried.
        int sent_back = 0;
        for (const engine::AudioEvent& event : engine::AudioEngine::instance().events()) {
            sent_back += event.call == engine::AudioCall::PlayEffect && event.path == kNoSwapSound ? 1 : 0;
        }
        return "level " + std::to_string(g->level) + " (" + std::to_string(g->drop_step) + " moves made, " +
               std::to_string(sent_back) + " swaps sent back)";
    }
    return "another screen";
}

// One line each time another screen comes up (people who make levels, and the window's test, follow it).
void reportScreenChange(std::string& shown) {
    const std::string screen = screenName(false);
    if (screen == shown) {
        return;
    }
    shown = screen;
    std::printf("tovel: on %s\n", screen.c_str());
    std::fflush(stdout);
}

bool windowFocused() {
    SDL_Window* window = SDL_GetKeyboardFocus();
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) == 0;
}

int playInWindow(const Options& options) {
    DesktopGame game;
    engine::WindowHost host;
    WindowFocus focus(
        [&] {
            std::printf("tovel: in the background\n");
            std::fflush(stdout);
            game.enterBackground();
        },
        [&] {
            std::printf("tovel: in the foreground\n");
            std::fflush(stdout);
            game.enterForeground();
        });
    const std::string save_folder = DesktopGame::defaultSaveFolder();
    std::string failure;
    std::string shown_screen;
    const int result = host.run(
        [&] {
            if (!game.start(save_folder)) {
                failure = "the save folder " + save_folder + " cannot be made";
            } else if (options.level > 0 ? !game.openLevel(options.level - 1) : !game.launch()) {
                failure = options.level > 0 ? "level " + std::to_string(options.level) + " did not start"
                                            : "the home screen did not start";
            }
            if (!failure.empty()) {
                host.requestQuit();
            }
        },
        [&] {
            focus.observe(windowFocused());
            game.watch();
            reportScreenChange(shown_screen);
            if (platform::DesktopVornePub::instance().exitRequested()) {
                host.requestQuit();
            }
        });
    if (failure.empty()) {
        std::printf("tovel: the window closed on %s\n", screenName().c_str());
        if (options.screenshots_given && makeFolder(options.screenshots)) {
            saveScreenshot(options.screenshots, "window");
            // No frame step follows to release what the picture made.
            engine::AutoreleasePool::instance().drain();
        }
    }
    engine::Director::instance().reset();
    if (!failure.empty()) {
        std::fprintf(stderr, "tovel: %s\n", failure.c_str());
        return 1;
    }
    return result;
}

// The home screen as the app opens it, until Play shows; its screenshot.
bool showHome(const std::filesystem::path& folder, int& shots) {
    // The saves stay where the headless player keeps them, in memory.
    platform::DesktopVornePub::instance().install();
    AppDelegate* delegate = AppInit::of_app_init();
    if (!delegate->application().launch()) {
        return false;
    }
    for (double t = 0; t < kHomeReadyLimit; t += engine::TestDriver::kFrame) {
        engine::TestDriver::step();
        const engine::Node* play = engine::TestDriver::find("button_play");
        if (play != nullptr && play->isVisible()) {
            break;
        }
    }
    engine::TestDriver::step();
    shots += saveScreenshot(folder, "home") ? 1 : 0;
    return true;
}

int playHeadless(const Options& options) {
    if (!makeFolder(options.screenshots)) {
        return 1;
    }
    const std::filesystem::path& folder = options.screenshots;
    HeadlessPlayer player;
    int shots = 0;
    if (!showHome(folder, shots)) {
        std::fprintf(stderr, "tovel: the home screen did not start\n");
        return 1;
    }
    AutoplayDef def;
    def.level_index = options.level > 0 ? options.level - 1 : 0;
    def.on_move = [&](int move, engine::Scene*) {
        if (move % kMovesPerScreenshot == 0) {
            shots += saveScreenshot(folder, "move_" + std::to_string(move)) ? 1 : 0;
        }
    };
    const AutoplayReport report = player.play(def);
    const int number = def.level_index + 1;
    if (report.result == AutoplayResult::NotStarted) {
        std::fprintf(stderr, "tovel: level %d did not start\n", number);
        return 1;
    }
    shots += saveScreenshot(folder, "end") ? 1 : 0;
    // Leaving the level for the map, as its result dialog's close would.
    engine::TestDriver::runScene(LayerStageMap::createScene());
    engine::TestDriver::advance(kMapSettle);
    shots += saveScreenshot(folder, "map") ? 1 : 0;
    std::printf("tovel: level %d %s after %d moves, score %lld, %lld stars\n", number,
                autoplay_result_name(report.result), report.moves, static_cast<long long>(report.score),
                static_cast<long long>(report.stars));
    std::printf("tovel: %d screenshots in %s\n", shots, folder.string().c_str());
    return 0;
}

bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool has_value = i + 1 < argc;
        if (std::strcmp(argv[i], "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(argv[i], "--screenshots") == 0 && has_value) {
            // Relative to where the command was run.
            options.screenshots = std::filesystem::absolute(argv[++i]);
            options.screenshots_given = true;
        } else if (std::strcmp(argv[i], "--level") == 0 && has_value) {
            char* end = nullptr;
            const long level = std::strtol(argv[++i], &end, 10);
            if (end == nullptr || *end != '\0' || level < 1 || level > 100000) {
                return false;
            }
            options.level = static_cast<int>(level);
        } else if (std::strcmp(argv[i], "--assets") == 0 && has_value) {
            options.assets = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--headless] [--screenshots folder] [--level N] [--assets folder]\n", argv[0]);
        return 2;
    }
    const std::string program = AssetFolder::programPath(argc > 0 ? argv[0] : nullptr);
    const std::string assets = AssetFolder::find(options.assets, program);
    if (assets.empty()) {
        std::fprintf(stderr, "tovel: %s\n", AssetFolder::missingMessage(options.assets, program).c_str());
        return 1;
    }
    engine::FileUtils::instance().setAssetRoot(assets);
    if (options.headless || !engine::WindowHost::isDisplayAvailable()) {
        return playHeadless(options);
    }
    return playInWindow(options);
}
