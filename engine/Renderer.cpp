#include "engine/Renderer.h"

#include "engine/Bitmap.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneRecorder.h"

namespace engine {

Renderer::Renderer(unsigned threads) : rasterizer_(threads) {
    ++live_count_;
}

Renderer::~Renderer() {
    --live_count_;
}

AffineTransform Renderer::worldToTarget(int height, float scale) {
    AffineTransform t;
    t.a = scale;
    t.d = -scale;
    t.ty = height;
    return t;
}

void Renderer::draw(Node* node, Bitmap& target, float scale) {
    list_.clear();
    keep_alive_.clear();
    if (node == nullptr || target.empty()) {
        last_polygons_ = 0;
        return;
    }
    // The node is drawn where its parent puts it, as it is on screen.
    AffineTransform to_target = worldToTarget(target.height(), scale);
    if (node->getParent() != nullptr) {
        to_target = to_target * node->getParent()->getNodeToWorldTransform();
    }
    SceneRecorder(list_, keep_alive_).record(node, to_target);
    rasterizer_.draw(list_, target);
    last_polygons_ = list_.polygonCount();
    keep_alive_.clear();
}

void Renderer::drawScene(Bitmap& target, const Color4B& clear) {
    target.fill(Bitmap::premultiplied(clear));
    const Size visible = Director::instance().getVisibleSize();
    const float scale = visible.width > 0 ? static_cast<float>(target.width()) / visible.width : 1.0f;
    draw(Director::instance().getRunningScene(), target, scale);
}

}  // namespace engine
