/*
 * Resolves file names, reads whole files and answers whether files and directories exist, either
 * on disk or in a scratch store. Names to read or test go through fullPathForFilename first;
 * inScratch then decides which side serves the path, and a path that belongs to the store does not
 * fall back to disk. That decision compares text prefixes, so it relies on absoluteDirectory
 * keeping a trailing slash on writable_path_.
 */
#include "engine/FileUtils.h"

#include "engine/ScratchStore.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

std::string defaultWritablePath() {
    // A variable that is set but empty counts as unset.
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home) {
        return withTrailingSeparator(data_home) + "tovel/";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return withTrailingSeparator(home) + ".local/share/tovel/";
    }
    return "./tovel_data/";
}

// Only a regular file is read: a directory, a device or a pipe where a file should be reads as empty, and
// O_NONBLOCK keeps a pipe from stopping the open itself.
template <typename Container>
Container readWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return {};
    }
    Container content;
    struct stat info {};
    // Checked on the open descriptor, so the type belongs to the very file being read.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[16384];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // Zero bytes means the end of the file; a read error instead discards what was
            // gathered, so a caller gets the whole file or nothing.
            ok = got == 0;
            break;
        }
        content.insert(content.end(), buffer, buffer + got);
    }
    ::close(fd);
    return ok ? content : Container();
}

// A relative directory is fixed against the working directory of the moment, so that reads and writes of
// save files name the same place whatever the asset root is and wherever the process moves later.
std::string absoluteDirectory(const std::string& path) {
    if (!path.empty() && path.front() == '/') {
        return withTrailingSeparator(path);
    }
    std::error_code error;
    // The error_code form reports failure without throwing; with no working directory to be had,
    // the path stays relative.
    const std::filesystem::path here = std::filesystem::current_path(error);
    if (error) {
        return withTrailingSeparator(path);
    }
    // Normalising works on the text alone, so the directory need not exist. From /work,
    // ./tovel_data/ becomes /work/tovel_data/.
    return withTrailingSeparator((here / path).lexically_normal().string());
}

}  // namespace

std::string withTrailingSeparator(std::string directory) {
    // An empty name stays empty rather than turning into the root directory.
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils() : writable_path_(absoluteDirectory(defaultWritablePath())), asset_root_(TOVEL_ASSET_ROOT) {}

void FileUtils::setWritablePath(const std::string& path) {
    writable_path_ = absoluteDirectory(path);
}

void FileUtils::setAssetRoot(const std::string& path) {
    asset_root_ = withTrailingSeparator(path);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || name.front() == '/') {
        return name;
    }
    return asset_root_ + name;
}

bool FileUtils::inScratch(const std::string& full_path) const {
    // The trailing slash keeps /data/save/ from matching /data/save2/x.
    return scratch_ != nullptr && full_path.compare(0, writable_path_.size(), writable_path_) == 0;
}

bool FileUtils::writeToScratch(const std::string& path, const std::string& content) const {
    // The path is passed to the store unchanged, while reads look up the resolved name, so callers
    // give a full path.
    if (!inScratch(path)) {
        return false;
    }
    scratch_->write(path, content);
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (inScratch(path)) {
        const std::string* content = scratch_->find(path);
        return content != nullptr ? *content : std::string();
    }
    return readWhole<std::string>(path);
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (inScratch(path)) {
        const std::string* content = scratch_->find(path);
        return content != nullptr ? std::vector<unsigned char>(content->begin(), content->end())
                                  : std::vector<unsigned char>();
    }
    return readWhole<std::vector<unsigned char>>(path);
}

bool FileUtils::isFileExist(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (inScratch(path)) {
        return scratch_->find(path) != nullptr;
    }
    struct stat info {};
    return !name.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileUtils::isDirectoryExist(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    // The added slash lets the writable directory itself match; a directory under it counts as
    // existing, whatever the store holds.
    if (inScratch(withTrailingSeparator(path))) {
        return true;
    }
    struct stat info {};
    return !name.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Takes the path as given, not under the asset root.
bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) {
        return false;
    }
    if (inScratch(withTrailingSeparator(path))) {
        return true;
    }
    // Starts at 1 to skip a leading slash: /a/b/c makes /a, then /a/b, and the call after the loop
    // makes /a/b/c. The results are ignored because a parent may exist already; the final stat
    // decides.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0755);
    }
    mkdir(path.c_str(), 0755);
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace engine
