#pragma once
// How one node paints: the premultiplied colour its pictures are multiplied by (its displayed colour and
// opacity), its blend function and whether the gray filter is on.

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Color4F.h"

#include <cstdint>

namespace engine {

struct PaintStyle {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    BlendFunc blend = BlendFunc::alphaPremultiplied();
    bool gray = false;

    // A colour and an opacity (0-255) as the renderer multiplies them in.
    static PaintStyle of(const Color3B& colour, std::uint8_t opacity, const BlendFunc& blend, bool gray) {
        return of(Color4F(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, opacity / 255.0f), blend, gray);
    }
    // A straight (not premultiplied) colour.
    static PaintStyle of(const Color4F& colour, const BlendFunc& blend, bool gray) {
        PaintStyle style;
        style.r = colour.r * colour.a;
        style.g = colour.g * colour.a;
        style.b = colour.b * colour.a;
        style.a = colour.a;
        style.blend = blend;
        style.gray = gray;
        return style;
    }

    // The same style with its colour multiplied by a straight colour.
    PaintStyle tinted(const Color4F& colour) const {
        PaintStyle style = *this;
        style.r *= colour.r * colour.a;
        style.g *= colour.g * colour.a;
        style.b *= colour.b * colour.a;
        style.a *= colour.a;
        return style;
    }

    bool invisible() const { return a <= 0; }
};

}  // namespace engine
