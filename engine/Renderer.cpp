/*
 * Turns a node tree into pixels in two steps: SceneRecorder fills list_, then the rasterizer draws
 * that list into a bitmap. draw paints the whole target, while redrawScene compares the new list
 * with the last one shown and repaints just the box that changed. shown_ links the two: draw
 * invalidates it, so the next redrawScene repaints everything.
 */
#include "engine/Renderer.h"

#include "engine/Bitmap.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneRecorder.h"
#include "engine/TextureCache.h"

#include <utility>

namespace engine {

Renderer::Renderer(unsigned threads) : rasterizer_(threads) {
    ++live_count_;
}

Renderer::~Renderer() {
    --live_count_;
}

// Flips y, as world y points up and bitmap rows run down: with height 100 and scale 2, world y 10
// lands at 100 - 20 = 80.
AffineTransform Renderer::worldToTarget(int height, float scale) {
    AffineTransform t;
    t.a = scale;
    t.d = -scale;
    t.ty = height;
    return t;
}

void Renderer::record(Node* node, int height, float scale) {
    list_.clear();
    keep_alive_.clear();
    if (node == nullptr) {
        return;
    }
    // The node is drawn where its parent puts it, as it is on screen.
    AffineTransform to_target = worldToTarget(height, scale);
    if (node->getParent() != nullptr) {
        to_target = to_target * node->getParent()->getNodeToWorldTransform();
    }
    // Must come before the real recording, because it borrows the same two lists and clears them.
    decodeAhead(node, to_target);
    SceneRecorder(list_, keep_alive_).record(node, to_target);
}

// A trial recording collects the textures still undecoded, which are then decoded together; it is
// skipped while the node and the texture count match the last run.
void Renderer::decodeAhead(Node* node, const AffineTransform& to_target) {
    const std::size_t textures = TextureCache::instance().getTextureCount();
    if (node == decoded_for_ && textures == decoded_with_textures_) {
        return;
    }
    decoded_for_ = node;
    decoded_with_textures_ = textures;
    std::vector<const Texture2D*> undecoded;
    Texture2D::setUndecodedList(&undecoded);
    SceneRecorder(list_, keep_alive_).record(node, to_target);
    Texture2D::setUndecodedList(nullptr);
    list_.clear();
    keep_alive_.clear();
    Texture2D::decodeAll(std::move(undecoded), rasterizer_.threads());
}

// A target 960 wide over a visible width of 480 gives 2; a visible width of 0 gives 1.
float Renderer::sceneScale(const Bitmap& target) {
    const Size visible = Director::instance().getVisibleSize();
    return visible.width > 0 ? static_cast<float>(target.width()) / visible.width : 1.0f;
}

void Renderer::draw(Node* node, Bitmap& target, float scale) {
    shown_.valid = false;
    if (target.empty()) {
        node = nullptr;
    }
    // Runs for a null node too, which empties the list left by the previous call.
    record(node, target.height(), scale);
    if (node != nullptr) {
        rasterizer_.draw(list_, target);
    }
    last_polygons_ = list_.polygonCount();
    keep_alive_.clear();
}

void Renderer::drawScene(Bitmap& target, const Color4B& clear) {
    target.fill(Bitmap::premultiplied(clear));
    draw(Director::instance().getRunningScene(), target, sceneScale(target));
}

bool Renderer::redrawScene(Bitmap& target, const Color4B& clear) {
    Node* scene = target.empty() ? nullptr : Director::instance().getRunningScene();
    record(scene, target.height(), sceneScale(target));
    const PixelBox whole = PixelBox::whole(target.width(), target.height());
    const bool same_target = shown_.valid && shown_.target == &target && shown_.width == target.width() &&
                             shown_.height == target.height() && shown_.clear == clear;
    PixelBox changed = whole;
    // Old pixels can be kept only on the same target, at the same size and clear colour; otherwise
    // the box is the whole target.
    if (!same_target || !list_.changedSince(shown_.list, changed)) {
        changed = whole;
    }
    changed = changed.clampedTo(target.width(), target.height());
    // Also the way out for an empty target; shown_ stays as it was, still describing the pixels on
    // display.
    if (changed.empty()) {
        keep_alive_.clear();
        return false;
    }
    target.fill(Bitmap::premultiplied(clear), changed);
    if (scene != nullptr) {
        rasterizer_.draw(list_, target, changed);
    }
    last_polygons_ = list_.polygonCount();
    redrawn_ = changed;
    shown_.valid = true;
    shown_.target = &target;
    shown_.width = target.width();
    shown_.height = target.height();
    shown_.clear = clear;
    // The list just drawn becomes the one to compare with next time, and its kept objects move
    // with it; the older list is cleared by the next record.
    std::swap(shown_.list, list_);
    std::swap(shown_.keep_alive, keep_alive_);
    keep_alive_.clear();
    return true;
}

}  // namespace engine
