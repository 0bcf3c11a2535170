#pragma once
// Skeleton data by skeleton file, each file read once and shared by every node made from it for the rest of
// the run. The atlas files that go with skeletons are accepted and ignored.

#include "engine/RefPtr.h"
#include "engine/SkeletonData.h"

#include <cstddef>
#include <map>
#include <string>

namespace engine {

class SkeletonDataCache {
public:
    static SkeletonDataCache& instance();

    // The data of a skeleton file, read on the first ask; never null (see `SkeletonData::createFromFile`).
    SkeletonData* getData(const std::string& skeleton_file, const std::string& atlas_file = "");
    bool contains(const std::string& skeleton_file) const { return data_.count(skeleton_file) > 0; }
    std::size_t size() const { return data_.size(); }
    // Forgets every entry; nodes keep the data they hold.
    void clear() { data_.clear(); }

private:
    SkeletonDataCache() = default;

    std::map<std::string, RefPtr<SkeletonData>> data_;
};

}  // namespace engine
