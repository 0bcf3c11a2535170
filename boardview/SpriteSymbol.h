#pragma once
// The sprite of one board piece: its falls, moves, jumps, pushes and shakes, with the flags the board reads.

#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "level/CellPos.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class CallFunc;
class FiniteTimeAction;
class Sequence;
}  // namespace engine

class PanelGame;

class SpriteSymbol : public engine::Sprite {
public:
    // A piece sprite showing the cached frame of that name (the placeholder when it is missing), for a board
    // whose cells are `cell_size` board pixels wide. The board pointer is kept, not owned.
    static SpriteSymbol* createWithSpriteFrameName(const std::string& name, PanelGame* board, float cell_size);

    SpriteSymbol();

    // --- Moves. Each first stops the tagged animations and puts the piece back to rest scale and rotation.

    // Moves to `point` in `duration` with a scale pulse twice as long; the moving flags stay set until it
    // arrives. The board argument is not used. Returns 1.
    float do_move(PanelGame* board, float duration, const engine::Vec2& point);
    // Goes to `away` and back to `home`, `duration` each way (a swap that makes no match). Returns 1.
    float do_move_back(float duration, const engine::Vec2& home, const engine::Vec2& away);
    // Moves to `point` in 0.5 s (the shuffle); the float is not used. Returns 1.
    float do_jump(const engine::Vec2& point, float unused);
    // Pushes the piece at (row, col) away from a blast at (centre_row, centre_col) and back. Runs only while
    // the piece is not falling and is push-ready; it always disarms the push-ready flag.
    void of_play_phisical(int row, int col, int centre_row, int centre_col, int radius);
    // Runs down the recorded path (a drop procedure nothing in the game uses). The board's passed flag
    // picks the faster speed. Returns 0.1.
    float do_down(bool faster, bool board_passed);

    // --- Animations added to what runs (no reset).

    void of_play_wobble();
    // Rotation shake for about `time` seconds.
    void of_play_shake(float time);
    void of_play_shake_small();

    // --- The per-frame fall, driven by the board's update.

    void of_start_fall(const engine::Vec2& target);
    // Advances the fall by dt (nothing while held); true once both coordinates reached the target.
    bool of_step_fall(double dt);
    // A new target from the same start point; the fall keeps its time, so the piece keeps its speed.
    void of_retarget_fall(const engine::Vec2& target);
    // Puts the piece on its target and plays the landing squash.
    void of_end_fall();
    // The landing squash at `point`, not run.
    engine::Sequence* of_create_landing(const engine::Vec2& point) const;

    // --- End callbacks of the actions above.

    void down_end();
    void down_end_2();
    void jump_end();
    void phisical_end();
    engine::CallFunc* cf_end();
    engine::CallFunc* cf_end_2();
    engine::CallFunc* cf_phisical_end();
    engine::CallFunc* cf_jump_end();

    // Empties the recorded path and its entry state and clears the moving and jumping flags.
    void of_reset_path();
    // Stops every tagged animation and clears the four motion flags.
    void of_stop_all();
    // True while an animation with a tag of the tag list still runs.
    bool is_acting() const;

    // Builders that return an action and run nothing: a push by a tool's blast, and the keyframed recoil
    // of a hit coming from (hit_row, hit_col).
    engine::Sequence* of_create_phisical_by_tool(int row, int col, int centre_row, int centre_col,
                                                 int tool_kind) const;
    engine::Sequence* of_create_hit_keyframes(int row, int col, int hit_row, int hit_col, int tool_kind) const;

    // --- Recorded drop (do_down only).
    std::vector<CellPos> path;  // the cells of the drop, start first
    CellPos entry_cell;         // the spawn cell the piece enters through
    std::int32_t entry_offset = 0;  // how many cells above the entry cell it starts

    // --- Motion flags read by the board.
    bool moving = false;    // a move runs; cleared by down_end
    bool moving_2 = false;  // set with `moving`, cleared by down_end_2; the board ignores swipes meanwhile
    bool jumping = false;   // a shuffle jump runs
    bool pushed = false;    // a blast push runs

    // --- What the cell display copies in.
    std::string picture_name;    // the sprite-frame name shown
    std::int64_t kind = -1;      // SymbolType of the piece
    std::int64_t sub_kind = 0;   // StoneType of a stone
    std::int64_t special = 0;    // SpecialKind

    PanelGame* board = nullptr;  // not owned
    float cell_size = 128;       // board pixels per cell, from the board
    float cell_scale = 1;        // cell_size / 128: every piece picture is drawn for a 128-pixel cell

    // Armed by the board for every sprite at the start of each clear; a push needs it and disarms it.
    bool push_ready = true;

    // --- The per-frame fall.
    engine::Vec2 fall_start;     // where the current fall began
    engine::Vec2 fall_target;    // where it ends
    engine::Vec2 fall_distance;  // absolute horizontal and vertical travel
    engine::Vec2 fall_sign{1, 1};  // +1 when the target lies right of (above) the start or level with it
    float fall_ratio = 0;        // horizontal travel / vertical travel; 1 for no vertical travel
    bool falling = false;
    double fall_time = 0;        // seconds since the fall began, not counting held frames
    bool hold = false;           // set by the board: the fall clock stands still

    // Tags of the animations this sprite runs; the board's idle hint appends its own.
    std::vector<std::int32_t> tags;

    // Plays a sound file (the game manager's player, set by the board); empty leaves the drop silent.
    std::function<void(const std::string& file)> play_sound;

private:
    // Which motion flags the reset step leaves set.
    enum class Motion { Rest, Move, Jump, Push };

    bool init_symbol(const std::string& name, PanelGame* owner, float size);
    // The centre of a cell in the piece layer.
    engine::Vec2 cell_centre(int row, int col) const;
    // Stops the tagged animations, back to rest scale and rotation, flags as `motion` says, empty tag list.
    void reset_to(Motion motion);
    void run_tagged(engine::Action* action, int tag);
    void set_fall_target(const engine::Vec2& target);
    void of_play_sound_land();
    engine::FiniteTimeAction* create_down_step(std::size_t index, float speed) const;
};
