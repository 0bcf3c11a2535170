#pragma once
// Turns a draw list into pixels on a bitmap: fills each convex polygon at the pixels whose centres lie inside
// it (an edge shared by two polygons fills each pixel once), samples its texture (bilinear or nearest, never
// outside its frame), multiplies by the vertex colour, optionally turns it gray, and blends it by the
// polygon's blend function; stencil clips become per-pixel masks. The target is split into bands of rows
// drawn in parallel; each pixel sees the commands in list order, so the result never depends on the split.

#include "engine/PixelBox.h"

#include <cstddef>

namespace engine {

class Bitmap;
class DrawList;

class Rasterizer {
public:
    // 0 threads: one per hardware thread (at most 16).
    explicit Rasterizer(unsigned threads = 0);

    void draw(const DrawList& list, Bitmap& target) const;
    // Only the pixels of the box (the part of it on the target); the others keep what they hold.
    void draw(const DrawList& list, Bitmap& target, const PixelBox& box) const;

    unsigned threads() const { return threads_; }

private:
    unsigned threads_ = 1;
};

}  // namespace engine
