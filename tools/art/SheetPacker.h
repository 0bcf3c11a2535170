#pragma once
// Packs named pictures into one sprite sheet: each picture is trimmed to its visible part, placed on shelves
// with a gap between neighbours, and described in an XML property list of the packers' format 2 (frame,
// offset, source size, aliases), the format the engine's sprite-frame cache reads.

#include "engine/Bitmap.h"

#include <string>
#include <vector>

namespace art {

class SheetPacker {
public:
    struct Sheet {
        engine::Bitmap picture;
        std::string plist;
    };

    // A frame name of a numbered family: prefix + number + ".png".
    static std::string numbered(const std::string& prefix, int number) {
        return prefix + std::to_string(number) + ".png";
    }

    // A frame name once; `aliases` are other names of the same picture.
    void add(const std::string& name, const engine::Bitmap& picture, const std::vector<std::string>& aliases = {});
    bool has(const std::string& name) const;
    std::size_t size() const { return frames_.size(); }

    // The sheet, naming `texture_file` (beside the property list) as its picture.
    Sheet pack(const std::string& texture_file) const;

private:
    struct Frame {
        std::string name;
        std::vector<std::string> aliases;
        engine::Bitmap picture;  // trimmed
        int source_width = 0;
        int source_height = 0;
        int trim_left = 0;
        int trim_top = 0;
    };

    std::vector<Frame> frames_;
};

}  // namespace art
