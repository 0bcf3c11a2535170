// PanelGame: small aids of play that the scene, the effects and the board's own sequences call: the idle
// hint, the tools of a prize wheel's line, the gift of a continue, the video gift box button, and two
// operations nothing calls.

#include "board/PanelGame.h"

#include "board/BoardScene.h"
#include "board/ClearRecord.h"
#include "board/MatchRule.h"
#include "board/SwapAction.h"
#include "boardview/EffectManager.h"
#include "boardview/SpriteSymbol.h"
#include "boardview/SymbolActionTag.h"
#include "common/PUI.h"
#include "common/SoundPlayer.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/JumpTo.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/RemoveSelf.h"
#include "engine/RotateTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"

#include <algorithm>

namespace {

// Idle time becomes a wobbling hint here, and cells are changed outside a normal swap: tools land
// on a wheel's line, and a continue removes ghosts and gives short timer bombs more moves. Both of
// these cell changes write the Cell, redraw it with of_init_symbol_single and hand over to
// do_clear through run_later. While play.busy is set the hint count stands still, and the continue
// gift sets it for its own wait. The video box part is the end of a flight begun by
// do_video_active_begin, whose box lands on the button lit here.
constexpr const char* kHammerMovie = "csb/tovelbraskquorp_effect_2021/eff_magic/eff_tool_hammer_do.csb";
constexpr const char* kGhostMovie = "csb/tovelbraskquorp_ui_spine_symbol/symbol_ghost.csb";
constexpr const char* kVideoBoxMovie = "csb/tovelbraskquorp_effect_2021/eff_hecheng.csb";
constexpr const char* kChargeSound = "tovelbraskquorp_sound/sound_add_charge.mp3";
constexpr const char* kVideoBoxButton = "button_video_box_gaming";
constexpr const char* kPendingFrame = "selected_frame.png";
constexpr std::int64_t kIdleLimit = 7;
constexpr std::int64_t kIdleLimitTutorial = 2;
constexpr float kHintAngle = 30;
constexpr int kTimerGiftLimit = 5;
constexpr int kTimerGiftMoves = 5;

}  // namespace

// The count is in calls, not seconds, so the pace comes from the caller. Calls made while the
// board is busy, or once moves or time are spent, neither raise nor clear it. With a limit of 7
// the seventh counted call shows the hint, and the next hint needs seven more; on a level with
// has_help it takes two.
void PanelGame::of_timing_hint() {
    if (play.busy) {
        return;
    }
    if (counters_.is_moves_spent() || counters_.is_time_spent()) {
        return;
    }
    ++play.idle_ticks;
    if (play.idle_ticks != (screen_.has_help ? kIdleLimitTutorial : kIdleLimit)) {
        return;
    }
    // Cleared even when no hint move is found. The test above is for equality, so a count left to
    // run past the limit would bring no further hint.
    play.idle_ticks = 0;
    for (const CellPos& pos : screen_.match_rule->of_get_hint_move()) {
        SpriteSymbol* symbol = is_inside(pos) ? nodes.symbols[pos.row][pos.col] : nullptr;
        if (symbol == nullptr) {
            continue;
        }
        // The swing goes to 30, across to -30, back to 30 and home to 0 in 1.2 seconds; the last
        // step leaves the piece upright.
        engine::Action* wobble = engine::Sequence::create(
            {engine::RotateTo::create(0.2f, kHintAngle), engine::RotateTo::create(0.4f, -kHintAngle),
             engine::RotateTo::create(0.4f, kHintAngle), engine::RotateTo::create(0.2f, 0)});
        wobble->setTag(TAG_HINT_WOBBLE);
        symbol->runAction(wobble);
        // The same piece can be hinted again and again, so the tag is added only when the list
        // lacks it.
        if (std::find(symbol->tags.begin(), symbol->tags.end(), TAG_HINT_WOBBLE) == symbol->tags.end()) {
            symbol->tags.push_back(TAG_HINT_WOBBLE);
        }
        scene_.of_play_girl_thinking();
    }
}

// Every cell of the line counts, tool or not; the clear round waits for the last one.
void PanelGame::do_tool_need_ending_wheel_do(int row, int col, int kind, int direction, bool footcloth) {
    // The caller must set fall.wheel_tools_left to the number of calls it will make. A position
    // off the board, a cell that cannot take a tool or a kind without a case skips the placing but
    // still reaches the countdown; an early return would keep the count above 0 and the clear
    // would not start.
    if (is_inside(row, col)) {
        Cell& cell = cell_at(row, col);
        const bool takes_tool = cell.map == 1 && Cell::is_color_kind(cell.symbol) && cell.tool <= TOOL_NONE &&
                                cell.lock == 0 && cell.oil == 0;
        int tool = TOOL_NONE;
        if (takes_tool) {
            switch (kind) {
            case NEED_WHEEL_FISH: tool = TOOL_FISH; break;
            case NEED_WHEEL_BOMB: tool = TOOL_BOMB; break;
            case NEED_WHEEL:
            case NEED_WHEEL_LINE:
            case NEED_WHEEL_SAME:
            // Directions 1 and 3 give a column tool, all other values a row tool.
            case NEED_WHEEL_WHEEL: tool = direction == 1 || direction == 3 ? TOOL_COL : TOOL_ROW; break;
            default: break;
            }
        }
        if (tool != TOOL_NONE) {
            cell.tool = tool;
            // Written for line and fish tools too, so that no bomb state from earlier stays on the
            // cell.
            cell.tool_state = tool == TOOL_BOMB ? BOMB_ARMED : BOMB_NONE;
            ClearRecord& record = screen_.clear_records[row][col];
            record.of_add_cause(CAUSE_HIT);
            // The mark is only raised here, so one already set survives a call without footcloth.
            if (footcloth) {
                record.footcloth_spread = 1;
            }
            of_init_symbol_single(row, col);
            effects->of_play_movie_tool_create(row, col);
        }
    }
    --fall.wheel_tools_left;
    if (fall.wheel_tools_left == 0) {
        screen_.match_rule->do_clear_matches();
        run_later(0.2f, [this] { do_clear(SWAP_PLAIN); });
    }
}

// A timer bomb at 5 or less gains 5: one at 2 goes to 7, one at 5 to 10, while one at 6 is left
// alone. When neither a ghost nor such a bomb is found, busy stays as it was and no clear is
// started.
void PanelGame::of_apply_continue_gift() {
    bool any = false;
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            Cell& cell = cell_at(row, col);
            if (cell.is_ghost()) {
                const engine::Vec2 centre = of_cell_center(row, col);
                if (engine::Node* movie = PUI::of_create_movie_by_csb_once(plates.effect_plate, kHammerMovie, centre.x,
                                                                           centre.y, 9, 1)) {
                    movie->setScale(2 * cell_scale.x, 2 * cell_scale.y);
                }
                do_hit_ghost(row, col);
                any = true;
            } else if (cell.tool == TOOL_TIMER_BOMB && cell.timer_count <= kTimerGiftLimit) {
                cell.timer_count += kTimerGiftMoves;
                cell.timer_hold = true;
                effects->of_play_movie_tool_create(row, col);
                of_init_symbol_single(row, col);
                any = true;
            }
        }
    }
    // Busy is set at once, not when the clear starts, so that the hint count and a filling charge
    // meter do not act during the second in between.
    if (any) {
        play.busy = true;
        run_later(1.0f, [this] { do_clear(SWAP_PLAIN); });
    }
}

// The cell is emptied and redrawn first; what flies off is a separate node on the effect layer, so
// the board need not wait for it. It hangs for 0.7 seconds and jumps for 1.0, and so is still in
// the air when the continue gift's do_clear starts after 1 second.
void PanelGame::do_hit_ghost(int row, int col) {
    if (!is_inside(row, col) || !cell_at(row, col).is_ghost()) {
        return;
    }
    cell_at(row, col).symbol = SYMBOL_SPACE;
    of_init_symbol_single(row, col);
    const engine::Vec2 centre = of_cell_center(row, col);
    engine::Node* ghost = engine::Node::create();
    ghost->setPosition(centre);
    ghost->setScale(1.6f * cell_scale.x, 1.6f * cell_scale.y);
    plates.effect_layer->addChild(ghost, 9);
    PUI::of_create_movie_by_csb_repeatforever(ghost, kGhostMovie, 0, 0, 0, 1);
    ghost->runAction(engine::Sequence::create({engine::DelayTime::create(0.7f),
                                               engine::JumpTo::create(1.0f, engine::Vec2(200, 800), 100, 1),
                                               engine::RemoveSelf::create()}));
}

// Without a button of that name and type nothing happens, and gift_box_lit stays unset. A missing
// spine parent costs only the movie: the button is still enabled and the sound still plays.
void PanelGame::of_light_video_box() {
    auto* button = dynamic_cast<engine::Button*>(PUI::of_find_by_name(scene_.of_scene_node(), kVideoBoxButton));
    if (button == nullptr) {
        return;
    }
    button->setEnabled(true);
    play.gift_box_lit = true;
    engine::Node* spine_parent = PUI::of_find_by_name(button, "node_spine_parent");
    PUI::of_node_set_visible(spine_parent, true);
    PUI::of_find_by_name_set_visible(button, "node_box_open_get", true);
    if (spine_parent != nullptr) {
        PUI::of_create_movie_by_csb_once(spine_parent, kVideoBoxMovie, 0, 0, 1, 1);
    }
    sounds_.play_sound(kChargeSound);
}

// A cell is framed when its clear record is not empty and its symbol is not above SYMBOL_HOLDER.
// The frames are nodes of their own, drawn at -1 beneath the plate's other effects and gone after
// 0.3 seconds; the cells and records are only read.
void PanelGame::of_flash_pending_cells() {
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            const Cell& cell = cell_at(row, col);
            if (cell.map != 1 || cell.symbol > SYMBOL_HOLDER || screen_.clear_records[row][col].is_empty()) {
                continue;
            }
            engine::Sprite* flash = engine::Sprite::createWithSpriteFrameName(kPendingFrame);
            if (flash == nullptr) {
                continue;
            }
            flash->setPosition(of_cell_center(row, col));
            flash->setScale(cell_scale.x, cell_scale.y);
            plates.effect_plate->addChild(flash, -1);
            flash->runAction(engine::Sequence::create({engine::DelayTime::create(0.3f), engine::RemoveSelf::create()}));
        }
    }
}

void PanelGame::of_frame_twin(float dt) {
    update(dt);
}
