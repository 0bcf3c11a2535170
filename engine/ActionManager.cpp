/*
 * Steps the actions of listed nodes once per frame through a vector whose indexes the nodes
 * remember as their slots. A listed node's slot equals its index, which makes listing and
 * unlisting constant-time. Removal only blanks an entry, and compact later closes the gaps and
 * renumbers the slots.
 */
#include "engine/ActionManager.h"

#include "engine/Node.h"
#include "engine/RefPtr.h"

#include <algorithm>

namespace engine {

void ActionManager::track(Node* node) {
    if (node->actionSlot() >= 0) {
        return;
    }
    node->setActionSlot(static_cast<int>(nodes_.size()));
    nodes_.push_back(node);
}

void ActionManager::untrack(Node* node) {
    const int slot = node->actionSlot();
    // The entry must hold this very node, so a stale slot cannot blank another node's place.
    if (slot >= 0 && static_cast<std::size_t>(slot) < nodes_.size() && nodes_[slot] == node) {
        nodes_[slot] = nullptr;
        needs_compaction_ = true;
    }
    node->setActionSlot(-1);
}

void ActionManager::update(float dt, std::uint64_t frame) {
    // The count is taken before stepping, so a node listed by a running action waits for the next
    // update. Indexing also stays valid when such a listing makes the vector grow.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = nodes_[i];
        if (node == nullptr || !node->isActive()) {
            continue;
        }
        // An action may remove its own node; it stays alive until its actions have been stepped.
        RefPtr<Node> keep(node);
        node->stepActions(dt, frame);
    }
    if (needs_compaction_) {
        compact();
    }
}

void ActionManager::compact() {
    std::size_t kept = 0;
    for (Node* node : nodes_) {
        if (node == nullptr) {
            continue;
        }
        if (!node->hasActions()) {
            node->setActionSlot(-1);
            continue;
        }
        node->setActionSlot(static_cast<int>(kept));
        // kept never passes the read position, so shifting down in place overwrites no unread
        // entry and keeps the order.
        nodes_[kept++] = node;
    }
    nodes_.resize(kept);
    needs_compaction_ = false;
}

void ActionManager::clear() {
    for (Node* node : nodes_) {
        if (node != nullptr) {
            node->setActionSlot(-1);
        }
    }
    nodes_.clear();
    needs_compaction_ = false;
}

std::size_t ActionManager::trackedNodeCount() const {
    return static_cast<std::size_t>(std::count_if(nodes_.begin(), nodes_.end(), [](const Node* node) { return node != nullptr; }));
}

}  // namespace engine
