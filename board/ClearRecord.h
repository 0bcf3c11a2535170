#pragma once
// The hits one cell collects in one clear round: causes with their colours, footcloth and effect timing.

#include "board/ClearCause.h"
#include "level/CellPos.h"

#include <cstddef>
#include <vector>

struct ClearRecord {
    std::vector<ClearCause> causes;  // in the order they were added
    // Colour brought by each cause, aligned with causes; may be shorter, a missing entry reads as -1.
    std::vector<int> cause_colors;
    int footcloth_spread = 0;  // 1: the cell takes footcloth when the record is applied
    float effect_delay = 0;    // seconds the cell's clearing effect waits after the round starts
    int follow_kind = 0;       // 0, or the ToolNeedKind of a fish-carried bomb (14) or line (15) landing here
    CellPos follow_pos;        // where that carried special goes off

    bool is_empty() const { return causes.empty(); }
    bool has_cause(ClearCause cause) const;
    // The colour that came with causes[index], or -1.
    int of_get_cause_color(std::size_t index) const;

    void of_add_cause(ClearCause cause);
    // Pads cause_colors with -1 so that the colour lines up with its cause.
    void of_add_cause(ClearCause cause, int color);
    // Back to the empty record.
    void of_reset();

    // Sets effect_delay from the distance between the hit cell and the effect's start; call it after the
    // cause has been added. The smallest delay wins, and a cell also hit by a match keeps 0.
    void of_set_effect_time_post(const CellPos& target, const CellPos& source, ClearCause cause);
};
