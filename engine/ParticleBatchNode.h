#pragma once
// A container of particle systems that share one texture, drawn in one batch by a renderer. Systems put in
// it are meant to use its texture (or parts of it).

#include "engine/BatchNode.h"

#include <string>

namespace engine {

class ParticleBatchNode : public BatchNode {
public:
    static constexpr int kDefaultCapacity = 500;

    // A missing picture gives a batch without a texture (recorded as missing).
    static ParticleBatchNode* create(const std::string& file, int capacity = kDefaultCapacity);
    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);
    bool initWithTexture(Texture2D* texture, int capacity);
};

}  // namespace engine
