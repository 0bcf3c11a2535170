#pragma once
// What one frame draws, in drawing order: convex polygons and the stencil clips around them. The renderer
// fills it from the scene; a rasterizer turns it into pixels.

#include "engine/DrawCommand.h"
#include "engine/DrawVertex.h"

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

    void clear();
    bool empty() const { return commands_.empty(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    std::size_t polygonCount() const { return polygons_; }

private:
    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::size_t polygons_ = 0;
};

}  // namespace engine
