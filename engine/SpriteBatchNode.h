#pragma once
// A container of sprites that share one texture, drawn in one batch by a renderer; it holds the texture and
// its capacity.

#include "engine/BatchNode.h"

#include <string>

namespace engine {

class SpriteBatchNode : public BatchNode {
public:
    static constexpr int kDefaultCapacity = 29;

    // A missing picture gives a batch without a texture (recorded as missing).
    static SpriteBatchNode* create(const std::string& file, int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);
    bool initWithTexture(Texture2D* texture, int capacity);
};

}  // namespace engine
