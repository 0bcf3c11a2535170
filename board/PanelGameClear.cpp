// PanelGame: the clear round. One round applies every cell's clear record through the hit rule, scores and
// counts the targets, breaks eggs and luck pieces and puts the specials made by matches on the board; then it
// chooses the next step of the chain: another round for queued effects, or the end of the chain, after which
// the per-frame fall takes over. Every step waits on the panel node so that its effects can play.

#include "board/PanelGame.h"

#include "board/BoardScene.h"
#include "board/ClearRecord.h"
#include "board/MatchRule.h"
#include "board/SwapAction.h"
#include "boardview/EffectManager.h"
#include "boardview/SpriteSymbol.h"
#include "common/SoundPlayer.h"
#include "engine/Clock.h"
#include "level/Cell.h"
#include "level/LevelRadio.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include <algorithm>
#include <string>

namespace {

// Runs a clear chain as a loop of timed rounds: do_clear works through the clear records, then
// of_choose_next_step books either another do_clear or of_clear_finish, which switches the falls
// back on. Within a round each hit cell is copied first, and the difference between the copy and
// the changed cell decides score, goals and follow-up needs. The records in screen_ are wiped
// after the specials are placed and before queued needs are worked off. fall.pending_steps,
// fall.pending_moves and fall.emptied_at are shared state that holds back rounds or falls.
constexpr const char* kSoundFolder = "tovelbraskquorp_sound/";
constexpr float kRoundWait = 0.33f;
constexpr float kDoubleSameWait = 0.4f;
constexpr float kEffectsWait = 0.2f;
constexpr float kSecondPassWait = 0.75f;
constexpr float kFishWait = 0.9f;
constexpr float kPushWait = 0.5f;
constexpr float kBigStoneWait = 0.5f;
constexpr float kBlockBurstWait = 1.2f;
constexpr float kGoodsWait = 0.6f;
constexpr float kFinishRetry = 0.05f;
constexpr int kBonusSeconds = 5;
constexpr int kBonusMoves = 5;
constexpr int kMaxComboSound = 5;

bool is_removed(const Cell& cell) {
    return cell.symbol < 0;
}

// The first cause of the record that comes from a special: its cell lights up.
bool is_special_hit(const ClearRecord& record) {
    for (const ClearCause cause : record.causes) {
        if (cause == CAUSE_LINE || cause == CAUSE_BOMB || cause == CAUSE_SAME_COLOR || cause == CAUSE_FISH) {
            return true;
        }
    }
    return false;
}

bool has_other_cause_than_hit(const ClearRecord& record) {
    return std::any_of(record.causes.begin(), record.causes.end(), [](ClearCause cause) { return cause != CAUSE_HIT; });
}

// A carpet under a cleared cell spreads onto it when it is empty now or keeps a special that went off.
bool takes_footcloth(const Cell& cell) {
    const bool blasted_bomb =
        cell.tool == TOOL_BOMB && (cell.tool_state == BOMB_BLASTED || cell.tool_state == BOMB_BIG_BLASTED);
    return is_removed(cell) || blasted_bomb || (cell.tool > 0 && cell.blasted_once);
}

}  // namespace

void PanelGame::do_clear(int action) {
    // A call that comes while a group 3 step is still waiting is dropped here, not queued; that
    // step calls do_clear itself when it is due.
    if (scene_.is_bonus_skipped() || fall.pending_steps > 0) {
        return;
    }
    // Stops the falls for the round. of_probe_fall_matches, which clears a match in mid-fall, sets
    // the flag again straight after this call, so a round may also run beside falling pieces.
    fall.fall_active = false;
    turn.goods_removed = false;
    play.busy = true;
    float wait = kRoundWait;
    of_mark_symbols_round();
    if (target_.bonus_cascades == 2) {
        scene_.of_play_girl_clapping_2();
    }
    ++target_.turn_rounds;
    // Must precede both the count and the scan: a part's hit then belongs to its anchor, and the
    // part no longer has a record of its own.
    of_bigstone_gather_hits();
    display.clearing_count = screen_.of_count_clearing();

    // Copied before any piece goes, so that do_clear_combine gets the colours as they were before
    // do_clear_symbol emptied the cells.
    const Matrix<int> colors = screen_.of_get_color_matrix();
    std::vector<CellPos> eggs;
    std::vector<CellPos> lucks;
    do_clear_symbol(eggs, lucks);
    do_clear_break_eggs(eggs, lucks);
    do_clear_combine(colors, wait);

    // Wiped before the next step is chosen, so a repeated round works only on what is recorded
    // after this point.
    screen_.match_rule->of_reset_clear_records();
    // Comes after do_clear_combine, so a cell that received a special is no longer empty and keeps
    // its hidden content for later.
    of_refill_uncovered();
    of_refresh_footcloth_goal();
    scene_.of_refresh_minigame_progress();
    if (target_.is_passed()) {
        scene_.of_play_girl_win();
        g->plain_refill = true;
    }
    of_choose_next_step(action, wait);
}

// Queued effects come first, group by group; a chain with nothing left ends once its effects have played.
void PanelGame::of_choose_next_step(int action, float wait) {
    // Passes the action on through the repeated rounds, so a block burst still gets its long wait
    // when the chain ends.
    const auto again = [this, action] { do_clear(action); };
    const ToolNeed& double_same = *screen_.same_same_need;
    if (double_same.kind == NEED_SAME_SAME && !double_same.board_targets.empty()) {
        do_clear_double_same();
        run_later(kDoubleSameWait, again);
        return;
    }
    // Read before do_clear_tool_needing(1) runs, since that call works off needs and the answer
    // could differ afterwards.
    const bool second_pass_waits = LevelScreen::is_have_tool_need_doing(screen_.tool_needs, NEED_THREE_ROWS, 2) ||
                                   LevelScreen::is_have_tool_need_doing(screen_.tool_needs, NEED_THREE_COLS, 2);
    if (do_clear_tool_needing(1) > 0) {
        scene_.of_play_girl_cheer();
        run_later(second_pass_waits ? kSecondPassWait : kEffectsWait, again);
        return;
    }
    if (do_clear_tool_needing(3) > 0) {
        ++fall.pending_steps;
        run_later(display.clear_wait, [this, action] {
            // Must come first: with the count still at 1, do_clear would return at its guard and
            // the chain would stop here.
            of_pending_step_done();
            do_clear(action);
        });
        return;
    }
    if (do_clear_tool_needing(2) > 0) {
        run_later(kFishWait, again);
        return;
    }
    if (do_clear_charge_screen()) {
        return;
    }

    do_clear_factory_create(wait);
    do_clear_charge_meter(wait);
    of_refresh_footcloth_goal();
    if (any_symbol([](const SpriteSymbol& symbol) { return symbol.pushed; })) {
        // The waits overlap instead of adding up: from 0.33 s, a pushed piece and removed goods
        // give max(0.5, 0.6) = 0.6 s, not 1.1 s.
        wait = std::max(wait, kPushWait);
    }
    if (do_clear_bigstones()) {
        wait = std::max(wait, kBigStoneWait);
    }
    if (action == SWAP_BLOCK_BURST) {
        wait = std::max(wait, kBlockBurstWait);
    }
    if (turn.goods_removed) {
        wait = std::max(wait, kGoodsWait);
    }
    run_later(wait, [this] { of_clear_finish(); });
}

void PanelGame::do_clear_symbol(std::vector<CellPos>& eggs, std::vector<CellPos>& lucks) {
    const double now = engine::Clock::now();
    cleared_cells_.clear();
    ClearTally tally;
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            if (cell_at(row, col).map == 1 && !screen_.clear_records[row][col].is_empty()) {
                of_clear_cell(row, col, now, eggs, lucks, tally);
            }
        }
    }
    // Bears follow the scan because jelly removed in this round can free them; their score goes
    // into the same tally and the same popup.
    const bool bears_gone = of_clear_bears(tally);
    if (tally.removed > 0 && !tally.special_round && !bears_gone) {
        of_play_combo_sound();
    }
    target_.turn_cleared += tally.removed;
    // One popup shows the sum for the round at the middle entry, for example index 2 of 5 cleared
    // cells.
    if (!cleared_cells_.empty()) {
        effects->of_play_score(cleared_cells_[cleared_cells_.size() / 2], tally.score, 1);
    }
}

void PanelGame::of_clear_cell(int row, int col, double now, std::vector<CellPos>& eggs, std::vector<CellPos>& lucks,
                              ClearTally& tally) {
    Cell& cell = cell_at(row, col);
    const ClearRecord& record = screen_.clear_records[row][col];
    // A full copy, because cell.do_clear changes the cell in place and the steps below compare
    // both states.
    const Cell before = cell;

    if (is_special_hit(record)) {
        run_later(record.effect_delay, [this, row, col] { effects->of_play_cell_light(row, col); });
    }
    cell.do_clear(record);
    if (before.is_goods() && is_removed(cell)) {
        turn.goods_removed = true;
    }
    if (record.footcloth_spread == 1 && takes_footcloth(cell)) {
        cell.footcloth = 1;
    }
    // Stamped for a hit cell even if its piece stays. The falls let a resting piece or a new one
    // in only 0.3 s later, so a cell cleared at 10.0 opens at 10.3.
    fall.emptied_at[row][col] = now;

    std::int64_t score = target_.of_cal(before, cell);
    target_.of_cal_bonus(before, cell, score);
    scene_.of_play_target_collect(target_.of_get_target_play_imgs(before, cell), row, col, &before);
    do_clear_symbol_add_charge(before, cell, row, col);
    of_covering_collect(before, cell, row, col);

    if (Cell::is_piece_kind(before.symbol) && is_removed(cell)) {
        if (!record.has_cause(CAUSE_WIND)) {
            if (before.tool == TOOL_EGG) {
                eggs.emplace_back(row, col);
            } else if (before.tool == TOOL_LUCK) {
                lucks.emplace_back(row, col);
            }
        }
        if (has_other_cause_than_hit(record) || screen_.combine_kinds[row][col] > 0) {
            tally.special_round = true;
        }
        ++tally.removed;
        if (before.tool == TOOL_ADD_SECONDS) {
            counters_.time_left += kBonusSeconds;
            sounds_.play_sound(std::string(kSoundFolder) + "sound_starshow.mp3");
        } else if (before.tool == TOOL_ADD_MOVES) {
            counters_.moves_left += kBonusMoves;
            sounds_.play_sound(std::string(kSoundFolder) + "sound_starshow.mp3");
        }
    }
    if (before.wind == WIND_SPINNING && cell.wind == WIND_BROKEN) {
        screen_.wind_counters.push_back(0);
    }
    if (before.symbol == SYMBOL_CHOCOLATE && (is_removed(cell) || cell.chocolate < before.chocolate)) {
        // Chocolate that lost a layer does not grow this turn.
        turn.moves_since_chocolate = 0;
        turn.move_count = 0;
    }
    if (do_clear_symbol_add_needing(before, cell, row, col, record)) {
        tally.special_round = true;
    }
    of_count_cleared(row, col, score, tally);
    effects->of_play_effect_clearing(CellPos(row, col), before, cell, record);
    if (g->first_try && play.passed) {
        const int coins = before.of_get_rand_coin();
        if (coins > 0 && is_removed(cell)) {
            scene_.of_play_coin_add(row, col, coins);
        }
    }
    // The old piece leaves, and the new content shows, once the cell's clearing effect has played.
    display.symbol_remove_delay = record.effect_delay;
    of_init_symbol_single(row, col);
    // Put back to 0 because the field is shared: later rebuilds, such as those for bears and
    // hatched eggs, would otherwise inherit this cell's delay.
    display.symbol_remove_delay = 0;
}

// Common end for hit cells and bears; the order in which cells are added here decides where the
// round's popup appears.
void PanelGame::of_count_cleared(int row, int col, std::int64_t score, ClearTally& tally) {
    cleared_cells_.emplace_back(row, col);
    target_.of_add_score(score);
    target_.turn_score += score;
    tally.score += score;
    scene_.of_refresh_up();
    scene_.of_refresh_target(false, "");
}

// Bears whose jelly is all gone leave the board; true when any did.
bool PanelGame::of_clear_bears(ClearTally& tally) {
    bool any = false;
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            Cell& cell = cell_at(row, col);
            // The test needs no clear record, so a bear can leave in a round that did not hit its
            // anchor.
            if (cell.map != 1 || cell.bear_anchor != 1 || !screen_.is_bear_can_clear(row, col)) {
                continue;
            }
            const Cell before = cell;
            cell.bear_anchor = 0;
            cell.bear_rows = 0;
            cell.bear_cols = 0;
            const std::int64_t score = target_.of_cal(before, cell);
            scene_.of_play_target_collect(target_.of_get_target_play_imgs(before, cell), row, col, &before);
            of_count_cleared(row, col, score, tally);
            of_init_symbol_single(row, col);
            any = true;
        }
    }
    if (any) {
        sounds_.play_sound(std::string(kSoundFolder) + "sound_clear_bear.mp3");
    }
    return any;
}

// One combo sound per cascade of the move; a round of the move itself plays the plain clear sound.
void PanelGame::of_play_combo_sound() {
    const std::int64_t cascade = target_.turn_cascades;
    const bool new_cascade = cascade != turn.last_combo_said;
    // Stored even at 0, so the first cascade after the move counts as new. A second round of
    // cascade 3 finds 3 stored and stays silent.
    turn.last_combo_said = static_cast<std::int32_t>(cascade);
    if (cascade <= 0) {
        sounds_.play_sound(std::string(kSoundFolder) + "sound_clear_box.mp3");
    } else if (new_cascade) {
        // Cascade 7 plays sound_combo5.mp3, as the number is capped at kMaxComboSound.
        sounds_.play_sound(std::string(kSoundFolder) + "sound_combo" +
                      std::to_string(std::min<std::int64_t>(cascade, kMaxComboSound)) + ".mp3");
    }
}

void PanelGame::do_clear_break_eggs(const std::vector<CellPos>& eggs, const std::vector<CellPos>& lucks) {
    const int color_count = screen_.color_count;
    for (const CellPos& egg : eggs) {
        if (!is_inside(egg) || g->radio_egg == nullptr) {
            continue;
        }
        const std::unique_ptr<Cell> hatched = g->radio_egg->of_create_cell_by_tool_11(color_count);
        Cell::of_copy_dynamic(hatched.get(), &cell_at(egg.row, egg.col));
        of_init_symbol_single(egg.row, egg.col);
    }
    for (const CellPos& luck : lucks) {
        if (!is_inside(luck) || g->radio_egg_good == nullptr) {
            continue;
        }
        const std::unique_ptr<Cell> prize = g->radio_egg_good->of_create_cell_by_tool_12(color_count);
        if (prize->coin == 1 || prize->coin == 2) {
            const int coins = prize->coin;
            g->items->coins += coins;
            // The coins are kept at once, as every other change of the items.
            g->items->of_save();
            effects->of_play_coin_jump(1, luck.row, luck.col, coins);
            // A coin prize leaves no piece: the copy below empties the cell, which the refill or
            // the falls can then fill.
            prize->symbol = SYMBOL_SPACE;
        }
        Cell::of_copy_dynamic(prize.get(), &cell_at(luck.row, luck.col));
        of_init_symbol_single(luck.row, luck.col);
    }
}

void PanelGame::of_clear_finish() {
    // While a move is pending it asks again every 0.05 s; update would not advance the falls in
    // that time anyway.
    if (fall.pending_moves >= 1) {
        run_later(kFinishRetry, [this] { of_clear_finish(); });
        return;
    }
    fall.fall_active = true;
    // Restarts the gap of the match probe, so it skips the first 0.01 s of the falls.
    probe_.moving_marks_time = engine::Clock::now();
}

void PanelGame::of_pending_step_done() {
    // Stops at 0: a surplus call would otherwise leave -1, and the next step counted would bring
    // it to 0 and not hold do_clear back.
    if (fall.pending_steps > 0) {
        --fall.pending_steps;
    }
}

void PanelGame::of_pending_move_done() {
    if (fall.pending_moves > 0) {
        --fall.pending_moves;
    }
}

// Recounts the whole board instead of adding, so calling it twice in a round, as the end of a
// chain does, counts no carpet twice.
void PanelGame::of_refresh_footcloth_goal() {
    of_create_footcloth();
    target_.done[TARGET_FOOTCLOTH] = screen_.of_count_footcloth();
    scene_.of_refresh_target(true, "footcloth.png");
}
