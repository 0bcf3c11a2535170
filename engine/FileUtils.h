#pragma once
// The engine's file access: the writable directory of save files and the read-only asset tree.

#include <string>
#include <vector>

namespace engine {

class ScratchStore;

class FileUtils {
public:
    static FileUtils& instance();

    // The directory for save files: an absolute path that ends with '/'. Defaults to a per-user data
    // directory.
    const std::string& writablePath() const { return writable_path_; }
    // Sets the writable directory, adding the trailing '/'; a relative path is taken from the working
    // directory now. The caller makes sure the directory exists.
    void setWritablePath(const std::string& path);
    // From now on the files under the writable directory live in the store, not on disk: reads, tests and
    // writes go to it, and the directory itself need not exist. Null puts them back on disk. The store must
    // outlive its use.
    void setScratchStore(ScratchStore* store) { scratch_ = store; }
    // Writes the file to the scratch store when the path lies in it; false (nothing written) when the file
    // belongs on disk.
    bool writeToScratch(const std::string& path, const std::string& content) const;

    // The root that relative asset names are resolved against; always ends with '/'.
    const std::string& assetRoot() const { return asset_root_; }
    void setAssetRoot(const std::string& path);

    // An absolute path is kept as it is; a relative name is taken under the asset root.
    std::string fullPathForFilename(const std::string& name) const;

    // Whole-file reads; anything but a readable regular file (missing, a directory, a device) reads as empty.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;

    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& name) const;
    // Creates the directory and its missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;

private:
    FileUtils();

    // The full path's file, when the scratch store holds the writable directory and the path lies in it.
    bool inScratch(const std::string& full_path) const;

    std::string writable_path_;
    std::string asset_root_;
    ScratchStore* scratch_ = nullptr;
};

// Adds a trailing '/' to a non-empty directory name that has none.
std::string withTrailingSeparator(std::string directory);

}  // namespace engine
