#pragma once
// One cell of the AStar path finder's grid: its place, its search costs and its fixed neighbours.

#include "engine/Geometry.h"

#include <cstdint>
#include <vector>

class AStarNode {
public:
    // Cost of a cell the current search has not reached.
    static constexpr float kUnreached = 99999;
    // Values of state.
    static constexpr std::int64_t kUnvisited = 0;
    static constexpr std::int64_t kOpen = 1;
    static constexpr std::int64_t kClosed = 2;

    AStarNode(std::int64_t row_value, std::int64_t column_value);

    // blocked := value != 0.
    void of_set_value(int value);
    // Forgets the last search: costs unreached, no parent, unvisited.
    void of_reset();
    // Arrives from node (or from nowhere with null); updates g and f and returns the new g.
    float of_set_parent(AStarNode* node);
    // g of a path arriving from node: its g plus the step between the centres; unreached for null.
    float of_cost_via(const AStarNode* node) const;

    std::int64_t row;
    std::int64_t column;
    float f = kUnreached;  // g + h
    float g = kUnreached;  // best known cost from the start
    float h = kUnreached;  // estimated cost to the goal
    std::int64_t blocked = 0;  // 1 = cannot be entered
    engine::Vec2 centre;       // in grid units, for step lengths and estimates
    std::int64_t state = kUnvisited;
    std::vector<AStarNode*> neighbours;  // fixed order, not owned
    AStarNode* parent = nullptr;         // where the best known path arrives from, not owned
};
