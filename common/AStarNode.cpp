/*
 * Cost bookkeeping for one grid cell: arriving from a node costs that node's g plus the straight
 * distance between the two centres.
 */
#include "common/AStarNode.h"

AStarNode::AStarNode(std::int64_t row_value, std::int64_t column_value) : row(row_value), column(column_value) {}

void AStarNode::of_set_value(int value) {
    blocked = value != 0 ? 1 : 0;
}

void AStarNode::of_reset() {
    f = kUnreached;
    g = kUnreached;
    h = kUnreached;
    parent = nullptr;
    state = kUnvisited;
}

float AStarNode::of_set_parent(AStarNode* node) {
    parent = node;
    g = of_cost_via(node);
    // Takes h as it stands, so h has to be set first.
    f = g + h;
    return g;
}

float AStarNode::of_cost_via(const AStarNode* node) const {
    if (node == nullptr) {
        return kUnreached;
    }
    return node->g + centre.distance(node->centre);
}
