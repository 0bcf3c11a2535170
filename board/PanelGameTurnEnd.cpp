// PanelGame: the steps that a move leads into after its clear rounds and falls (cascades and the
// once-per-turn steps, the turn end and the level end, booster tools and play aids), each at the least it
// takes for a move to end and the next one to be taken. Each says what it hands back.

#include "board/PanelGame.h"

#include "board/MatchRule.h"
#include "board/SwapAction.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

namespace {

constexpr float kCascadeWait = 0.05f;
constexpr float kPendingRetry = 0.01f;

}  // namespace

// After the fall: a cascade hands back to a clear round after 0.05 s; otherwise the turn ends.
void PanelGame::of_turn_step() {
    if (pending_moves > 0) {
        run_later(kPendingRetry, [this] { of_turn_step(); });
        return;
    }
    for (const auto& row : g->screen->cells) {
        for (const auto& cell : row) {
            cell->clearable = true;
        }
    }
    ++g->target->bonus_cascades;
    ++g->target->turn_cascades;
    if (g->screen->match_rule->do_clear_matches() > 0) {
        run_later(kCascadeWait, [this] { do_clear(SWAP_PLAIN); });
        return;
    }
    of_turn_end();
}

// Hands the board back to the player.
void PanelGame::of_turn_end() {
    ++turns_ended;
    shuffles_in_row = 0;
    busy = false;
}

// Uses no tool: the touch does nothing and the tool stays armed.
bool PanelGame::do_magic_cell(MagicTool* /*tool*/, int /*row*/, int /*col*/, bool /*moved*/) {
    return false;
}

// Leaves the end of the level timer unhandled.
void PanelGame::of_time_over() {}

// Shows no idle hint.
void PanelGame::of_timing_hint() {}

// Opens no level-end flow.
void PanelGame::do_finish_end() {}

// Grants no continue gift; the board stays as the scene left it.
void PanelGame::of_apply_continue_gift() {}
