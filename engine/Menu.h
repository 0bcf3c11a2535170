#pragma once
// A container of menu items that takes the touches on them: the item under a finger is selected, and
// activated when the finger lifts on it. Enabled or disabled as a whole. It sits at (0, 0), anchored there;
// items are placed in its space. Its touches swallow; inside a scroll view they also drive the view.

#include "engine/EventListenerTouchOneByOne.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"

#include <vector>

namespace engine {

class Menu : public Node {
public:
    static Menu* create();
    static Menu* create(const std::vector<MenuItem*>& items);
    bool init() override;

    // A disabled menu takes no touch and its items take no click.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The item a finger is on now, or null.
    MenuItem* getSelectedItem() const { return selected_.get(); }
    // The enabled, visible item under a world point (the one drawn on top), or null.
    MenuItem* itemAt(const Vec2& world_point) const;

    void onEnter() override;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);
    void select(MenuItem* item);

    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<MenuItem> selected_;
    bool enabled_ = true;
};

}  // namespace engine
