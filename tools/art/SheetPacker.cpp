/*
 * Collects trimmed pictures and lays them out on one sheet with a property list describing them.
 * Adding a picture cuts it to its visible part and keeps the original size and the trim position,
 * from which packing later derives the offsets. Packing sorts by height, tries sheet widths from
 * narrow to wide, copies the pixels and writes the entries by name. It changes nothing in the
 * packer, so pictures can be added and the sheet packed again. Failures are thrown as
 * std::logic_error.
 */
#include "tools/art/SheetPacker.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace art {

namespace {

// Empty pixels between neighbours on a shelf and between shelves, so that filtered sampling at a
// frame's edge doesn't pick up the next picture. The sheet's outer edges get none.
constexpr int kGap = 2;
// Must stay in ascending order, since packing stops at the first width that fits.
constexpr int kWidths[] = {256, 512, 1024, 2048};
constexpr int kMaxSide = 4096;

struct Bounds {
    int left, top, right, bottom;  // right and bottom exclusive
};

// The smallest rectangle holding every pixel that is not fully transparent; a blank picture keeps a 2 x 2
// middle.
Bounds visibleBounds(const engine::Bitmap& picture) {
    // Starts inside out; right and bottom are stored one past the last visible pixel.
    Bounds bounds{picture.width(), picture.height(), 0, 0};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y).a != 0) {
                bounds.left = std::min(bounds.left, x);
                bounds.top = std::min(bounds.top, y);
                bounds.right = std::max(bounds.right, x + 1);
                bounds.bottom = std::max(bounds.bottom, y + 1);
            }
        }
    }
    // Still inside out means no visible pixel was found; the four sides are only ever updated
    // together, so testing one pair is enough. A blank 10 x 10 picture keeps columns and rows 4
    // and 5, and one a single pixel wide keeps that pixel. The frame thus never has zero size.
    if (bounds.right <= bounds.left) {
        const int x = std::max(picture.width() / 2 - 1, 0);
        const int y = std::max(picture.height() / 2 - 1, 0);
        bounds = {x, y, std::min(x + 2, picture.width()), std::min(y + 2, picture.height())};
    }
    return bounds;
}

engine::Bitmap cut(const engine::Bitmap& picture, const Bounds& bounds) {
    engine::Bitmap out(bounds.right - bounds.left, bounds.bottom - bounds.top);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            out.setPixel(x, y, picture.pixel(bounds.left + x, bounds.top + y));
        }
    }
    return out;
}

// Stream output drops trailing zeros, so offsets read "3" or "-1.5" and not "3.000000".
std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

struct Placement {
    int x = 0;
    int y = 0;
};

// Shelves, tallest pictures first; the height used, or -1 when a picture is wider than the sheet.
int shelve(const std::vector<const engine::Bitmap*>& pictures, const std::vector<std::size_t>& order, int width,
           std::vector<Placement>& places) {
    // Clears what an earlier, narrower attempt left behind. Places are indexed like `pictures`,
    // not by position in `order`.
    places.assign(pictures.size(), Placement());
    int x = 0, y = 0, shelf = 0;
    for (const std::size_t i : order) {
        const int w = pictures[i]->width();
        const int h = pictures[i]->height();
        if (w > width) {
            return -1;
        }
        // `x` already includes the gap after the previous picture. On a 256 sheet two pictures 127
        // wide share a shelf (129 + 127 = 256), while two 128 wide don't (130 + 128 = 258).
        if (x + w > width) {
            x = 0;
            y += shelf + kGap;
            shelf = 0;
        }
        places[i] = {x, y};
        x += w + kGap;
        shelf = std::max(shelf, h);
    }
    // No gap follows the last shelf, and an empty list gives height 0.
    return y + shelf;
}

}  // namespace

// The name is checked against earlier names and their aliases, so a clash stops the build of the
// sheet and doesn't quietly replace a frame. A picture of zero size is refused too, but a fully
// transparent one is accepted.
void SheetPacker::add(const std::string& name, const engine::Bitmap& picture, const std::vector<std::string>& aliases) {
    if (has(name) || picture.empty()) {
        throw std::logic_error("frame added twice or empty: " + name);
    }
    const Bounds bounds = visibleBounds(picture);
    // The values follow the field order of Frame; reordering its fields would mix up sizes and
    // trims without a compile error.
    frames_.push_back({name, aliases, cut(picture, bounds), picture.width(), picture.height(), bounds.left, bounds.top});
}

bool SheetPacker::has(const std::string& name) const {
    return std::any_of(frames_.begin(), frames_.end(), [&name](const Frame& frame) {
        return frame.name == name || std::find(frame.aliases.begin(), frame.aliases.end(), name) != frame.aliases.end();
    });
}

SheetPacker::Sheet SheetPacker::pack(const std::string& texture_file) const {
    std::vector<const engine::Bitmap*> pictures;
    for (const Frame& frame : frames_) {
        pictures.push_back(&frame.picture);
    }
    std::vector<std::size_t> order(frames_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Sorts indices, so frames_ keeps its order and the pointers stay valid. Being stable, it
    // leaves pictures of equal height in the order they were added, which makes the layout
    // repeatable.
    std::stable_sort(order.begin(), order.end(), [&pictures](std::size_t a, std::size_t b) {
        return pictures[a]->height() > pictures[b]->height();
    });
    // The narrowest sheet width whose height does not exceed it.
    std::vector<Placement> places;
    int width = 0, height = -1;
    for (const int candidate : kWidths) {
        height = shelve(pictures, order, candidate, places);
        width = candidate;
        if (height >= 0 && height <= candidate) {
            break;
        }
    }
    // If no width gave a sheet at most as high as it is wide, the last one tried, 2048, stands and
    // may be up to 4096 high. A negative height means some picture is wider than even that.
    if (height < 0 || height > kMaxSide) {
        throw std::logic_error("sheet too large: " + texture_file);
    }
    Sheet sheet;
    // With no frames the height is 0, and one row is kept so that the picture isn't empty.
    sheet.picture = engine::Bitmap(width, std::max(height, 1));
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const engine::Bitmap& picture = frames_[i].picture;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                sheet.picture.setPixel(places[i].x + x, places[i].y + y, picture.pixel(x, y));
            }
        }
    }
    std::vector<std::size_t> by_name = order;
    // Affects only the order of the entries in the list; the positions on the sheet are already
    // fixed.
    std::sort(by_name.begin(), by_name.end(), [this](std::size_t a, std::size_t b) { return frames_[a].name < frames_[b].name; });
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const std::size_t i : by_name) {
        const Frame& frame = frames_[i];
        const int w = frame.picture.width();
        const int h = frame.picture.height();
        // The trimmed part's centre from the untrimmed centre, y up.
        const double offset_x = frame.trim_left + w / 2.0 - frame.source_width / 2.0;
        // Image rows run down, so the subtraction is the other way round from offset_x. In a 100 x
        // 100 source, a visible part 20 x 10 at left 60, top 10 gets x = 60 + 10 - 50 = 20 and y =
        // 50 - (10 + 5) = 35. Odd sizes give halves.
        const double offset_y = frame.source_height / 2.0 - (frame.trim_top + h / 2.0);
        out << "<key>" << frame.name << "</key>\n<dict>\n<key>aliases</key>\n<array>";
        for (const std::string& alias : frame.aliases) {
            out << "<string>" << alias << "</string>";
        }
        out << "</array>\n"
            << "<key>frame</key><string>{{" << places[i].x << "," << places[i].y << "},{" << w << "," << h
            << "}}</string>\n"
            << "<key>offset</key><string>{" << number(offset_x) << "," << number(offset_y) << "}</string>\n"
            << "<key>rotated</key><false/>\n"
            << "<key>sourceColorRect</key><string>{{" << frame.trim_left << "," << frame.trim_top << "},{" << w << ","
            << h << "}}</string>\n"
            << "<key>sourceSize</key><string>{" << frame.source_width << "," << frame.source_height << "}</string>\n"
            << "</dict>\n";
    }
    // The size must be that of the picture made above, including the one-row minimum, because
    // readers use it to turn frame rectangles into texture coordinates.
    out << "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n"
        << "<key>realTextureFileName</key><string>" << texture_file << "</string>\n"
        << "<key>size</key><string>{" << width << "," << sheet.picture.height() << "}</string>\n"
        << "<key>textureFileName</key><string>" << texture_file << "</string>\n</dict>\n</dict>\n</plist>\n";
    sheet.plist = out.str();
    return sheet;
}

}  // namespace art
