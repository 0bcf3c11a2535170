// PanelGame: what follows when the board has settled after a fall. A new match is a cascade; otherwise the
// obstacles that act once per player move take their turn in a fixed order, and any step that changes the
// board hands back to a clear round, whose fall ends here again. The step flags (cleared by each move) keep
// every step to once per move; the dispatcher resumes with the first step whose flag is still clear.

#include "board/PanelGame.h"

#include "board/BoardScene.h"
#include "board/ClearRecord.h"
#include "board/MatchRule.h"
#include "board/SwapAction.h"
#include "board/ToolNeed.h"
#include "boardview/EffectManager.h"
#include "boardview/SpriteSymbol.h"
#include "common/PUI.h"
#include "common/SoundPlayer.h"
#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/JumpTo.h"
#include "engine/MoveTo.h"
#include "engine/Node.h"
#include "engine/RemoveSelf.h"
#include "engine/RotateTo.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kChocolateSound = "tovelbraskquorp_sound/sound_create_chocolate.mp3";
constexpr const char* kRoadSound = "tovelbraskquorp_sound/sound_road.mp3";
constexpr const char* kCoolWord = "tovelbraskquorp_sound/word/word_cool.mp3";
constexpr const char* kStarShowSound = "tovelbraskquorp_sound/sound_starshow.mp3";
constexpr const char* kCreateSound = "tovelbraskquorp_sound/sound_create.mp3";
constexpr const char* kGiftBoxSound = "tovelbraskquorp_sound/sound_gift_boxshow.mp3";
constexpr const char* kFlyMovie = "csb/tovelbraskquorp_effect_2021/eff_juneng_fly.csb";
constexpr const char* kGiftMovie = "csb/tovelbraskquorp_effect_2021/eff_lihe.csb";
constexpr const char* kGiftSpine = "spine_lihe_panel_down";
constexpr const char* kGiftOpen = "act_open";
constexpr const char* kGiftPosition = "node_panel_down_gift_pos_effect";

// Hand-back waits, by step.
constexpr float kPendingRetry = 0.01f;
constexpr float kCascadeWait = 0.05f;
constexpr float kColourSwapWait = 0.7f;
constexpr float kWindWait = 0.8f;
constexpr float kRoadWait = 0.5f;
constexpr float kStoneGroupWait = 0.5f;
constexpr float kGhostWait = 0.5f;
constexpr float kChargeWait = 0.5f;
// Covers the longer flight made by of_fly_piece_to, 0.3 + 1.0 + 0.1 + 0.1 = 1.5 s; lengthening
// those steps means raising this wait too.
constexpr float kFlightWait = 1.5f;
constexpr float kCoveringWait = 1.5f;

// Longer than kSlideTime, so the base reappears after the blades have arrived, and shorter than
// kWindWait, so it shows before the clear round starts.
constexpr float kWindShowDelay = 0.5f;
constexpr float kSlideTime = 0.3f;
constexpr float kGhostClimbTime = 0.18f;
constexpr float kWheelTurnTime = 0.1f;
constexpr float kWheelStepTime = 0.5f;
constexpr int kLuckDropEvery = 10;
constexpr int kGiftBombOdds = 4;

int random_colour(int color_count) {
    // With no colours the result is 0, which also avoids a modulo by zero.
    return color_count > 0 ? std::rand() % color_count : 0;
}

// The wheel's line by direction: 1 right, 2 down, 3 left, 4 up; rows grow upward.
CellPos step_of(int direction) {
    switch (direction) {
    case 1: return {0, 1};
    case 2: return {-1, 0};
    case 3: return {0, -1};
    case 4: return {1, 0};
    // An unknown direction gives no step, which of_wheel_line turns into a line holding just the
    // wheel's own cell.
    default: return {0, 0};
    }
}

}  // namespace

void PanelGame::of_turn_step() {
    // Pieces still in flight hold the turn back: the method calls itself again every 0.01 s until
    // of_pending_move_done has brought the count down to zero.
    if (fall.pending_moves > 0) {
        run_later(kPendingRetry, [this] { of_turn_step(); });
        return;
    }
    for (const auto& row : screen_.cells) {
        for (const auto& cell : row) {
            cell->clearable = true;
        }
    }
    // Both counters rise on each settled board, before matches are looked for, so the last settle
    // of a turn, the one without a match, is counted as well.
    ++target_.bonus_cascades;
    ++target_.turn_cascades;
    if (screen_.match_rule->do_clear_matches() > 0) {
        run_later(kCascadeWait, [this] { do_clear(SWAP_PLAIN); });
        return;
    }
    // A true result means the next round is already scheduled; ending the turn here too would run
    // both at once.
    if (of_run_once_per_turn_steps()) {
        return;
    }
    of_end_of_turn();
}

// Each step that hands back returns true at once; the next entry starts again from the top, and the flags
// skip the steps that have run.
bool PanelGame::of_run_once_per_turn_steps() {
    MatchRule& rules = *screen_.match_rule;
    const auto hand_back = [this](float wait) { run_later(wait, [this] { do_clear(SWAP_PLAIN); }); };
    if (of_step_colour_swap()) {
        hand_back(kColourSwapWait);
        return true;
    }
    if (!turn.winds_done) {
        // The flag goes up before the attempt, so a wind that finds nothing to do is not tried
        // again after a later fall in the same move.
        turn.winds_done = true;
        // The wind's sweep clears its cell even without a match.
        if (of_move_winds()) {
            hand_back(kWindWait);
            return true;
        }
    }
    if (!turn.roads_done) {
        turn.roads_done = true;
        // Matches are looked for only if some road moved. A move without a match does not hand
        // back; the steps below go on in the same call.
        if (of_move_roads() && rules.do_clear_matches() >= 1) {
            hand_back(kRoadWait);
            return true;
        }
    }
    // There is no flag and no hand_back here. Each call takes one wheel off the queue, so the
    // queue limits the repeats, and the wheel's own action sequence carries the turn on.
    if (of_fire_wheel() == 1) {
        return true;
    }
    if (of_step_stone_group()) {
        hand_back(kStoneGroupWait);
        return true;
    }
    // of_burst_stone_block schedules its own do_clear with SWAP_BLOCK_BURST, so a hand_back here
    // would start a second clear round.
    if (of_step_stone_block()) {
        return true;
    }
    of_step_chocolate();
    // Unlike the winds and roads, the flag is set only after a ghost has really climbed; a blocked
    // ghost gets another try after the next fall of the same move.
    if (!turn.bugs_climbed && turn.turns_ended >= 1 && of_climb_ghosts()) {
        turn.bugs_climbed = true;
        if (rules.do_clear_matches() >= 1) {
            hand_back(kGhostWait);
            return true;
        }
    }
    // A full meter hands back only when its release can happen; a meter that cannot release would bring
    // the turn back here after every fall.
    if (is_charge_release_ready()) {
        hand_back(kChargeWait);
        return true;
    }
    // The test for at least 1 is needed because 0 % 10 is also 0. With drop steps 9, 10, 11 and
    // 20, the luck turns are 10 and 20.
    const bool luck_turn = counters_.drop_step >= 1 && counters_.drop_step % kLuckDropEvery == 0;
    if (!turn.luck_drop_done && g->level_pack == "002" && luck_turn) {
        turn.luck_drop_done = true;
        if (of_drop_luck_special()) {
            // The result is not used: the hand-back follows with or without a match, because a
            // piece is now flying to its cell.
            rules.do_clear_matches();
            hand_back(kFlightWait);
            return true;
        }
    }
    // The pending mark is dropped only on success. If no cell or no box node is found, the gift
    // stays owed and is tried again at a later settle, whereas the luck drop gives up for this
    // move.
    if (turn.gift_box_pending && of_apply_gift_box()) {
        turn.gift_box_pending = false;
        rules.do_clear_matches();
        hand_back(kFlightWait);
        return true;
    }
    if (do_clear_coverings()) {
        hand_back(kCoveringWait);
        return true;
    }
    return false;
}

// A win at the end of a turn enters the bonus phase the way the timer's win does.
void PanelGame::of_end_of_turn() {
    // Tested before the target, because a level already marked as passed must not enter the bonus
    // phase a second time.
    if (play.passed) {
        of_level_passed();
        return;
    }
    if (target_.is_passed()) {
        of_start_win();
        return;
    }
    of_turn_end();
}

// Runs on the first settled board of a move that has no match left. Swapped colours stay swapped
// even if they make no match; the turn then goes on to the winds.
bool PanelGame::of_step_colour_swap() {
    if (turn.turn_started) {
        return false;
    }
    turn.turn_started = true;
    const bool swapped = of_swap_color2_all();
    return swapped && screen_.match_rule->do_clear_matches() >= 1;
}

bool PanelGame::of_swap_color2_all() {
    // Stays raised for the whole pass, so each sprite rebuilt by of_init_symbol_single below is
    // made while the flag is set.
    display.color_swapping = true;
    bool any = false;
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            if (cell_at(row, col).do_color2()) {
                of_init_symbol_single(row, col);
                any = true;
            }
        }
    }
    display.color_swapping = false;
    return any;
}

bool PanelGame::of_move_winds() {
    // Both lists are taken before any cell changes and are paired by index: from[i] slides to
    // to[i]. The second list may be shorter, in which case the surplus sources just lose their
    // wind.
    const std::vector<CellPos> from = screen_.of_get_wind_from_positions();
    const std::vector<CellPos> to = screen_.of_get_wind_to_positions(static_cast<int>(from.size()));
    bool changed = false;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const CellPos& source = from[i];
        // The old place is broken whether or not a target exists, so a wind with nowhere to go
        // disappears and still counts as a change.
        if (is_inside(source) && cell_at(source.row, source.col).wind == WIND_SPINNING) {
            cell_at(source.row, source.col).wind = WIND_BROKEN;
            of_reset_wind_single(source.row, source.col);
            changed = true;
        }
        if (i >= to.size() || !is_inside(to[i]) || cell_at(to[i].row, to[i].col).map != 1) {
            continue;
        }
        const CellPos& target = to[i];
        cell_at(target.row, target.col).wind = WIND_SPINNING;
        screen_.clear_records[target.row][target.col].of_add_cause(CAUSE_WIND);
        of_reset_wind_single(target.row, target.col);
        changed = true;
        // The base of the new wind hides for 0.5 s while the blades slide over from the old cell
        // in 0.3 s; otherwise it would stand there before they arrive.
        if (engine::Sprite* base = nodes.wind_sprites[target.row][target.col]) {
            base->setVisible(false);
            base->runAction(engine::Sequence::create({engine::DelayTime::create(kWindShowDelay), engine::Show::create()}));
        }
        engine::Sprite* blades = nodes.wind_move_sprites[target.row][target.col];
        if (blades != nullptr && is_inside(source)) {
            blades->setPosition(of_cell_center(source.row, source.col));
            blades->runAction(engine::MoveTo::create(kSlideTime, of_cell_center(target.row, target.col)));
        }
    }
    return changed;
}

// Contents travel one step toward the start of each road; the first content goes round to its end.
bool PanelGame::of_move_roads() {
    bool any = false;
    for (const std::vector<CellPos>& path : screen_.roads) {
        if (!screen_.can_move_path(path)) {
            continue;
        }
        const CellPos& first = path.front();
        const CellPos& last = path.back();
        // The first cell's content is kept aside because the first pass of the loop below
        // overwrites it.
        Cell saved;
        Cell::of_copy_dynamic(&cell_at(first.row, first.col), &saved);
        SpriteSymbol* saved_symbol = nodes.symbols[first.row][first.col];
        // Works from front to back, so each cell is read before it is overwritten. Contents a, b,
        // c become b, c, and then the saved a goes into the last cell. The symbols array must
        // shift in step with the cells, or sprites and data would part.
        for (std::size_t j = 0; j + 1 < path.size(); ++j) {
            const CellPos& here = path[j];
            const CellPos& next = path[j + 1];
            Cell::of_copy_dynamic(&cell_at(next.row, next.col), &cell_at(here.row, here.col));
            nodes.symbols[here.row][here.col] = nodes.symbols[next.row][next.col];
        }
        Cell::of_copy_dynamic(&saved, &cell_at(last.row, last.col));
        nodes.symbols[last.row][last.col] = saved_symbol;

        const CellPos& before_last = path[path.size() - 2];
        // A road counts as a loop if its ends touch, diagonals included: ends (2,3) and (3,4) do,
        // ends (2,3) and (2,5) do not. In a loop the piece simply slides across to the
        // neighbouring cell.
        const bool loop = std::abs(last.row - first.row) <= 1 && std::abs(last.col - first.col) <= 1;
        if (saved_symbol != nullptr && !loop) {
            // The piece that goes round comes in from beyond the road's end.
            const CellPos beyond(2 * last.row - before_last.row, 2 * last.col - before_last.col);
            // The start mirrors the cell before last across the last one: with (4,5) and then
            // (4,6) at the end, the piece starts at (4,7) and slides in.
            saved_symbol->setPosition(of_cell_center(beyond.row, beyond.col));
        }
        for (const CellPos& pos : path) {
            if (SpriteSymbol* symbol = nodes.symbols[pos.row][pos.col]) {
                symbol->do_move(this, kSlideTime, of_cell_center(pos.row, pos.col));
            }
        }
        sounds_.play_sound(kRoadSound);
        any = true;
    }
    return any;
}

// Starts at most one wheel and returns 1 if it did, 0 if the queue holds none. The sweep itself
// runs later, cell by cell, as a sequence of actions.
int PanelGame::of_fire_wheel() {
    std::vector<ToolNeed>& later = screen_.tool_needs_later;
    fall.wheel_tools_left = 0;
    // A record that is no wheel run is dropped; the next one may still be a wheel.
    while (!later.empty() && (later.front().kind < NEED_WHEEL || later.front().kind > NEED_WHEEL_WHEEL)) {
        later.erase(later.begin());
    }
    if (later.empty()) {
        return 0;
    }
    // Taken as a copy, since erasing the front of the vector would leave a reference pointing at
    // the wrong record.
    const ToolNeed need = later.front();
    later.erase(later.begin());
    const int direction = need.wheel_direction;
    const std::vector<CellPos> line = of_wheel_line(need.pos, need.kind, direction);
    // Read once at the wheel's own cell, before the first hit changes the board, and handed
    // unchanged to each cell of the line.
    const bool footcloth = screen_.of_get_footcolth_by_region({need.pos});
    // Set to the full length before the sequence starts, so the count is in place when the first
    // cell's callback runs.
    fall.wheel_tools_left = static_cast<std::int32_t>(line.size());

    std::vector<engine::FiniteTimeAction*> steps;
    engine::Node* runner = need.wheel_sprite;
    if (runner != nullptr) {
        runner->stopAllActions();
        steps.push_back(engine::RotateTo::create(kWheelTurnTime, direction == 2 || direction == 4 ? 90.0f : 0.0f));
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        const CellPos cell = line[i];
        const int kind = need.kind;
        // Everything but the game object is captured by value, as these locals are gone when the
        // callback fires. With a sprite, three cells are hit at about 0.1, 0.6 and 1.1 s: the turn
        // first, then 0.5 s per step.
        steps.push_back(engine::CallFunc::create([this, cell, kind, direction, footcloth] {
            do_tool_need_ending_wheel_do(cell.row, cell.col, kind, direction, footcloth);
        }));
        // No travel follows the last cell; the sprite is removed right after its hit.
        if (i + 1 < line.size()) {
            const engine::Vec2 next = of_cell_center(line[i + 1].row, line[i + 1].col);
            // Without a sprite a plain delay keeps the same pace, and the panel node runs the
            // sequence instead.
            steps.push_back(runner != nullptr ? static_cast<engine::FiniteTimeAction*>(engine::MoveTo::create(kWheelStepTime, next))
                                              : engine::DelayTime::create(kWheelStepTime));
        }
    }
    if (runner != nullptr) {
        steps.push_back(engine::RemoveSelf::create());
        runner->runAction(engine::Sequence::create(steps));
    } else {
        panel_node->runAction(engine::Sequence::create(steps));
    }
    return 1;
}

// The wheel's cell comes first, then the others in the order they are hit. Cells outside the board
// are dropped at the end, so the line can be shorter than its kind suggests.
std::vector<CellPos> PanelGame::of_wheel_line(const CellPos& wheel, int kind, int direction) const {
    std::vector<CellPos> line{wheel};
    const CellPos step = step_of(direction);
    if (step.row == 0 && step.col == 0) {
        return line;
    }
    if (kind == NEED_WHEEL) {
        // A plain wheel reaches two cells further: from (0,7) to the right that is (0,8) and
        // (0,9), and on nine columns (0,9) is dropped again.
        for (int i = 1; i <= 2; ++i) {
            line.emplace_back(wheel.row + i * step.row, wheel.col + i * step.col);
        }
    } else {
        // The whole row or column, wrapping round past the board's edge back to the wheel.
        const int span = step.row != 0 ? of_row_count() : of_column_count();
        for (int i = 1; i < span; ++i) {
            // The remainder of a negative number is negative in C++, hence the added span and
            // second modulo. On eight columns, going left from column 1, the second step gives -1,
            // which becomes 7.
            const int row = step.row != 0 ? ((wheel.row + i * step.row) % span + span) % span : wheel.row;
            const int col = step.col != 0 ? ((wheel.col + i * step.col) % span + span) % span : wheel.col;
            line.emplace_back(row, col);
        }
    }
    line.erase(std::remove_if(line.begin(), line.end(), [this](const CellPos& pos) { return !is_inside(pos); }),
               line.end());
    return line;
}

bool PanelGame::of_step_stone_group() {
    return screen_.of_mark_stone_group() && of_marked_cells_take_hits(false);
}

bool PanelGame::of_step_stone_block() {
    if (!screen_.of_mark_stone_block() || !of_marked_cells_take_hits(true)) {
        return false;
    }
    of_burst_stone_block();
    return true;
}

// A trial run: each marked cell's clone is cleared with a copy of its record, leaving the board as
// it is. It answers whether the coming clear round would change anything, and stops trying after
// the first success.
bool PanelGame::of_marked_cells_take_hits(bool block) {
    bool any = false;
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            const Cell& cell = cell_at(row, col);
            if (!cell.group_marked) {
                continue;
            }
            ClearRecord record = screen_.clear_records[row][col];
            if (block) {
                // For a block the trial uses the burst cause alone, since of_burst_stone_block
                // adds the real causes only after this test has passed.
                record.of_reset();
                record.of_add_cause(cell.is_stone_20() ? CAUSE_STONE_20_BURST : CAUSE_BLOCK_BLAST);
            }
            any = any || cell.of_clone()->do_clear(record);
        }
    }
    // With no cell to hit, marks and records are wiped, so they cannot leak into a later clear
    // round. After a success they stay, because do_clear needs them.
    if (!any) {
        for (int row = 0; row < of_row_count(); ++row) {
            for (int col = 0; col < of_column_count(); ++col) {
                if (cell_at(row, col).group_marked) {
                    cell_at(row, col).group_marked = false;
                    screen_.clear_records[row][col].of_reset();
                }
            }
        }
    }
    return any;
}

bool PanelGame::of_burst_stone_block() {
    // Counts as not found while it lies outside the board; the effects below are skipped in that
    // case, but the clear still runs.
    CellPos anchor;
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            Cell& cell = cell_at(row, col);
            ClearRecord& record = screen_.clear_records[row][col];
            const bool stone_10 = cell.is_stone_10();
            const bool stone_20 = cell.is_stone_20();
            if (stone_10 || stone_20) {
                // A stone that is not marked gets no cause from this blast, while each cell that
                // is not such a stone does.
                if (cell.group_marked) {
                    record.of_add_cause(stone_10 ? CAUSE_BLOCK_BLAST : CAUSE_STONE_20_BURST);
                    const bool corner = cell.stone_type == STONE_10_LOWER_LEFT || cell.stone_type == STONE_20_LOWER_LEFT;
                    // The first marked lower-left corner wins, scanning from row 0 and column 0;
                    // further blocks burst too but do not move the centre of the effects.
                    if (corner && !is_inside(anchor)) {
                        anchor = CellPos(row, col);
                    }
                }
            } else {
                // The blast reaches the whole board.
                record.of_add_cause(CAUSE_BLOCK_BLAST);
            }
        }
    }
    if (is_inside(anchor)) {
        const engine::Vec2 centre = of_cell_center(anchor.row, anchor.col);
        // Half a cell beyond the anchor's centre on both axes: a centre of (100, 200) with cells
        // of 80 by 80 gives (140, 240).
        const engine::Vec2 point(centre.x + cell_size.width / 2, centre.y + cell_size.height / 2);
        effects->of_play_power_collect(point.x, point.y);
        // The timeline from now: shock at 1.9 s, full-screen movie at 2.0 s, the clear itself at
        // 2.3 s and the spoken word at 2.8 s. Changing one delay shifts it against the others.
        run_later(2.0f, [this, point] { effects->of_play_movie_bomb_full_screen(point.x, point.y); });
        run_later(1.9f, [this, anchor] { effects->of_play_shock_around(anchor.row, anchor.col, 24); });
        of_play_sound_post(2.8f, kCoolWord);
        display.last_shake_time = engine::Clock::now();
        for (int row = 0; row < of_row_count(); ++row) {
            for (int col = 0; col < of_column_count(); ++col) {
                ClearRecord& record = screen_.clear_records[row][col];
                // Runs after the loop above has filled in the causes, because cells without one
                // get no effect time.
                if (!record.is_empty()) {
                    record.of_set_effect_time_post(CellPos(row, col), anchor, CAUSE_BLOCK_BLAST);
                }
            }
        }
    }
    // Holds a pending step open until the delayed clear; the callback closes it before do_clear
    // starts the round.
    ++fall.pending_steps;
    run_later(2.3f, [this] {
        of_pending_step_done();
        do_clear(SWAP_BLOCK_BURST);
    });
    return true;
}

void PanelGame::of_step_chocolate() {
    // Growing resets this count to 0. If no place is found the count stays, so growth is tried
    // again at the next settle.
    if (turn.moves_since_chocolate < 1) {
        return;
    }
    const CellPos grow = screen_.of_get_chocolate_position(turn.move_count % 2 == 0);
    if (!is_inside(grow) || cell_at(grow.row, grow.col).map != 1) {
        return;
    }
    Cell& cell = cell_at(grow.row, grow.col);
    const LevelScreen* hidden = hidden_;
    if (hidden != nullptr && hidden->row_count == screen_.row_count && hidden->column_count == screen_.column_count) {
        // A cleared chocolate gives the cell its piece back.
        Cell::of_copy_dynamic(&cell, hidden->cells[grow.row][grow.col].get());
    }
    cell.symbol = SYMBOL_CHOCOLATE;
    cell.chocolate = 1;
    turn.moves_since_chocolate = 0;
    of_init_symbol_single(grow.row, grow.col);
    sounds_.play_sound(kChocolateSound);
}

// From the top row down, so that a ghost climbs only once per turn.
bool PanelGame::of_climb_ghosts() {
    // While any ghost has an escape position, none of them climbs.
    if (!screen_.of_get_bug_escape_positions().empty()) {
        return false;
    }
    bool any = false;
    for (int row = of_row_count() - 1; row >= 0; --row) {
        for (int col = 0; col < of_column_count(); ++col) {
            const Cell& cell = cell_at(row, col);
            if (cell.map != 1 || !cell.is_ghost() || cell.move_hp != 1) {
                continue;
            }
            const CellPos up = screen_.of_get_bug_up_to(row, col);
            if (is_inside(up)) {
                // Cells trade places at once and the caller looks for matches afterwards, so the
                // swap stays even if it makes none.
                do_exchange(CellPos(row, col), up, kGhostClimbTime);
                any = true;
            }
        }
    }
    return any;
}

bool PanelGame::of_drop_luck_special() {
    Matrix<int> marks;
    const std::vector<CellPos> picks = screen_.of_get_pos_create_symbol_or_tool(1, -1, marks);
    if (picks.empty()) {
        return false;
    }
    const CellPos pos = picks.front();
    scene_.of_play_special_drop();
    Cell& cell = cell_at(pos.row, pos.col);
    // The cell's data changes now, but its sprite is rebuilt only when the flying piece lands. The
    // frame name passed on below depends on symbol and tool, so both must be set first.
    cell.symbol = random_colour(screen_.color_count);
    cell.tool = TOOL_LUCK;
    cell.color2 = -1;
    // Starts 20 units above the middle of the screen's top edge, converted into the plate's space
    // because the flyer becomes its child.
    const engine::Vec2 top(g->visible_size.width / 2, g->visible_size.height + 20);
    sounds_.play_sound(kStarShowSound);
    of_fly_piece_to(pos.row, pos.col, plates.effect_plate->convertToNodeSpace(top), cell.of_get_tex_file_symbol(false),
                    false);
    return true;
}

bool PanelGame::of_apply_gift_box() {
    Matrix<int> marks;
    const std::vector<CellPos> picks = screen_.of_get_pos_create_symbol_or_tool(1, -1, marks);
    engine::Node* spine = PUI::of_find_by_name(scene_.of_scene_node(), kGiftSpine);
    // Both lookups come before the first change, so a failure leaves the board untouched and the
    // gift can be tried again.
    if (picks.empty() || spine == nullptr) {
        return false;
    }
    if (auto* box = dynamic_cast<engine::SkeletonAnimation*>(spine)) {
        box->setAnimation(kGiftOpen, false);
    }
    engine::Node* gift = PUI::of_find_by_name(scene_.of_scene_node(), kGiftPosition);
    if (gift != nullptr) {
        PUI::of_create_movie_by_csb_once(gift, kGiftMovie, 0, 0, 0, 1);
    }
    sounds_.play_sound(kGiftBoxSound);

    const CellPos pos = picks.front();
    Cell& cell = cell_at(pos.row, pos.col);
    // One gift in four is a bomb; the rest split evenly, so a row or a column tool each comes up
    // three times in eight.
    const bool bomb = std::rand() % kGiftBombOdds == 0;
    cell.tool = bomb ? TOOL_BOMB : (std::rand() % 2 == 0 ? TOOL_ROW : TOOL_COL);
    cell.tool_state = bomb ? BOMB_ARMED : BOMB_NONE;
    // A cell that already has a colour keeps it, unlike in the luck drop, which draws a new one.
    if (cell.symbol < 0) {
        cell.symbol = random_colour(screen_.color_count);
    }
    cell.color2 = -1;
    const engine::Node* from = gift != nullptr ? gift : spine;
    const engine::Vec2 start = plates.effect_plate->convertToNodeSpace(from->convertToWorldSpace(engine::Vec2(0, 0)));
    of_fly_piece_to(pos.row, pos.col, start, bomb ? "target_bomb.png" : "target_line.png", true);
    return true;
}

void PanelGame::of_fly_piece_to(int row, int col, const engine::Vec2& start, const std::string& frame, bool jump) {
    // Raised before the flight and lowered near its end; until then of_turn_step keeps waiting.
    ++fall.pending_moves;
    engine::Node* flyer = engine::Node::create();
    flyer->setPosition(start);
    plates.effect_plate->addChild(flyer, 9);
    PUI::of_create_movie_by_csb_repeatforever(flyer, kFlyMovie, 0, 0, 0, 1);
    // A missing frame just leaves out the picture; the flight must still run, since it ends the
    // pending move.
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame)) {
        picture->setScale(cell_scale.x, cell_scale.y);
        flyer->addChild(picture, 1);
    }
    const engine::Vec2 target = of_cell_center(row, col);
    // A jump takes 1.0 + 0.1 + 0.1 = 1.2 s in all, the straight flight 1.5 s because of its 0.3 s
    // hold at the start.
    std::vector<engine::FiniteTimeAction*> steps;
    if (jump) {
        steps.push_back(engine::JumpTo::create(1.0f, target, 200, 1));
    } else {
        steps.push_back(engine::DelayTime::create(0.3f));
        steps.push_back(engine::MoveTo::create(1.0f, target));
    }
    steps.push_back(engine::DelayTime::create(0.1f));
    steps.push_back(engine::CallFunc::create([this, row, col, flyer] {
        of_init_symbol_single(row, col);
        effects->of_play_movie_tool_create(row, col);
        sounds_.play_sound(kCreateSound);
        // Hidden rather than removed, because the flyer itself runs this sequence and
        // of_pending_move_done is still to come. Removing it here would leave the pending count
        // raised and the turn waiting forever.
        flyer->setVisible(false);
    }));
    steps.push_back(engine::DelayTime::create(0.1f));
    steps.push_back(engine::CallFunc::create([this] { of_pending_move_done(); }));
    steps.push_back(engine::RemoveSelf::create());
    flyer->runAction(engine::Sequence::create(steps));
}
