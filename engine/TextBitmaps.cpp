/*
 * Rasterizes each text and height pair once and hands out shared pictures of it. get() stamps an
 * entry with a rising use counter, and dropOldest() compares those stamps once the map outgrows
 * kCapacity.
 */
#include "engine/TextBitmaps.h"

#include "engine/TrueTypeFont.h"

#include <algorithm>
#include <vector>

namespace engine {

TextBitmaps& TextBitmaps::instance() {
    static TextBitmaps cache;
    return cache;
}

std::shared_ptr<const Bitmap> TextBitmaps::get(const std::string& text, int pixel_height) {
    if (text.empty() || pixel_height <= 0) {
        return nullptr;
    }
    Entry& entry = entries_[{text, pixel_height}];
    entry.last_use = ++uses_;
    if (!entry.bitmap) {
        Bitmap bitmap = TrueTypeFont::instance().render(text, pixel_height);
        // A text that renders to nothing leaves no entry, so the next ask renders it again.
        if (bitmap.empty()) {
            entries_.erase({text, pixel_height});
            return nullptr;
        }
        entry.bitmap = std::make_shared<const Bitmap>(std::move(bitmap));
    }
    std::shared_ptr<const Bitmap> bitmap = entry.bitmap;
    if (entries_.size() > kCapacity) {
        dropOldest();
    }
    return bitmap;
}

// Keeps the newer half.
void TextBitmaps::dropOldest() {
    std::vector<std::uint64_t> uses;
    uses.reserve(entries_.size());
    for (const auto& item : entries_) {
        uses.push_back(item.second.last_use);
    }
    std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
    // Stamps are unique: with 513 entries the cut is the 257th smallest, 256 older ones go and 257
    // stay, including the one just asked for.
    const std::uint64_t cut = uses[uses.size() / 2];
    for (auto it = entries_.begin(); it != entries_.end();) {
        it = it->second.last_use < cut ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace engine
