#pragma once
// Records every call the board makes through BoardScene, in order, with the win delays it is answered.
// Standing in, it replaces the level scene's panels and words: it answers as panels that are not there (no
// panel nodes, no counted flights) and gives the win delays it is handed, 0 once they run out. Passing
// through, the panels and words hear every call as well. The scene's own flow (its node, its clock, the bonus
// skip, the continue offer and the level's end) always goes on to the scene.

#include "board/BoardScene.h"

#include <cstddef>
#include <string>
#include <vector>

class RecordingBoardScene : public BoardScene {
public:
    enum class Panels { StandIn, PassThrough };

    RecordingBoardScene(BoardScene& scene, Panels panels) : scene_(scene), passing_(panels == Panels::PassThrough) {}

    // How many times the board made the call of that name.
    int count(const std::string& call) const;

    engine::Node* of_scene_node() override;
    void of_stop_clock() override;
    bool is_bonus_skipped() const override;
    bool is_continue_offered() override;
    void of_offer_continue() override;
    void of_start_level_end() override;
    void of_refresh_minigame_progress() override;

    void of_play_word_nomoremove() override;
    void of_play_word_outoftime() override;
    void of_play_word_nomorematch() override;
    void of_play_word_none() override;
    void of_play_word_shuffling() override;
    void of_play_praise_word() override;
    void of_play_win_complete() override;
    void of_play_win_logo() override;

    engine::Node* of_panel_up_node() override;
    void of_refresh_up() override;
    void of_refresh_target(bool collected, const std::string& picture) override;
    std::vector<std::string> of_play_target_collect(const std::vector<std::string>& pictures, int row, int col,
                                                    const Cell* before) override;
    void of_play_coin_add(int row, int col, int count) override;
    void of_show_coin_award() override;
    float of_get_win_delay() const override;
    void of_play_moves_warning() override;
    void of_play_fail_bug_up(const std::vector<CellPos>& cells) override;
    void of_play_special_drop() override;
    void of_play_girl_smiling() override;
    void of_play_girl_cheer() override;
    void of_play_girl_clapping() override;
    void of_play_girl_clapping_2() override;
    void of_play_girl_win() override;
    void of_play_girl_nervous() override;
    void of_play_girl_thinking() override;

    engine::Node* of_panel_down_node() override;
    void of_refresh_down() override;
    void of_refresh_charge() override;

    mutable std::vector<std::string> calls;  // every call, in order
    // The win delays answered, in order: passing through, the panels' own; standing in, those handed in.
    mutable std::vector<float> win_delays;

private:
    void record(const char* call) const { calls.emplace_back(call); }
    // Records a call of the panels or words and, passing through, lets them hear it.
    template <typename Call>
    void to_panels(const char* name, Call call) {
        record(name);
        if (passing_) {
            call(scene_);
        }
    }

    BoardScene& scene_;
    bool passing_;
    mutable std::size_t delays_answered_ = 0;
};
