/*
 * Sits between the board and a real BoardScene, logging each call by name before acting on it.
 * Calls of the scene's own flow are forwarded in both modes, while panel and word calls go through
 * to_panels, which forwards them only when passing through. Calls that return a value can't use
 * to_panels, so they repeat its check and supply a neutral answer when standing in. The wrapped
 * scene is held by reference and must outlive the recorder.
 */
#include "tests/support/RecordingBoardScene.h"

#include <algorithm>

// Compares whole names, so counting "of_play_girl_clapping" leaves out "of_play_girl_clapping_2".
int RecordingBoardScene::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// --- The scene's own flow goes on to the scene.

engine::Node* RecordingBoardScene::of_scene_node() {
    // Recording comes before forwarding, so if the scene calls back through this object, the
    // nested call lands after the outer one in calls.
    record("of_scene_node");
    return scene_.of_scene_node();
}

void RecordingBoardScene::of_stop_clock() {
    record("of_stop_clock");
    scene_.of_stop_clock();
}

bool RecordingBoardScene::is_bonus_skipped() const {
    // The override is const, which is why calls is mutable: even a query leaves an entry.
    record("is_bonus_skipped");
    return scene_.is_bonus_skipped();
}

bool RecordingBoardScene::is_continue_offered() {
    record("is_continue_offered");
    return scene_.is_continue_offered();
}

void RecordingBoardScene::of_offer_continue() {
    record("of_offer_continue");
    scene_.of_offer_continue();
}

void RecordingBoardScene::of_start_level_end() {
    record("of_start_level_end");
    scene_.of_start_level_end();
}

// --- The panels and words hear it only when it passes through.

void RecordingBoardScene::of_refresh_minigame_progress() {
    // The lambda receives the wrapped scene from to_panels, so the call reaches that scene and not
    // this recorder again.
    to_panels("of_refresh_minigame_progress", [](BoardScene& scene) { scene.of_refresh_minigame_progress(); });
}

void RecordingBoardScene::of_play_word_nomoremove() {
    to_panels("of_play_word_nomoremove", [](BoardScene& scene) { scene.of_play_word_nomoremove(); });
}

void RecordingBoardScene::of_play_word_outoftime() {
    to_panels("of_play_word_outoftime", [](BoardScene& scene) { scene.of_play_word_outoftime(); });
}

void RecordingBoardScene::of_play_word_nomorematch() {
    to_panels("of_play_word_nomorematch", [](BoardScene& scene) { scene.of_play_word_nomorematch(); });
}

void RecordingBoardScene::of_play_word_none() {
    to_panels("of_play_word_none", [](BoardScene& scene) { scene.of_play_word_none(); });
}

void RecordingBoardScene::of_play_word_shuffling() {
    to_panels("of_play_word_shuffling", [](BoardScene& scene) { scene.of_play_word_shuffling(); });
}

void RecordingBoardScene::of_play_praise_word() {
    to_panels("of_play_praise_word", [](BoardScene& scene) { scene.of_play_praise_word(); });
}

void RecordingBoardScene::of_play_win_complete() {
    to_panels("of_play_win_complete", [](BoardScene& scene) { scene.of_play_win_complete(); });
}

void RecordingBoardScene::of_play_win_logo() {
    to_panels("of_play_win_logo", [](BoardScene& scene) { scene.of_play_win_logo(); });
}

engine::Node* RecordingBoardScene::of_panel_up_node() {
    record("of_panel_up_node");
    // Standing in, there is no panel, so the board gets null and must cope without a node.
    return passing_ ? scene_.of_panel_up_node() : nullptr;
}

void RecordingBoardScene::of_refresh_up() {
    to_panels("of_refresh_up", [](BoardScene& scene) { scene.of_refresh_up(); });
}

void RecordingBoardScene::of_refresh_target(bool collected, const std::string& picture) {
    // Capturing the arguments by reference is fine here, because to_panels runs the lambda before
    // it returns and keeps no copy.
    to_panels("of_refresh_target", [&](BoardScene& scene) { scene.of_refresh_target(collected, picture); });
}

std::vector<std::string> RecordingBoardScene::of_play_target_collect(const std::vector<std::string>& pictures,
                                                                     int row, int col, const Cell* before) {
    record("of_play_target_collect");
    // The empty list tells the board that no picture is flying to a target, so there is no flight
    // for it to count.
    return passing_ ? scene_.of_play_target_collect(pictures, row, col, before) : std::vector<std::string>{};
}

void RecordingBoardScene::of_play_coin_add(int row, int col, int count) {
    to_panels("of_play_coin_add", [&](BoardScene& scene) { scene.of_play_coin_add(row, col, count); });
}

void RecordingBoardScene::of_show_coin_award() {
    to_panels("of_show_coin_award", [](BoardScene& scene) { scene.of_show_coin_award(); });
}

// Works in two directions. Passing through, it appends the scene's delay to win_delays; standing
// in, it reads win_delays from the front. The delays of one run can thus be handed to a second
// recorder, which replays the same timing without panels.
float RecordingBoardScene::of_get_win_delay() const {
    record("of_get_win_delay");
    if (passing_) {
        // The scene is asked once and the stored value is returned, so the log holds exactly what
        // the board was told.
        win_delays.push_back(scene_.of_get_win_delay());
        return win_delays.back();
    }
    // With 0.5 and 1.5 handed in, the answers are 0.5, 1.5 and then 0 for each further call; the
    // index stops at the end of the list.
    return delays_answered_ < win_delays.size() ? win_delays[delays_answered_++] : 0;
}

void RecordingBoardScene::of_play_moves_warning() {
    to_panels("of_play_moves_warning", [](BoardScene& scene) { scene.of_play_moves_warning(); });
}

void RecordingBoardScene::of_play_fail_bug_up(const std::vector<CellPos>& cells) {
    // Only the name is logged; the cells reach the scene but are not kept in calls.
    to_panels("of_play_fail_bug_up", [&](BoardScene& scene) { scene.of_play_fail_bug_up(cells); });
}

void RecordingBoardScene::of_play_special_drop() {
    to_panels("of_play_special_drop", [](BoardScene& scene) { scene.of_play_special_drop(); });
}

void RecordingBoardScene::of_play_girl_smiling() {
    to_panels("of_play_girl_smiling", [](BoardScene& scene) { scene.of_play_girl_smiling(); });
}

void RecordingBoardScene::of_play_girl_cheer() {
    to_panels("of_play_girl_cheer", [](BoardScene& scene) { scene.of_play_girl_cheer(); });
}

void RecordingBoardScene::of_play_girl_clapping() {
    to_panels("of_play_girl_clapping", [](BoardScene& scene) { scene.of_play_girl_clapping(); });
}

void RecordingBoardScene::of_play_girl_clapping_2() {
    to_panels("of_play_girl_clapping_2", [](BoardScene& scene) { scene.of_play_girl_clapping_2(); });
}

void RecordingBoardScene::of_play_girl_win() {
    to_panels("of_play_girl_win", [](BoardScene& scene) { scene.of_play_girl_win(); });
}

void RecordingBoardScene::of_play_girl_nervous() {
    to_panels("of_play_girl_nervous", [](BoardScene& scene) { scene.of_play_girl_nervous(); });
}

void RecordingBoardScene::of_play_girl_thinking() {
    to_panels("of_play_girl_thinking", [](BoardScene& scene) { scene.of_play_girl_thinking(); });
}

engine::Node* RecordingBoardScene::of_panel_down_node() {
    record("of_panel_down_node");
    // Same rule as for the upper panel: the real node when passing through, null when standing in.
    return passing_ ? scene_.of_panel_down_node() : nullptr;
}

void RecordingBoardScene::of_refresh_down() {
    to_panels("of_refresh_down", [](BoardScene& scene) { scene.of_refresh_down(); });
}

void RecordingBoardScene::of_refresh_charge() {
    to_panels("of_refresh_charge", [](BoardScene& scene) { scene.of_refresh_charge(); });
}
