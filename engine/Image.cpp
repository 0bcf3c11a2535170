/*
 * Decodes pictures into a four-byte-per-pixel buffer and encodes that buffer as PNG. Files go
 * through the same decoder as bytes in memory, while raw pixels are copied in directly. Saving
 * encodes the whole picture in memory first and then writes it out. A load that fails returns
 * before touching the members, so the image keeps what it held.
 */
#include "engine/Image.h"

#include "engine/FileUtils.h"

#include <png.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <fstream>

namespace engine {

bool Image::initWithImageData(const unsigned char* data, std::size_t size) {
    // stb_image takes the length as an int, so a larger size must be refused before the cast
    // below.
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument forces four channels whatever the source has; `channels` receives the
    // source's own count and is not used.
    unsigned char* decoded = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    if (decoded == nullptr) {
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(decoded, decoded + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(decoded);
    return true;
}

bool Image::initWithImageFile(const std::string& name) {
    const std::vector<unsigned char> bytes = FileUtils::instance().getDataFromFile(name);
    // An empty result from the file read fails the size check, so it needs no test here.
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithRawData(const unsigned char* pixels, int width, int height) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    width_ = width;
    height_ = height;
    // The caller must supply width x height x 4 readable bytes, which are copied. Widening before
    // multiplying matters: 30000 x 30000 x 4 is 3.6 billion, beyond a 32-bit int.
    pixels_.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return true;
}

std::vector<unsigned char> Image::encodePng(PngCompression compression) const {
    std::vector<unsigned char> bytes;
    if (pixels_.empty()) {
        return bytes;
    }
    if (compression == PngCompression::Fast) {
        // libpng's fast mode: no filters and the quickest deflate.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width_);
        image.height = static_cast<png_uint_32>(height_);
        image.format = PNG_FORMAT_RGBA;
        image.flags = PNG_IMAGE_FLAG_FAST;
        // An upper bound for the encoded size. The write call replaces `size` with the bytes
        // really written, and the buffer is then cut to that.
        png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
        bytes.resize(size);
        // The first 0 asks for no conversion to 8 bits; the second, the row stride, means rows
        // packed without gaps.
        if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), 0, nullptr) == 0) {
            bytes.clear();
        } else {
            bytes.resize(size);
        }
        png_image_free(&image);
        return bytes;
    }
    // The writer hands its output over through this callback; `context` is the `bytes` vector
    // passed below.
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* begin = static_cast<const unsigned char*>(data);
        out->insert(out->end(), begin, begin + size);
    };
    if (stbi_write_png_to_func(append, &bytes, width_, height_, 4, pixels_.data(), width_ * 4) == 0) {
        bytes.clear();
    }
    return bytes;
}

bool Image::saveToFile(const std::string& path, PngCompression compression) const {
    const std::vector<unsigned char> bytes = encodePng(compression);
    // Leaving before the stream is opened keeps an existing file intact when there is nothing to
    // write, since opening truncates it.
    if (bytes.empty()) {
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool Image::readSize(const unsigned char* data, std::size_t size, int& width, int& height) {
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    int channels = 0;
    return stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels) != 0;
}

}  // namespace engine
