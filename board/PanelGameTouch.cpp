// PanelGame: the player's gesture. A touch picks a cell, a drag picks its neighbour; a refused pair slides
// back, an accepted one spends a move, exchanges the pieces, plays its opening effect and schedules the first
// clear round. An armed tool takes the touch instead.

#include "board/PanelGame.h"

#include "board/BoardScene.h"
#include "board/MatchRule.h"
#include "board/SwapAction.h"
#include "boardview/EffectManager.h"
#include "boardview/SpriteSymbol.h"
#include "common/PUI.h"
#include "common/SoundPlayer.h"
#include "engine/DelayTime.h"
#include "engine/LayoutLoader.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Timeline.h"
#include "engine/Touch.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kSwitchSound = "tovelbraskquorp_sound/sound_switch.mp3";
constexpr const char* kNoSwapSound = "tovelbraskquorp_sound/sound_no_swap.mp3";
constexpr const char* kBombLineStartSound = "tovelbraskquorp_sound/sound_tool_bomb_line_start.mp3";
constexpr const char* kToolToolSound = "tovelbraskquorp_sound/sound_tool_tool_light.mp3";
constexpr const char* kMovesAddedLayout = "csb/tovelbraskquorp_ui_2021/ui_up_moves_left_added.csb";
constexpr float kExchangeTime = 0.18f;
constexpr float kUnlockWait = 0.5f;
// A drag shorter than this share of a cell from where the touch began picks nothing.
constexpr float kDragDeadZone = 0.05f;
constexpr int kMovesWarning = 4;
// The fish kinds of ToolNeedKind.
constexpr int kFirstFishKind = NEED_FISH;
// Has to match the upper bound in is_fish_kind of PanelGameSpecials.cpp.
constexpr int kLastFishKind = 16;
// A fish made now stays hidden until the opening effect is over when that lasts longer than this.
constexpr float kFishShowWait = 0.4f;

// The row and column distances must add up to 1: (2,3) and (2,4) are neighbours, (2,3) and (3,4)
// give 2, and a cell with itself gives 0.
bool are_neighbours(const CellPos& a, const CellPos& b) {
    return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1;
}

// A sprite of the cached frame where the node stands in its parent; nothing when the frame is missing.
void show_picture_at(engine::Node* node, const std::string& frame) {
    if (node == nullptr || node->getParent() == nullptr ||
        !engine::SpriteFrameCache::instance().hasSpriteFrame(frame)) {
        return;
    }
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    // The picture joins the same parent as the node, so the position can be copied without
    // converting it.
    picture->setPosition(node->getPosition());
    node->getParent()->addChild(picture);
}

}  // namespace

// moved is false when the finger goes down and true while it drags. forced is a local copy that
// of_pick_candidate may switch on for a special that goes off where it stands.
void PanelGame::do_touch_apptype_1(const engine::Touch* touch, bool moved, bool forced) {
    // Nothing may start while a move is running, after time or moves are spent, or while a piece
    // still slides, because the exchange below works on settled cells and sprites.
    if (play.busy || counters_.is_time_spent() || counters_.is_moves_spent() || is_any_symbol_busy()) {
        return;
    }
    const CellPos touched = of_touch_to_cell(touch);
    play.idle_ticks = 0;
    of_remove_touch_flash();
    if (is_inside(touched) && nodes.symbols[touched.row][touched.col] != nullptr &&
        cell_at(touched.row, touched.col).can_exchange()) {
        // The old flash was removed above; touch_flash holds a single node, and overwriting it
        // would leave the earlier one on the board.
        gesture.touch_flash = effects->of_create_symbol_flash(touched.row, touched.col);
    }
    if (g->items != nullptr && g->items->is_magic_selected()) {
        of_touch_tool(touched, moved);
        return;
    }

    // Measured in the piece layer, so that drag distances can be compared with cell_size.
    const engine::Vec2 point = plates.piece_layer->convertToNodeSpace(touch->getLocation());
    CellPos candidate = touched;
    if (!moved) {
        gesture.touch_start = point;
        gesture.touched_cells.clear();
    } else {
        of_remove_touch_flash();
        // A drag needs exactly one picked cell to start from. If there is none, or the finger is
        // still in the dead zone, the gesture ends and the next one starts with a new touch.
        if (gesture.touched_cells.size() != 1 || !of_pick_dragged(touched, point, candidate)) {
            gesture.touched_cells.clear();
            return;
        }
    }
    if (of_pick_candidate(candidate, forced)) {
        of_remove_touch_flash();
        of_resolve_pair(forced);
    }
}

// Adds the candidate to the gesture; true when the gesture now holds its pair. A special that no neighbour
// swap would set off makes a pair with itself and goes off where it stands.
bool PanelGame::of_pick_candidate(const CellPos& candidate, bool& forced) {
    // The bounds test comes first because cell_at below needs a cell on the board; of_pick_dragged
    // can name one beyond the edge.
    if (!is_inside(candidate) || !screen_.of_check_help_region_can_clicked(candidate.row, candidate.col)) {
        gesture.touched_cells.clear();
        of_remove_touch_flash();
        return false;
    }
    const Cell& cell = cell_at(candidate.row, candidate.col);
    // touched_cells is left alone here: after a drag onto a cell that cannot be exchanged, the
    // first cell stays picked and the finger can go on to another neighbour.
    if (!cell.can_exchange()) {
        of_refuse_touch(candidate);
        return false;
    }
    if (cell.is_basic_tool() && !has_activating_neighbour(candidate)) {
        forced = true;
    }
    if (gesture.touched_cells.size() == 1) {
        if (!are_neighbours(gesture.touched_cells.front(), candidate)) {
            gesture.touched_cells.clear();
            return false;
        }
        gesture.touched_cells.push_back(candidate);
        return true;
    }
    gesture.touched_cells.assign(1, candidate);
    sounds_.play_sound(kSwitchSound);
    // Listing the cell twice gives of_resolve_pair the two entries it expects, with both ends
    // equal.
    if (forced) {
        gesture.touched_cells.push_back(candidate);
    }
    return forced;
}

// An armed tool never reaches the pair logic, so no move is spent on this path. The flash goes
// whether or not the tool took the cell.
void PanelGame::of_touch_tool(const CellPos& touched, bool moved) {
    if (of_try_magic_on_cell(touched.row, touched.col, moved)) {
        scene_.of_play_girl_smiling();
    }
    of_remove_touch_flash();
}

// The neighbour the finger went to: the cell under it when that is a neighbour, else the neighbour in the
// drag's direction; a column move wins a tie. False when the finger stayed where it went down.
bool PanelGame::of_pick_dragged(const CellPos& touched, const engine::Vec2& point, CellPos& candidate) const {
    // The caller has checked that exactly one cell is picked; front() on an empty list would be
    // undefined.
    const CellPos& first = gesture.touched_cells.front();
    if (are_neighbours(first, touched)) {
        candidate = touched;
        return true;
    }
    // With cells 100 wide, a drag of less than 5 picks nothing.
    if (point.distance(gesture.touch_start) < kDragDeadZone * cell_size.width) {
        return false;
    }
    const float dx = point.x - gesture.touch_start.x;
    const float dy = point.y - gesture.touch_start.y;
    candidate = first;
    // A drag from (100,100) to (130,80) has dx 30 and dy -20, so the column goes up by 1. Rows
    // grow with y, so a positive dy raises the row. The result is not checked against the board
    // here.
    if (std::fabs(dx) >= std::fabs(dy)) {
        candidate.col += dx < 0 ? -1 : 1;
    } else {
        candidate.row += dy > 0 ? 1 : -1;
    }
    return true;
}

// Expects a cell on the board, as the sprite tables are indexed directly; missing layers and
// pieces are skipped.
void PanelGame::of_refuse_touch(const CellPos& cell) {
    for (engine::Sprite* layer : {nodes.lock_sprites[cell.row][cell.col], nodes.oil_sprites[cell.row][cell.col]}) {
        if (layer != nullptr) {
            layer->runAction(EffectManager::of_create_shake(0.2f, 2, 1));
        }
    }
    if (SpriteSymbol* symbol = nodes.symbols[cell.row][cell.col]) {
        symbol->of_play_shake_small();
    }
    sounds_.play_sound(kNoSwapSound);
}

// Tries the swap with each of the four sides against one colour matrix, read once. The first
// action other than SWAP_NONE settles it.
bool PanelGame::has_activating_neighbour(const CellPos& cell) const {
    const MatchRule& rule = *screen_.match_rule;
    MatchRule::Grid colors = screen_.of_get_color_matrix();
    const CellPos neighbours[] = {
        {cell.row, cell.col + 1}, {cell.row, cell.col - 1}, {cell.row + 1, cell.col}, {cell.row - 1, cell.col}};
    for (const CellPos& neighbour : neighbours) {
        if (rule.of_get_action(neighbour.row, neighbour.col, cell.row, cell.col, colors, true) != SWAP_NONE) {
            return true;
        }
    }
    return false;
}

void PanelGame::of_resolve_pair(bool forced) {
    // Copies, because touched_cells is emptied before the two cells are used for the last time.
    // The list must not be empty on entry.
    const CellPos a = gesture.touched_cells.front();
    const CellPos b = gesture.touched_cells.back();
    const MatchRule& rule = *screen_.match_rule;
    // A forced pair is the same cell twice, at distance 0, so it would fail are_neighbours; the
    // flag lets it through and also skips the test for a bar between the cells.
    const bool valid =
        gesture.touched_cells.size() == 2 && is_inside(a) && is_inside(b) && (forced || are_neighbours(a, b));
    if (!valid || (!forced && rule.of_exists_bar(a.row, a.col, b.row, b.col))) {
        gesture.touched_cells.clear();
        return;
    }
    const int action = rule.of_get_action(a.row, a.col, b.row, b.col);
    gesture.touched_cells.clear();
    // The board is locked only while the pieces slide there and back. of_spend_move is not
    // reached, so a refused swap costs nothing.
    if (action == SWAP_NONE) {
        play.busy = true;
        effects->of_play_swap_back(a, b);
        run_later(kUnlockWait, [this] { do_unlock(); });
        return;
    }
    // Depends on the order of the SWAP values: SWAP_LINE_LINE and those above it earn the cheer.
    if (action >= SWAP_LINE_LINE) {
        scene_.of_play_girl_cheer();
    }
    of_play_move(a, b, action, forced);
}

// Sets play.busy and does not release it; the turn goes on in do_clear once the wait is over. The
// steps depend on their order: reset the turn's state, spend the move, exchange, play the opening,
// clear by the rule, then refresh what is drawn.
void PanelGame::of_play_move(const CellPos& a, const CellPos& b, int action, bool forced) {
    play.busy = true;
    turn.turn_started = false;
    turn.roads_done = false;
    turn.winds_done = false;
    turn.bugs_climbed = false;
    turn.luck_drop_done = false;
    turn.gift_box_pending = false;
    target_.turn_cascades = 0;
    turn.moved_this_turn = 1;
    ++turn.moves_since_chocolate;
    ++turn.move_count;
    of_spend_move();
    target_.bonus_cascades = 0;
    target_.turn_rounds = 0;
    target_.turn_cleared = 0;
    target_.turn_score = 0;
    // Empties what an earlier double colour bomb left, before the rule's do_clear works on this
    // move.
    screen_.same_same_need->kind = NEED_NONE;
    screen_.same_same_need->board_targets.clear();

    // A forced special stays in its cell, so there is nothing to exchange.
    if (!forced) {
        do_exchange(a, b, kExchangeTime);
    }
    // Comes after the exchange, so the effect finds each piece in its new cell, and before the
    // rule's do_clear, because it reads the specials' pictures from the cells.
    const float wait = play_big_tool_effect(a, b, action);
    screen_.match_rule->do_clear(a, b, action);
    target_.of_cal_big(action);
    scene_.of_play_target_collect(target_.of_get_target_play_imgs_big(action), b.row, b.col, nullptr);
    screen_.of_set_lotus_open();
    // Both cells are drawn again from their state after the rule's do_clear.
    if (action == SWAP_SAME_BOMB) {
        of_init_symbol_single(a.row, a.col);
        of_init_symbol_single(b.row, b.col);
    }
    for (ToolNeed& need : screen_.tool_needs) {
        const bool fish = need.kind >= kFirstFishKind && need.kind <= kLastFishKind;
        // Fish without targets have nowhere to go, and those that already have sprites must not
        // get a second set.
        if (!fish || need.fish_targets.empty() || !need.fish_sprites.empty()) {
            continue;
        }
        effects->of_create_fish_active(need);
        // A plain swap waits 0.3, so its fish show at once; after a wait of 0.8 or 2.0 they appear
        // only when the opening movie has had its time.
        if (wait > kFishShowWait) {
            for (engine::Sprite* fish_sprite : need.fish_sprites) {
                fish_sprite->setVisible(false);
                fish_sprite->runAction(
                    engine::Sequence::create({engine::DelayTime::create(wait), engine::Show::create()}));
            }
        }
    }
    // Broken winds are cleared first, so that the reset of the cells' winds works on what is left.
    screen_.match_rule->of_clear_broken_winds();
    of_reset_wind_all();
    for (int& counter : screen_.wind_counters) {
        ++counter;
    }
    screen_.of_tick_cell_counters();
    of_hide_help();
    run_later(wait, [this, action] { do_clear(action); });
}

// An extra move is spent before the level's own; the last one plays the counter's closing timeline.
void PanelGame::of_spend_move() {
    if (counters_.extra_moves >= 1) {
        --counters_.extra_moves;
        engine::Node* added = PUI::of_find_by_name(scene_.of_panel_up_node(), "node_moves_left_added");
        if (counters_.extra_moves == 0 && added != nullptr) {
            engine::Timeline* timeline = engine::LayoutLoader::createTimeline(kMovesAddedLayout);
            timeline->runOn(added);
            timeline->play(30, false);
        }
    } else {
        --counters_.moves_left;
    }
    // Counts each move, whether an extra one or one of the level's own paid for it.
    ++counters_.drop_step;
    // Keeps the counter at 0 when a move is played with none left, for example when a forced or
    // unlimited move takes it from 0 to -1.
    if (counters_.moves_left < 0) {
        counters_.moves_left = 0;
    }
    // Levels without a move total give no warning. Otherwise it comes when 4 or fewer are left, so
    // going from 5 to 4 triggers it, and so does an extra move spent while the counter is already
    // that low.
    if (counters_.moves_total >= 1 && counters_.moves_left <= kMovesWarning) {
        scene_.of_play_moves_warning();
    }
}

// Swaps cells, sprite table and positions together, or nothing at all: with a cell off the board
// or a missing sprite it returns before the first change. The duration comes back even then.
float PanelGame::do_exchange(const CellPos& a, const CellPos& b, float duration) {
    if (!is_inside(a) || !is_inside(b)) {
        return duration;
    }
    SpriteSymbol* first = nodes.symbols[a.row][a.col];
    SpriteSymbol* second = nodes.symbols[b.row][b.col];
    if (first == nullptr || second == nullptr) {
        return duration;
    }
    Cell::do_exchange(&cell_at(a.row, a.col), &cell_at(b.row, b.col));
    // Both pointers were read before the tables change. The sprite from b is now filed under a and
    // slides to a's centre, and the other way round.
    nodes.symbols[a.row][a.col] = second;
    nodes.symbols[b.row][b.col] = first;
    second->do_move(this, duration, of_cell_center(a.row, a.col));
    return first->do_move(this, duration, of_cell_center(b.row, b.col));
}

float PanelGame::do_exchange(const CellPos& a, const CellPos& b) {
    return do_exchange(a, b, kExchangeTime);
}

// Plays the opening for the pair and returns the seconds that the first clear round has to wait
// for it. It changes no cell; it only hides sprites and adds movies.
float PanelGame::play_big_tool_effect(const CellPos& a, const CellPos& b, int action) {
    if (action != SWAP_PLAIN) {
        scene_.of_play_girl_clapping();
    }
    if (!is_inside(a) || !is_inside(b)) {
        return 0.3f;
    }
    // Cells in different rows use the upright movie, those in one row the level one. A special
    // paired with itself has equal rows and also gets "_x".
    const char* axis = a.row != b.row ? "_y.csb" : "_x.csb";
    const engine::Vec2 at_b = of_cell_center(b.row, b.col);
    const float k = cell_scale.x;
    // Hides the real pieces, which would otherwise show beneath the movie. Capturing a and b by
    // reference is fine because the lambda is called only within this method.
    const auto hide_pair = [this, &a, &b] {
        for (const CellPos& cell : {a, b}) {
            if (SpriteSymbol* symbol = nodes.symbols[cell.row][cell.col]) {
                symbol->setVisible(false);
            }
        }
    };
    const std::string folder = EffectManager::kEffectFolder;
    switch (action) {
    case SWAP_SAME_SAME: {
        hide_pair();
        // Halfway between the two cells: centres at (100,50) and (180,50) give (140,50). The other
        // movies play at b.
        const engine::Vec2 middle = (of_cell_center(a.row, a.col) + at_b) * 0.5f;
        PUI::of_create_movie_by_csb_once(plates.effect_plate, folder + "eff_same_double1_bomb" + axis, middle.x,
                                         middle.y, 9, 1.5f * k);
        sounds_.play_sound(kBombLineStartSound);
        return 2.0f;
    }
    case SWAP_BOMB_BOMB:
    case SWAP_LINE_BOMB: {
        hide_pair();
        engine::Node* movie = PUI::of_create_movie_by_csb_once(plates.effect_plate, folder + "eff_bomb_line" + axis,
                                                               at_b.x, at_b.y, 9, 1.5f * k);
        of_show_pair_pictures(movie, a, b, true);
        // The shake begins 0.2 s before the wait returned below ends, close to the first clear
        // round.
        play_panel_shake(1.8f);
        sounds_.play_sound(kBombLineStartSound);
        return 2.0f;
    }
    case SWAP_LINE_LINE:
    case SWAP_FISH_LINE:
    case SWAP_FISH_BOMB:
    case SWAP_FISH_FISH: {
        hide_pair();
        engine::Node* movie = PUI::of_create_movie_by_csb_once(plates.effect_plate, folder + "eff_tool_tool" + axis,
                                                               at_b.x, at_b.y, 9, k);
        of_show_pair_pictures(movie, a, b, false);
        play_panel_shake(0.8f);
        sounds_.play_sound(kToolToolSound);
        return 0.8f;
    }
    default:
        return 0.3f;
    }
}

// The pictures of the two specials in place of the movie's stand-in nodes.
void PanelGame::of_show_pair_pictures(engine::Node* movie, const CellPos& a, const CellPos& b, bool bomb_line) {
    const std::string first = cell_at(a.row, a.col).of_get_tex_file_tool();
    const std::string second = cell_at(b.row, b.col).of_get_tex_file_tool();
    // A name of four characters or fewer counts as no picture.
    const bool both_named = first.size() > 4 && second.size() > 4;
    if (bomb_line) {
        engine::Node* bomb1 = PUI::of_find_by_name(movie, "symbol_effect_bomb1");
        engine::Node* bomb2 = PUI::of_find_by_name(movie, "symbol_effect_bomb2");
        engine::Node* line = PUI::of_find_by_name(movie, "symbol_effect_line");
        if (bomb1 == nullptr || bomb2 == nullptr || line == nullptr) {
            return;
        }
        for (engine::Node* node : {bomb1, bomb2, line}) {
            node->setVisible(false);
        }
        if (!both_named) {
            return;
        }
        // The two side stand-ins take the partner of the bomb and the middle one ("symbol_effect_line") the
        // bomb: the first cell's picture goes to the sides unless it is the bomb.
        const bool first_is_bomb = first.find("bomb") != std::string::npos;
        // With a line first and a bomb second, the line's picture goes to both sides and the
        // bomb's to the middle. With two bombs, the first goes to the middle and the second to the
        // sides.
        const std::string& sides = first_is_bomb ? second : first;
        const std::string& middle = first_is_bomb ? first : second;
        show_picture_at(bomb1, sides);
        show_picture_at(bomb2, sides);
        show_picture_at(line, middle);
        return;
    }
    engine::Node* demo1 = PUI::of_find_by_name(movie, "effect_tool_demo1");
    engine::Node* demo2 = PUI::of_find_by_name(movie, "effect_tool_demo2");
    if (demo1 == nullptr || demo2 == nullptr) {
        return;
    }
    demo1->setVisible(false);
    demo2->setVisible(false);
    if (both_named) {
        show_picture_at(demo1, first);
        show_picture_at(demo2, second);
    }
}

void PanelGame::do_unlock() {
    play.busy = false;
}

bool PanelGame::is_any_symbol_busy() const {
    return any_symbol([](const SpriteSymbol& symbol) { return symbol.moving; });
}

// Can be called repeatedly: the pointer is reset after removal, so a later call neither touches
// the removed node nor removes it twice.
void PanelGame::of_remove_touch_flash() {
    if (gesture.touch_flash != nullptr) {
        gesture.touch_flash->removeFromParent();
        gesture.touch_flash = nullptr;
    }
}

void PanelGame::of_reset_wind_all() {
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            of_reset_wind_single(row, col);
        }
    }
}

void PanelGame::of_mark_symbols_round() {
    for (const auto& row : nodes.symbols) {
        for (SpriteSymbol* symbol : row) {
            if (symbol != nullptr) {
                symbol->push_ready = true;
            }
        }
    }
}

// A bomb with timer_hold set sits out one call. For example, a held bomb at 5 stays at 5 in this
// call, loses its hold in the second pass, and drops to 4 in the next.
void PanelGame::of_count_down_timer_bombs() {
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            Cell& cell = cell_at(row, col);
            const bool colour_piece = Cell::is_color_kind(cell.symbol);
            if (cell.map == 1 && colour_piece && cell.tool == TOOL_TIMER_BOMB && !cell.timer_hold) {
                // The count stops at 0 and does not go below it; the sprite is rebuilt so that it
                // matches the cell.
                cell.timer_count = std::max(cell.timer_count - 1, 0);
                of_init_symbol_single(row, col);
            }
        }
    }
    // Runs only after all bombs were counted, since lifting a hold earlier would let that bomb
    // tick in the same call.
    for (const auto& row : screen_.cells) {
        for (const auto& cell : row) {
            cell->timer_hold = false;
        }
    }
}

// Returns true when a tool took the cell. Touches off the board, on cells whose map is not 1 or
// outside the help region are turned down before a tool is asked.
bool PanelGame::of_try_magic_on_cell(int row, int col, bool moved) {
    if (!is_inside(row, col) || cell_at(row, col).map != 1 ||
        !screen_.of_check_help_region_can_clicked(row, col) || g->items == nullptr) {
        return false;
    }
    // The tools are asked in list order and the first that accepts ends the search, so one touch
    // is accepted by at most one tool.
    for (const auto& tool : g->items->tools) {
        if (do_magic_cell(tool.get(), row, col, moved)) {
            return true;
        }
    }
    return false;
}
