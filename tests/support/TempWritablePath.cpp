/*
 * Redirects the shared FileUtils writable path to a new temporary directory, and on destruction
 * deletes it with its contents and restores the path found at construction.
 */
#include "tests/support/TempWritablePath.h"

#include "engine/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TempWritablePath::TempWritablePath() : previous_(engine::FileUtils::instance().writablePath()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovel_test_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    path_ = pattern + "/";
    engine::FileUtils::instance().setWritablePath(path_);
}

TempWritablePath::~TempWritablePath() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, which matters inside a
    // destructor.
    std::filesystem::remove_all(path_, ignored);
    engine::FileUtils::instance().setWritablePath(previous_);
}
