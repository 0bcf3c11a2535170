#pragma once
// A fresh engine with a running scene and one plain node in it, for tests of what nodes run.

#include "tests/support/EngineTest.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class EngineSceneTest : public EngineTest {
protected:
    void SetUp() override;

    engine::Scene* scene = nullptr;  // the running scene
    engine::Node* node = nullptr;    // a child of the scene
};
