#pragma once
// Save files kept in memory in the place of a folder on disk, for runs whose saves are thrown away (a
// headless play): a write costs no system call and no sync, and nothing is left behind when the run ends,
// however it ends. `FileUtils` serves the files under its writable directory from one while it is set.

#include <cstddef>
#include <string>
#include <unordered_map>

namespace engine {

class ScratchStore {
public:
    // The file's whole content, or null when it was never written.
    const std::string* find(const std::string& path) const;
    // Replaces the file's content.
    void write(const std::string& path, const std::string& content) { files_[path] = content; }
    // Forgets every file.
    void clear() { files_.clear(); }
    std::size_t size() const { return files_.size(); }

private:
    std::unordered_map<std::string, std::string> files_;  // by full path
};

}  // namespace engine
