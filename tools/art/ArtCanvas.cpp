/*
 * Rasterises shapes and texts into a buffer of premultiplied float pixels and turns the result
 * into an 8-bit bitmap. The fills share one route: paint walks the pixels near a shape, derives a
 * coverage from the distance to its edge, asks for a colour there and passes both to blend. Texts
 * reach blend too, with the glyphs' alpha as coverage, while paste composes pixels that are
 * premultiplied already. Because pixels_ is premultiplied throughout, whatever changes a pixel has
 * to treat colour and alpha together.
 */
#include "tools/art/ArtCanvas.h"

#include "engine/TrueTypeFont.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Interpolates straight colours, alpha included. The clamp keeps the end colours beyond the ends:
// a pixel above a gradient's first row simply gets the first colour.
Color4F mix(const Color4F& a, const Color4F& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Four zero floats per pixel make a canvas that starts fully transparent, so unpainted parts stay
// see-through in the picture.
ArtCanvas::ArtCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height) * 4, 0.0f) {}

// Runs the paint function before returning and does not store it, which is what lets callers
// capture their local variables by reference.
ArtCanvas ArtCanvas::painted(int width, int height, const std::function<void(ArtCanvas&)>& paint) {
    ArtCanvas canvas(width, height);
    paint(canvas);
    return canvas;
}

engine::Bitmap ArtCanvas::picture(int width, int height, const std::function<void(ArtCanvas&)>& paint) {
    return painted(width, height, paint).toBitmap();
}

engine::Bitmap ArtCanvas::cell(const std::function<void(ArtCanvas&)>& paint) {
    return picture(kCell, kCell, paint);
}

// The colour comes in straight and is multiplied by its alpha here. White of alpha 0.5 over opaque
// black gives channels of 0.5 and an alpha of 0.5 + 1 * 0.5 = 1.
void ArtCanvas::blend(std::size_t i, const Color4F& colour, float coverage) {
    const float alpha = colour.a * coverage;
    if (alpha <= 0) {
        return;
    }
    float* p = pixels_.data() + i * 4;
    const float keep = 1 - alpha;
    p[0] = colour.r * alpha + p[0] * keep;
    p[1] = colour.g * alpha + p[1] * keep;
    p[2] = colour.b * alpha + p[2] * keep;
    p[3] = alpha + p[3] * keep;
}

// Visits the shape's bounds widened by a pixel and cut to the canvas, so a shape may lie partly or
// wholly outside. The colour is asked for only where there is coverage.
template <typename ColourAt>
void ArtCanvas::paint(const Shape& shape, ColourAt colour_at) {
    // A pixel whose centre lies half a pixel outside the bounds may still get some coverage.
    const Shape::Bounds& b = shape.bounds();
    // Casting a float beyond int's range is undefined, so a bound far off to the left is first
    // limited to a million. The other three edges do the same on their side.
    const int left = std::max(0, static_cast<int>(std::floor(std::max(b.left, -1e6f))) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(std::max(b.top, -1e6f))) - 1);
    const int right = std::min(width_, static_cast<int>(std::ceil(std::min(b.right, 1e6f))) + 1);
    const int bottom = std::min(height_, static_cast<int>(std::ceil(std::min(b.bottom, 1e6f))) + 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Full coverage from half a pixel inside the edge, none from half a pixel outside, and
            // 0.5 on the edge itself. A straight edge on a whole pixel number therefore comes out
            // sharp, as the nearest pixel centres lie exactly half a pixel away.
            const float coverage = std::clamp(0.5f - shape.distance(centre), 0.0f, 1.0f);
            if (coverage > 0) {
                blend(static_cast<std::size_t>(y * width_ + x), colour_at(centre), coverage);
            }
        }
    }
}

void ArtCanvas::fill(const Shape& shape, const Color4F& colour) {
    paint(shape, [&colour](const Vec2&) { return colour; });
}

void ArtCanvas::fillVertical(const Shape& shape, const Color4F& top, const Color4F& bottom, float y0, float y1) {
    // The lower limit of 1 avoids a division by zero when both rows are equal. With y0 at 6 and y1
    // at 126, the centre 66.5 gives 60.5 / 120, about half way.
    paint(shape, [&](const Vec2& p) { return mix(top, bottom, (p.y - y0) / std::max(y1 - y0, 1.0f)); });
}

void ArtCanvas::fillRadial(const Shape& shape, const Color4F& inner, const Color4F& outer, const Vec2& centre,
                           float radius) {
    paint(shape, [&](const Vec2& p) { return mix(inner, outer, p.distance(centre) / std::max(radius, 1.0f)); });
}

void ArtCanvas::text(const std::string& text, float size, const Vec2& centre, const Color4F& colour,
                     const Color4F& outline, float outline_width) {
    this->text(engine::TrueTypeFont::instance(), text, size, centre, colour, outline, outline_width);
}

void ArtCanvas::text(const engine::TrueTypeFont& font, const std::string& text, float size, const Vec2& centre,
                     const Color4F& colour, const Color4F& outline, float outline_width) {
    // The font takes whole sizes, so 44.2 is rendered as 44. The corner is rounded to whole pixels
    // as well, which lets the glyphs be copied without resampling.
    const engine::Bitmap glyphs = font.render(text, static_cast<int>(std::lround(size)));
    if (glyphs.empty()) {
        return;
    }
    const int left = static_cast<int>(std::lround(centre.x - glyphs.width() / 2.0f));
    const int top = static_cast<int>(std::lround(centre.y - glyphs.height() / 2.0f));
    // With an outline the loops ask for pixels up to twice the reach outside the glyph bitmap, so
    // this relies on pixel accepting such positions and giving no alpha there.
    auto coverage_at = [&glyphs](int x, int y) { return glyphs.pixel(x, y).a / 255.0f; };
    const int reach = static_cast<int>(std::ceil(outline_width));
    // Pass 0 lays the outline and pass 1 the letters over it; without an outline width the first
    // pass is left out.
    for (int pass = outline_width > 0 ? 0 : 1; pass < 2; ++pass) {
        for (int y = -reach; y < glyphs.height() + reach; ++y) {
            for (int x = -reach; x < glyphs.width() + reach; ++x) {
                const int tx = left + x;
                const int ty = top + y;
                if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) {
                    continue;
                }
                float coverage = coverage_at(x, y);
                if (pass == 0) {
                    // The outline: the most coverage within its width, softened at its rim.
                    for (int dy = -reach; dy <= reach; ++dy) {
                        for (int dx = -reach; dx <= reach; ++dx) {
                            const float away = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                            // For a width of 3 the weight is full up to 2.5 pixels away, 0.5 at 3
                            // and zero from 3.5.
                            const float weight = std::clamp(outline_width + 0.5f - away, 0.0f, 1.0f);
                            coverage = std::max(coverage, coverage_at(x + dx, y + dy) * weight);
                        }
                    }
                }
                blend(static_cast<std::size_t>(ty * width_ + tx), pass == 0 ? outline : colour, coverage);
            }
        }
    }
}

void ArtCanvas::paste(const ArtCanvas& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            const int tx = left + x;
            const int ty = top + y;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) {
                continue;
            }
            const float* s = other.pixels_.data() + static_cast<std::size_t>(y * other.width_ + x) * 4;
            float* d = pixels_.data() + static_cast<std::size_t>(ty * width_ + tx) * 4;
            // The source's channels already carry their alpha, so they are added as they are;
            // multiplying again would darken soft edges.
            const float keep = 1 - s[3];
            for (int c = 0; c < 4; ++c) {
                d[c] = s[c] + d[c] * keep;
            }
        }
    }
}

ArtCanvas ArtCanvas::mirrored(bool horizontally, bool vertically) const {
    ArtCanvas out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const int sx = horizontally ? width_ - 1 - x : x;
            const int sy = vertically ? height_ - 1 - y : y;
            std::copy_n(pixels_.data() + static_cast<std::size_t>(sy * width_ + sx) * 4, 4,
                        out.pixels_.data() + static_cast<std::size_t>(y * width_ + x) * 4);
        }
    }
    return out;
}

ArtCanvas ArtCanvas::turned() const {
    // Width and height change places: a canvas 3 wide and 2 high becomes 2 wide and 3 high, and
    // its lower left pixel moves to the upper left.
    ArtCanvas out(height_, width_);
    for (int y = 0; y < out.height_; ++y) {
        for (int x = 0; x < out.width_; ++x) {
            // The source's left column becomes the top row, read from the bottom up.
            std::copy_n(pixels_.data() + static_cast<std::size_t>((height_ - 1 - x) * width_ + y) * 4, 4,
                        out.pixels_.data() + static_cast<std::size_t>(y * out.width_ + x) * 4);
        }
    }
    return out;
}

void ArtCanvas::fade(float factor) {
    // Colour channels are scaled along with alpha, because premultiplied colours would otherwise
    // be too bright for the lower alpha.
    for (float& channel : pixels_) {
        channel *= factor;
    }
}

engine::Bitmap ArtCanvas::toBitmap() const {
    engine::Bitmap bitmap(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float* p = pixels_.data() + static_cast<std::size_t>(y * width_ + x) * 4;
            // Rounds to the nearest step, so 0.5 becomes 128, and cuts off values outside 0 to 1
            // that would not fit a byte.
            auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            const std::uint8_t alpha = byte(p[3]);
            // Premultiplied channels never exceed alpha.
            bitmap.setPixel(x, y, engine::Color4B(std::min(byte(p[0]), alpha), std::min(byte(p[1]), alpha),
                                                  std::min(byte(p[2]), alpha), alpha));
        }
    }
    return bitmap;
}

}  // namespace art
