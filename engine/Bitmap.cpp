/*
 * Converts pictures between straight and premultiplied alpha and gives bounds-checked access to
 * the premultiplied pixels. Images and encoded files come in through fromStraightPixels(), which
 * multiplies the colours by their alpha. On the way out, straightPixels() divides it out again for
 * newImage(), which savePng() uses. Both directions round to 8 bits, so a round trip can shift a
 * colour slightly where alpha is low.
 */
#include "engine/Bitmap.h"

#include "engine/Image.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstring>

namespace engine {

namespace {

// Adding 127 rounds to the nearest value instead of down: 100 at alpha 129 is 13027 / 255 = 51,
// where plain division gives 50.
std::uint8_t times(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// The inverse of times(), rounded by adding half the divisor. It is not exact: 51 at alpha 129 is
// 13069 / 129 = 101, though it may have started as 100.
std::uint8_t dividedBy(std::uint8_t channel, std::uint8_t alpha) {
    if (alpha == 0) {
        return 0;
    }
    // A channel above its alpha, which setPixel() and fill() accept, would exceed 255 and wrap in
    // the cast: 200 at alpha 100 gives 510, held at 255.
    const int value = (channel * 255 + alpha / 2) / alpha;
    return static_cast<std::uint8_t>(value > 255 ? 255 : value);
}

}  // namespace

// pixels_ is sized from the members, not the arguments, so a negative size counts as 0. This
// relies on width_ and height_ being declared before pixels_.
Bitmap::Bitmap(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Bitmap Bitmap::fromImage(const Image& image) {
    if (image.getData().empty()) {
        return {};
    }
    return fromStraightPixels(image.getData().data(), image.getWidth(), image.getHeight());
}

Bitmap Bitmap::decode(const std::vector<unsigned char>& bytes) {
    // stb_image takes the length as an int, so a larger buffer is refused before the cast could
    // change its size.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return {};
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels only receives the file's own
    // count and is not used.
    unsigned char* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (decoded == nullptr) {
        return {};
    }
    // This copies the pixels, so stb_image's buffer can be freed right after.
    Bitmap bitmap = fromStraightPixels(decoded, width, height);
    stbi_image_free(decoded);
    return bitmap;
}

// The caller must supply width * height * 4 readable bytes. When either size is 0 or less the loop
// does not run and pixels is never read.
Bitmap Bitmap::fromStraightPixels(const unsigned char* pixels, int width, int height) {
    Bitmap bitmap(width, height);
    std::uint8_t* out = bitmap.pixels_.data();
    const std::size_t bytes = bitmap.pixels_.size();
    // Most of a sheet is clear (already zero here) or opaque (copied as it is); only edges need the product.
    for (std::size_t i = 0; i < bytes; i += 4) {
        const std::uint8_t alpha = pixels[i + 3];
        if (alpha == 255) {
            std::memcpy(out + i, pixels + i, 4);
        } else if (alpha != 0) {
            out[i] = times(pixels[i], alpha);
            out[i + 1] = times(pixels[i + 1], alpha);
            out[i + 2] = times(pixels[i + 2], alpha);
            out[i + 3] = alpha;
        }
    }
    return bitmap;
}

Color4B Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {0, 0, 0, 0};
    }
    // With a width of 10, pixel (3, 2) starts at byte 2 * 40 + 3 * 4 = 92.
    const std::uint8_t* p = row(y) + static_cast<std::size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::setPixel(int x, int y, const Color4B& premultiplied) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    std::uint8_t* p = row(y) + static_cast<std::size_t>(x) * 4;
    p[0] = premultiplied.r;
    p[1] = premultiplied.g;
    p[2] = premultiplied.b;
    p[3] = premultiplied.a;
}

Color4B Bitmap::straightPixel(int x, int y) const {
    const Color4B p = pixel(x, y);
    return {dividedBy(p.r, p.a), dividedBy(p.g, p.a), dividedBy(p.b, p.a), p.a};
}

void Bitmap::fill(const Color4B& premultiplied) {
    fill(premultiplied, PixelBox::whole(width_, height_));
}

void Bitmap::fill(const Color4B& premultiplied, const PixelBox& box) {
    // Clamping once up front lets the loops write without checking each pixel; right and bottom
    // are exclusive.
    const PixelBox part = box.clampedTo(width_, height_);
    if (part.empty()) {
        return;
    }
    for (int y = part.top; y < part.bottom; ++y) {
        std::uint8_t* pixel = row(y) + static_cast<std::size_t>(part.left) * 4;
        for (int x = part.left; x < part.right; ++x, pixel += 4) {
            pixel[0] = premultiplied.r;
            pixel[1] = premultiplied.g;
            pixel[2] = premultiplied.b;
            pixel[3] = premultiplied.a;
        }
    }
}

std::vector<unsigned char> Bitmap::straightPixels(bool opaque) const {
    std::vector<unsigned char> out(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const std::uint8_t alpha = pixels_[i + 3];
        // Opaque output keeps the premultiplied colours, which is how the picture looks over
        // black: (128, 128, 128, 128) becomes (128, 128, 128, 255), while the other branch gives
        // (255, 255, 255, 128).
        if (opaque) {
            out[i] = pixels_[i];
            out[i + 1] = pixels_[i + 1];
            out[i + 2] = pixels_[i + 2];
            out[i + 3] = 255;
        } else {
            out[i] = dividedBy(pixels_[i], alpha);
            out[i + 1] = dividedBy(pixels_[i + 1], alpha);
            out[i + 2] = dividedBy(pixels_[i + 2], alpha);
            out[i + 3] = alpha;
        }
    }
    return out;
}

Image* Bitmap::newImage(bool opaque) const {
    Image* image = Image::create();
    if (!empty()) {
        const std::vector<unsigned char> pixels = straightPixels(opaque);
        image->initWithRawData(pixels.data(), width_, height_);
    }
    return image;
}

bool Bitmap::savePng(const std::string& path, bool opaque, PngCompression compression) const {
    // The emptiness test comes first, so an empty bitmap neither creates an image nor touches the
    // file.
    return !empty() && newImage(opaque)->saveToFile(path, compression);
}

Color4B Bitmap::premultiplied(const Color4B& straight) {
    return {times(straight.r, straight.a), times(straight.g, straight.a), times(straight.b, straight.a), straight.a};
}

}  // namespace engine
