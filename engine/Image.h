#pragma once
// A picture decoded into memory: RGBA pixels, 8 bits per channel, rows from the top.

#include "engine/PngCompression.h"
#include "engine/Ref.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Image : public Ref {
public:
    static Image* create() { return autoreleaseIfInit(new Image(), true); }

    // Decodes PNG, JPEG and the other formats stb_image reads; false for bytes that are no picture.
    bool initWithImageData(const unsigned char* data, std::size_t size);
    // Reads the file through the engine's file utilities, then decodes it.
    bool initWithImageFile(const std::string& name);
    // Takes RGBA pixels as they are (width x height x 4 bytes, rows from the top).
    bool initWithRawData(const unsigned char* pixels, int width, int height);

    // The picture as PNG bytes (empty for an image without pixels); `saveToFile` writes them.
    std::vector<unsigned char> encodePng(PngCompression compression = PngCompression::Small) const;
    bool saveToFile(const std::string& path, PngCompression compression = PngCompression::Small) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<unsigned char>& getData() const { return pixels_; }

    // Reads only a picture's header: false for bytes that are no picture.
    static bool readSize(const unsigned char* data, std::size_t size, int& width, int& height);

private:
    Image() = default;

    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> pixels_;
};

}  // namespace engine
