#pragma once
// The root of a tree the director runs: anchored at (0, 0) and as large as the visible area.

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    // Sizes the scene to the visible area; a subclass calls it first and may fail.
    bool init() override;
};

}  // namespace engine
