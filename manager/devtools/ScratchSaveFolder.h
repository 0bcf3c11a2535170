#pragma once
// A fresh, empty save folder that stands in for the writable directory while it lives, so that a tool may
// run the game's level starts (which save) without touching the player's files. The writable path comes back
// and the folder is removed when it ends. Developer builds only.

#include <string>

class ScratchSaveFolder {
public:
    ScratchSaveFolder();
    ~ScratchSaveFolder();
    ScratchSaveFolder(const ScratchSaveFolder&) = delete;
    ScratchSaveFolder& operator=(const ScratchSaveFolder&) = delete;

    // The scratch folder, ending with '/'; empty when none could be made (the writable path is then
    // unchanged, and the caller must not go on).
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};
