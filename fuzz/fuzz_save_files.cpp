// A player's save folder from arbitrary bytes: the input's files (see fuzz/support/FuzzFiles.h) become the
// files of the writable folder; the game starts on them, starts the next level, saves everything, and
// starts again on what it saved. What the second start saves must be what the first one saved: a value
// that does not read back as it was written is lost or changed at every start.

#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/PlayerFolder.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace {

std::string& saveFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    saveFolder() = fuzz::scratchFolder("saves");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = saveFolder();
    fuzz::emptyFolder(folder);
    for (const fuzz::FuzzFile& file : fuzz::splitFiles(data, size)) {
        if (fuzz::isPlainName(file.name)) {
            fuzz::writeRaw(folder + file.name, file.content);
        }
    }

    fuzz::startGame(folder);
    g->of_start(g->level_list->of_get_next_play_index());
    fuzz::saveEverything();
    const std::map<std::string, std::string> first = fuzz::readFolder(folder);

    fuzz::startGame(folder);
    fuzz::saveEverything();
    const std::string difference = fuzz::firstDifference(first, fuzz::readFolder(folder));
    if (!difference.empty()) {
        fuzz::fail("what the second start saved is not what the first saved: " + difference);
    }
    fuzz::endGame();
    return 0;
}
