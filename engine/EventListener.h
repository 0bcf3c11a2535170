#pragma once
// The base of the input listeners. A listener belongs to a node and hears events while that node is active
// (in the running scene and not paused), in scene-graph order: the node drawn on top first.

#include "engine/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    Type getType() const { return type_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // The node it belongs to; null once it is removed from the dispatcher.
    Node* getAssociatedNode() const { return node_; }
    bool isRegistered() const { return node_ != nullptr; }

    // For the dispatcher.
    void attachTo(Node* node) { node_ = node; }
    void detach() { node_ = nullptr; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    Type type_;
    bool enabled_ = true;
    Node* node_ = nullptr;
};

}  // namespace engine
