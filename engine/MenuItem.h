#pragma once
// One entry of a menu: enabled or not, selected while a finger is on it, and a callback with the sender that
// runs when it is activated. Anchored at its centre.

#include "engine/Clickable.h"
#include "engine/Node.h"

#include <functional>

namespace engine {

class MenuItem : public Node, public Clickable {
public:
    using Callback = std::function<void(Node* sender)>;

    // An item with no picture of its own.
    static MenuItem* create(Callback callback = {});
    MenuItem();

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    // Runs the callback when enabled.
    void activate();

    // Activates the item as a tap would; false when it, or the menu it is in, is disabled, or it is not shown.
    bool click() override;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
