/*
 * Resolves a particle file's name to a full path, parses the file on a miss and keeps the result
 * under that path. A failed read is kept too, so a file that turns up later under the same path is
 * not seen until clear().
 */
#include "engine/ParticleFileCache.h"

#include "engine/FileUtils.h"
#include "engine/PlistValue.h"

namespace engine {

namespace {

std::string folderOf(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// The picture beside the file, unless only the name as written exists.
std::string texturePath(const std::string& plist_file, const std::string& name) {
    if (name.empty()) {
        return {};
    }
    const std::string beside = folderOf(plist_file) + name;
    const FileUtils& files = FileUtils::instance();
    // When neither exists the path beside the plist is returned: "fx/a.plist" naming "b.png" gives
    // "fx/b.png".
    return files.isFileExist(beside) || !files.isFileExist(name) ? beside : name;
}

}  // namespace

ParticleFileCache& ParticleFileCache::instance() {
    static ParticleFileCache cache;
    return cache;
}

// The reference stays valid while other files are added, since an unordered_map never moves its
// elements; clear() ends it.
const ParticleFileCache::Entry& ParticleFileCache::get(const std::string& plist_file) {
    const std::string key = FileUtils::instance().fullPathForFilename(plist_file);
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        found = entries_.emplace(key, read(plist_file)).first;
    }
    return found->second;
}

ParticleFileCache::Entry ParticleFileCache::read(const std::string& plist_file) {
    Entry entry;
    const PlistValue root = PlistValue::readFile(plist_file);
    if (!root.isDictionary()) {
        // The settings keep their defaults here, so callers test `missing` before using them.
        entry.missing = true;
        return entry;
    }
    entry.settings = ParticleSettings::fromDictionary(root);
    entry.position = Vec2(root["sourcePositionx"].asFloat(), root["sourcePositiony"].asFloat());
    entry.texture = texturePath(plist_file, entry.settings.texture_file);
    return entry;
}

}  // namespace engine
