// The developer tools on the level pack "001", from the command line:
//
//   tovel_devtools [--save DIR] [--assets DIR] [--seed N] COMMAND [ARGS]
//     pack                   packed level files into DIR/level/
//     encode [FILE...]       the encoded text of each file on the output; without files, one line per level
//                            of the pack with its size before and after
//     report                 the feature report DIR/_ttt_kkk_qqq_aaa_bbb_0674
//     reorder                the reordered files in DIR/level_new_order/ and their table
//     capture [FROM] [OUT]   a picture of every level from the 1-based FROM on, into OUT (default DIR/capture)
//     garden [FILE]          a picture of the garden test view (default DIR/garden.png)
//
// DIR is the save folder the tools use as the writable directory (default "devtools_save"); the repository's
// assets are the default asset root.

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/SoftwareBackEnd.h"
#include "engine/TestDriver.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "manager/devtools/FeatureReport.h"
#include "manager/devtools/LevelPacker.h"
#include "manager/devtools/LevelReorderer.h"
#include "manager/devtools/LevelTextEncoder.h"
#include "menu/devtools/GardenView.h"
#include "menu/devtools/LevelCapture.h"
#include "platform/DesktopVornePub.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kPreloadList = "config/apple_resource_loading_file_list";

struct Options {
    std::string save = "devtools_save";
    std::string assets;
    unsigned seed = static_cast<unsigned>(std::time(nullptr));
    std::string command;
    std::vector<std::string> args;
};

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--save DIR] [--assets DIR] [--seed N] pack | encode [FILE...] | report | reorder | "
                 "capture [FROM] [OUT] | garden [FILE]\n",
                 program);
    return 2;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (options.command.empty() && arg == "--save" && has_value) {
            options.save = argv[++i];
        } else if (options.command.empty() && arg == "--assets" && has_value) {
            options.assets = argv[++i];
        } else if (options.command.empty() && arg == "--seed" && has_value) {
            options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (options.command.empty()) {
            options.command = arg;
        } else {
            options.args.push_back(arg);
        }
    }
    return !options.command.empty();
}

// What the home screen does before any tool runs: the save folder, the Java side's stand-in, the clock, the
// manager's start-up and the sprite sheets the loading screen preloads.
bool startGame(const Options& options) {
    std::error_code error;
    std::filesystem::create_directories(options.save, error);
    if (error) {
        std::fprintf(stderr, "tovel_devtools: cannot create %s\n", options.save.c_str());
        return false;
    }
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setWritablePath(std::filesystem::absolute(options.save).string());
    if (!options.assets.empty()) {
        files.setAssetRoot(std::filesystem::absolute(options.assets).string());
    }
    platform::DesktopVornePub::instance().install();
    engine::Clock::set(engine::Clock::systemTime());
    std::srand(options.seed);
    g->of_init();
    const std::string list = files.getStringFromFile(kPreloadList);
    for (const std::string& sheet : PF::spilt(PF::key_format(list, "picture"), "\n")) {
        PUI::of_add_cache(sheet);
    }
    return true;
}

int encode(const std::vector<std::string>& paths) {
    const engine::FileUtils& files = engine::FileUtils::instance();
    if (!paths.empty()) {
        for (const std::string& path : paths) {
            std::string text = files.getStringFromFile(std::filesystem::absolute(path).string());
            LevelTextEncoder::of_create_new_screen_data_encode_level(text);
            std::printf("%s\n", text.c_str());
        }
        return 0;
    }
    for (const LevelEntry& entry : g->level_list->entries) {
        const std::string original = files.getStringFromFile(files.fullPathForFilename(entry.path));
        std::string text = original;
        LevelTextEncoder::of_create_new_screen_data_encode_level(text);
        std::printf("%s: %zu -> %zu characters\n", entry.path.c_str(), original.size(), text.size());
    }
    return 0;
}

int capture(const std::vector<std::string>& args) {
    const int from = args.empty() ? 1 : std::atoi(args[0].c_str());
    const std::string folder = args.size() >= 2 ? std::filesystem::absolute(args[1]).string()
                                                : engine::FileUtils::instance().writablePath() + LevelCapture::kFolder;
    const int pictures = LevelCapture::of_capture_screen(from - 1, folder);
    std::printf("tovel_devtools: %d level pictures in %s\n", pictures, folder.c_str());
    return pictures > 0 ? 0 : 1;
}

int garden(const std::vector<std::string>& args) {
    const std::string path = args.empty() ? engine::FileUtils::instance().writablePath() + "garden.png"
                                          : std::filesystem::absolute(args[0]).string();
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* home = engine::Layer::create();
    scene->addChild(home);
    engine::Director& director = engine::Director::instance();
    director.runWithScene(scene);
    if (GardenView::of_show_test_garden_map(home) == nullptr) {
        std::fprintf(stderr, "tovel_devtools: the garden layout %s is missing\n", GardenView::kLayout);
        return 1;
    }
    director.step(1.0 / 60);
    if (!engine::SoftwareBackEnd::saveScreenshot(path, LevelCapture::kPictureScale)) {
        std::fprintf(stderr, "tovel_devtools: could not write %s\n", path.c_str());
        return 1;
    }
    std::printf("tovel_devtools: the garden view in %s\n", path.c_str());
    return 0;
}

int run(const Options& options) {
    const std::string save = engine::FileUtils::instance().writablePath();
    if (options.command == "pack") {
        const int files = LevelPacker::of_pack_level_files();
        std::printf("tovel_devtools: %d packed levels in %s%s/\n", files, save.c_str(), LevelPacker::kFolder);
        return files > 0 ? 0 : 1;
    }
    if (options.command == "encode") {
        return encode(options.args);
    }
    if (options.command == "report") {
        const std::string report = FeatureReport::of_report_level_features();
        std::printf("%s", report.c_str());
        std::printf("tovel_devtools: the feature report in %s%s\n", save.c_str(), FeatureReport::kReportKey);
        return report.empty() ? 1 : 0;
    }
    if (options.command == "reorder") {
        const int files = LevelReorderer::of_reorder_level_files();
        std::printf("%s", PF::read_string(LevelReorderer::kTableKey).c_str());
        std::printf("tovel_devtools: %d reordered levels in %s%s/\n", files, save.c_str(), LevelReorderer::kFolder);
        return files > 0 ? 0 : 1;
    }
    if (options.command == "capture") {
        return capture(options.args);
    }
    if (options.command == "garden") {
        return garden(options.args);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        return usage(argv[0]);
    }
    const std::vector<std::string> commands = {"pack", "encode", "report", "reorder", "capture", "garden"};
    bool known = false;
    for (const std::string& command : commands) {
        known = known || command == options.command;
    }
    if (!known) {
        return usage(argv[0]);
    }
    if (!startGame(options)) {
        return 1;
    }
    const int result = run(options);
    // Every scene ends and the engine's caches let go of what they hold, as at the end of a scripted run.
    engine::TestDriver::reset();
    platform::DesktopVornePub::instance().uninstall();
    return result;
}
