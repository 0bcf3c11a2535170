#pragma once
// The pictures the renderer draws when an asset gives none: the 128 x 128 placeholder of a missing picture (a
// magenta checkerboard nobody mistakes for art) and the soft dot of a particle system without a texture.

#include "engine/Bitmap.h"

namespace engine {

class FallbackPictures {
public:
    static const FallbackPictures& instance();

    const Bitmap& missing() const { return missing_; }
    const Bitmap& particleDot() const { return particle_dot_; }

private:
    FallbackPictures();

    Bitmap missing_;
    Bitmap particle_dot_;
};

}  // namespace engine
