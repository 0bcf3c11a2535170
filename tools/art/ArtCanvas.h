#pragma once
// A picture being painted by the art generator: flat and gradient fills of shapes with smooth (one-pixel)
// edges, texts from the engine's font with an outline, all composed over what is there. Coordinates are
// pixels from the top-left corner, y down.

#include "engine/Bitmap.h"
#include "engine/Color4F.h"
#include "tools/art/Shape.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class TrueTypeFont;
}  // namespace engine

namespace art {

using engine::Color4F;

class ArtCanvas {
public:
    static constexpr int kCell = 128;

    ArtCanvas(int width, int height);

    // A canvas of that size after `paint` has painted it; as a picture; a 128-pixel cell's picture.
    static ArtCanvas painted(int width, int height, const std::function<void(ArtCanvas&)>& paint);
    static engine::Bitmap picture(int width, int height, const std::function<void(ArtCanvas&)>& paint);
    static engine::Bitmap cell(const std::function<void(ArtCanvas&)>& paint);

    int width() const { return width_; }
    int height() const { return height_; }

    // Straight colours; alpha below 1 lets what is below show through.
    void fill(const Shape& shape, const Color4F& colour);
    // From `top` at row y0 to `bottom` at row y1.
    void fillVertical(const Shape& shape, const Color4F& top, const Color4F& bottom, float y0, float y1);
    // From `inner` at the centre to `outer` at the radius.
    void fillRadial(const Shape& shape, const Color4F& inner, const Color4F& outer, const Vec2& centre, float radius);
    // A text centred on the point, `size` pixels per line, with an outline of that width when above 0.
    void text(const std::string& text, float size, const Vec2& centre, const Color4F& colour,
              const Color4F& outline = Color4F(0, 0, 0, 0), float outline_width = 0);
    // The same in another font.
    void text(const engine::TrueTypeFont& font, const std::string& text, float size, const Vec2& centre,
              const Color4F& colour, const Color4F& outline = Color4F(0, 0, 0, 0), float outline_width = 0);
    // Another canvas composed over this one with its top-left corner at the point.
    void paste(const ArtCanvas& other, int left, int top);

    // The canvas mirrored left to right and/or top to bottom.
    ArtCanvas mirrored(bool horizontally, bool vertically) const;
    // The canvas turned a quarter clockwise.
    ArtCanvas turned() const;
    // Every alpha multiplied by the factor.
    void fade(float factor);

    engine::Bitmap toBitmap() const;

private:
    // Composes a premultiplied colour of that coverage over pixel i.
    void blend(std::size_t i, const Color4F& colour, float coverage);
    template <typename ColourAt>
    void paint(const Shape& shape, ColourAt colour_at);

    int width_;
    int height_;
    std::vector<float> pixels_;  // premultiplied RGBA, 0 to 1
};

}  // namespace art
