#pragma once
// The texts the renderer has drawn lately, kept as pictures by (text, pixel height) so that a label is not
// rasterized again every frame. Old entries are dropped once there are many; a picture in use stays alive
// through its shared pointer.

#include "engine/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class TextBitmaps {
public:
    static constexpr std::size_t kCapacity = 512;

    static TextBitmaps& instance();

    // The text drawn by the default font at that line height; null for an empty text or no font.
    std::shared_ptr<const Bitmap> get(const std::string& text, int pixel_height);
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<const Bitmap> bitmap;
        std::uint64_t last_use = 0;
    };

    TextBitmaps() = default;
    void dropOldest();

    std::map<std::pair<std::string, int>, Entry> entries_;
    std::uint64_t uses_ = 0;
};

}  // namespace engine
