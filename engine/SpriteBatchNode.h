#pragma once
// A container of sprites that share one texture, drawn in one batch by a renderer; it holds the texture and
// its capacity.

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

class SpriteBatchNode : public Node {
public:
    static constexpr int kDefaultCapacity = 29;

    // A missing picture gives a batch without a texture (recorded as missing).
    static SpriteBatchNode* create(const std::string& file, int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);
    bool initWithTexture(Texture2D* texture, int capacity);

    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_ = texture; }
    int getCapacity() const { return capacity_; }

private:
    RefPtr<Texture2D> texture_;
    int capacity_ = kDefaultCapacity;
};

}  // namespace engine
