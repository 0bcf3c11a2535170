#pragma once
// What one frame draws, in drawing order: convex polygons and the stencil clips around them. The renderer
// fills it from the scene; a rasterizer turns it into pixels.

#include "engine/DrawCommand.h"
#include "engine/DrawVertex.h"
#include "engine/PixelBox.h"

#include <cstddef>
#include <vector>

namespace engine {

class DrawList {
public:
    // A convex polygon of three or more corners; degenerate ones (no area) are dropped. `command` gives the
    // texture, sampling, blend and gray settings; its vertex fields are filled in here.
    void addPolygon(const DrawVertex* corners, std::size_t count, const DrawCommand& command);
    // What is drawn between this and `endStencil` is the stencil of a clip; what follows is clipped to it
    // until the matching `popClip`.
    void beginStencil(bool inverted, float alpha_threshold);
    void endStencil();
    void popClip();

    // The list draws a picture that may change in place (a render texture): it never equals another list.
    void markChangingPicture() { changing_picture_ = true; }

    void clear();
    bool empty() const { return commands_.empty(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    std::size_t polygonCount() const { return polygons_; }

    // The pixels that may differ between what `before` drew and what this list draws: an empty box when both
    // draw the same (pictures are compared by address). False when they differ in more than their polygons
    // (another count of commands, other clips, a picture that changes in place): then any pixel may differ.
    bool changedSince(const DrawList& before, PixelBox& changed) const;
    // The pixels the polygon may touch.
    PixelBox boxOf(const DrawCommand& polygon) const;

private:
    // Whether two polygons, this list's and one of `before`, fill the same pixels alike.
    bool samePolygon(const DrawCommand& now, const DrawCommand& then, const DrawList& before) const;

    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::size_t polygons_ = 0;
    bool changing_picture_ = false;
};

}  // namespace engine
