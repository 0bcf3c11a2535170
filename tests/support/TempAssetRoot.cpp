/*
 * Points the engine's shared FileUtils at a new temporary directory for the object's lifetime,
 * then deletes the directory and restores the old root. Nested objects must end in reverse order
 * of creation, since each one restores the root it found.
 */
#include "tests/support/TempAssetRoot.h"

#include "engine/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

TempAssetRoot::TempAssetRoot() : previous_(engine::FileUtils::instance().assetRoot()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovel_assets_XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so pattern holds the real directory name
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    path_ = pattern + "/";
    engine::FileUtils::instance().setAssetRoot(path_);
}

TempAssetRoot::~TempAssetRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    engine::FileUtils::instance().setAssetRoot(previous_);
}

void TempAssetRoot::write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = std::filesystem::path(path_) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}
