#pragma once
// Particle files as read once per path: their settings, the emitter's position and the picture beside them,
// so that an effect that makes many systems of one file reads and parses it only once. Entries are keyed by
// the file's full path, so another asset root reads afresh; the test driver's reset empties it.

#include "engine/Geometry.h"
#include "engine/ParticleSettings.h"

#include <string>
#include <unordered_map>

namespace engine {

class ParticleFileCache {
public:
    struct Entry {
        bool missing = false;  // no file, or no property list in it
        ParticleSettings settings;
        Vec2 position;  // where the file puts the emitter
        std::string texture;  // the picture to load ("" when the file names none)
    };

    static ParticleFileCache& instance();

    // The file as read the first time it was asked for (missing and unreadable files included).
    const Entry& get(const std::string& plist_file);
    void clear() { entries_.clear(); }

private:
    ParticleFileCache() = default;
    static Entry read(const std::string& plist_file);

    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
