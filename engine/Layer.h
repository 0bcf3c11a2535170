#pragma once
// A full-screen container for a screen, a panel or a dialog: anchored at (0, 0), as large as the visible area.
// The game's layers subclass it and extend `init`, which may fail.

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace engine
