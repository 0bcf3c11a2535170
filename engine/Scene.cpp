/*
 * Gives a node the director's visible size, read once during init; a failed base init fails the
 * scene.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    return autoreleaseIfInit(scene, scene->init());
}

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

}  // namespace engine
