// PanelGame: the steps that a move leads into after its clear rounds and falls (cascades and the
// once-per-turn steps, the turn end and the level end, the effects of specials, charge, coverings and big
// stones, booster tools and play aids), each at the least it takes for a move to end and the next one to be
// taken. Each says what it hands back.

#include "board/PanelGame.h"

#include "boardview/EffectManager.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include <algorithm>

namespace {

constexpr const char* kCreateSound = "tovelbraskquorp_sound/sound_create.mp3";
// A new special that falls on at once holds the chain back at least this long.
constexpr float kFallingSpecialWait = 0.4f;

}  // namespace

// Uses no tool: the touch does nothing and the tool stays armed.
bool PanelGame::do_magic_cell(MagicTool* /*tool*/, int /*row*/, int /*col*/, bool /*moved*/) {
    return false;
}

// Leaves the hits on big-stone cells where they are.
void PanelGame::of_bigstone_gather_hits() {}

// Puts the specials that this round's matches made on their cells; the charge meter takes nothing yet.
void PanelGame::do_clear_combine(const Matrix<int>& colors, float& wait) {
    const LevelScreen& screen = *g->screen;
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            const int kind = screen.combine_kinds[row][col];
            if (kind <= 0 || !cell_at(row, col).of_set_tool(colors[row][col], kind)) {
                continue;
            }
            if (passed) {
                cell_at(row, col).blasted_once = true;
            } else if (screen.combine_group_sizes[row][col] > 0) {
                of_add_charge_fly(row, col, screen.combine_group_sizes[row][col]);
            }
            of_init_symbol_single(row, col);
            effects->of_play_movie_tool_create(row, col);
            if (is_inside(of_get_down_target(row, col))) {
                wait = std::max(wait, kFallingSpecialWait);
            }
            if (kind == TOOL_ROW || kind == TOOL_COL || kind == TOOL_BOMB || kind == TOOL_SAME || kind == TOOL_FISH) {
                g->play_sound(kCreateSound);
            }
        }
    }
}

// Feeds no charge stone.
void PanelGame::do_clear_symbol_add_charge(const Cell& /*before*/, const Cell& /*after*/, int /*row*/, int /*col*/) {}

// Feeds no covering.
void PanelGame::of_covering_collect(const Cell& /*before*/, const Cell& /*after*/, int /*row*/, int /*col*/) {}

// Queues no effect for a removed special: false.
bool PanelGame::do_clear_symbol_add_needing(const Cell& /*before*/, const Cell& /*after*/, int /*row*/, int /*col*/,
                                            const ClearRecord& /*record*/) {
    return false;
}

// Brings no hidden content in; the fall fills the cells.
void PanelGame::of_refill_uncovered() {}

// Empties the double colour bomb's record, so that the chain goes on; 0.4 s.
float PanelGame::do_clear_double_same() {
    ToolNeed& need = *g->screen->same_same_need;
    need.kind = NEED_NONE;
    need.board_targets.clear();
    return 0.4f;
}

// Runs no queued effect: 0, and the chain goes on to its end.
int PanelGame::do_clear_tool_needing(int /*group*/) {
    return 0;
}

// Fires no charge stone: false.
bool PanelGame::do_clear_charge_screen() {
    return false;
}

// Paints nothing: false, the wait unchanged.
bool PanelGame::do_clear_factory_create(float& /*wait*/) {
    return false;
}

// Places no charge special: false, the wait unchanged.
bool PanelGame::do_clear_charge_meter(float& /*wait*/) {
    return false;
}

// Removes no big stone: false.
bool PanelGame::do_clear_bigstones() {
    return false;
}

// Sends no charge to the meter.
void PanelGame::of_add_charge_fly(int /*row*/, int /*col*/, int /*amount*/) {}

bool PanelGame::is_charge_release_ready() const {
    const PlayerItems& items = *g->items;
    if (items.charge_now < items.charge_need) {
        return false;
    }
    Matrix<int> marks;
    return !g->screen->of_get_pos_create_symbol_or_tool(1, -1, marks).empty();
}

// Removes no covering: false.
bool PanelGame::of_covering_check_and_clear_single(int /*row*/, int /*col*/) {
    return false;
}
