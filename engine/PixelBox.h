#pragma once
// A box of whole pixels of a picture: the columns [left, right) and the rows [top, bottom), rows counted from
// the top as a bitmap keeps them.

#include <algorithm>

namespace engine {

struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static PixelBox whole(int width, int height) { return {0, 0, width, height}; }

    bool empty() const { return left >= right || top >= bottom; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }

    // The smallest box holding both (an empty box adds nothing).
    PixelBox united(const PixelBox& other) const {
        if (empty()) {
            return other;
        }
        if (other.empty()) {
            return *this;
        }
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    // The part that lies on a picture of that size.
    PixelBox clampedTo(int width, int height) const {
        return {std::max(left, 0), std::max(top, 0), std::min(right, width), std::min(bottom, height)};
    }

    bool operator==(const PixelBox& other) const {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const PixelBox& other) const { return !(*this == other); }
};

}  // namespace engine
