#pragma once
// Keeps the list of nodes that have actions, in the order they first got one, and steps the actions of the
// active ones once per frame. The actions themselves live on their nodes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Node;

class ActionManager {
public:
    // Lists the node if it is not listed yet (`Node::runAction` calls it).
    void track(Node* node);
    // Takes the node off the list (a node being destroyed).
    void untrack(Node* node);
    // A listed node ran out of actions: the next update drops it (`Node` calls it).
    void noteIdle() { needs_compaction_ = true; }
    // Steps every active node's actions; nodes left with none drop off the list.
    void update(float dt, std::uint64_t frame);
    // Forgets every node (tests); the nodes keep their actions.
    void clear();

    std::size_t trackedNodeCount() const;

private:
    void compact();

    std::vector<Node*> nodes_;  // not owned; null where a node went away during a step
    // Most frames no node goes idle or away, and compacting would change nothing.
    bool needs_compaction_ = false;
};

}  // namespace engine
