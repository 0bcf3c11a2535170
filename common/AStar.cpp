/*
 * Searches a grid of square or hexagonal cells for a path between two cells with A*. The
 * constructor builds one node per cell and links the neighbours once; a search then reuses those
 * nodes, keeping its costs, states and parents in them. So a new search overwrites the results of
 * the last one, and searches on one object must not overlap. Blocking can change between searches
 * without rebuilding anything, because neighbour lists hold blocked cells too and the search skips
 * them as it goes.
 */
#include "common/AStar.h"

#include <algorithm>
#include <cmath>

AStar::AStar(int row_count, int column_count, const PF::Matrix<int>& blocking, int layout_value)
    : layout(layout_value), rows(std::max(0, row_count)), columns(std::max(0, column_count)) {
    grid = PF::create_matrix<AStarNode*>(rows, columns, nullptr);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            AStarNode* node = new AStarNode(r, c);
            // Cells that `blocking` does not cover, through missing rows or short ones, count as
            // 0.
            const bool listed = static_cast<std::size_t>(r) < blocking.size() &&
                                static_cast<std::size_t>(c) < blocking[r].size();
            node->of_set_value(listed ? blocking[r][c] : 0);
            of_set_centre(node);
            grid[r][c] = node;
        }
    }
    // Neighbour lists point at other nodes, so they wait until every node exists.
    for (const std::vector<AStarNode*>& line : grid) {
        for (AStarNode* node : line) {
            of_set_around(node);
        }
    }
}

// The grid owns the nodes, so the pointers in a path from of_find die with this object.
AStar::~AStar() {
    for (const std::vector<AStarNode*>& line : grid) {
        for (AStarNode* node : line) {
            delete node;
        }
    }
}

// The path runs from goal to start, both included. It is empty when either cell is off the grid or
// the goal cannot be reached. Equal cells give a path of one, even if that cell is blocked.
std::vector<AStarNode*> AStar::of_find(int start_row, int start_column, int goal_row, int goal_column) {
    AStarNode* start = get(start_row, start_column);
    AStarNode* goal = get(goal_row, goal_column);
    if (start == nullptr || goal == nullptr) {
        return {};
    }
    if (start == goal) {
        return {start};
    }
    of_find_reset_data(start, goal);
    std::vector<AStarNode*> open{start};
    // Taking a node also closes it; a null result means the open list ran dry.
    while (AStarNode* current = of_get_min_f(open)) {
        if (current == goal) {
            break;
        }
        of_open_neighbours(current, open);
    }
    if (goal->parent == nullptr) {
        return {};
    }
    std::vector<AStarNode*> path;
    // The walk stops at the start: it is closed before any neighbour is opened, so it never gains
    // a parent.
    for (AStarNode* node = goal; node != nullptr; node = node->parent) {
        path.push_back(node);
    }
    return path;
}

void AStar::of_open_neighbours(AStarNode* current, std::vector<AStarNode*>& open) const {
    for (AStarNode* next : current->neighbours) {
        if (next->state == AStarNode::kClosed || next->blocked != 0) {
            continue;
        }
        if (next->state == AStarNode::kUnvisited) {
            next->of_set_parent(current);
            next->state = AStarNode::kOpen;
            // The list is unsorted, so a node that later gets a cheaper parent can stay where it
            // is.
            open.push_back(next);
        } else if (next->g > next->of_cost_via(current)) {
            next->of_set_parent(current);
        }
    }
}

void AStar::block(int row, int column) {
    if (AStarNode* node = get(row, column)) {
        node->of_set_value(1);
    }
}

void AStar::free(int row, int column) {
    if (AStarNode* node = get(row, column)) {
        node->of_set_value(0);
    }
}

AStarNode* AStar::get(int row, int column) const {
    return is_valid(row, column) ? grid[row][column] : nullptr;
}

bool AStar::is_valid(int row, int column) const {
    return row >= 0 && column >= 0 && row < rows && column < columns;
}

bool AStar::is_hexagonal() const {
    return layout == kHexEvenShifted || layout == kHexOddShifted;
}

void AStar::of_add_if_valid(AStarNode* node, std::int64_t row, std::int64_t column) const {
    if (row >= 0 && column >= 0 && row < rows && column < columns) {
        node->neighbours.push_back(grid[row][column]);
    }
}

// The order of the list is the order in which a search opens neighbours, which settles ties.
void AStar::of_set_around(AStarNode* node) const {
    const std::int64_t r = node->row;
    const std::int64_t c = node->column;
    node->neighbours.clear();
    of_add_if_valid(node, r, c + 1);
    of_add_if_valid(node, r, c - 1);
    of_add_if_valid(node, r + 1, c);
    of_add_if_valid(node, r - 1, c);
    const bool odd_row = r % 2 != 0;
    if (layout == kSquare8) {
        // Diagonals are linked whatever lies beside them, so a path can slip between two blocked
        // cells that touch at a corner.
        of_add_if_valid(node, r - 1, c - 1);
        of_add_if_valid(node, r - 1, c + 1);
        of_add_if_valid(node, r + 1, c + 1);
        of_add_if_valid(node, r + 1, c - 1);
    } else if (is_hexagonal()) {
        // The rows above and below also touch the cell on the side their shift leans towards.
        const bool leans_left = (layout == kHexEvenShifted) == odd_row;
        // With kHexEvenShifted, row 1 takes column c - 1 and row 2 takes c + 1. This must agree
        // with the half-cell shift in of_set_centre.
        const std::int64_t side = leans_left ? c - 1 : c + 1;
        of_add_if_valid(node, r + 1, side);
        of_add_if_valid(node, r - 1, side);
    }
}

void AStar::of_set_centre(AStarNode* node) const {
    const float r = static_cast<float>(node->row);
    const float c = static_cast<float>(node->column);
    if (!is_hexagonal()) {
        // Here x follows the row, while in hexagonal layouts it follows the column. The square
        // estimates in of_cal_h treat both axes alike.
        node->centre = engine::Vec2((r + 0.5f) * cell_width, (c + 0.5f) * cell_width);
        return;
    }
    const bool odd_row = node->row % 2 != 0;
    const bool shifted = (layout == kHexEvenShifted) != odd_row;
    const float x = (c + 0.5f) * cell_width + (shifted ? cell_width / 2 : 0);
    node->centre = engine::Vec2(x, cell_width / 2 + row_height * r);
}

void AStar::of_cal_h(AStarNode* node, const AStarNode* goal) const {
    const float dx = std::fabs(node->centre.x - goal->centre.x);
    const float dy = std::fabs(node->centre.y - goal->centre.y);
    if (layout == kSquare4) {
        node->h = dx + dy;
    } else if (layout == kSquare8) {
        const float shorter = std::min(dx, dy);
        // Diagonal steps cover the shorter side and straight ones the rest: dx 3 and dy 1 give 2 +
        // 1.41 = 3.41.
        node->h = std::max(dx, dy) - shorter + std::sqrt(2 * shorter * shorter);
    } else if (is_hexagonal()) {
        node->h = std::sqrt(dx * dx + dy * dy);
    }
}

void AStar::of_find_reset_data(AStarNode* start, AStarNode* goal) {
    // Every node is reset, since one left closed by an earlier search would be skipped, and each
    // estimate depends on the goal.
    for (const std::vector<AStarNode*>& line : grid) {
        for (AStarNode* node : line) {
            node->of_reset();
            of_cal_h(node, goal);
        }
    }
    start->f = 0;
    start->g = 0;
    start->h = 0;
    start->state = AStarNode::kOpen;
}

AStarNode* AStar::of_get_min_f(std::vector<AStarNode*>& open) {
    if (open.empty()) {
        return nullptr;
    }
    auto best = open.begin();
    for (auto it = open.begin() + 1; it != open.end(); ++it) {
        // Strictly less, so among equals the node opened first wins.
        if ((*it)->f < (*best)->f) {
            best = it;
        }
    }
    AStarNode* node = *best;
    open.erase(best);
    node->state = AStarNode::kClosed;
    return node;
}
