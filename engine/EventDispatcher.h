#pragma once
// Delivers touches and keys to the listeners, top-drawn node first. The host queues its input and the
// director dispatches the queue at the start of each frame step; tests dispatch at once.

#include "engine/EventListener.h"
#include "engine/EventTouch.h"
#include "engine/Geometry.h"
#include "engine/KeyCode.h"
#include "engine/RefPtr.h"
#include "engine/Touch.h"

#include <cstddef>
#include <map>
#include <vector>

namespace engine {

class EventDispatcher {
public:
    // The listener hears events while the node is active, in the node's drawing order. It may be added before
    // the node has a parent; cleaning the node up removes it. A listener is added once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    std::size_t getListenerCount() const { return listeners_.size(); }

    // A touch at a world (screen) point. A move or end of a touch that never began is ignored.
    void dispatchTouch(TouchPhase phase, int touch_id, const Vec2& location);
    void dispatchKey(KeyCode key, bool pressed);

    // The host's input, dispatched in order at the start of the next frame step.
    void queueTouch(TouchPhase phase, int touch_id, const Vec2& location);
    void queueKey(KeyCode key, bool pressed);
    void dispatchQueued();

    // Forgets listeners, touches in progress and queued input (tests).
    void clear();

private:
    struct QueuedInput {
        bool is_touch = true;
        TouchPhase phase = TouchPhase::Began;
        int touch_id = 0;
        Vec2 location;
        KeyCode key = KeyCode::None;
        bool pressed = false;
    };

    // The listeners of a kind that hear events now, top-drawn node first; equal nodes in the order added.
    std::vector<RefPtr<EventListener>> liveListeners(EventListener::Type type) const;
    void dispatchTouchBegan(Touch* touch);
    void dispatchTouchFollowUp(TouchPhase phase, Touch* touch);
    void unclaimEverywhere(int touch_id);

    std::vector<RefPtr<EventListener>> listeners_;  // in the order added
    std::map<int, RefPtr<Touch>> touches_;          // touches in progress, by id
    std::vector<QueuedInput> queue_;
};

}  // namespace engine
