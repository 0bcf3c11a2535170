/*
 * Stores the texture and capacity of a batch, but only after the base init() succeeds.
 */
#include "engine/BatchNode.h"

namespace engine {

bool BatchNode::initWithTexture(Texture2D* texture, int capacity, int default_capacity) {
    if (!init()) {
        return false;
    }
    texture_ = texture;
    capacity_ = capacity > 0 ? capacity : default_capacity;
    return true;
}

}  // namespace engine
