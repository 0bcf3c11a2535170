/*
 * Finds a stored file by exact path, returning a pointer into the map that clear() ends.
 */
#include "engine/ScratchStore.h"

namespace engine {

const std::string* ScratchStore::find(const std::string& path) const {
    const auto found = files_.find(path);
    return found != files_.end() ? &found->second : nullptr;
}

}  // namespace engine
