#pragma once
// One entry of a draw list: a convex polygon to fill, or a step of a stencil clip (begin drawing the
// stencil, end it and clip to it, drop the innermost clip).

#include "engine/BlendFunc.h"

#include <cstdint>

namespace engine {

class Bitmap;

struct DrawCommand {
    enum class Kind { Polygon, BeginStencil, EndStencil, PopClip };

    Kind kind = Kind::Polygon;

    // Polygon: its corners in the list's vertex pool, in order (either winding).
    std::uint32_t first_vertex = 0;
    std::uint32_t vertex_count = 0;
    // The rows it may touch, for quick rejection.
    int min_row = 0;
    int max_row = -1;
    // Null fills with the vertex colour alone.
    const Bitmap* texture = nullptr;
    // The texels that may be sampled (a frame within a sheet): [u0, u1) x [v0, v1).
    int u0 = 0;
    int v0 = 0;
    int u1 = 0;
    int v1 = 0;
    // Bilinear sampling; nearest texel otherwise.
    bool smooth = true;
    BlendFunc blend = BlendFunc::alphaPremultiplied();
    // The colour is turned to its luminance before blending (the gray shader).
    bool gray = false;

    // BeginStencil: show what follows where the stencil drew (or, inverted, everywhere else), counting
    // stencil pixels whose alpha is above the threshold (1 or more: the stencil's whole shape).
    bool inverted = false;
    float alpha_threshold = 1;

    bool operator==(const DrawCommand& other) const {
        return kind == other.kind && first_vertex == other.first_vertex && vertex_count == other.vertex_count &&
               min_row == other.min_row && max_row == other.max_row && texture == other.texture && u0 == other.u0 &&
               v0 == other.v0 && u1 == other.u1 && v1 == other.v1 && smooth == other.smooth &&
               blend == other.blend && gray == other.gray && inverted == other.inverted &&
               alpha_threshold == other.alpha_threshold;
    }
    bool operator!=(const DrawCommand& other) const { return !(*this == other); }
};

}  // namespace engine
