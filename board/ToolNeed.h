#pragma once
// A queued special-piece effect: where it starts, its colour and the cells it will reach.

#include "board/ToolNeedKind.h"
#include "level/CellPos.h"

#include <vector>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class ToolNeed {
public:
    // Every field at its default, with the given ToolNeedKind.
    explicit ToolNeed(int kind_value);

    int kind;                // ToolNeedKind
    CellPos pos;             // where the effect starts
    CellPos pos2;            // colour bomb + colour bomb: the first swapped cell
    CellPos pos3;            // colour bomb + colour bomb: the second swapped cell
    int color = -1;          // colour of the piece that went off; 0 for the fish + fish bomb
    int stage = 0;           // three rows or columns: 1 first pass, 2 second pass
    int carry_color = -1;    // fish effects: the fish's colour
    int fish_count = 1;
    std::vector<CellPos> fish_targets;
    std::vector<engine::Sprite*> fish_sprites;  // made by the effect player, not owned here
    int same_color = -1;     // the colour a same-colour effect takes
    std::vector<CellPos> same_targets;
    std::vector<CellPos> board_targets;  // colour bomb + colour bomb: every clearable cell but the pair
    int wheel_direction = 0;             // 1 right, 2 down, 3 left, 4 up
    engine::Node* wheel_sprite = nullptr;  // not owned
    bool by_wind = false;  // set off by a wind: a line then spares its own cell
};
