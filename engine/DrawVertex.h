#pragma once
// One corner of a drawn polygon: where it lands on the target (pixels, y down), where it samples its texture
// (texels, y down) and the colour it multiplies the texture by (premultiplied, 0 to 1).

namespace engine {

struct DrawVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const DrawVertex& other) const {
        return x == other.x && y == other.y && u == other.u && v == other.v && r == other.r && g == other.g &&
               b == other.b && a == other.a;
    }
    bool operator!=(const DrawVertex& other) const { return !(*this == other); }
};

}  // namespace engine
