#pragma once
// A skeleton description, shared by every skeleton node made from it: its skins and its animations with their
// durations, read from our own JSON skeleton files (see SKELETONS.md). Data of a missing file has every skin
// and every animation, each lasting one second.

#include "engine/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class SkeletonData : public Ref {
public:
    static constexpr float kMissingAnimationDuration = 1;
    static constexpr const char* kDefaultSkin = "default";

    // Never null: a missing or unreadable file gives the placeholder data (recorded as missing).
    static SkeletonData* createFromFile(const std::string& skeleton_file);
    // The data of a missing skeleton, not recorded as missing.
    static SkeletonData* createPlaceholder(const std::string& name);
    // Data from a skeleton text; null when it is no skeleton description.
    static SkeletonData* createFromText(const std::string& json, const std::string& name);

    const std::string& getName() const { return name_; }
    bool isMissing() const { return missing_; }

    bool hasAnimation(const std::string& animation) const;
    // Seconds; -1 for an animation the data lacks.
    float getAnimationDuration(const std::string& animation) const;
    // Sorted by name.
    std::vector<std::string> getAnimationNames() const;

    // Every data has the skin "default".
    bool hasSkin(const std::string& skin) const;
    const std::vector<std::string>& getSkinNames() const { return skins_; }

private:
    SkeletonData() = default;
    bool parse(const std::string& json);

    std::string name_;
    bool missing_ = false;
    std::vector<std::string> skins_;
    std::map<std::string, float> animations_;  // name to duration
};

}  // namespace engine
