#pragma once
// The cache of sprite frames by name, filled from XML property-list sprite sheets (frames plus metadata, the
// formats 0 to 3 that sheet packers write) or frame by frame.

#include "engine/RefPtr.h"
#include "engine/SpriteFrame.h"

#include <cstddef>
#include <set>
#include <string>
#include <unordered_map>

namespace engine {

class PlistValue;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Adds the sheet's frames on the picture its metadata names (beside the sheet; else the sheet's name with
    // ".png"). A missing sheet adds nothing; a missing picture still adds the frames, without a texture.
    // Both are recorded as missing.
    void addSpriteFramesWithFile(const std::string& plist);
    // The same on a texture the caller made (a sheet whose picture is stored scrambled, say).
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& texture_file);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame of that name, or null.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return getSpriteFrameByName(name) != nullptr; }
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return frames_.size(); }
    // The placeholder standing for a frame or picture of that name that is missing: one per name, shared by
    // every sprite and animation that asks (a play without pictures asks thousands of times).
    SpriteFrame* placeholderFor(const std::string& name);

private:
    SpriteFrameCache() = default;

    void addFrames(const PlistValue& sheet, Texture2D* texture);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::set<std::string> loaded_sheets_;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> placeholders_;
};

}  // namespace engine
