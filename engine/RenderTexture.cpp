#include "engine/RenderTexture.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"

#include <cstddef>
#include <vector>

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, DepthStencil depth_stencil) {
    auto* texture = new RenderTexture();
    return autoreleaseIfInit(texture, texture->initWithSize(width, height, format, depth_stencil));
}

bool RenderTexture::initWithSize(int width, int height, PixelFormat format, DepthStencil depth_stencil) {
    if (!init() || width < 1 || height < 1) {
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    depth_stencil_ = depth_stencil;
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTexture::begin() {
    rendering_ = true;
    rendered_ = 0;
}

void RenderTexture::beginWithClear(const Color4B& color) {
    begin();
    clear_color_ = color;
}

void RenderTexture::end() {
    rendering_ = false;
}

void RenderTexture::render(Node* node) {
    if (rendering_ && node != nullptr) {
        ++rendered_;
    }
}

Image* RenderTexture::newImage() const {
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    std::vector<unsigned char> pixels;
    pixels.reserve(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        pixels.insert(pixels.end(), {clear_color_.r, clear_color_.g, clear_color_.b, clear_color_.a});
    }
    Image* image = Image::create();
    image->initWithRawData(pixels.data(), width_, height_);
    return image;
}

bool RenderTexture::saveToFile(const std::string& file) const {
    if (file.empty()) {
        return false;
    }
    const std::string path = file.front() == '/' ? file : FileUtils::instance().writablePath() + file;
    return newImage()->saveToFile(path);
}

}  // namespace engine
