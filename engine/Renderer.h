#pragma once
// Draws node trees into bitmaps: records the tree in drawing order (see `SceneRecorder`) and rasterizes the
// list (see `Rasterizer`). World space is y up from the bottom-left corner; a bitmap's rows run down from
// its top, so world point (x, y) lands on pixel (x * scale, height - y * scale).

#include "engine/AffineTransform.h"
#include "engine/Color.h"
#include "engine/DrawList.h"
#include "engine/PixelBox.h"
#include "engine/Rasterizer.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Bitmap;
class Node;

class Renderer {
public:
    // 0 threads: one per hardware thread.
    explicit Renderer(unsigned threads = 0);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Whether any renderer exists. While none does, nothing can be drawn, so what only shows on screen
    // (particles) keeps its timing but is not simulated.
    static bool anyExists() { return live_count_ > 0; }

    // Draws the node and its subtree over what the target holds, `scale` target pixels per world point.
    void draw(Node* node, Bitmap& target, float scale = 1);
    // Clears the target to the colour and draws the running scene, scaled so that the visible width fills
    // the target's width.
    void drawScene(Bitmap& target, const Color4B& clear = Color4B(0, 0, 0, 255));
    // The same, unless the scene would draw exactly what the last `redrawScene` drew into that target (same
    // size, colour and draw list): then the target keeps its pixels. When only some polygons moved or
    // changed, only the box around them (before and after) is drawn again. Answers whether it drew. Any
    // other drawing by this renderer, or `forgetShownScene`, makes the next call draw the whole target.
    bool redrawScene(Bitmap& target, const Color4B& clear = Color4B(0, 0, 0, 255));
    // The target of the last `redrawScene` was changed by someone else.
    void forgetShownScene() { shown_.valid = false; }
    // The pixels of its target that the last `redrawScene` that drew drew again.
    const PixelBox& redrawnBox() const { return redrawn_; }

    // The polygons the last draw filled (for benchmarks and tests).
    std::size_t lastPolygonCount() const { return last_polygons_; }

    // The map from world points to the pixels of a target `height` pixels high.
    static AffineTransform worldToTarget(int height, float scale);

private:
    // What the last `redrawScene` left in its target.
    struct ShownScene {
        bool valid = false;
        const Bitmap* target = nullptr;
        int width = 0;
        int height = 0;
        Color4B clear;
        DrawList list;
        // The texts it drew stay alive, so that no other picture can take their addresses.
        std::vector<std::shared_ptr<const Bitmap>> keep_alive;
    };

    static inline int live_count_ = 0;

    // Records the node's tree into `list_` as it would be drawn into a target `height` pixels high.
    void record(Node* node, int height, float scale);
    // For a tree not drawn before, or after pictures were loaded: a trial recording lists the pictures it needs
    // that are not decoded yet, and they decode side by side instead of one after another as the tree is drawn.
    void decodeAhead(Node* node, const AffineTransform& to_target);
    static float sceneScale(const Bitmap& target);

    Rasterizer rasterizer_;
    DrawList list_;
    std::vector<std::shared_ptr<const Bitmap>> keep_alive_;
    std::size_t last_polygons_ = 0;
    ShownScene shown_;
    PixelBox redrawn_;
    // What the last trial recording saw: the tree and the number of cached textures.
    const Node* decoded_for_ = nullptr;
    std::size_t decoded_with_textures_ = 0;
};

}  // namespace engine
