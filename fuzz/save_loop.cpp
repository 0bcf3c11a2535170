// The save loop of scripts/kill_saves.sh:
//   tovel_save_loop save FOLDER   plays the part of a game process on the save folder: starts on it, then
//                                 starts and wins the first level with a higher score and earns a coin,
//                                 and saves every file, again and again until it is killed;
//   tovel_save_loop check FOLDER  answers 0 when every save file of the folder reads back whole: a game
//                                 started on a copy of it saves every file exactly as it found it, keeps
//                                 nothing aside as damaged, and finds the items and progress files.

#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/PlayerFolder.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

const char* const kItemsKey = "_ttt_kkk_qqq_aaa_bbb_0687";
const char* const kProgressKey = "_ttt_kkk_qqq_aaa_bbb_0683001";

// A writer's temporary file ("key.tmp.XXXXXX"), left behind when the writer was killed.
bool isTemporary(const std::string& name) {
    return name.find(".tmp") != std::string::npos;
}

[[noreturn]] void saveForever(const std::string& folder) {
    fuzz::startGame(folder);
    for (;;) {
        // What a won first level changes, and a little more each time.
        g->of_start(0);
        g->of_open_next_level();
        g->level_list->entries[0].best_score += 1;
        g->items->coins += 1;
        fuzz::saveEverything();
    }
}

int check(const std::string& folder) {
    std::map<std::string, std::string> saved;
    int temporaries = 0;
    for (const auto& [name, content] : fuzz::readFolder(folder)) {
        if (isTemporary(name)) {
            ++temporaries;
        } else {
            saved[name] = content;
        }
    }
    for (const char* key : {kItemsKey, kProgressKey}) {
        if (saved.count(key) == 0) {
            std::fprintf(stderr, "damaged: the file %s is missing\n", key);
            return 1;
        }
    }
    const std::string copy = fuzz::scratchFolder("check");
    for (const auto& [name, content] : saved) {
        fuzz::writeRaw(copy + name, content);
    }
    fuzz::startGame(copy);
    fuzz::saveEverything();
    const std::string difference = fuzz::firstDifference(saved, fuzz::readFolder(copy));
    fuzz::endGame();
    if (!difference.empty()) {
        std::fprintf(stderr, "damaged: %s\n", difference.c_str());
        return 1;
    }
    std::printf("whole: %zu files, %d temporary files of killed writes\n", saved.size(), temporaries);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "save") {
        saveForever(argv[2]);
    }
    if (mode == "check") {
        return check(argv[2]);
    }
    std::fprintf(stderr, "usage: %s save|check FOLDER\n", argv[0]);
    return 2;
}
