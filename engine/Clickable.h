#pragma once
// What a node that can be clicked offers (buttons, menu items): a click as the player's tap would make it.
// Tests click such nodes through `TestDriver::click`.

namespace engine {

class Clickable {
public:
    virtual ~Clickable() = default;
    // Runs the node's click handling; false when the node takes no click now (disabled, hidden).
    virtual bool click() = 0;
};

}  // namespace engine
