#pragma once
// The board controller of the level scene: it plays the level model it is handed and draws it into the
// scene's "panel_game" node, keeping the board's plates, its clipped piece layer and the per-cell nodes. It
// tells the scene and its panels through BoardScene. Its logic lives in board/, its display operations in
// boardview/PanelGameDisplay.cpp.

#include "board/BoardDef.h"
#include "board/LevelCounters.h"
#include "common/PF.h"
#include "engine/Geometry.h"
#include "level/CellPos.h"
#include "level/LevelScreen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BoardScene;
class Cell;
class EffectManager;
class LevelScreen;
class LevelTarget;
class MagicTool;
class SoundPlayer;
class SpriteSymbol;
struct ClearRecord;

namespace engine {
class Layer;
class Node;
class ParticleBatchNode;
class Sprite;
class SpriteBatchNode;
class Touch;
}  // namespace engine

class PanelGame {
public:
    template <typename T>
    using Matrix = PF::Matrix<T>;

    static constexpr const char* kPanelName = "panel_game";
    static constexpr const char* kBlankFrame = "batch_back_128.png";
    static constexpr const char* kStencilFrame = "effect_white_128.png";
    static constexpr const char* kHetuTexture = "pic/hetu/hetu_particle.png";
    static constexpr const char* kCoinParticleTexture = "particle/particle_coin_collect_fly.png";
    static constexpr const char* kTimerBombPosLayout = "csb/tovelbraskquorp_ui_spine_symbol/symbol_timerbomb_pos.csb";
    // Every cell picture is drawn for a cell this many pixels wide.
    static constexpr float kPictureCell = 128;
    static constexpr int kParticleCapacity = 500;

    // Builds the board over the level model inside the scene's layout, which should already hold
    // "panel_game". The scene keeps and deletes it; the models, counters and scene must outlive it.
    explicit PanelGame(const BoardDef& def);
    // Deletes the effect player; the display objects belong to the scene graph and stay.
    ~PanelGame();
    PanelGame(const PanelGame&) = delete;
    PanelGame& operator=(const PanelGame&) = delete;

    // --- Geometry.

    int of_row_count() const;
    int of_column_count() const;
    bool is_inside(int row, int col) const;
    bool is_inside(const CellPos& pos) const { return is_inside(pos.row, pos.col); }
    // The centre of a cell in the board's layers (board pixels from the board origin).
    engine::Vec2 of_cell_center(int row, int col) const;
    // The cell under the touch, from the piece layer; floored, so a point left of or below the board is
    // outside it. No range check.
    CellPos of_touch_to_cell(const engine::Touch* touch) const;

    // --- What the level scene and its panels call.

    // The swap gesture: a touch-down (moved false) or its drag or release (moved true); forced is a double
    // tap. Ignored while the board is busy or a piece is still moving.
    void do_touch_apptype_1(const engine::Touch* touch, bool moved, bool forced);
    // One clear round for the action (a SwapAction): applies every clear record, then schedules the next
    // step of the chain. Nothing while a delayed clear step waits or the bonus was skipped.
    void do_clear(int action);
    // The per-frame falls and refill, once play has started.
    void update(float dt);
    // The idle-hint tick of the scene's one-second timer.
    void of_timing_hint();
    // The level timer reached 0; waits while a turn is resolved.
    void of_time_over();
    // After a continue: ghosts are hammered and low timer bombs get 5 more moves.
    void of_apply_continue_gift();
    // The last finish step of the level (runs once): progress saved, then the level-end flow.
    void do_finish_end();
    // The tutorial overlay when the level has one.
    void of_show_help();
    // Removes the tutorial overlay (a part that is not there is left alone); while a tool lesson goes on,
    // its next step follows at once.
    void of_hide_help();
    // The dark mask with holes over the open cells and the taught tool's button; answers the highest row
    // with a hole, or -1.
    int of_create_help_mask();
    // The pointing hand: on the taught tool's button until it is armed, else on the hint move.
    void of_create_help_hand();
    // The bottom panel's hook when an armed tool is disarmed; it does nothing.
    void of_magic_cancel();
    // Story levels: the prop animation of the level's end; its last frame runs of_play_story_finish.
    void of_play_story_prop();
    // The story's finish, then the final finish step after 2 s.
    void of_play_story_finish();
    // A piece sprite is still moving: touches wait.
    bool is_any_symbol_busy() const;
    // A piece sprite is still jumping from a shuffle.
    bool is_any_symbol_jumping() const;

    // --- The services of the effects (board/PanelGamePlay.cpp, boardview/PanelGameDisplay.cpp).

    // Rebuilds every display node of one cell from its model; nothing outside the board or for a cell that
    // is not playable. New nodes appear, and old ones go, after display.symbol_remove_delay.
    void of_init_symbol_single(int row, int col);
    // Plays the sound through the sound player after the delay.
    void of_play_sound_post(float delay, const std::string& file);
    // Shakes "panel_game" after the delay, at most once every 2 s.
    void play_panel_shake(float delay);
    // The last call of a long effect: lowers effects_in_flight when it is above 0.
    void of_end_effect();
    // Called at the end of every flying effect piece.
    void of_pending_move_done();

    // --- Steps of a turn, each of which the tests also drive on its own.

    // Falls (board/PanelGameFall.cpp).
    // The cell a piece at (row, col), inside the board, moves into next; (-1, -1) when it cannot move.
    CellPos of_get_down_target(int row, int col) const;
    bool is_any_symbol_moving() const;
    // The drop along recorded paths; nothing in the game uses it. It waits for flying pieces, drops and runs
    // the after-fall step.
    void do_down();

    // What a clear round hands on (board/PanelGameSpecials.cpp, board/PanelGameCharge.cpp,
    // board/PanelGameCovering.cpp).
    // Moves the round's hits on big-stone cells to their anchors.
    void of_bigstone_gather_hits();
    // A cleared piece feeds the first charge stone of its colour.
    void do_clear_symbol_add_charge(const Cell& before, const Cell& after, int row, int col);
    // A cleared piece feeds the first covering of its colour.
    void of_covering_collect(const Cell& before, const Cell& after, int row, int col);
    // Queues the effect of a removed special; true when it queued one.
    bool do_clear_symbol_add_needing(const Cell& before, const Cell& after, int row, int col,
                                     const ClearRecord& record);
    // Fills empty cells from their hidden content.
    void of_refill_uncovered();
    // Runs the double colour bomb; answers the wait before the next round.
    float do_clear_double_same();
    // Runs the queued effects of a group (1 ordinary, 2 fish, 3 same colour); the number that ran.
    int do_clear_tool_needing(int group);
    // An older runner of the whole queue, from its last record to its first; nothing calls it. With
    // fish_only the fish are aimed anew and run alone. Answers 0 when nothing ran, 2 for fish, 3 when only
    // same-colour records were queued, 1 otherwise.
    int of_run_tool_needs(bool fish_only);
    // The mid-fall match probe's arming step alone: a match seen arms the probe 0.3 s ahead; an armed probe
    // is kept for a second.
    void of_probe_match();
    bool is_match_probe_armed() const { return probe_.match_probe_armed; }
    double match_probe_due() const { return probe_.match_probe_time; }
    // The end-of-chain work of factories and of the charge meter; each may raise the wait.
    bool do_clear_factory_create(float& wait);
    bool do_clear_charge_meter(float& wait);
    // The charge meter is full and some cell can take its special.
    bool is_charge_release_ready() const;
    // Removes the full covering anchored at the cell; true when it came off.
    bool of_covering_check_and_clear_single(int row, int col);
    // Removes every full covering; true when any came off (its hidden content then comes back).
    bool do_clear_coverings();
    // Shows how full the charge stone at the cell is on its ring.
    void of_refresh_charge_stone(int row, int col);
    // The charge of a created special reaches the meter: it grows by the square of the amount, up to four
    // fills, and starts a round at once when it can be released and no turn is being resolved.
    void of_add_charge(int row, int col, int amount);
    // Now and then, once a level, a new special sends a gift box to the video button.
    void do_video_active_begin(int row, int col);

    // After the fall, turn end and level end (board/PanelGameAfterFall.cpp, board/PanelGameLevelEnd.cpp,
    // board/PanelGameAids.cpp).
    // The after-fall dispatcher: cascades, the once-per-turn steps, then the turn end or the level end.
    void of_turn_step();
    // The end of a turn without a pass: timer bombs, lotus, the shuffle and the losing conditions; then
    // the player may move again.
    void of_turn_end();
    // The shuffle of a board without a possible move; forced does not count it. Not during a fall.
    void do_finish_down_reset_screen_array(bool forced);
    // Once-per-turn steps; each answers whether it changed the board.
    bool of_move_roads();
    // Sends the first prize wheel of the later queue down its line: 1 when its sequence runs (and goes on
    // with the turn), 0 when no wheel waits.
    int of_fire_wheel();
    bool of_climb_ghosts();
    // The level is lost for the GameEndReason: the continue offer follows, or the level's end.
    void of_game_end(int reason);
    void of_make_bonus_special(int row, int col);
    // Lights the video gift box button of the scene.
    void of_light_video_box();

    // Display (boardview/PanelGameDisplay.cpp).
    // Makes the covering node at its anchor when missing and shows its count; with step the shown count
    // moves one step toward the model's.
    void of_covering_ui_refresh(int row, int col, bool step);
    // A footcloth overlay on every carpeted cell that has none yet.
    void of_create_footcloth();

    // --- State, by topic.

    // How far the level has come: whether a turn is being played out, and the steps of its end.
    struct PlayState {
        bool busy = false;               // a turn is being resolved: touches are refused
        bool passed = false;             // the targets are met; the win and bonus phase has begun
        bool time_over_handled = false;  // set by the time-over handling, cleared by the scene when play resumes
        bool end_dialog_allowed = true;  // the game end may still offer to continue
        bool bonus_started = false;      // the win presentation and bonus phase have begun
        bool win_shown = false;          // the scene's win-complete effect has been started
        bool finish_started = false;     // the last finish step has run
        bool gift_box_shown = false;     // the video gift box has flown out in this level
        bool gift_box_lit = false;       // and has lit its button
        std::int64_t idle_ticks = 0;     // one-second ticks without a move
    };

    // The once-per-turn steps and the counts of turns and moves; each player move clears the step flags.
    struct TurnFlags {
        bool turn_started = false;  // the once-per-turn steps of this turn have begun
        bool roads_done = false;
        bool winds_done = false;
        bool bugs_climbed = false;
        bool luck_drop_done = false;
        bool gift_box_pending = false;  // the video gift waits to be placed at the end of the turn
        bool goods_removed = false;     // a goods piece left its cell in this clear round
        std::int32_t last_combo_said = 0;  // the cascade the clear round last reacted to
        std::int32_t turns_ended = 0;      // turn ends without a pass since the level began
        std::int32_t moved_this_turn = 0;  // 1 after a player move; the turn end counts timer bombs down then
        std::int32_t shuffles_in_row = 0;  // shuffles since the last turn end
        std::int32_t moves_since_chocolate = 0;
        std::int32_t move_count = 0;  // its parity chooses where chocolate grows
    };

    // The gesture in progress.
    struct Gesture {
        engine::Vec2 touch_start{-1, -1};     // in the piece layer; (-1, -1) when no touch is down
        std::vector<CellPos> touched_cells;   // the cells picked so far
        engine::Node* touch_flash = nullptr;  // flash over the last touched piece
    };

    // The board's layers, children of panel_node at their depths.
    struct Plates {
        engine::Sprite* board_back = nullptr;       // terrain, depth 1
        engine::Sprite* footcloth_plate = nullptr;  // footcloth overlays, depth 1 above the terrain
        engine::Sprite* layer_depth2 = nullptr;     // jelly
        engine::Sprite* layer_depth3 = nullptr;     // roads
        engine::Sprite* layer_depth4 = nullptr;     // stone-family pieces
        engine::Sprite* piece_layer = nullptr;      // every other piece, inside the clipping node at depth 6
        engine::Sprite* effect_plate = nullptr;     // covers and flights, depth 8
        engine::ParticleBatchNode* particles_hetu = nullptr;      // clear particles, depth 7
        engine::ParticleBatchNode* particles_coin = nullptr;      // depth 7
        engine::ParticleBatchNode* particles_hetu_top = nullptr;  // depth 9
        engine::Layer* effect_layer = nullptr;  // plain layer at depth 8; the scene measures touches in it
        engine::Node* help_node = nullptr;      // tutorial mask
        engine::Node* help_page = nullptr;      // tutorial picture and hand
    };

    // The display nodes of every cell, rows x columns, null where a cell has none; the scene graph owns them.
    struct CellNodes {
        Matrix<engine::Node*> footcloth_nodes;
        Matrix<engine::Node*> covering_nodes;
        Matrix<engine::Node*> bigstone_nodes;
        Matrix<engine::Sprite*> jelly_sprites;
        Matrix<engine::Sprite*> jellybear_sprites;
        Matrix<engine::Sprite*> lock_sprites;
        Matrix<engine::Sprite*> oil_sprites;
        Matrix<engine::Sprite*> wind_sprites;          // the wind base
        Matrix<engine::Sprite*> wind_move_sprites;     // the turning blades
        Matrix<engine::Sprite*> symbol_extra_sprites;  // nothing fills it; a rebuild removes what it holds
        Matrix<SpriteSymbol*> symbols;                 // the piece sprite of each cell
    };

    // What the per-frame fall runs on and waits for: effect pieces and delayed steps still under way.
    struct FallCounters {
        bool fall_active = false;            // the per-frame fall machinery runs
        Matrix<double> emptied_at;           // per cell, when a clear round last emptied it
        std::int64_t pending_moves = 0;      // effect pieces still flying; falls and the after-fall step wait
        std::int64_t effects_in_flight = 0;  // same-colour beams and fish missiles under way; falls wait
        std::int32_t pending_steps = 0;      // delayed clear steps not yet run
        std::int32_t wheel_tools_left = 0;   // prize-wheel tools still to be placed on cells
    };

    // The display's own state, which the cell rebuild and the effects read.
    struct DisplayState {
        float symbol_remove_delay = 0;  // set by a caller just before a cell rebuild, back to 0 after it
        bool color_swapping = false;    // two-colour pieces are swapping their colours: old pieces shrink away
        double last_shake_time = 0;    // the last board shake or big blast
        float clear_wait = 1.7f;       // seconds a delayed clear step (and a same-colour beam) waits
        std::int64_t clearing_count = 0;  // cells with a clear record, taken at the start of each round
        // Read once from its layout: where a timer bomb's number sits on its piece.
        engine::Vec2 timer_bomb_number_pos{64, 64};
        bool symbol_error_reported = false;  // a cell without a picture was reported once
    };

    PlayState play;
    TurnFlags turn;
    Gesture gesture;
    std::unique_ptr<EffectManager> effects;
    engine::Node* panel_node = nullptr;  // "panel_game"; every plate is its child and runs the delayed steps
    engine::Vec2 origin;       // board origin in the panel
    engine::Size cell_size;    // cell width and height (always equal)
    engine::Vec2 cell_scale;   // cell_size / 128
    Plates plates;
    CellNodes nodes;
    FallCounters fall;
    DisplayState display;

private:
    // --- The build, in its order (board/PanelGame.cpp; called by the constructor).

    void of_init();
    // Resets the fall machinery alone: the build's first step.
    void dd_init();
    void of_init_layout();
    // Moves the origin so that a level with empty rows or columns at its edges stays centred.
    void of_center_board();
    void of_init_clipping();
    void of_init_symbols();
    // A blank plate at the origin, added to the panel at the depth; the name and the flag are not used.
    engine::Sprite* of_init_back_create_batch_new(const std::string& name, int depth, bool flag);
    // A sprite batch of the texture at the origin; nothing calls it.
    engine::SpriteBatchNode* of_init_back_create_batch(const std::string& name, int depth, bool antialias);
    // Empties the matrix and refills it with rows x columns of null.
    void of_init_symbol_create_sp_matrix(Matrix<engine::Sprite*>& matrix) const;
    void of_init_symbol_create_sp_matrix(Matrix<SpriteSymbol*>& matrix) const;
    void of_init_symbol_create_sp_matrix(Matrix<engine::Node*>& matrix) const;
    void read_timer_bomb_number_pos();

    // --- Touch, swap and exchange (board/PanelGameTouch.cpp).

    // Swaps the contents and the piece sprites of two cells that both have a sprite, each sprite sliding to
    // its new cell in `duration`; answers what the second move answers, or `duration` when nothing moved.
    float do_exchange(const CellPos& a, const CellPos& b, float duration);
    // The same in 0.18 s; nothing calls it.
    float do_exchange(const CellPos& a, const CellPos& b);
    // The opening effect of a swap of action (a SwapAction); answers the wait before its first clear round.
    float play_big_tool_effect(const CellPos& a, const CellPos& b, int action);
    // Lets touches in again after a refused swap.
    void do_unlock();
    void of_remove_touch_flash();
    void of_reset_wind_all();
    // Arms every piece sprite for one shock push, as each clear round does.
    void of_mark_symbols_round();
    // Every timer bomb that is not held counts down one; then no timer bomb is held.
    void of_count_down_timer_bombs();
    // Offers the cell to each of the player's tools in order; true at the first that was used.
    bool of_try_magic_on_cell(int row, int col, bool moved);
    // Uses one armed tool at a cell on a touch's beginning; true when it was used, spent and disarmed, with a
    // clear round after the tool's wait (board/PanelGameMagic.cpp). A use that would hit nothing changes
    // nothing and leaves the tool armed.
    bool do_magic_cell(MagicTool* tool, int row, int col, bool moved);
    // The three tools; each answers whether it was used.
    bool of_magic_same(int row, int col);
    bool of_magic_bomb(int row, int col);
    bool of_magic_hammer(int row, int col);
    // One tool hit on a cell; true when the cell takes it.
    bool of_magic_hit(int row, int col, bool stone_hit, bool allow_goods);
    void of_spread_footcloth_cross(int row, int col);
    void of_play_magic_movie(const std::string& file, int row, int col, float scale);
    void of_spend_magic(MagicTool& tool);

    // --- The clear round (board/PanelGameClear.cpp).

    // Applies every cell's clear record; lists the cells whose egg or luck piece broke.
    void do_clear_symbol(std::vector<CellPos>& eggs, std::vector<CellPos>& lucks);
    // New content for the cells whose egg or luck piece broke.
    void do_clear_break_eggs(const std::vector<CellPos>& eggs, const std::vector<CellPos>& lucks);
    // The end of a chain: once no effect piece flies, the per-frame fall takes over.
    void of_clear_finish();
    void of_pending_step_done();

    // --- Falls and spawning (board/PanelGameFall.cpp).

    // New pieces for empty spawn cells and new moves for pieces that can fall.
    void of_spawn_and_assign();
    // Advances every falling piece, lands or continues it, tests for settling and for matches in the fall.
    void of_step_falls(float dt);
    void of_drop_by_paths();
    // One pass from the bottom row up (or the top row down): every empty cell takes the piece of its
    // refill source, spawn cells take new pieces. True when anything moved.
    bool do_down_exec_find_path(bool from_bottom, const Matrix<int>& pending);
    // Empties every piece sprite's recorded path.
    void of_reset_fall_paths();

    // --- Specials, charge and coverings (board/PanelGameSpecials.cpp, board/PanelGameCharge.cpp,
    // board/PanelGameCovering.cpp).

    // Puts the specials this round's matches made on their cells; colors are the board's colours before the
    // round, and the round's wait is raised in place.
    void do_clear_combine(const Matrix<int>& colors, float& wait);
    // Fires the first full charge stone; true when one fired (it schedules its own steps).
    bool do_clear_charge_screen();
    // The hits of a fired charge stone's special (a SpecialKind: row, column or bomb) and its effect.
    void do_clear_charge_screen_end(int row, int col, int tool, int color);
    // Removes the broken big stones; true when any broke.
    bool do_clear_bigstones();
    // The charge a special made by a match sends to the charge meter.
    void of_add_charge_fly(int row, int col, int amount);
    // One painted piece flies from the factory to its cell; answers its flight time.
    float of_fly_factory_piece(const CellPos& factory, const CellPos& target, int color, int index);
    // The charge meter's special flies from the bottom panel to its cell.
    void of_fly_charge_special(const CellPos& target);
    // A point of the bottom panel's named node, in the effect plate.
    engine::Vec2 of_charge_panel_point(const std::string& node_name, const engine::Vec2& point) const;
    // The broken big stone anchored at the cell leaves the board.
    void of_break_bigstone(int row, int col);
    // A cleared piece flies to the covering that took it.
    void of_fly_to_covering(const CellPos& from_cell, const CellPos& covering_cell, int color);

    // --- After the fall, turn end, level end and play aids (board/PanelGameAfterFall.cpp,
    // board/PanelGameLevelEnd.cpp, board/PanelGameAids.cpp).

    // The once-per-turn steps, in the order the dispatcher runs them, besides the public ones; each answers
    // whether it changed the board.
    bool of_swap_color2_all();
    bool of_move_winds();
    // After of_mark_stone_block: the whole-board blast, then a clear round of its own.
    bool of_burst_stone_block();
    // Pack "002": a luck piece flies onto a plain cell.
    bool of_drop_luck_special();
    // The video gift box's special flies onto a plain cell.
    bool of_apply_gift_box();
    // Once the shuffle's jumps have ended: pieces on their cells, then a clear round.
    void of_shuffle_end();
    // Every piece sprite onto its cell's centre, unless some sprite still moves or jumps.
    void of_snap_symbols();
    // Opens the continue dialog on the scene unless it is open already.
    void of_offer_continue(int reason);
    // The win sequence; re-entered after every bonus round.
    void of_level_passed();
    // Makes the first cell a bonus special and schedules the rest.
    void do_finish_succ_step2(std::vector<CellPos> cells);
    // The board leaves and the scene's level-end flow takes over.
    void of_start_finish();
    // One prize-wheel tool on a cell of the wheel's line; after the line's last cell a clear round.
    void do_tool_need_ending_wheel_do(int row, int col, int kind, int direction, bool footcloth);
    // A ghost at the cell is knocked off the board.
    void do_hit_ghost(int row, int col);
    // Flashes every piece that has a hit waiting; nothing calls it.
    void of_flash_pending_cells();
    // A second per-frame entry; nothing calls it.
    void of_frame_twin(float dt);

    // --- Display (boardview/PanelGameDisplay.cpp).

    // The layout node of a stone-family object on its piece sprite.
    void of_stone_ui_refresh(int row, int col, const Cell& cell, SpriteSymbol* symbol);
    void of_reset_wind_single(int row, int col);
    // Makes the big-stone node at its anchor when missing and shows its remaining hits; the flag is unused.
    void of_bigstone_ui_refresh(int row, int col, bool unused);
    // The terrain of every cell and the roads; called once by the build (boardview/PanelGameTerrain.cpp).
    void of_create_map();
    // Developer builds: the cell positions as a text under the writable directory.
    void of_write_map_position(const std::string& text) const;
    // A cell exists there (a neighbour outside the board does not).
    bool is_map_present(int row, int col) const;
    // The per-cell builders, each at the cell's centre (x, y).
    // One tile of the checkerboard, and the exit marker of a goods level.
    void of_create_map_cell(int row, int col, float x, float y, const Cell& cell);
    // Outer corners where both neighbours beside a corner and the one at it are missing.
    void of_create_map_outer(int row, int col, float x, float y, const Cell& cell);
    // Half-edge bars where the outline runs straight on into the next cell.
    void of_create_map_bar(int row, int col, float x, float y, const Cell& cell);
    // Walls on the right and top edges between two playable cells.
    void of_create_map_fence(int row, int col, float x, float y, const Cell& cell);
    // Portal doors: on top of a cell pieces come in by, under a cell they leave by.
    void of_create_map_from(int row, int col, float x, float y, const Cell& cell);
    // Inner corners on a missing cell whose two neighbours beside a corner exist.
    void of_create_map_inner(int row, int col, float x, float y, const Cell& cell);
    void of_create_map_roads();
    // One road cell between its neighbours on the road.
    void of_create_map_road_cell_new(const CellPos& previous, const CellPos& current, const CellPos& next);
    // The older road builder; nothing calls it.
    void of_create_map_road_cell(const CellPos& previous, const CellPos& current, const CellPos& next, bool first,
                                 bool last);
    // The side (0 left, 1 above, 2 right, 3 below, -1 the same cell) of the previous or next road cell.
    static int of_create_map_road_get_direct_before(const CellPos& previous, const CellPos& current,
                                                    const CellPos& next, bool opposite, bool unused);
    static int of_create_map_road_get_direct_after(const CellPos& previous, const CellPos& current,
                                                   const CellPos& next, bool opposite, bool unused);
    // Nothing calls these; they show nothing.
    void of_create_map_cell_canon(int row, int col, float x, float y, const Cell& cell, bool flag);
    void of_footcloth_create_outer(int row, int col, float x, float y, const Cell& cell);
    void of_footcloth_create_inner(int row, int col, float x, float y, const Cell& cell);
    void of_footcloth_create_bar(int row, int col, float x, float y, const Cell& cell);
    // A terrain picture with the map scale, added to the terrain plate.
    engine::Sprite* of_create_map_sprite(const std::string& frame_name);
    // The tutorial's layer for its picture and hand, at the board origin (boardview/PanelGameHelp.cpp).
    engine::Sprite* of_create_help_layer(int z_order);
    // A piece passed a portal (mode 2 leaving, 1 entering); it does nothing.
    void of_map_play_through(int row, int col, int mode);

    // --- Helpers of the steps.

    // A round's tally while its records are applied.
    struct ClearTally {
        std::int64_t score = 0;
        std::int64_t removed = 0;  // pieces removed
        bool special_round = false;
    };

    // Runs the step on panel_node after the delay.
    void run_later(float delay, std::function<void()> step);
    // Some piece sprite passes the test.
    bool any_symbol(const std::function<bool(const SpriteSymbol& symbol)>& test) const;

    // Gesture steps.
    void of_touch_tool(const CellPos& touched, bool moved);
    bool of_pick_dragged(const CellPos& touched, const engine::Vec2& point, CellPos& candidate) const;
    bool of_pick_candidate(const CellPos& candidate, bool& forced);
    void of_refuse_touch(const CellPos& cell);
    bool has_activating_neighbour(const CellPos& cell) const;
    void of_resolve_pair(bool forced);
    void of_play_move(const CellPos& a, const CellPos& b, int action, bool forced);
    void of_spend_move();
    void of_show_pair_pictures(engine::Node* movie, const CellPos& a, const CellPos& b, bool bomb_line);

    // Clear round steps.
    void of_clear_cell(int row, int col, double now, std::vector<CellPos>& eggs, std::vector<CellPos>& lucks,
                       ClearTally& tally);
    void of_count_cleared(int row, int col, std::int64_t score, ClearTally& tally);
    bool of_clear_bears(ClearTally& tally);
    void of_play_combo_sound();
    void of_refresh_footcloth_goal();
    void of_choose_next_step(int action, float wait);

    // After-fall steps.
    // The once-per-turn steps in their order; true when one handed the turn on (a clear round or a sequence).
    bool of_run_once_per_turn_steps();
    bool of_step_colour_swap();
    bool of_step_stone_group();
    bool of_step_stone_block();
    void of_step_chocolate();
    // Whether some marked cell (group_marked) would take its hit: the mushrooms' recorded one, or a stone
    // block's blast. When none would (a broken wind holds them), the marks are dropped.
    bool of_marked_cells_take_hits(bool block);
    void of_end_of_turn();
    // A piece flies from a point of the effect plate onto the cell, which takes its new content on arrival.
    void of_fly_piece_to(int row, int col, const engine::Vec2& start, const std::string& frame, bool jump);
    // The cells a prize wheel's line passes, the wheel's own cell first.
    std::vector<CellPos> of_wheel_line(const CellPos& wheel, int kind, int direction) const;

    // Level-end steps.
    // Both ways to win (the turn's end and the timer's) enter the bonus phase alike.
    void of_start_win();
    // The time-over's wait for the turn; dropped once a continue has given the clock time back.
    void of_time_over_retry();
    void of_bonus_round();
    void of_end_bonus_round(float wait);
    // Two counters of the top panel jump.
    void of_jump_counters();

    // Fall steps.
    // The content and the sprite of from move into to.
    void of_move_piece(const CellPos& from, const CellPos& to);
    // Sends the sprite now at `to` on its way from `from`, by the kind of move.
    void of_start_move(SpriteSymbol* symbol, const CellPos& from, const CellPos& to, bool continuing);
    bool is_column_filling(const CellPos& candidate) const;
    bool has_empty_receiver(int row, int col) const;
    bool has_visited(const CellPos& piece, const CellPos& cell) const;
    bool is_any_symbol_waiting() const;
    bool is_settled() const;
    // The in-motion marks and the match probe, which may start a clear round.
    void of_probe_fall_matches(double now);
    int of_count_entering(const CellPos& spawn) const;

    // Display steps of of_init_symbol_single, in their order.
    void of_refresh_jelly(int row, int col, const Cell& cell, float delay);
    void of_refresh_jellybear(int row, int col, const Cell& cell);
    // Retires the old piece sprite; true when it left by the colour-change rule.
    bool of_retire_symbol(int row, int col, const Cell& cell, float delay);
    void of_create_symbol(int row, int col, const Cell& cell, float delay, bool grow_in);
    void of_add_symbol_children(const Cell& cell, SpriteSymbol* symbol, bool grow_in);
    // Oil and lock: the old sprite leaves after the delay, the new one appears after it.
    void of_refresh_layer_sprite(Matrix<engine::Sprite*>& matrix, int row, int col, int level,
                                 const std::string& stem, int old_z, int new_z, float delay);
    void of_report_symbol_error();
    // Stone-family objects on a piece.
    void of_stone_ui_cakebomb(int row, int col, const Cell& cell, SpriteSymbol* symbol);
    void of_stone_ui_factory(const Cell& cell, SpriteSymbol* symbol);
    void of_stone_ui_charge(const Cell& cell, SpriteSymbol* symbol);
    void of_stone_ui_mailbox(const Cell& cell, SpriteSymbol* symbol);
    const Cell& cell_at(int row, int col) const;
    Cell& cell_at(int row, int col);

    // Kept for the terrain builder.
    struct Terrain {
        engine::Vec2 map_scale;
        engine::Size map_cell_size;
        bool map_built = false;
    };
    // A match seen while pieces still fall is cleared after a short wait.
    struct FallProbe {
        double moving_marks_time = 0;  // last refresh of the cells' in-motion marks
        double match_probe_time = 0;
        bool match_probe_armed = false;
    };

    BoardScene& scene_;  // the owner
    SoundPlayer& sounds_;
    LevelScreen& screen_;
    LevelScreen* hidden_;  // null when the level has no hidden text
    LevelTarget& target_;
    LevelCounters counters_;
    std::vector<CellPos> shuffle_cells_;  // the positions of the last shuffle, in pairing order
    Terrain terrain_;
    FallProbe probe_;
    // Per cell, the cells its piece has passed since the falls began; a portal never leads a piece back
    // into one of them. Kept only on a level with portals, and emptied when the board settles.
    Matrix<std::vector<CellPos>> fall_trails_;
    bool has_portals_ = false;
    std::vector<CellPos> falling_cells_;  // scratch of of_step_falls
    // False once a look found no held sprite and the falls have held none since.
    mutable bool maybe_waiting_ = false;
    std::vector<CellPos> cleared_cells_;  // the cells of the current round
};

// Asked for every cell in every frame of a fall: inlined.
inline int PanelGame::of_row_count() const {
    return screen_.row_count;
}

inline int PanelGame::of_column_count() const {
    return screen_.column_count;
}

inline bool PanelGame::is_inside(int row, int col) const {
    return row >= 0 && col >= 0 && row < of_row_count() && col < of_column_count();
}

inline const Cell& PanelGame::cell_at(int row, int col) const {
    return screen_.cell_at(row, col);
}

inline Cell& PanelGame::cell_at(int row, int col) {
    return screen_.cell_at(row, col);
}
