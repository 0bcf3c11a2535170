/*
 * Hands out one shared data object per file name, made on the first request; the placeholder of a
 * failed read is kept too, so that file is not tried again until the cache is cleared.
 */
#include "engine/SkeletonDataCache.h"

namespace engine {

SkeletonDataCache& SkeletonDataCache::instance() {
    static SkeletonDataCache cache;
    return cache;
}

SkeletonData* SkeletonDataCache::getData(const std::string& skeleton_file, const std::string& /*atlas_file*/) {
    RefPtr<SkeletonData>& slot = data_[skeleton_file];
    if (!slot) {
        slot = SkeletonData::createFromFile(skeleton_file);
    }
    return slot.get();
}

}  // namespace engine
