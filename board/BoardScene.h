#pragma once
// What the board asks of the level scene and its panels: the scene's node and its flow (the level timer, the
// bonus skip, the continue offer, the level's end), the scene's words and effects, the top panel's labels,
// targets and girl, and the bottom panel's tools and charge meter. The level scene implements it and hands it
// to the board when it builds it, so that the board never reaches into the scene's classes.
// Every operation runs on the engine's main thread and returns at once; none reports a failure.

#include "level/CellPos.h"

#include <cstdint>
#include <string>
#include <vector>

class Cell;

namespace engine {
class Node;
}  // namespace engine

class BoardScene {
public:
    virtual ~BoardScene() = default;

    // --- The level scene.

    // The node below which the board finds the layout children it draws into or lights ("panel_game",
    // "panel_green_for_video", "button_video_box_gaming", "spine_lihe_panel_down",
    // "node_panel_down_gift_pos_effect"); the board adds a "panel_game" of its own when there is none.
    virtual engine::Node* of_scene_node() = 0;
    // The win sequence stops the level timer.
    virtual void of_stop_clock() = 0;
    // Tap to continue was pressed during the bonus phase of a won level: the rest of the bonus settles at once.
    virtual bool is_bonus_skipped() const = 0;
    // The continue dialog is on the scene.
    virtual bool is_continue_offered() = 0;
    // Opens the continue dialog over the scene; it reads its fail text from the manager's hand-over text,
    // which the board writes first.
    virtual void of_offer_continue() = 0;
    // The board has left the screen: the level-end flow takes over.
    virtual void of_start_level_end() = 0;
    // The story minigame's progress, after each clear round; nothing outside story levels.
    virtual void of_refresh_minigame_progress() = 0;

    // --- The scene's words and effects.

    // The words of the GameEndReasons 0, 1, 2 and 3.
    virtual void of_play_word_nomoremove() = 0;
    virtual void of_play_word_outoftime() = 0;
    virtual void of_play_word_nomorematch() = 0;
    virtual void of_play_word_none() = 0;
    virtual void of_play_word_shuffling() = 0;
    // A praise word; the scene keeps them apart in time.
    virtual void of_play_praise_word() = 0;
    // The win-complete effect and the pulsing tap-to-continue button.
    virtual void of_play_win_complete() = 0;
    virtual void of_play_win_logo() = 0;

    // --- The top panel.

    // Its layout node (holding "node_moves_left_added"), or null.
    virtual engine::Node* of_panel_up_node() = 0;
    // The score, the moves or time and the extra-moves labels.
    virtual void of_refresh_up() = 0;
    // The target slots' counts and check marks; a slot whose picture is `picture` counts one landed flight.
    virtual void of_refresh_target(bool collected, const std::string& picture) = 0;
    // The pictures fly from the cell to their target slots; answers the names that the targets counted.
    virtual std::vector<std::string> of_play_target_collect(const std::vector<std::string>& pictures, int row,
                                                            int col, const Cell* before) = 0;
    // count coins fly from the cell to the coin counter.
    virtual void of_play_coin_add(int row, int col, int count) = 0;
    // The coin counter in place of the targets.
    virtual void of_show_coin_award() = 0;
    // Sets the coins the level awards (the counter's count), as a story's finish does.
    virtual void of_set_coin_count(std::int64_t coins) = 0;
    // Seconds to wait before the win sequence, by the first unfinished target.
    virtual float of_get_win_delay() const = 0;
    virtual void of_play_moves_warning() = 0;
    // The ghost pieces at the cells grow as they escape.
    virtual void of_play_fail_bug_up(const std::vector<CellPos>& cells) = 0;
    virtual void of_play_special_drop() = 0;
    // The girl's reactions.
    virtual void of_play_girl_smiling() = 0;
    virtual void of_play_girl_cheer() = 0;
    virtual void of_play_girl_clapping() = 0;
    virtual void of_play_girl_clapping_2() = 0;
    virtual void of_play_girl_win() = 0;
    virtual void of_play_girl_nervous() = 0;
    virtual void of_play_girl_thinking() = 0;

    // --- The bottom panel.

    // Its layout node (holding "node_effect", "node_bar" and "charge_tool_pub_down"), or null.
    virtual engine::Node* of_panel_down_node() = 0;
    // The three tool items and the charge bar, after a tool was used.
    virtual void of_refresh_down() = 0;
    // The charge bar runs to the player's charge.
    virtual void of_refresh_charge() = 0;
};
