#pragma once
// An off-screen picture that nodes are drawn into between `begin` and `end` by the software renderer, then
// saved as a PNG (the screenshot tool). Placed in a tree, it shows its picture over its content size.

#include "engine/Bitmap.h"
#include "engine/Color.h"
#include "engine/Node.h"

#include <string>

namespace engine {

class Image;

class RenderTexture : public Node {
public:
    enum class PixelFormat { RGBA8888, RGB888 };
    enum class DepthStencil { None, Depth24Stencil8 };

    // Null for a size below 1 pixel.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 DepthStencil depth_stencil = DepthStencil::Depth24Stencil8);
    bool initWithSize(int width, int height, PixelFormat format, DepthStencil depth_stencil);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    PixelFormat getPixelFormat() const { return format_; }
    DepthStencil getDepthStencil() const { return depth_stencil_; }

    // Begins; what the picture holds stays.
    void begin();
    // Begins and clears to the colour.
    void beginWithClear(const Color4B& color);
    void end();
    bool isRendering() const { return rendering_; }
    // Draws the node (and its subtree) into the picture where it stands on screen (world points are the
    // picture's pixels); only between begin and end.
    void render(Node* node);
    // The nodes drawn during the last begin-end.
    int getRenderedCount() const { return rendered_; }
    const Color4B& getClearColor() const { return clear_color_; }

    // The picture as an image (autoreleased); without alpha for RGB888.
    Image* newImage() const;
    const Bitmap& getBitmap() const { return bitmap_; }
    // Writes it as a quickly compressed PNG; a relative name is under the writable directory, whose folders
    // must exist.
    bool saveToFile(const std::string& file) const;

private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    DepthStencil depth_stencil_ = DepthStencil::Depth24Stencil8;
    bool rendering_ = false;
    int rendered_ = 0;
    Color4B clear_color_{0, 0, 0, 0};
    Bitmap bitmap_;
};

}  // namespace engine
