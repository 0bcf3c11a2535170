/*
 * Reads sprite sheets into a table of named frames and answers look-ups from it. A sheet is
 * parsed, its picture loaded, and each entry turned into a frame by the rules of the sheet's
 * format, then stored under its key and its aliases. A set of sheet names spares a second reading
 * when only the sheet is given. Placeholders live in a table of their own, so a look-up for a
 * missing frame still answers null.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/MissingAssets.h"
#include "engine/PlistValue.h"
#include "engine/TextureCache.h"

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// The numbers of a sheet's geometry text such as "{{2,4},{64,32}}", in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* cursor = text.c_str();
    while (*cursor != '\0') {
        char* end = nullptr;
        const float number = std::strtof(cursor, &end);
        // strtof leaves `end` at the cursor when no number starts there; braces and commas are
        // then stepped over one character at a time, which also guarantees that the loop ends.
        if (end != cursor) {
            numbers.push_back(number);
            cursor = end;
        } else {
            ++cursor;
        }
    }
    return numbers;
}

Rect rectIn(const PlistValue& value) {
    const std::vector<float> n = numbersIn(value.asString());
    // Text with fewer than four numbers gives an empty rectangle instead of reading past the list.
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

Vec2 pointIn(const PlistValue& value) {
    const std::vector<float> n = numbersIn(value.asString());
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeIn(const PlistValue& value) {
    const Vec2 pair = pointIn(value);
    return {pair.x, pair.y};
}

std::string directoryOf(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    // Keeps the slash so that a file name can be appended: "ui/a.plist" gives "ui/", and "a.plist"
    // gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The picture a sheet names in its metadata, beside the sheet; else the sheet's own name with ".png".
std::string textureFileOf(const PlistValue& sheet, const std::string& plist) {
    const PlistValue& metadata = sheet["metadata"];
    std::string file = metadata["realTextureFileName"].asString();
    if (file.empty()) {
        file = metadata["textureFileName"].asString();
    }
    if (!file.empty()) {
        return directoryOf(plist) + file;
    }
    const std::string::size_type dot = plist.find_last_of('.');
    // "ui/a.plist" becomes "ui/a.png"; a name without a dot just gets ".png" added.
    return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}

// One frame entry of the given sheet format.
SpriteFrame* frameOf(const PlistValue& entry, int format, Texture2D* texture) {
    // This format keeps each number under its own key, and its frames are always taken as
    // unrotated.
    if (format == 0) {
        const Rect rect(entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(), entry["height"].asFloat());
        const Vec2 offset(entry["offsetX"].asFloat(), entry["offsetY"].asFloat());
        const Size original(std::abs(entry["originalWidth"].asFloat()), std::abs(entry["originalHeight"].asFloat()));
        return SpriteFrame::createWithTexture(texture, rect, false, offset, original);
    }
    if (format == 3) {
        const Size size = sizeIn(entry["spriteSize"]);
        const Rect placed = rectIn(entry["textureRect"]);
        // A size given in spriteSize wins over the one in textureRect; the origin comes from
        // textureRect either way.
        const Rect rect(placed.origin, size == Size() ? placed.size : size);
        return SpriteFrame::createWithTexture(texture, rect, entry["textureRotated"].asBool(),
                                              pointIn(entry["spriteOffset"]), sizeIn(entry["spriteSourceSize"]));
    }
    // Any format number other than 0 and 3 is read with these keys.
    return SpriteFrame::createWithTexture(texture, rectIn(entry["frame"]), entry["rotated"].asBool(),
                                          pointIn(entry["offset"]), sizeIn(entry["sourceSize"]));
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) {
        return;
    }
    const PlistValue sheet = PlistValue::readFile(plist);
    if (!sheet.isDictionary()) {
        MissingAssets::instance().record(plist);
        return;
    }
    addFrames(sheet, TextureCache::instance().addImage(textureFileOf(sheet, plist)));
    // Marked as loaded even when the picture was missing, so a later call with the sheet alone
    // does not try the picture again until removeSpriteFrames().
    loaded_sheets_.insert(plist);
}

// There is no check for a loaded sheet here: a second call replaces the frames of the same names
// with new ones on the given texture. Sprites already showing the old frames keep them.
void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    const PlistValue sheet = PlistValue::readFile(plist);
    if (!sheet.isDictionary()) {
        MissingAssets::instance().record(plist);
        return;
    }
    addFrames(sheet, texture);
    loaded_sheets_.insert(plist);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& texture_file) {
    addSpriteFramesWithFile(plist, TextureCache::instance().addImage(texture_file));
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return loaded_sheets_.count(plist) > 0;
}

void SpriteFrameCache::addFrames(const PlistValue& sheet, Texture2D* texture) {
    const int format = sheet["metadata"]["format"].asInt();
    const PlistValue& frames = sheet["frames"];
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const PlistValue& entry = frames.at(i);
        SpriteFrame* frame = frameOf(entry, format, texture);
        addSpriteFrame(frame, frames.keyAt(i));
        const PlistValue& aliases = entry["aliases"];
        for (std::size_t a = 0; a < aliases.size(); ++a) {
            // Aliases point to the same frame object, which keeps the name it got from its key.
            addSpriteFrame(frame, aliases.at(a).asString());
        }
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr) {
        return;
    }
    // Only a nameless frame takes the name, so storing a frame under a second name does not rename
    // it.
    if (frame->getName().empty()) {
        frame->setName(name);
    }
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found != frames_.end() ? found->second.get() : nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // The sheet stays marked as loaded, so adding it again by its name alone does not bring the
    // frame back.
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loaded_sheets_.clear();
    placeholders_.clear();
}

SpriteFrame* SpriteFrameCache::placeholderFor(const std::string& name) {
    // The first request for a name creates an empty entry, which is filled below. The table owns
    // the placeholder, so a caller that keeps it past removeSpriteFrames() needs its own
    // reference.
    RefPtr<SpriteFrame>& placeholder = placeholders_[name];
    if (!placeholder) {
        placeholder = SpriteFrame::createPlaceholder(name);
    }
    return placeholder.get();
}

}  // namespace engine
