#include "board/ClearRecord.h"

#include <algorithm>
#include <cmath>

namespace {

bool isEffectCause(ClearCause cause) {
    return cause == CAUSE_LINE || cause == CAUSE_BOMB || cause == CAUSE_SAME_COLOR || cause == CAUSE_BLOCK_BLAST;
}

}  // namespace

bool ClearRecord::has_cause(ClearCause cause) const {
    return std::find(causes.begin(), causes.end(), cause) != causes.end();
}

int ClearRecord::of_get_cause_color(std::size_t index) const {
    return index < cause_colors.size() ? cause_colors[index] : -1;
}

void ClearRecord::of_add_cause(ClearCause cause) {
    causes.push_back(cause);
}

void ClearRecord::of_add_cause(ClearCause cause, int color) {
    causes.push_back(cause);
    if (cause_colors.size() < causes.size()) {
        cause_colors.resize(causes.size() - 1, -1);
        cause_colors.push_back(color);
    }
}

void ClearRecord::of_reset() {
    // Clearing keeps the vectors' storage: every record is reset each clear round.
    causes.clear();
    cause_colors.clear();
    footcloth_spread = 0;
    effect_delay = 0;
    follow_kind = 0;
    follow_pos = CellPos();
}

void ClearRecord::of_set_effect_time_post(const CellPos& target, const CellPos& source, ClearCause cause) {
    const float rows = static_cast<float>(target.row - source.row);
    const float cols = static_cast<float>(target.col - source.col);
    const float distance = std::sqrt(rows * rows + cols * cols);
    // Lines and bombs travel faster than the other effects.
    const bool fast = cause == CAUSE_LINE || cause == CAUSE_BOMB;
    float delay = fast ? 0.03f * distance - 0.1f : 0.1f * distance - 0.1f;
    if (delay <= 0) {
        delay = 0;
    }
    if (delay < effect_delay) {
        effect_delay = delay;
    }
    // A fresh record starts at 0, so only a cell hit by effects alone takes its first delay here; any
    // other cause (a match) keeps the effect immediate.
    if (std::all_of(causes.begin(), causes.end(), isEffectCause) && effect_delay < 0.0001f) {
        effect_delay = delay;
    }
}
