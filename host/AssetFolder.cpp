/*
 * Builds a short list of candidate folders and takes the first that holds the marker file. The
 * search and the failure message share that list, so the message names exactly the folders that
 * were tried.
 */
#include "host/AssetFolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<std::string> AssetFolder::candidates(const std::string& given, const std::string& program) {
    if (!given.empty()) {
        return {fs::absolute(given).lexically_normal().string()};
    }
    std::vector<std::string> folders;
    // For a program at /a/b/c/game the folders are /a/b/c/assets, /a/b/assets and /a/assets.
    fs::path folder = fs::absolute(program).parent_path();
    for (int up = 0; up < 3 && !folder.empty(); ++up) {
        folders.push_back((folder / "assets").lexically_normal().string());
        folder = folder.parent_path();
    }
    return folders;
}

std::string AssetFolder::find(const std::string& given, const std::string& program) {
    for (const std::string& folder : candidates(given, program)) {
        // With an error code, a folder that can't be read counts as no match instead of throwing.
        std::error_code error;
        if (fs::is_regular_file(fs::path(folder) / kMarker, error)) {
            return folder.back() == '/' ? folder : folder + "/";
        }
    }
    return "";
}

std::string AssetFolder::missingMessage(const std::string& given, const std::string& program) {
    const std::vector<std::string> folders = candidates(given, program);
    if (!given.empty()) {
        return "the assets folder " + folders.front() + " is missing (it has no " + kMarker + ")";
    }
    std::string text = "the assets folder is missing: no " + std::string(kMarker) + " in";
    for (const std::string& folder : folders) {
        text += " " + folder;
    }
    return text + " (give one with --assets DIR)";
}

std::string AssetFolder::programPath(const char* argv0) {
    std::error_code error;
    // argv[0] may be a bare command name, which would resolve against the working directory, so
    // the link is asked first.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error && !self.empty()) {
        return self.string();
    }
    return argv0 != nullptr ? argv0 : "";
}
