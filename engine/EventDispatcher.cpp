/*
 * Keeps the registered listeners and hands each touch or key to those whose nodes are active in
 * the running scene, working from the node drawn last to the one drawn first. Queued input passes
 * through dispatchQueued into dispatchTouch or dispatchKey, and each dispatch takes a sorted
 * snapshot from liveListeners before calling back. A touch-down lets listeners claim the touch id;
 * later phases go to claimers only, and the end or cancel clears the claims. Callbacks may add or
 * remove listeners meanwhile, which is why the loops walk the snapshot and recheck isRegistered.
 */
#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/EventKeyboard.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Numbers the nodes that own listeners in drawing order: children below zero, the node, then the rest.
void numberInDrawingOrder(const Node* node, std::unordered_map<const Node*, std::size_t>& order,
                          std::size_t& next) {
    // The children must already be sorted by local z order, since the first loop stops at the
    // first child at zero or above. With two leaf children at z -1 and 0, the first gets 0, the
    // node itself 1 and the second 2.
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawingOrder(children[i], order, next);
    }
    if (node->listenerCount() > 0) {
        order[node] = next;
    }
    // Nodes without listeners are counted too; only the relative order matters, so gaps between
    // the stored numbers do no harm.
    ++next;
    for (; i < children.size(); ++i) {
        numberInDrawingOrder(children[i], order, next);
    }
}

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (listener == nullptr || node == nullptr || listener->isRegistered()) {
        return;
    }
    // Attaching sets the node pointer that isRegistered tests, so a second add of the same
    // listener is turned away above.
    listener->attachTo(node);
    node->countListener();
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto found = std::find_if(listeners_.begin(), listeners_.end(),
                              [listener](const RefPtr<EventListener>& entry) { return entry.get() == listener; });
    if (found == listeners_.end()) {
        return;
    }
    // The node is read before detach clears it, and the erase comes last because it may drop the
    // final reference to the listener.
    listener->getAssociatedNode()->uncountListener();
    listener->detach();
    listeners_.erase(found);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // The predicate also does the bookkeeping: remove_if tests each entry exactly once, so the
    // node's count falls by one per removed listener.
    auto kept = std::remove_if(listeners_.begin(), listeners_.end(), [node](const RefPtr<EventListener>& entry) {
        if (entry->getAssociatedNode() != node) {
            return false;
        }
        node->uncountListener();
        entry->detach();
        return true;
    });
    listeners_.erase(kept, listeners_.end());
}

void EventDispatcher::removeAllEventListeners() {
    for (const RefPtr<EventListener>& entry : listeners_) {
        entry->getAssociatedNode()->uncountListener();
        entry->detach();
    }
    listeners_.clear();
}

std::vector<RefPtr<EventListener>> EventDispatcher::liveListeners(EventListener::Type type) const {
    std::vector<RefPtr<EventListener>> live;
    for (const RefPtr<EventListener>& entry : listeners_) {
        if (entry->getType() == type && entry->isEnabled() && entry->getAssociatedNode()->isActive()) {
            // The copied handle holds a reference, so a listener removed by a callback stays alive
            // until the dispatch is over.
            live.push_back(entry);
        }
    }
    const Scene* scene = Director::instance().getRunningScene();
    if (live.empty() || scene == nullptr) {
        return {};
    }
    std::unordered_map<const Node*, std::size_t> order;
    std::size_t next = 0;
    numberInDrawingOrder(scene, order, next);
    // Active nodes outside the running scene's tree hear nothing.
    live.erase(std::remove_if(live.begin(), live.end(),
                              [&order](const RefPtr<EventListener>& entry) {
                                  return order.count(entry->getAssociatedNode()) == 0;
                              }),
               live.end());
    // Higher numbers are drawn later and so lie on top; at cannot throw because owners missing
    // from the map were dropped just above.
    std::stable_sort(live.begin(), live.end(), [&order](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        return order.at(a->getAssociatedNode()) > order.at(b->getAssociatedNode());
    });
    return live;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int touch_id, const Vec2& location) {
    if (phase == TouchPhase::Began) {
        RefPtr<Touch> touch(new Touch(touch_id, location));
        touch->release();  // the handle holds the one reference
        unclaimEverywhere(touch_id);  // a new touch-down with the id of an unfinished touch replaces it
        touches_[touch_id] = touch;
        dispatchTouchBegan(touch.get());
        return;
    }
    auto found = touches_.find(touch_id);
    if (found == touches_.end()) {
        return;
    }
    RefPtr<Touch> touch = found->second;
    touch->moveTo(location);
    // A finished touch leaves the map before any callback runs; the local handle keeps the Touch
    // alive for the dispatch.
    if (phase != TouchPhase::Moved) {
        touches_.erase(found);
    }
    dispatchTouchFollowUp(phase, touch.get());
}

void EventDispatcher::unclaimEverywhere(int touch_id) {
    for (const RefPtr<EventListener>& entry : listeners_) {
        if (entry->getType() == EventListener::Type::TouchOneByOne) {
            static_cast<EventListenerTouchOneByOne*>(entry.get())->unclaim(touch_id);
        }
    }
}

void EventDispatcher::dispatchTouchBegan(Touch* touch) {
    EventTouch event(TouchPhase::Began, touch);
    for (const RefPtr<EventListener>& entry : liveListeners(EventListener::Type::TouchOneByOne)) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
        // An earlier callback in this loop may have removed this listener from the dispatcher.
        if (!listener->isRegistered() || !listener->onTouchBegan) {
            continue;
        }
        event.setCurrentTarget(listener->getAssociatedNode());
        const bool claimed = listener->onTouchBegan(touch, &event);
        // Checked again because the callback may have removed its own listener.
        if (claimed && listener->isRegistered()) {
            listener->claim(touch->getId());
        }
        // stopPropagation ends the walk whether or not the touch was claimed, while swallowing
        // counts only for a claimer.
        if (event.isStopped() || (claimed && listener->isSwallowTouches())) {
            break;
        }
    }
}

void EventDispatcher::dispatchTouchFollowUp(TouchPhase phase, Touch* touch) {
    EventTouch event(phase, touch);
    for (const RefPtr<EventListener>& entry : liveListeners(EventListener::Type::TouchOneByOne)) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
        if (!listener->isRegistered() || !listener->hasClaimed(touch->getId())) {
            continue;
        }
        // Only a cancel is left for the last case, as dispatchTouch sends touch-downs elsewhere.
        const auto& handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                              : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                           : listener->onTouchCancelled;
        if (handler) {
            event.setCurrentTarget(listener->getAssociatedNode());
            handler(touch, &event);
        }
        if (event.isStopped()) {
            break;
        }
    }
    // The claims end with the touch, also those of listeners that are not live any more.
    if (phase != TouchPhase::Moved) {
        unclaimEverywhere(touch->getId());
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    EventKeyboard event(key, pressed);
    for (const RefPtr<EventListener>& entry : liveListeners(EventListener::Type::Keyboard)) {
        auto* listener = static_cast<EventListenerKeyboard*>(entry.get());
        const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (!listener->isRegistered() || !handler) {
            continue;
        }
        event.setCurrentTarget(listener->getAssociatedNode());
        handler(key, &event);
        if (event.isStopped()) {
            break;
        }
    }
}

void EventDispatcher::queueTouch(TouchPhase phase, int touch_id, const Vec2& location) {
    QueuedInput input;
    input.phase = phase;
    input.touch_id = touch_id;
    input.location = location;
    queue_.push_back(input);
}

void EventDispatcher::queueKey(KeyCode key, bool pressed) {
    QueuedInput input;
    input.is_touch = false;
    input.key = key;
    input.pressed = pressed;
    queue_.push_back(input);
}

void EventDispatcher::dispatchQueued() {
    std::vector<QueuedInput> batch;
    // Input that a callback queues lands in the emptied queue_ and waits for the next call, so the
    // loop never walks a vector that is growing.
    batch.swap(queue_);
    for (const QueuedInput& input : batch) {
        if (input.is_touch) {
            dispatchTouch(input.phase, input.touch_id, input.location);
        } else {
            dispatchKey(input.key, input.pressed);
        }
    }
}

void EventDispatcher::clear() {
    removeAllEventListeners();
    touches_.clear();
    queue_.clear();
}

}  // namespace engine
