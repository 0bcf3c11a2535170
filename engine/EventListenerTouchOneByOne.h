#pragma once
// Hears touches one at a time: a listener whose began-callback answers true claims that touch and alone (with
// the other claimers) hears its moves and its end. A swallowing claimer keeps the touch from the listeners
// below it.

#include "engine/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    bool isSwallowTouches() const { return swallow_touches_; }
    void setSwallowTouches(bool swallow) { swallow_touches_ = swallow; }

    // The touches this listener claimed, by id (for the dispatcher).
    bool hasClaimed(int touch_id) const;
    void claim(int touch_id);
    void unclaim(int touch_id);

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    bool swallow_touches_ = false;
    std::vector<int> claimed_;
};

}  // namespace engine
