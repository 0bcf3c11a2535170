/*
 * Runs the game manager headlessly on a given save folder and compares two snapshots of such a
 * folder. startGame has to come first, because saveEverything works through the global manager g
 * and its members. endGame then replaces that manager and resets the test driver. firstDifference
 * touches no game state and works on maps of file name to content.
 */
#include "fuzz/support/PlayerFolder.h"

#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/Achieve.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/DailyTask.h"
#include "meta/LittleBuilding.h"
#include "meta/PhotoCollect.h"
#include "meta/TrackManager.h"

namespace fuzz {

void startGame(const std::string& folder) {
    engine::TestDriver::reset();
    // Clock, screen size and save folder are set after the reset and before the manager is made,
    // so of_init runs with all three in place.
    engine::TestDriver::setClock(kFixedClock);
    engine::TestDriver::setVisibleSize({1080, 1920});
    engine::FileUtils::instance().setWritablePath(folder);
    TovelManager::of_recreate();
    g->of_init();
}

void saveEverything() {
    g->items->of_save();
    g->level_list->of_save_progress();
    g->daily_task->of_save();
    g->achieve->of_save();
    g->little_building->of_write();
    g->box_treasure->of_save();
    g->competition->of_write();
    g->photo_collect->of_save();
    g->track->of_save();
}

void endGame() {
    // The manager is replaced while the driver is still set up, the reverse of the order in
    // startGame. The new one is not initialised; startGame does that.
    TovelManager::of_recreate();
    engine::TestDriver::reset();
}

std::string firstDifference(const std::map<std::string, std::string>& before,
                            const std::map<std::string, std::string>& after) {
    // Files that are gone or changed are reported in name order before any new one: with a and b
    // before, and a and c after, the result names b as gone and does not mention c.
    for (const auto& [name, content] : before) {
        const auto found = after.find(name);
        if (found == after.end()) {
            return "the file " + name + " is gone";
        }
        if (found->second != content) {
            return "the file " + name + " changed from\n" + content + "\nto\n" + found->second;
        }
    }
    for (const auto& entry : after) {
        if (before.count(entry.first) == 0) {
            return "the file " + entry.first + " is new";
        }
    }
    return "";
}

}  // namespace fuzz
