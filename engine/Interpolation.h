#pragma once
// Straight-line blends used by the actions; each gives exactly the end value at t = 1.

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <cmath>
#include <cstdint>

namespace engine {

inline float lerp(float from, float to, float t) {
    return (1 - t) * from + t * to;
}

inline Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

// A channel blend rounded to the nearest step and kept within 0..255 (an overshooting ease may leave it).
inline std::uint8_t lerpChannel(float from, float to, float t) {
    const long value = std::lround(lerp(from, to, t));
    return static_cast<std::uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

}  // namespace engine
