/*
 * Both ways of creating a batch end in the base class's initialiser, which gets the default
 * capacity beside the requested one; the form taking a file first asks the shared texture cache
 * for its texture.
 */
#include "engine/ParticleBatchNode.h"

#include "engine/TextureCache.h"

namespace engine {

ParticleBatchNode* ParticleBatchNode::create(const std::string& file, int capacity) {
    return createWithTexture(TextureCache::instance().addImage(file), capacity);
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    auto* batch = new ParticleBatchNode();
    return autoreleaseIfInit(batch, batch->initWithTexture(texture, capacity));
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    return BatchNode::initWithTexture(texture, capacity, kDefaultCapacity);
}

}  // namespace engine
