#pragma once
// The top display of a level in play: level, score, moves or time, the targets with their remaining counts
// and the flights into them, the star bottle that fills as the targets advance, the girl who reacts to play,
// and the coin counter of a won level. It fills nodes of the level scene's layout under "node_ui_gaming".

#include "game/TargetSlot.h"
#include "level/CellPos.h"

#include "engine/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

class Cell;
class LayerGame;

namespace engine {
class BitmapLabel;
class FiniteTimeAction;
class Node;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

class PanelUp {
public:
    static constexpr const char* kRootName = "node_ui_gaming";
    // Throttled reactions of the girl closer together than this are dropped.
    static constexpr double kGirlReactionGap = 2.0;

    // Finds its nodes in the scene's layout, builds the target slots and shows the current values.
    explicit PanelUp(LayerGame* owner);

    void of_init();
    // Rewrites the score, moves, time and moves-added labels.
    void of_refresh();
    void onPause();
    // Updates the slots: the score slot always, the others only when collected is set; a slot whose picture
    // is `name` counts one landed flight down.
    void of_refresh_target(bool collected, const std::string& name);
    // One flight per name that a target still counts, from the cell's centre to its slot; answers the names
    // for which a flight started. The cell record is not used.
    std::vector<std::string> of_play_target_collect(const std::vector<std::string>& names, int row, int col,
                                                    const Cell* cell);
    // The wait before the win sequence: as long as the slowest flight still to land.
    float of_get_win_delay() const;
    void of_play_moves_warning();
    void of_reset_moves_added();
    // count coins fly from the cell to the coin counter.
    void of_play_coin_add(int row, int col, int count);
    void of_play_coin_add_one(int row, int col, int index);
    void of_on_coin_arrived();
    // The coin counter in place of the targets.
    void of_show_coin_award();
    // The ghost pieces at the cells grow as they escape.
    void of_play_fail_bug_up(const std::vector<CellPos>& cells);
    void of_play_special_drop();
    void of_timing_tick();
    void of_refresh_progress();
    // The girl's reactions.
    void of_play_girl_smiling();
    void of_play_girl_smiling_collect();
    void of_play_girl_cheer();
    void of_play_girl_clapping();
    void of_play_girl_clapping_2();
    void of_play_girl_thinking();
    void of_play_girl_standby();
    void of_play_girl_nervous();
    // Once: the girl is locked and cheers; the throttled reactions are ignored from then on.
    void of_play_girl_win();
    void of_init_girl();
    // The throttled driver of the reactions: the list gets the base animations of the moment and plays, all
    // but the last once and the last looping. Dropped within kGirlReactionGap of the last call that passed
    // the gap, and while the level is won or the girl is locked.
    void of_play_girl(std::vector<std::string> animations);
    // Appends "jinzhang1" and "jinzhang2" when few moves or seconds are left, else "idle".
    void of_add_girl_base_animations(std::vector<std::string>& animations) const;
    // Hooks that do nothing.
    void of_play_par_star(const engine::Vec2& position);
    void of_create_star_show(engine::Node* parent);
    // A star flies from the moves label to the cell, which is rebuilt when it lands; nothing calls it.
    void of_play_moves_left_arrow(int row, int col);
    void of_on_moves_arrow_arrived(int row, int col);
    // The critters standing in target slots play one of their moves, then idle; each loop runs again
    // after its pause for as long as the scene lasts.
    void of_loop_firefly_idle();
    void of_loop_f12_idle();
    void of_loop_f13_idle();
    void of_loop_panda_idle();

    LayerGame* owner = nullptr;
    engine::Node* root = nullptr;          // "node_ui_gaming"
    engine::Node* targets_node = nullptr;  // the group of target slots in use
    std::vector<TargetSlot> slots;         // one per target, in target order
    engine::BitmapLabel* label_level = nullptr;
    engine::BitmapLabel* label_moves = nullptr;
    engine::BitmapLabel* label_moves_added = nullptr;
    engine::BitmapLabel* label_time = nullptr;
    engine::BitmapLabel* label_score = nullptr;
    engine::SkeletonAnimation* girl = nullptr;
    std::int32_t bottle_stage = 0;
    float moves_scale_x = 1;
    float moves_scale_y = 1;
    bool girl_locked = false;         // set by the win reaction
    double last_reaction_time = 0;    // engine clock of the last throttled reaction that passed the gap
    std::int64_t coin_count = 0;  // the level's bonus coins; 1 to begin with on a first pass
    engine::BitmapLabel* label_coin = nullptr;

    // The z-order of the next goods flight, shared by every level: the first flies at 2999.
    static inline std::int32_t critter_flight_z = 3000;

private:
    void of_init_targets();
    // One flight of the target's picture from the cell to its slot.
    void of_start_flight(const std::string& name, const std::string& key, int row, int col, const TargetSlot& slot);
    // What the flight does before its travel, by the picture, followed by the travel.
    engine::FiniteTimeAction* of_flight_start(engine::Sprite* flight, const std::string& name, const engine::Vec2& from,
                                              engine::FiniteTimeAction* travel);
    // The firefly and goods critters ride their flights.
    void of_add_flight_rider(engine::Sprite* flight, const std::string& name);
    // A big stone's piece flies from the collect mark of the key in the stone's node.
    void of_place_on_bigstone(engine::Sprite* flight, const std::string& key, int row, int col);
    // A freed bear leaves its jelly-bear node with its critter cheering; false when the cell has no bear node.
    bool of_place_on_jellybear(engine::Sprite* flight, int row, int col);
    // The critter skeleton a slot's picture stands for, added to the slot's icon; its idle loop starts
    // with the first one of its kind.
    void of_add_target_critter(engine::Node* icon, const std::string& picture);
    // The idle loop of the critters standing for targets of that picture.
    void of_loop_critter_idle(const std::string& picture);
};
