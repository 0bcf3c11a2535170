#pragma once
// An input event on its way through the listeners; a listener may stop it from reaching the ones after it.

namespace engine {

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;

    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the listener handling the event now.
    Node* getCurrentTarget() const { return current_target_; }
    void setCurrentTarget(Node* node) { current_target_ = node; }

private:
    Type type_;
    bool stopped_ = false;
    Node* current_target_ = nullptr;
};

}  // namespace engine
