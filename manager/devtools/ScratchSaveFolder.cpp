/*
 * Swaps the writable path for a unique temporary folder and swaps it back on destruction; an empty
 * path_ marks a failed start, which leaves nothing to undo.
 */
#include "manager/devtools/ScratchSaveFolder.h"

#include "engine/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

ScratchSaveFolder::ScratchSaveFolder() : previous_(engine::FileUtils::instance().writablePath()) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        return;
    }
    // mkdtemp replaces the six X in place, so pattern then holds the real name.
    std::string pattern = (base / "tovel_scratch_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return;
    }
    path_ = pattern + "/";
    engine::FileUtils::instance().setWritablePath(path_);
}

ScratchSaveFolder::~ScratchSaveFolder() {
    if (path_.empty()) {
        return;
    }
    // Restored before the removal, so the writable path never names a deleted folder.
    engine::FileUtils::instance().setWritablePath(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
