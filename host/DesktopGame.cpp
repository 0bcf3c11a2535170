#include "host/DesktopGame.h"

#include "app/ActivityEntryPoints.h"
#include "app/AppDelegate.h"
#include "app/AppInit.h"
#include "common/PF.h"
#include "common/PUI.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "game/LayerGame.h"
#include "game/PanelFinish.h"
#include "manager/TovelManager.h"
#include "platform/DesktopVornePub.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kPreloadList = "config/apple_resource_loading_file_list";

// The rewards a level end shows before its result wait for the player's tap as the result does.
bool showsAReward(engine::Node* level) {
    for (const char* name : {PanelFinish::kVideoGiftName, PanelFinish::kSuccGiftName, PanelFinish::kTreasureName,
                             PanelFinish::kPhotoPieceName}) {
        if (PUI::of_find_by_name(level, name) != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> DesktopGame::preloadedSheets() {
    const std::string list = engine::FileUtils::instance().getStringFromFile(kPreloadList);
    std::vector<std::string> sheets;
    // Empty entries, such as one after a trailing newline, are dropped so that no sheet is loaded
    // under an empty name.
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
    // A variable that is set but empty counts as unset; without either one the folder is relative
    // to the working directory.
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
    // A folder that already exists is no error, so later runs pass here as well.
    std::filesystem::create_directories(save_folder, error);
    if (error) {
        return false;
    }
    std::string folder = save_folder;
    // The writable path is handed over with a closing slash, whichever way the caller wrote it.
    if (folder.back() != '/') {
        folder += '/';
    }
    engine::FileUtils::instance().setWritablePath(folder);
    platform::DesktopVornePub::instance().install();
    // No store on the desktop: a purchase succeeds, so the shop can be played through, and its answer
    // reaches the app's entry points as the phone's Java side's does.
    platform::DesktopVornePub::instance().setPurchaseOutcome(platform::PurchaseOutcome::Success);
    platform::DesktopVornePub::instance().setPurchaseResultHandler(
        {[](const std::string& message) { ActivityEntryPoints::buyItemOk(message); },
         [] { ActivityEntryPoints::buyItemFail(); }});
    // The save path, the purchase handler and the clock are all set before the app is created, so
    // its initialisation already finds them in place.
    engine::Clock::set(engine::Clock::systemTime());
    delegate_ = AppInit::of_app_init();
    return true;
}

bool DesktopGame::launch() {
    // Without a successful start this is false and nothing is launched. A launch that leaves no
    // running scene counts as failed too.
    return delegate_ != nullptr && delegate_->application().launch() &&
           engine::Director::instance().getRunningScene() != nullptr;
}

bool DesktopGame::openLevel(int index) {
    ended_at_ = -1;
    g->of_init();
    preloadSheets();
    // Any answer but 1 refuses the level, and the scene that was running stays.
    if (g->of_start(index) != 1) {
        return false;
    }
    engine::Scene* scene = LayerGame::createScene();
    if (scene == nullptr) {
        return false;
    }
    engine::Director& director = engine::Director::instance();
    // The first scene has to be run; once there is one, the new scene replaces it.
    if (director.getRunningScene() == nullptr) {
        director.runWithScene(scene);
    } else {
        director.replaceScene(scene);
    }
    return true;
}

// The first call that sees an ended level only notes the time, and a later call closes it once
// kResultPause has passed. Whenever the condition breaks, for instance because a dialog opens, the
// pause starts over from the beginning.
void DesktopGame::watch() {
    LayerGame* level = runningLevel();
    if (level == nullptr || !levelEndedWithoutResult()) {
        ended_at_ = -1;
        ended_level_ = nullptr;
        return;
    }
    // The remembered pointer is only compared, never followed, so it does no harm when that level
    // is already gone. A different level gets a full pause of its own.
    if (ended_level_ != level) {
        ended_level_ = level;
        ended_at_ = engine::Clock::now();
        return;
    }
    if (engine::Clock::now() - ended_at_ >= kResultPause) {
        // The state is cleared before do_close, so the next call doesn't close the same level
        // again at once.
        ended_at_ = -1;
        ended_level_ = nullptr;
        level->do_close(false);
    }
}

void DesktopGame::enterBackground() {
    if (delegate_ != nullptr) {
        delegate_->application().enterBackground();
    }
}

void DesktopGame::enterForeground() {
    if (delegate_ != nullptr) {
        delegate_->application().enterForeground();
    }
}

LayerGame* DesktopGame::runningLevel() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // Null when the scene has no child of that name or the child is of another type.
    return scene == nullptr ? nullptr : dynamic_cast<LayerGame*>(scene->getChildByName(LayerGame::kNodeName));
}

// The pointer checks come first because the later conditions read through them. Open dialogs and
// rewards also hold the level open, since closing it would take them away before the player's tap.
bool DesktopGame::levelEndedWithoutResult() const {
    const LayerGame* level = runningLevel();
    // A level that is leaving has released its board; one with a result dialog waits for the player.
    return level != nullptr && level->panel_game != nullptr && level->panel_finish != nullptr &&
           level->panel_finish->result_dialog == nullptr && g->open_dialogs <= 0 && !showsAReward(runningLevel());
}
