#include "host/DesktopGame.h"

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "game/LayerGame.h"
#include "game/PanelFinish.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "platform/DesktopVornePub.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kPreloadList = "config/apple_resource_loading_file_list";

}  // namespace

std::vector<std::string> DesktopGame::preloadedSheets() {
    const std::string list = engine::FileUtils::instance().getStringFromFile(kPreloadList);
    std::vector<std::string> sheets;
    for (const std::string& sheet : PF::spilt(PF::key_format(list, "picture"), "\n")) {
        if (!sheet.empty()) {
            sheets.push_back(sheet);
        }
    }
    return sheets;
}

void DesktopGame::preloadSheets() {
    for (const std::string& sheet : preloadedSheets()) {
        PUI::of_add_cache(sheet);
    }
}

std::string DesktopGame::defaultSaveFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return std::string(data) + "/tovel/";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/tovel/";
    }
    return "tovel_save/";
}

bool DesktopGame::start(const std::string& save_folder) {
    std::error_code error;
    std::filesystem::create_directories(save_folder, error);
    if (error) {
        return false;
    }
    std::string folder = save_folder;
    if (folder.back() != '/') {
        folder += '/';
    }
    engine::FileUtils::instance().setWritablePath(folder);
    platform::DesktopVornePub::instance().install();
    engine::Clock::set(engine::Clock::systemTime());
    g->of_init();
    preloadSheets();
    return true;
}

bool DesktopGame::openNextLevel() {
    return openLevel(g->level_list->of_get_next_play_index());
}

bool DesktopGame::openLevel(int index) {
    ended_at_ = -1;
    if (g->of_start(index) != 1) {
        return false;
    }
    engine::Scene* scene = LayerGame::createScene();
    if (scene == nullptr) {
        return false;
    }
    engine::Director& director = engine::Director::instance();
    if (director.getRunningScene() == nullptr) {
        director.runWithScene(scene);
    } else {
        director.replaceScene(scene);
    }
    return true;
}

void DesktopGame::watch() {
    if (levelEnded() && ended_at_ < 0) {
        ended_at_ = engine::Clock::now();
    }
    const bool result_seen = ended_at_ >= 0 && engine::Clock::now() - ended_at_ >= kResultPause;
    if (levelClosed() || result_seen) {
        openNextLevel();
    }
}

LayerGame* DesktopGame::runningLevel() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene == nullptr ? nullptr : dynamic_cast<LayerGame*>(scene->getChildByName(LayerGame::kNodeName));
}

bool DesktopGame::levelClosed() const {
    const LayerGame* level = runningLevel();
    // A level scene that left for the map has released its board and emptied itself.
    return level != nullptr && level->panel_game == nullptr && level->getChildren().empty();
}

bool DesktopGame::levelEnded() const {
    const LayerGame* level = runningLevel();
    return level != nullptr && level->panel_finish != nullptr;
}
