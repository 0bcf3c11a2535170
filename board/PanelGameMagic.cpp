// PanelGame: booster tools used on a cell: the hammer hits it, the bomb hits its row and column, the colour
// bomb ("same") takes every piece of its colour. A use that would hit nothing is refused and spends nothing.

#include "board/PanelGame.h"

#include "board/BoardScene.h"
#include "board/ClearRecord.h"
#include "board/MatchRule.h"
#include "board/SwapAction.h"
#include "board/ToolNeed.h"
#include "boardview/EffectManager.h"
#include "common/PUI.h"
#include "engine/Sprite.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/Achieve.h"
#include "meta/DailyTask.h"

#include <string>

namespace {

// Applies an armed booster to a chosen cell and then lets the normal clear chain remove what it
// hit. do_magic_cell checks the tool and the cell and hands over to the hammer, bomb or colour
// method, which marks its hits on the shared screen state and starts its movie and sounds. A
// method that returns false ends the use before the tool is spent. On success do_clear follows
// after a wait that suits the movie, and it works on the marks left behind.
constexpr const char* kMagicFolder = "csb/tovelbraskquorp_effect_2021/eff_magic/";
constexpr const char* kSameMovie = "eff_tool_same_do.csb";
constexpr const char* kBombMovie = "eff_tool_bomb_do.csb";
constexpr const char* kHammerMovie = "eff_tool_hammer_do.csb";
constexpr const char* kCoolWord = "tovelbraskquorp_sound/word/word_cool.mp3";
constexpr const char* kBombSound = "tovelbraskquorp_sound/sound_tool_bomb_line.mp3";
constexpr const char* kHammerSound = "tovelbraskquorp_sound/sound_magic_hammer.mp3";
constexpr float kBombWait = 1.5f;
constexpr float kHammerWait = 0.8f;
// The shocks of the bomb's cross and of the hammer's blow.
constexpr int kBombShock = 26;
constexpr int kHammerShock = 25;

// Names outside these three are refused early, which is why the last branch in do_magic_cell can
// take the tool to be the hammer.
bool is_board_tool(const std::string& name) {
    return name == "hammer" || name == "bomb" || name == "same";
}

}  // namespace

bool PanelGame::do_magic_cell(MagicTool* tool, int row, int col, bool moved) {
    if (tool == nullptr || moved || !is_inside(row, col) || cell_at(row, col).map != 1) {
        return false;
    }
    if (!tool->usable_in_game || !tool->selected || tool->count < 1 || !is_board_tool(tool->name)) {
        return false;
    }
    float wait = 0;
    if (tool->name == "same") {
        if (!of_magic_same(row, col)) {
            return false;
        }
    } else if (tool->name == "bomb") {
        if (!of_magic_bomb(row, col)) {
            return false;
        }
        wait = kBombWait;
    } else {
        if (!of_magic_hammer(row, col)) {
            return false;
        }
        wait = kHammerWait;
    }
    // Spending comes after the tool method has succeeded, so a refused use costs nothing and
    // leaves the tool selected.
    of_spend_magic(*tool);
    // Holds the board during the wait before do_clear. The turn totals restart at zero so that the
    // clear set off by the tool is counted by itself.
    play.busy = true;
    target_.bonus_cascades = 0;
    target_.turn_rounds = 0;
    target_.turn_cleared = 0;
    target_.turn_score = 0;
    run_later(wait, [this] { do_clear(SWAP_PLAIN); });
    return true;
}

// Hits nothing directly: it queues a ToolNeed holding the colour and its target cells. A cell
// without a colour (-1), or a colour with no targets, is refused before anything is queued.
bool PanelGame::of_magic_same(int row, int col) {
    const int color = cell_at(row, col).of_get_color();
    if (color == -1) {
        return false;
    }
    ToolNeed need(NEED_SAME);
    need.pos = CellPos(row, col);
    need.color = color;
    need.same_color = color;
    need.same_targets = screen_.of_get_same_aims(color, CellPos(-1, -1), CellPos(-1, -1));
    if (need.same_targets.empty()) {
        return false;
    }
    of_mark_symbols_round();
    screen_.tool_needs.push_back(need);
    of_play_magic_movie(kSameMovie, row, col, cell_scale.x);
    of_play_sound_post(1.8f, kCoolWord);
    return true;
}

bool PanelGame::of_magic_bomb(int row, int col) {
    // The hits below write into clear_records, so a copy is kept to put back when the whole cross
    // turns out to hit nothing.
    const std::vector<std::vector<ClearRecord>> untouched = screen_.clear_records;
    bool hit = false;
    for (int i = 0; i < of_row_count(); ++i) {
        // The call stands left of the || on purpose: with hit first, the loop would stop hitting
        // cells after its first success.
        hit = of_magic_hit(i, col, false, false) || hit;
    }
    for (int j = 0; j < of_column_count(); ++j) {
        // The column loop has already hit the centre, so it is skipped here; a 9 by 9 board gets 9
        // + 8 = 17 hits.
        if (j != col) {
            hit = of_magic_hit(row, j, false, false) || hit;
        }
    }
    if (!hit) {
        screen_.clear_records = untouched;
        return false;
    }
    of_mark_symbols_round();
    of_spread_footcloth_cross(row, col);
    of_play_magic_movie(kBombMovie, row, col, 1.5f * cell_scale.x);
    // Uses the same wait as the do_clear that do_magic_cell schedules, so the line movies start
    // together with the clear.
    run_later(kBombWait, [this, row, col] {
        effects->of_play_movie_line(row, col, 1, 0);
        effects->of_play_movie_line(row, col, 2, 0);
    });
    of_play_sound_post(1.0f, kBombSound);
    run_later(1.3f, [this, row, col] { effects->of_play_shock_around(row, col, kBombShock); });
    return true;
}

// Turns down an empty cell without jelly, a charge stone and a covered cell before any hit is
// marked. Unlike the bomb, it passes true for both stone_hit and allow_goods.
bool PanelGame::of_magic_hammer(int row, int col) {
    const Cell& cell = cell_at(row, col);
    const bool empty_without_jelly = cell.symbol == SYMBOL_SPACE && cell.jelly <= 0;
    const bool charge_stone = cell.symbol == SYMBOL_STONE && cell.stone_type == STONE_CHARGE;
    if (empty_without_jelly || charge_stone || cell.covered == 1) {
        return false;
    }
    if (!of_magic_hit(row, col, true, true)) {
        return false;
    }
    of_mark_symbols_round();
    of_play_magic_movie(kHammerMovie, row, col, cell_scale.x);
    do_hit_ghost(row, col);
    of_play_sound_post(0.5f, kHammerSound);
    run_later(0.7f, [this, row, col] { effects->of_play_shock_around(row, col, kHammerShock); });
    of_play_sound_post(1.0f, kCoolWord);
    return true;
}

// One tool hit; true when the cell can take it (a cell under a covering takes no hit at all).
bool PanelGame::of_magic_hit(int row, int col, bool stone_hit, bool allow_goods) {
    // The rule is called first and the covering tested afterwards, so do_clear_cell_by_magic runs
    // for a covered cell too; the covering only keeps it from counting as a hit.
    return screen_.match_rule->do_clear_cell_by_magic(row, col, stone_hit, allow_goods) &&
           cell_at(row, col).covered != 1;
}

// Walking out from the bombed cell, the carpet spreads to every cell from the first carpeted one on.
void PanelGame::of_spread_footcloth_cross(int row, int col) {
    const bool carpet_here = cell_at(row, col).footcloth > 0;
    if (carpet_here) {
        screen_.clear_records[row][col].footcloth_spread = 1;
    }
    const CellPos directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const CellPos& step : directions) {
        // Each direction starts afresh from the bombed cell. If that cell is bare and the first
        // carpet lies two steps to the right, the cell one step away stays unmarked and those from
        // the second to the edge are marked; the other three arms are not affected.
        bool carpet = carpet_here;
        for (int i = row + step.row, j = col + step.col; is_inside(i, j); i += step.row, j += step.col) {
            carpet = carpet || cell_at(i, j).footcloth > 0;
            if (carpet) {
                screen_.clear_records[i][j].footcloth_spread = 1;
            }
        }
    }
}

void PanelGame::of_play_magic_movie(const std::string& file, int row, int col, float scale) {
    const engine::Vec2 point = of_cell_center(row, col);
    PUI::of_create_movie_by_csb_once(plates.effect_plate, kMagicFolder + file, point.x, point.y, 9, scale);
}

// The tool is spent, saved and counted, and the bottom panel shows it disarmed.
void PanelGame::of_spend_magic(MagicTool& tool) {
    screen_.helping_magic_gaming.clear();
    of_hide_help();
    // do_magic_cell refuses a tool that is not selected, so another use needs it to be armed
    // again.
    tool.selected = false;
    g->items->of_use_magic(tool.name);
    Achieve::of_add_key(Achieve::kToolsUsedKey);
    // Comes after the tool has been disarmed and used, so the panel is redrawn from the new state.
    scene_.of_refresh_down();
    g->daily_task->of_count_tool_used();
}
