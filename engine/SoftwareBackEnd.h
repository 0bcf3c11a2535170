#pragma once
// The software back end: an RGBA picture that the renderer draws the running scene (or any node) into, and
// writes as a PNG file. Tests, render textures, headless screenshots and the window back end all draw
// through it.

#include "engine/Bitmap.h"
#include "engine/Color.h"
#include "engine/PngCompression.h"
#include "engine/Renderer.h"

#include <string>

namespace engine {

class Image;
class Node;

class SoftwareBackEnd {
public:
    // A picture of that size (at least 1 x 1), transparent; 0 threads: one per hardware thread.
    SoftwareBackEnd(int width, int height, unsigned threads = 0);

    int width() const { return canvas_.width(); }
    int height() const { return canvas_.height(); }
    // Drops the picture for one of the new size (the window was resized).
    void resize(int width, int height);

    void clear(const Color4B& colour);
    // Clears to the colour, then draws the running scene with the visible width across the picture.
    void renderScene(const Color4B& clear = Color4B(0, 0, 0, 255));
    // The same, unless the picture already shows exactly that (see `Renderer::redrawScene`); answers whether
    // it drew.
    bool renderSceneIfChanged(const Color4B& clear = Color4B(0, 0, 0, 255));
    // Draws the node over what the picture holds, `scale` pixels per world point.
    void render(Node* node, float scale = 1);

    const Bitmap& canvas() const { return canvas_; }
    // The picture with straight alpha, autoreleased.
    Image* newImage() const;
    bool savePng(const std::string& path, PngCompression compression = PngCompression::Small) const;

    // Draws the running scene at `scale` pixels per point of the visible size and saves it as a PNG, quickly
    // compressed; false when there is no scene or the file cannot be written. A relative path is under the
    // writable directory.
    static bool saveScreenshot(const std::string& path, float scale = 1);

    Renderer& renderer() { return renderer_; }

private:
    Bitmap canvas_;
    Renderer renderer_;
};

}  // namespace engine
