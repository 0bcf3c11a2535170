/*
 * Turns skeleton JSON into a map of durations and a list of skins, and answers lookups on them. A
 * file that cannot be read as such is recorded and logged, and yields a placeholder whose missing
 * flag makes name lookups succeed without consulting the map or the list. Parsing stops at the
 * first bad entry and the whole text is refused, so one wrong duration or skin costs the file all
 * its animations.
 */
#include "engine/SkeletonData.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MissingAssets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

SkeletonData* SkeletonData::createFromFile(const std::string& skeleton_file) {
    const std::string text = FileUtils::instance().getStringFromFile(skeleton_file);
    if (SkeletonData* data = createFromText(text, skeleton_file)) {
        return data;
    }
    MissingAssets::instance().record(skeleton_file);
    Log::warn("engine", "skeleton \"" + skeleton_file + "\" is missing or unreadable; every animation lasts 1 s");
    return createPlaceholder(skeleton_file);
}

SkeletonData* SkeletonData::createPlaceholder(const std::string& name) {
    auto* data = new SkeletonData();
    data->name_ = name;
    data->missing_ = true;
    data->skins_ = {kDefaultSkin};
    return autoreleaseIfInit(data, true);
}

SkeletonData* SkeletonData::createFromText(const std::string& json, const std::string& name) {
    auto* data = new SkeletonData();
    data->name_ = name;
    return autoreleaseIfInit(data, data->parse(json));
}

bool SkeletonData::parse(const std::string& json) {
    // The last argument turns off exceptions: malformed or empty text comes back as a discarded
    // value, which is no object.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object() || !root.contains("animations") || !root["animations"].is_object()) {
        return false;
    }
    for (const auto& [animation, description] : root["animations"].items()) {
        if (!description.is_object() || !description.contains("duration") || !description["duration"].is_number()) {
            return false;
        }
        const float duration = description["duration"].get<float>();
        // Checked as a float, after narrowing. Zero is allowed; negatives are kept out, which
        // leaves -1 free to mean an absent animation.
        if (!std::isfinite(duration) || duration < 0) {
            return false;
        }
        animations_[animation] = duration;
    }
    // The default skin goes in first, so a file that lists it again, or repeats a skin, adds
    // nothing: default, red, red gives default and red.
    skins_ = {kDefaultSkin};
    if (root.contains("skins")) {
        if (!root["skins"].is_array()) {
            return false;
        }
        for (const nlohmann::json& skin : root["skins"]) {
            if (!skin.is_string()) {
                return false;
            }
            if (!hasSkin(skin.get<std::string>())) {
                skins_.push_back(skin.get<std::string>());
            }
        }
    }
    return true;
}

bool SkeletonData::hasAnimation(const std::string& animation) const {
    return missing_ || animations_.count(animation) > 0;
}

float SkeletonData::getAnimationDuration(const std::string& animation) const {
    if (missing_) {
        return kMissingAnimationDuration;
    }
    const auto found = animations_.find(animation);
    return found != animations_.end() ? found->second : -1;
}

std::vector<std::string> SkeletonData::getAnimationNames() const {
    std::vector<std::string> names;
    for (const auto& entry : animations_) {
        names.push_back(entry.first);
    }
    return names;
}

bool SkeletonData::hasSkin(const std::string& skin) const {
    return missing_ || std::find(skins_.begin(), skins_.end(), skin) != skins_.end();
}

}  // namespace engine
