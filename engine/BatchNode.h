#pragma once
// The base of nodes whose children share one texture, drawn in one batch by a renderer: it holds the texture
// and the capacity (the most the batch draws).

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Texture2D.h"

namespace engine {

class BatchNode : public Node {
public:
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_ = texture; }
    int getCapacity() const { return capacity_; }

protected:
    // A capacity of 0 or less becomes the kind's default.
    bool initWithTexture(Texture2D* texture, int capacity, int default_capacity);

private:
    RefPtr<Texture2D> texture_;
    int capacity_ = 0;
};

}  // namespace engine
