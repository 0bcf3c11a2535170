#pragma once
// A picture the renderer draws with and into: RGBA pixels with premultiplied alpha, 8 bits per channel, rows
// from the top. Premultiplied so that blending, filtering and scaling never bleed the colour of transparent
// pixels.

#include "engine/Color.h"
#include "engine/PixelBox.h"
#include "engine/PngCompression.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;

class Bitmap {
public:
    Bitmap() = default;
    // Filled with transparent black.
    Bitmap(int width, int height);

    // The pixels of a decoded image, premultiplied; an image without pixels gives an empty bitmap.
    static Bitmap fromImage(const Image& image);
    // A picture file's bytes (PNG and the other formats stb_image reads); empty when they are no picture.
    static Bitmap decode(const std::vector<unsigned char>& bytes);
    // Straight (not premultiplied) RGBA pixels, rows from the top.
    static Bitmap fromStraightPixels(const unsigned char* pixels, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    // The premultiplied pixel; (0, 0) is the top-left corner. Outside the bitmap: transparent black.
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& premultiplied);
    // The colour as a picture file would hold it (alpha divided out).
    Color4B straightPixel(int x, int y) const;

    // Every pixel set to the premultiplied colour.
    void fill(const Color4B& premultiplied);
    // Only the pixels of the box (the part of it on the bitmap).
    void fill(const Color4B& premultiplied, const PixelBox& box);

    std::uint8_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * rowBytes(); }
    const std::uint8_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * rowBytes(); }
    std::size_t rowBytes() const { return static_cast<std::size_t>(width_) * 4; }
    const std::vector<std::uint8_t>& data() const { return pixels_; }

    // Straight RGBA pixels for a picture file; `opaque` sets every alpha to 255 (a picture without alpha).
    std::vector<unsigned char> straightPixels(bool opaque = false) const;
    // An autoreleased image of the straight pixels.
    Image* newImage(bool opaque = false) const;
    // Writes a PNG file; false when the bitmap is empty or the file cannot be written.
    bool savePng(const std::string& path, bool opaque = false,
                 PngCompression compression = PngCompression::Small) const;

    // The straight colour as premultiplied.
    static Color4B premultiplied(const Color4B& straight);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
