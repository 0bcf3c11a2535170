// The game's configuration texts from arbitrary bytes: the input's files (see fuzz/support/FuzzFiles.h)
// named after the configuration assets replace them in a copy of the asset tree (the other assets stay as
// they are); the game starts on it with an empty save folder, preloads its sprite sheets, starts the next
// level and the first one, and checks what the texts may not push out of range.

#include "engine/FileUtils.h"
#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/PlayerFolder.h"
#include "host/DesktopGame.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace {

// The configuration assets an input may give; every other name is ignored.
const std::set<std::string>& configurationFiles() {
    static const std::set<std::string> files = {
        "config/apple_setting",
        "config/apple_setting_coin_reward",
        "config/apple_resource_loading_file_list",
        "config/level_max_fail_times_001",
        "config/level_max_fail_times_001_open_giftbag",
        "screen/guanqia_config/model_001",
        "screen/guanqia_config/achievement",
    };
    return files;
}

struct Folders {
    std::string assets;  // the copy of the asset tree
    std::string saves;
};

Folders& folders() {
    static Folders f;
    return f;
}

// Links every asset into the copy, but for the folders that hold configuration files, which are made
// afresh with links to their other files, so that an input's file never writes through a link.
void linkAssets(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& prefix) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
        const std::string name = prefix + entry.path().filename().string();
        bool holds_configuration = false;
        for (const std::string& file : configurationFiles()) {
            holds_configuration = holds_configuration || file.rfind(name + "/", 0) == 0;
        }
        if (holds_configuration) {
            std::filesystem::create_directories(to / entry.path().filename(), error);
            linkAssets(entry.path(), to / entry.path().filename(), name + "/");
        } else if (configurationFiles().count(name) == 0) {
            std::filesystem::create_symlink(entry.path(), to / entry.path().filename(), error);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    folders().assets = fuzz::scratchFolder("config_assets");
    folders().saves = fuzz::scratchFolder("config_saves");
    linkAssets(engine::FileUtils::instance().assetRoot(), folders().assets, "");
    engine::FileUtils::instance().setAssetRoot(folders().assets);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Folders& f = folders();
    std::error_code error;
    for (const std::string& file : configurationFiles()) {
        std::filesystem::remove(f.assets + file, error);
    }
    for (const fuzz::FuzzFile& file : fuzz::splitFiles(data, size)) {
        if (configurationFiles().count(file.name) > 0) {
            fuzz::writeRaw(f.assets + file.name, file.content);
        }
    }
    fuzz::emptyFolder(f.saves);

    fuzz::startGame(f.saves);
    DesktopGame::preloadSheets();
    fuzz::require(g->level_list != nullptr, "no level list");
    fuzz::require(g->level_list->entries.size() <= static_cast<std::size_t>(LevelList::kMaxLevels),
                  "more levels than a pack may have");
    fuzz::require(g->same_bomb_type >= 1 && g->same_bomb_type <= 3, "same_bomb_type out of range");
    g->of_start(g->level_list->of_get_next_play_index());
    g->of_start(0);

    fuzz::endGame();
    return 0;
}
