#pragma once
// The board's effect player: particles, one-shot movies, beams, fish and coins at board cells. Effects only
// show; the board logic changes the cells, and waits for the long effects through its effects_in_flight
// counter, which the beams and the fish missiles raise when they start and lower when they end.

#include "engine/Animation.h"
#include "engine/Geometry.h"
#include "engine/RefPtr.h"
#include "level/CellPos.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Cell;
class LevelScreen;
class LevelTarget;
class PanelGame;
class SoundPlayer;
class ToolNeed;
struct ClearRecord;

namespace engine {
class Action;
class ClippingNode;
class FiniteTimeAction;
class Node;
class ParticleBatchNode;
class Sequence;
class Sprite;
}  // namespace engine

class EffectManager {
public:
    static constexpr const char* kEffectFolder = "csb/tovelbraskquorp_effect_2021/";
    static constexpr const char* kSoundFolder = "tovelbraskquorp_sound/";
    // A same-colour beam stays this long after it reached its target; the board waits for it.
    static constexpr float kBeamTail = 1.5f;

    // The board node runs the delayed calls; the board gives the geometry, the plates and the counters. The
    // level model and targets are read, never changed.
    EffectManager(engine::Node* board_node, PanelGame* board, const LevelScreen& screen, const LevelTarget& target,
                  SoundPlayer& sounds);

    // --- Clearing effects.

    // The effects of one cell's clear (before -> after), now or after the record's effect delay; keeps its
    // own copies, so the caller may change the records right after.
    void of_play_effect_clearing(const CellPos& cell, const Cell& before, const Cell& after,
                                 const ClearRecord& record);
    void of_play_effect_clearing_post(const CellPos& cell, const Cell& before, const Cell& after,
                                      const ClearRecord& record);
    // One burst textured with a cached frame at a cell centre; kind 1 or 2 picks the system. Nothing when
    // the frame is not cached.
    void of_play_particle_other(int row, int col, const std::string& frame_name, int kind);
    // The explosion of a cleared colour piece; nothing for a piece that gathers into a special.
    void of_play_movie_box_exp(int row, int col, int color);

    // --- Special-piece and tool effects.

    // Plays one queued special effect by its kind; reads the record and changes no cell.
    void of_play_tool_needing(ToolNeed& need);
    // Pushes the pieces in the square round the cell (without its corners) away and back.
    void of_play_shock_around(int row, int col, int kind);
    // direction 1 a row, 2 a column.
    void of_play_movie_line(int row, int col, int direction, int color);
    void of_play_movie_line_post(int row, int col, int direction, int color);
    void of_play_movie_line_three(ToolNeed need);
    void of_play_movie_bomb(int row, int col, int color);
    void of_play_movie_bomb_little(int row, int col, int unused);
    void of_play_movie_bomb_big(int row, int col, int unused);
    // One same-colour beam from a cell to a colour piece; raises effects_in_flight until its tail ended.
    void of_play_same_arrow(const CellPos& from, const CellPos& to, bool unused, int kind, float duration);
    void of_play_same_arrow_end(const CellPos& from, const CellPos& to, bool unused, int kind, float duration);
    // Replaces the record's fish sprites by one new sprite per fish target, at the source cell.
    void of_create_fish_active(ToolNeed& need);
    static engine::Action* of_create_fish_fly(int fish_number);
    // Flies each fish sprite to its target; each raises effects_in_flight and fish_in_flight until it lands.
    void of_play_fish_missiles(ToolNeed& need);
    void of_end_fish();
    // A turning wheel at the cell, kept by the board with the wheel's queued effect.
    engine::Sprite* of_create_wheel(const CellPos& cell);

    // --- Other board effects. The builders return an action and run nothing.

    // count rounds of four moves that end where they began.
    static engine::Sequence* of_create_shake(float duration, float amplitude, int count);
    // A throw off the board from the point, ending in the node's removal.
    engine::Sequence* create_throw(const engine::Vec2& point) const;
    // One coin flying from start to end in the parent, running on_arrival when it lands.
    static void of_play_coin_add_one(engine::Node* parent, const engine::Vec2& start, const engine::Vec2& end,
                                     engine::FiniteTimeAction* on_arrival, bool fancy,
                                     engine::ParticleBatchNode* batch);
    void of_play_coin_jump(int kind, int row, int col, int count);
    void of_play_movie_tool_create(int row, int col);
    void of_play_movie_tool_create_do(float x, float y, int unused);
    void of_play_power_collect(float x, float y);
    void of_play_power_collect(int row, int col);
    void of_play_movie_bomb_full_screen(float x, float y);
    void of_play_movie_juneng_create(int row, int col);
    void of_play_movie_bomb_timer_exp(int row, int col);
    // A swap that makes no match: both pieces go to the other cell and back, 0.15 s each way.
    void of_play_swap_back(const CellPos& a, const CellPos& b);
    void of_play_cell_light(int row, int col);
    // A white flash clipped to the piece, on the cover plate; the caller animates and removes it.
    engine::Node* of_create_symbol_flash(int row, int col);
    void of_play_throw_picture(const std::string& frame_name, int row, int col);
    void of_play_score(const CellPos& cell, std::int64_t points, int kind);
    void of_shader_blur(engine::Node* node, float first, float second);

    // The line sweeps' layer, over the cover layer in "panel_game": it shows them only over the playable cells,
    // as the piece layer shows the pieces, so that a sweep never runs over the panels around the board.
    engine::ClippingNode* sweep_layer() const { return sweep_layer_; }

    // The frame names of a colour piece's explosion: its still picture and its flip-book.
    struct BoxExpNames {
        std::string still;
        std::vector<std::string> frames;
    };

    engine::Node* board_node = nullptr;  // "panel_game"; not owned
    PanelGame* board = nullptr;          // not owned
    std::int64_t fish_in_flight = 0;     // fish missiles still flying

private:
    const LevelScreen& screen_;
    const LevelTarget& target_;
    SoundPlayer& sounds_;
    engine::ClippingNode* sweep_layer_ = nullptr;  // child of the board node; shown only while sweeps run
    // The explosion flip-book of each piece colour, made at its first use.
    std::array<engine::RefPtr<engine::Animation>, 8> box_exp_animations_;
    int sweeps_running_ = 0;

    void of_init_sweep_layer();
    engine::Vec2 centre(int row, int col) const;
    float board_scale() const;
    // The cell's piece sprite, or null (also off the board).
    engine::Sprite* symbol_at(int row, int col) const;
    bool is_gathering(int row, int col) const;
    void play_sound(const std::string& name);
    // A layout movie of the effect folder played once at a point of the parent.
    static engine::Node* play_movie(engine::Node* parent, const std::string& file, const engine::Vec2& point,
                                    int z_order, float scale);
    // The steps of a cell's clearing effects, one per layer or family of content.
    void play_cleared_layers(int row, int col, const Cell& before, const Cell& after, bool gathering);
    void play_cleared_movable(int row, int col, const Cell& before, const Cell& after);
    void play_cleared_chocolate(int row, int col, const Cell& before, const Cell& after);
    void play_cleared_stone(int row, int col, const Cell& before, const Cell& after);
    void play_cleared_bigstone(int row, int col, const Cell& before, const Cell& after);
    void play_cleared_piece(int row, int col, const Cell& before, const Cell& after);
    engine::Animation* box_exp_animation(int color, const std::vector<std::string>& frames);
    // A layer's count before and after a clear.
    struct LevelChange {
        int old_level;
        int new_level;
    };
    // One burst of stem + L + ".png" for each level L that goes, from level first to level last.
    void play_level_bursts(int row, int col, const std::string& stem, const LevelChange& change, int first, int last,
                           int kind);
};
