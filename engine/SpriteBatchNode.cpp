/*
 * Creates batches from a file or a texture, both through BatchNode's init, which also receives the
 * default capacity. A file that gives no texture passes null on, and the init still runs.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int capacity) {
    return createWithTexture(TextureCache::instance().addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    auto* batch = new SpriteBatchNode();
    return autoreleaseIfInit(batch, batch->initWithTexture(texture, capacity));
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    return BatchNode::initWithTexture(texture, capacity, kDefaultCapacity);
}

}  // namespace engine
