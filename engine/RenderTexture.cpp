/*
 * Keeps a bitmap that render draws into and that newImage and saveToFile read out. Drawing happens
 * inside each render call, so end has nothing to flush: begin and end just switch the flag that
 * render checks.
 */
#include "engine/RenderTexture.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, DepthStencil depth_stencil) {
    auto* texture = new RenderTexture();
    return autoreleaseIfInit(texture, texture->initWithSize(width, height, format, depth_stencil));
}

bool RenderTexture::initWithSize(int width, int height, PixelFormat format, DepthStencil depth_stencil) {
    // A failure returns before any field is set, and create then answers null.
    if (!init() || width < 1 || height < 1) {
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    depth_stencil_ = depth_stencil;
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    bitmap_ = Bitmap(width, height);
    return true;
}

void RenderTexture::begin() {
    rendering_ = true;
    rendered_ = 0;
}

void RenderTexture::beginWithClear(const Color4B& color) {
    begin();
    clear_color_ = color;
    bitmap_.fill(Bitmap::premultiplied(color));
}

void RenderTexture::end() {
    rendering_ = false;
}

void RenderTexture::render(Node* node) {
    if (rendering_ && node != nullptr) {
        ++rendered_;
        // Nothing recorded carries over between calls; a later node is blended over the earlier
        // ones.
        Renderer renderer;
        renderer.draw(node, bitmap_);
    }
}

Image* RenderTexture::newImage() const {
    return bitmap_.newImage(format_ == PixelFormat::RGB888);
}

bool RenderTexture::saveToFile(const std::string& file) const {
    if (file.empty()) {
        return false;
    }
    // A leading slash marks an absolute path; otherwise the name is appended to the writable path
    // as it stands, with no separator added here.
    const std::string path = file.front() == '/' ? file : FileUtils::instance().writablePath() + file;
    return newImage()->saveToFile(path, PngCompression::Fast);
}

}  // namespace engine
