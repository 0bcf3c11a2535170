/*
 * Sizes a node to the director's visible area in `init`, once the node's own `init` has succeeded.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    return autoreleaseIfInit(layer, layer->init());
}

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

}  // namespace engine
