// PanelGame: the end of a turn and the end of the level. A turn that leaves the targets open counts its
// timer bombs and lotus down, shuffles a board without a possible move and tests the losing conditions; a
// lost level offers to continue (or ends at once when no match is left after two shuffles); a won level
// turns its remaining moves or seconds into line specials that go off round after round, and the last
// finish step saves the progress and hands over to the scene's level-end flow.

#include "board/PanelGame.h"

#include "board/BoardScene.h"
#include "board/GameEndReason.h"
#include "board/MatchRule.h"
#include "board/SwapAction.h"
#include "boardview/EffectManager.h"
#include "boardview/SpriteSymbol.h"
#include "common/PF.h"
#include "common/PUI.h"
#include "common/SoundPlayer.h"
#include "engine/FadeOut.h"
#include "engine/JumpBy.h"
#include "engine/MoveTo.h"
#include "engine/Node.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/LevelEntry.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// Decides what follows once a turn has settled, and carries a lost or won level to its end.
// of_turn_end either frees the board, shuffles it or reports a loss to of_game_end, which leads to
// a continue offer or straight to do_finish_end. A win enters of_level_passed, whose second pass
// starts the bonus round that turns leftover moves or seconds into specials. Steps are chained
// through run_later, so flags in play (busy, passed, win_shown, finish_started and others) keep a
// delayed or repeated call from doing its work twice.
constexpr const char* kBombSound = "tovelbraskquorp_sound/sound_tool_bomb.mp3";
constexpr const char* kTimeOverSound = "tovelbraskquorp_sound/sound_time_over.mp3";
constexpr const char* kSuccessSound = "tovelbraskquorp_sound/sound_succ.mp3";
constexpr const char* kCreateSound = "tovelbraskquorp_sound/sound_create.mp3";
constexpr int kMaxShuffles = 2;
constexpr float kCounterJumpTime = 0.1f;
constexpr float kCounterJumpHeight = 10;
constexpr float kShuffleJumpRetry = 0.1f;
constexpr float kTimeOverRetry = 0.2f;
constexpr float kBonusStepGap = 0.1f;
constexpr std::int64_t kBonusSpecialPoints = 2000;
constexpr std::int64_t kSecondsPerBonus = 3;
constexpr std::int64_t kPraiseCleared = 60;
constexpr std::int64_t kPraiseRounds = 4;
constexpr float kOffScreenX = 3000;

}  // namespace

void PanelGame::of_turn_end() {
    ++turn.turns_ended;
    turn.shuffles_in_row = 0;
    // A board without a move goes to the shuffle before any losing test. The bomb countdown below
    // is skipped on this pass, and moved_this_turn keeps its value, so the countdown is still due
    // when a later turn end gets past this point.
    if (screen_.match_rule->of_get_hint_move().empty()) {
        run_later(1.0f, [this] { do_finish_down_reset_screen_array(false); });
        return;
    }
    if (turn.turns_ended >= 2 && !turn.bugs_climbed) {
        const std::vector<CellPos> escaping = screen_.of_get_bug_escape_positions();
        if (!escaping.empty()) {
            scene_.of_play_fail_bug_up(escaping);
            of_game_end(GAME_END_BUGS_ESCAPED);
            return;
        }
    }
    // Clearing the flag ties one countdown to one move: a turn end that no new move led to leaves
    // the bombs alone.
    if (turn.moved_this_turn >= 1) {
        turn.moved_this_turn = 0;
        of_count_down_timer_bombs();
    }
    // Raises an open lotus from hp 1 to 2 and redraws it. This runs before of_set_lotus_open, so
    // whatever that call changes is first seen by this loop at the next turn end.
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            Cell& cell = cell_at(row, col);
            if (cell.is_lotus() && cell.lotus_open == 1 && cell.hp == 1) {
                cell.hp = 2;
                of_init_symbol_single(row, col);
            }
        }
    }
    screen_.of_set_lotus_open();
    const std::vector<CellPos> exploded = screen_.of_get_timer_bomb_zero_positions();
    if (!exploded.empty()) {
        of_game_end(GAME_END_TIMER_BOMB);
        for (const CellPos& bomb : exploded) {
            effects->of_play_movie_bomb_timer_exp(bomb.row, bomb.col);
        }
        sounds_.play_sound(kBombSound);
        return;
    }
    // The order of the tests decides which loss is reported: a bomb at zero returns before the
    // move counter is looked at, so a last move that also lets a bomb run out ends as a bomb loss.
    if (counters_.is_moves_spent()) {
        of_game_end(GAME_END_NO_MOVES);
        return;
    }
    if (counters_.is_time_spent()) {
        // busy has to be cleared first, because of_time_over on a busy board just schedules a
        // retry instead of ending the level.
        play.busy = false;
        of_time_over();
        return;
    }
    // The limits differ in kind: 60 cleared pieces earn no praise and 61 do, while 4 rounds are
    // already enough.
    if (target_.turn_cleared > kPraiseCleared || target_.turn_rounds >= kPraiseRounds) {
        scene_.of_play_praise_word();
    }
    play.busy = false;
}

// Exchanges pairs of cells until the board has a match or a move. A forced call shows no shuffling
// word and is not counted in shuffles_in_row; the retries it may schedule are unforced and do
// count. It waits for jumping symbols to land, since the exchange starts new jumps on them.
void PanelGame::do_finish_down_reset_screen_array(bool forced) {
    if (is_any_symbol_jumping()) {
        run_later(kShuffleJumpRetry, [this, forced] { do_finish_down_reset_screen_array(forced); });
        return;
    }
    if (g->level_pack == "100") {
        play.busy = false;
        return;
    }
    if (!forced) {
        ++turn.shuffles_in_row;
    }
    play.busy = true;
    shuffle_cells_ = screen_.of_get_shuffle_positions();
    const auto give_up = [this] { run_later(2.0f, [this] { of_game_end(GAME_END_NO_MATCHES); }); };
    if (shuffle_cells_.size() < 2) {
        give_up();
        return;
    }
    bool exchanged = false;
    // Positions are taken two at a time, and an odd last one stays put: with 7 positions, 0-1, 2-3
    // and 4-5 are exchanged and 6 is left.
    for (std::size_t i = 0; i + 1 < shuffle_cells_.size(); i += 2) {
        const CellPos a = shuffle_cells_[i];
        const CellPos b = shuffle_cells_[i + 1];
        // The bounds tests come first so that cell_at is not reached with a position off the
        // board. When do_exchange refuses, the sprites must stay too, or nodes.symbols would no
        // longer match the cells.
        if (!is_inside(a) || !is_inside(b) || !Cell::do_exchange(&cell_at(a.row, a.col), &cell_at(b.row, b.col))) {
            continue;
        }
        std::swap(nodes.symbols[a.row][a.col], nodes.symbols[b.row][b.col]);
        for (const CellPos& pos : {a, b}) {
            if (SpriteSymbol* symbol = nodes.symbols[pos.row][pos.col]) {
                symbol->do_jump(of_cell_center(pos.row, pos.col), 0);
            }
        }
        exchanged = true;
    }
    if (!exchanged) {
        give_up();
        return;
    }
    if (!forced) {
        scene_.of_play_word_shuffling();
    }
    // A match made by the shuffle is cleared, and a mere possible move goes to of_shuffle_end.
    // With neither, an unforced first try has raised shuffles_in_row to 1 and another follows
    // after 3 seconds; the second raises it to 2, which equals kMaxShuffles, and gives up.
    if (screen_.match_rule->do_clear_matches() >= 1) {
        run_later(1.5f, [this] { do_clear(SWAP_PLAIN); });
    } else if (!screen_.match_rule->of_get_hint_move().empty()) {
        run_later(1.0f, [this] { of_shuffle_end(); });
    } else if (turn.shuffles_in_row >= kMaxShuffles) {
        give_up();
    } else {
        run_later(3.0f, [this] { do_finish_down_reset_screen_array(false); });
    }
}

// Waits until the jumps are over, because snapping does nothing while a symbol is in the air.
// do_clear then runs whether or not do_clear_matches found something.
void PanelGame::of_shuffle_end() {
    if (is_any_symbol_jumping()) {
        run_later(kShuffleJumpRetry, [this] { of_shuffle_end(); });
        return;
    }
    of_snap_symbols();
    screen_.match_rule->do_clear_matches();
    run_later(0.1f, [this] { do_clear(SWAP_PLAIN); });
}

// Puts symbols back on their cell centres. It is all or nothing: one symbol still moving or
// jumping stops the whole call, so a running animation is not cut short. Offsets up to 0.01 are
// left as they are.
void PanelGame::of_snap_symbols() {
    if (any_symbol([](const SpriteSymbol& symbol) { return symbol.moving || symbol.jumping; })) {
        return;
    }
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            SpriteSymbol* symbol = nodes.symbols[row][col];
            const engine::Vec2 centre = of_cell_center(row, col);
            if (symbol != nullptr && symbol->getPosition().distance(centre) > 0.01f) {
                symbol->setPosition(centre);
            }
        }
    }
}

bool PanelGame::is_any_symbol_jumping() const {
    return any_symbol([](const SpriteSymbol& symbol) { return symbol.jumping; });
}

// The first reason wins. end_dialog_allowed is cleared at once, so a second loss reported while
// the word or the delay is still running is dropped and the failure is counted once.
void PanelGame::of_game_end(int reason) {
    if (!play.end_dialog_allowed) {
        return;
    }
    play.end_dialog_allowed = false;
    switch (reason) {
    case GAME_END_NO_MOVES: scene_.of_play_word_nomoremove(); break;
    case GAME_END_TIME_OUT: scene_.of_play_word_outoftime(); break;
    case GAME_END_NO_MATCHES: scene_.of_play_word_nomorematch(); break;
    case GAME_END_TIMER_BOMB: scene_.of_play_word_none(); break;
    default: break;
    }
    if (reason != GAME_END_BUGS_ESCAPED) {
        scene_.of_play_girl_nervous();
    }
    ++g->fail_count;
    PF::write_string(TovelManager::kFailCountKey, std::to_string(g->fail_count));
    // Running out of matches, or a reason numbered above GAME_END_BUGS_ESCAPED, goes to
    // do_finish_end without a continue offer. The others get the offer after one second.
    if (reason == GAME_END_NO_MATCHES || reason > GAME_END_BUGS_ESCAPED) {
        run_later(3.0f, [this] { do_finish_end(); });
    } else {
        run_later(1.0f, [this, reason] { of_offer_continue(reason); });
    }
}

void PanelGame::of_offer_continue(int reason) {
    if (scene_.is_continue_offered()) {
        return;
    }
    const char* fail_text = reason == GAME_END_TIME_OUT       ? "fail_time_out"
                            : reason == GAME_END_BUGS_ESCAPED ? "fail_bug_escape"
                                                              : "fail_moves_out";
    // The count rises when the offer is made, before the player has answered it.
    ++g->continues_used;
    g->hand_over = fail_text;
    scene_.of_offer_continue();
}

// While the board is busy this polls every 0.2 seconds, so a running chain can still meet the
// targets before the result is judged. Once the board is free, time_over_handled lets the sound
// and the verdict happen a single time.
void PanelGame::of_time_over() {
    if (play.busy) {
        // A chain that has won the level leads into the bonus phase, which keeps the board busy to its end.
        if (!play.time_over_handled && !play.passed) {
            run_later(kTimeOverRetry, [this] { of_time_over_retry(); });
        }
        return;
    }
    if (play.time_over_handled) {
        return;
    }
    play.time_over_handled = true;
    if (play.passed) {
        return;
    }
    sounds_.play_sound(kTimeOverSound);
    if (target_.is_passed()) {
        of_start_win();
    } else {
        of_game_end(GAME_END_TIME_OUT);
    }
}

// A continue that gave the clock time back (while this wait went on behind its dialog) ends the wait.
void PanelGame::of_time_over_retry() {
    if (counters_.time_left <= 0) {
        of_time_over();
    }
}

void PanelGame::of_start_win() {
    play.passed = true;
    g->plain_refill = true;
    // Taken before the bonus phase, which counts moves_left and time_left down to zero.
    g->pause_snapshot = counters_.moves_total > 0 ? counters_.moves_left : counters_.time_left;
    target_.bonus_cascades = 0;
    of_level_passed();
}

// Runs in two passes. The first shows the win, sets bonus_started and win_shown, and schedules
// this same method 2.5 seconds after the win delay; the next call finds both flags set and goes on
// to of_bonus_round.
void PanelGame::of_level_passed() {
    scene_.of_stop_clock();
    if (target_.level_target_type == 2) {
        // A story level ends with its story; the bonus phase is not played.
        if (!play.bonus_started) {
            play.bonus_started = true;
            of_play_story_prop();
        }
        return;
    }
    if (!play.bonus_started || !play.win_shown) {
        scene_.of_play_girl_win();
        play.bonus_started = true;
        const float delay = scene_.of_get_win_delay();
        if (!play.win_shown) {
            play.win_shown = true;
            run_later(delay, [this] { scene_.of_play_win_complete(); });
        }
        run_later(delay + 2.5f, [this] { of_level_passed(); });
        target_.turn_rounds = 0;
        return;
    }
    of_bonus_round();
}

void PanelGame::of_bonus_round() {
    if (g->first_try) {
        scene_.of_show_coin_award();
    }
    screen_.color_count = 6;
    for (const CellPos& special : screen_.of_get_special_positions()) {
        cell_at(special.row, special.col).blasted_once = true;
        of_init_symbol_single(special.row, special.col);
    }
    const bool moves_remain = counters_.moves_total >= 1 && counters_.moves_left >= 1;
    const bool time_remains = counters_.time_total >= 1 && counters_.time_left >= 1;
    if (moves_remain || time_remains) {
        // Seconds are rounded up to whole bonuses: 10 seconds give (10 + 2) / 3 = 4 specials,
        // which take 3, 3, 3 and 1 seconds. If moves and time both remain, the moves decide the
        // count.
        const std::int64_t count =
            moves_remain ? counters_.moves_left : (counters_.time_left + kSecondsPerBonus - 1) / kSecondsPerBonus;
        std::vector<CellPos> cells = screen_.of_get_finish_succ_tool_create(static_cast<int>(count));
        if (!cells.empty()) {
            do_finish_succ_step2(std::move(cells));
            return;
        }
        counters_.moves_left = 0;
        scene_.of_refresh_up();
    }
    of_end_bonus_round(0.5f);
}

// The specials made so far go off in a clear round; with nothing left to go off the level finishes.
void PanelGame::of_end_bonus_round(float wait) {
    if (screen_.match_rule->do_clear_matches() < 1) {
        run_later(0.01f, [this] { do_finish_end(); });
    } else {
        run_later(wait, [this] { do_clear(SWAP_PLAIN); });
    }
}

// Makes one special per call and passes the shortened list to the next call 0.1 seconds later, so
// three cells get theirs at 0, 0.1 and 0.2 seconds. A skipped bonus breaks the chain here without
// scheduling anything.
void PanelGame::do_finish_succ_step2(std::vector<CellPos> cells) {
    if (scene_.is_bonus_skipped()) {
        return;
    }
    if (!cells.empty()) {
        const CellPos first = cells.front();
        if (is_inside(first)) {
            of_make_bonus_special(first.row, first.col);
        }
        cells.erase(cells.begin());
        if (!cells.empty()) {
            run_later(kBonusStepGap, [this, rest = std::move(cells)] { do_finish_succ_step2(rest); });
            return;
        }
    }
    // A cell that was refused has taken no move, so something may be left on the counters. Zeroing
    // both makes a later of_bonus_round find nothing to convert and go on to the ending instead of
    // making specials again.
    counters_.moves_left = 0;
    counters_.time_left = 0;
    scene_.of_refresh_up();
    target_.bonus_cascades = 0;
    target_.turn_rounds = 0;
    of_end_bonus_round(0.6f);
}

void PanelGame::of_make_bonus_special(int row, int col) {
    // Only a plain cell is turned into a special; for another cell no score is given and no move
    // is taken.
    if (!is_inside(row, col) || !cell_at(row, col).is_plain()) {
        return;
    }
    Cell& cell = cell_at(row, col);
    cell.tool = std::rand() % 2 == 0 ? TOOL_ROW : TOOL_COL;
    cell.blasted_once = true;
    target_.of_add_score(kBonusSpecialPoints);
    effects->of_play_score(CellPos(row, col), kBonusSpecialPoints, 0);
    of_init_symbol_single(row, col);
    effects->of_play_movie_tool_create(row, col);
    if (counters_.moves_left > 0) {
        --counters_.moves_left;
    }
    if (counters_.time_left > 0) {
        counters_.time_left -= std::min(kSecondsPerBonus, counters_.time_left);
    }
    of_jump_counters();
    scene_.of_refresh_up();
    sounds_.play_sound(kCreateSound);
}

// The moves (or time) counter and the extra-moves label beside it hop as a bonus special takes a move.
void PanelGame::of_jump_counters() {
    engine::Node* up = scene_.of_panel_up_node();
    if (up == nullptr) {
        return;
    }
    for (const char* name : {counters_.moves_total >= 1 ? "label_moves" : "label_time", "label_moves_left_added"}) {
        if (engine::Node* counter = PUI::of_find_by_name(up, name)) {
            counter->runAction(engine::JumpBy::create(kCounterJumpTime, engine::Vec2(0, 0), kCounterJumpHeight, 1));
        }
    }
}

// finish_started makes this a one-time step, so a life is not taken twice nor the progress saved
// twice. A lost level costs a life and leaves at once; a won one records its result first and
// leaves after the logo or the fade.
void PanelGame::do_finish_end() {
    if (play.finish_started) {
        return;
    }
    play.finish_started = true;
    if (!target_.is_passed()) {
        if (g->items != nullptr) {
            g->items->of_use_life();
        }
        of_start_finish();
        return;
    }
    // A passed level is worth at least one star, however low the score.
    target_.stars = std::max<std::int64_t>(target_.stars, 1);
    g->of_open_next_level();
    if (LevelList* list = g->level_list) {
        // Levels count from 1 and entries from 0, so level 1 is entry 0. A level outside the list
        // updates no entry, yet the progress is still saved.
        const std::int64_t index = g->level - 1;
        if (index >= 0 && index < static_cast<std::int64_t>(list->entries.size())) {
            LevelEntry& entry = list->entries[static_cast<std::size_t>(index)];
            // Results can only improve: replaying a three-star level with one star keeps the
            // three.
            entry.stars = std::max(entry.stars, target_.stars);
            entry.best_score = std::max(entry.best_score, target_.best_score);
        }
        list->of_save_progress();
    }
    sounds_.play_sound(kSuccessSound);
    float wait = 3.0f;
    if (scene_.is_bonus_skipped()) {
        panel_node->runAction(engine::FadeOut::create(1.0f));
        wait = 0.8f;
    } else {
        scene_.of_play_win_logo();
    }
    run_later(wait, [this] { of_start_finish(); });
}

// The scene's level-end flow starts together with the 0.1 second slide off the screen and does not
// wait for it.
void PanelGame::of_start_finish() {
    panel_node->runAction(engine::MoveTo::create(0.1f, engine::Vec2(kOffScreenX, panel_node->getPositionY())));
    scene_.of_start_level_end();
}
