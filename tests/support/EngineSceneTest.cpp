/*
 * Runs the scene before adding the node, so the node joins a scene that is already running.
 */
#include "tests/support/EngineSceneTest.h"

#include "engine/Scene.h"
#include "engine/TestDriver.h"

void EngineSceneTest::SetUp() {
    EngineTest::SetUp();
    scene = engine::Scene::create();
    engine::TestDriver::runScene(scene);
    node = engine::Node::create();
    scene->addChild(node);
}
