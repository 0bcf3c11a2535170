#pragma once
// A* shortest paths over a grid of cells: square with four or eight neighbours, or hexagonal with
// staggered rows; cells can be blocked and freed between searches.

#include "common/AStarNode.h"
#include "common/PF.h"

#include <vector>

class AStar {
public:
    enum Layout : int {
        kSquare4 = 0,
        kSquare8 = 1,
        kHexEvenShifted = 2,  // even rows sit half a cell to the right
        kHexOddShifted = 3,   // odd rows sit half a cell to the right
    };

    // Makes rows x columns nodes; a non-zero blocking cell blocks its node, and cells the matrix
    // lacks are free. Negative sizes give an empty grid.
    AStar(int rows, int columns, const PF::Matrix<int>& blocking, int layout);
    ~AStar();
    // The grid owns its nodes through raw pointers; a copy would delete them twice.
    AStar(const AStar&) = delete;
    AStar& operator=(const AStar&) = delete;

    // The path from the goal back to the start, both included; empty when either lies outside the grid
    // or the goal cannot be reached. A start equal to the goal gives that one node even when blocked.
    // The nodes stay owned by this object and are valid until it is destroyed.
    std::vector<AStarNode*> of_find(int start_row, int start_column, int goal_row, int goal_column);

    void block(int row, int column);
    void free(int row, int column);
    // The node, or null outside the grid.
    AStarNode* get(int row, int column) const;
    bool is_valid(int row, int column) const;

    void of_set_around(AStarNode* node) const;
    void of_set_centre(AStarNode* node) const;
    void of_cal_h(AStarNode* node, const AStarNode* goal) const;
    // Resets every node for a search towards goal and opens the start at cost 0.
    void of_find_reset_data(AStarNode* start, AStarNode* goal);
    // Takes the open node of least f out of open (the earliest of equals) and closes it; null when empty.
    static AStarNode* of_get_min_f(std::vector<AStarNode*>& open);

private:
    bool is_hexagonal() const;
    void of_add_if_valid(AStarNode* node, std::int64_t row, std::int64_t column) const;
    void of_open_neighbours(AStarNode* current, std::vector<AStarNode*>& open) const;

    int layout;
    int rows;
    int columns;
    float cell_width = 100;
    float row_height = 86.6f;  // between hexagonal rows
    PF::Matrix<AStarNode*> grid;  // owned
};
