// The level scene's dialog dispatch: what follows each code of the dialogs opened during the level.
#include "game/LayerGame.h"

#include "board/PanelGame.h"
#include "boardview/EffectManager.h"
#include "common/DialogPub.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Sequence.h"
#include "game/DialogSelectMagic.h"
#include "game/PanelDown.h"
#include "game/PanelUp.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"
#include "meta/DialogRate.h"

#include <algorithm>

namespace {

// Turns the code a dialog answers with into the next step of the level: going on, starting,
// retrying, leaving or finishing. The sending dialog is closed first, then one switch either does
// the work in place or hands it to a helper. Branches that leave the level end in do_close, whose
// flag is true only after a retry or next-level request answered 1. Branches that stay restart the
// clock, refresh the upper and lower panels or call into the board. The shared state is the
// manager's current level, which the helpers change directly.
constexpr const char* kActivityPanel = "dialognode_PanelPubButtonActivity";
constexpr const char* kContinueMovie = "csb/tovelbraskquorp_effect_2021/eff_hecheng.csb";
constexpr const char* kCreateSound = "tovelbraskquorp_sound/sound_create.mp3";
constexpr const char* kGoonBomb = "goon_bomb";
constexpr int kRateZOrder = 999;
constexpr std::int64_t kContinueMoves = 5;
constexpr std::int64_t kContinueSeconds = 21;

// The activity buttons that the booster dialog carries leave with it.
void close_activity_panel(DialogPub* from) {
    engine::Node* panel = PUI::of_find_by_name(from, kActivityPanel);
    // A panel that is itself a dialog goes through its own of_close; any other node is just
    // detached, and a panel that isn't found needs nothing.
    if (auto* dialog = dynamic_cast<DialogPub*>(panel)) {
        dialog->of_close();
    } else if (panel != nullptr) {
        panel->removeFromParent();
    }
}

}  // namespace

// The sender may be null, as when the start chain raises DIALOG_ACTION_PLAY with no dialog open.
// Codes without a case fall to the default and do nothing beyond closing the sender.
void LayerGame::doDialogAction(DialogPub* from, DialogAction action) {
    if (from != nullptr) {
        from->of_close();
    }
    switch (action) {
    case DIALOG_ACTION_PLAY:
        close_activity_panel(from);
        of_show_targets();
        break;
    case DIALOG_ACTION_SELECT_MAGIC_CLOSED:
        close_activity_panel(from);
        do_close(false);
        break;
    case DIALOG_ACTION_RETRY:
        of_close_for_level(g->of_retry());
        break;
    case DIALOG_ACTION_BACK_TO_MAP:
        do_close(false);
        break;
    case DIALOG_ACTION_NEXT_LEVEL:
        of_close_for_level(g->of_next());
        break;
    case DIALOG_ACTION_RESUME:
        of_resume();
        break;
    // Leaving from the pause dialog counts as a failed try: it uses a life and reports a failure
    // to the treasure box before the scene closes.
    case DIALOG_ACTION_PAUSE_HOME:
        g->items->of_use_life();
        g->box_treasure->of_fail();
        do_close(false);
        break;
    case DIALOG_ACTION_PAUSE_RETRY: {
        // The retry is asked for first and its answer kept, because the scene may only close with
        // that answer after the life and the treasure box have been dealt with.
        const std::int32_t answer = g->of_retry();
        g->items->of_use_life();
        g->box_treasure->of_fail();
        of_close_for_level(answer);
        break;
    }
    // Besides the two refreshes that a purchase also does, closing the buying dialog sets the
    // clock running again.
    case DIALOG_ACTION_BUY_MAGIC_CLOSED:
        clock_running = true;
        of_refresh_down();
        of_refresh_up();
        break;
    case DIALOG_ACTION_CONTINUE_DECLINED:
        g->box_treasure->of_fail();
        // The end of the board is put off by a tenth of a second, so the panel is looked up again
        // when the callback runs and not when it is queued.
        runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CallFunc::create([this] {
                                                if (panel_game != nullptr) {
                                                    panel_game->do_finish_end();
                                                }
                                            })}));
        break;
    case DIALOG_ACTION_CONTINUED:
        of_continue_play();
        break;
    case DIALOG_ACTION_LEVEL_SKIPPED:
        of_skip_level();
        break;
    case DIALOG_ACTION_OPEN_RATE:
    case DIALOG_ACTION_OPEN_RATE_AGAIN:
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.2f), engine::CallFunc::create(this, &LayerGame::of_open_rate)}));
        break;
    case DIALOG_ACTION_MAGIC_BOUGHT:
        of_refresh_down();
        of_refresh_up();
        break;
    case DIALOG_ACTION_RANK_RESULT_CLOSED: {
        // Past the last level of the pack the same level is played again.
        const bool next_exists = g->level_list->of_is_valid_index(static_cast<int>(g->level));
        of_close_for_level(next_exists ? g->of_next() : g->of_retry());
        break;
    }
    // Closing any of these three activity dialogs rejoins the start chain at the booster dialog,
    // so an activity delays the start but doesn't replace it.
    case DIALOG_ACTION_RANK_START_CLOSED:
    case DIALOG_ACTION_LITTLE_BUILDING_CLOSED:
    case DIALOG_ACTION_SEVEN_DAY_LOGIN_CLOSED:
        of_open_select_magic();
        break;
    default:
        break;
    }
}

void LayerGame::of_close_for_level(std::int32_t answer) {
    // The manager keeps the old model when a level fails to load: no scene is built over it.
    do_close(answer == 1);
}

void LayerGame::of_open_rate() {
    DialogRate::make(this, kRateZOrder, nullptr);
}

void LayerGame::of_resume() {
    clock_running = true;
    PUI::of_find_by_name_set_visible(this, PanelGame::kPanelName, true);
    of_pause_minigame(false);
}

// The level goes on after a lost turn: a few more moves or seconds, and the board's continue gift. The
// board's end offer is armed again, so that a second loss offers the continue again.
void LayerGame::of_continue_play() {
    PanelGame& board = *panel_game;
    board.play.end_dialog_allowed = true;
    // Copied on entry, so the test for the bomb further down sees the value from before the
    // continue gift is applied.
    const std::string handed = g->hand_over;
    const auto play_movie_on = [](engine::Node* label) {
        if (label == nullptr) {
            return;
        }
        const engine::Size size = label->getContentSize();
        PUI::of_create_movie_by_csb_once(label, kContinueMovie, size.width / 2, size.height / 2, 9, 0.3f * g->scale_x);
    };
    if (g->moves_total > 0) {
        // Raises the moves to five but never lowers them: 0 or 4 left becomes 5, while 7 stays 7.
        if (g->moves_left <= kContinueMoves - 1) {
            g->moves_left = kContinueMoves;
        }
        clock_running = true;
        // Both flags are cleared along with restarting the clock, so the board is neither marked
        // busy nor marked as having handled its time-over.
        board.play.busy = false;
        board.play.time_over_handled = false;
        panel_up->of_refresh();
        panel_up->of_play_girl_clapping();
        play_movie_on(panel_up->label_moves);
    }
    if (g->time_total > 0) {
        // Lifts the time to at least 21 seconds, capped by the level's total: 0 left of 60 gives
        // 21, 40 left stays 40, and 0 left of 15 gives 15.
        g->time_left = std::min(std::max<std::int64_t>(g->time_left, kContinueSeconds), g->time_total);
        clock_running = true;
        board.play.busy = false;
        board.play.time_over_handled = false;
        panel_up->of_play_girl_clapping();
        play_movie_on(panel_up->label_time);
    }
    board.of_apply_continue_gift();
    panel_down->of_refresh();
    panel_up->of_refresh();
    if (handed == kGoonBomb) {
        // Cleared before placing, so the same hand-over can't give a second bomb on a later
        // continue.
        g->hand_over.clear();
        for (const CellPos& pos : g->screen->of_get_finish_succ_tool_create(1)) {
            if (!board.is_inside(pos.row, pos.col)) {
                continue;
            }
            // The cell in the model is changed first and its symbol set up again afterwards, since
            // the piece is drawn from the cell.
            Cell& cell = g->screen->cell_at(pos.row, pos.col);
            cell.tool = TOOL_BOMB;
            cell.tool_state = BOMB_ARMED;
            board.of_init_symbol_single(pos.row, pos.col);
            board.effects->of_play_movie_tool_create(pos.row, pos.col);
            g->play_sound(kCreateSound);
        }
    }
}

void LayerGame::of_skip_level() {
    // The list items hold pointers, so this writes into the counters they point at: a target with
    // 3 done of 20 needed becomes 20 of 20. It has to come before the finish calls below, which
    // then run with the targets met.
    for (const TargetItem& target : g->target->of_get_target_list()) {
        *target.done = *target.need;
    }
    if (g->target->level_target_type == 2) {
        panel_game->of_play_story_prop();
    } else {
        panel_game->do_finish_end();
    }
}
