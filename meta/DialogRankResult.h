#pragma once
// The ranking race's standings: a row for every rival and one for the player, the time left and, once the
// race is over, the collect button for the place's prize. Opened after a level it first adds the level's
// pending points; then the player's row moves from its old place to its new one while the rows in its way
// slide by one place, at most one starting a frame. Its close button (and the back key) reports 20 with
// itself as sender; the listener closes it.

#include "common/DialogListener.h"
#include "common/DialogPub.h"
#include "engine/RefPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class BitmapLabel;
class ScrollView;
}  // namespace engine

class DialogRankResult : public DialogPub, public DialogListener {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_competition/dialog_rank_result.csb";
    static constexpr const char* kRowLayout = "csb/tovelbraskquorp_ui_competition/panel_rank_result_row.csb";
    static constexpr int kOpenEndFrame = 60;
    static constexpr float kRowHeight = 150;
    static constexpr float kTimingSeconds = 0.2f;
    static constexpr float kMoveDelay = 1.2f;
    static constexpr float kRowSlideSeconds = 0.5f;
    static constexpr int kAwardZOrder = 999;

    static DialogRankResult* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
    void on_close();
    // Collects a finished race's prize and shows it in the award dialog, which grants it.
    void on_collect();
    // The collect button, the time frame and the time left; runs again every 0.2 s.
    void of_timing();
    // Adds the pending points (or lets the rivals grow with time), builds the rows and places the list so
    // that the player's old place is near the middle.
    void of_init_rows();
    // The player's row goes to its new place in 1, 2 or 3 s, the list following it where it can.
    void of_play_move_self();
    // Starts one row of those in the way on its slide; while rows wait, once a frame.
    void update(float dt) override;
    void of_set_row_info(engine::Node* row, bool is_self, std::int64_t rank, std::int32_t score,
                         const std::string& avatar, const std::string& name);
    // Closes the award dialog when it reports; the ranking stays open.
    void doDialogAction(DialogPub* from, DialogAction action) override;

    // Kept for the effects a later ranking may play; nothing calls them.
    void of_play_score_info(std::int32_t points);
    void of_play_set_score_grew(engine::BitmapLabel* label, std::int32_t points);
    void of_play_add_one_score(engine::Node* node, float x, float y);
    void of_play_start(std::vector<engine::Node*>& rows, int from, int to);
    void of_play_move_row(std::vector<engine::Node*>& rows, int from, int to);

    engine::ScrollView* scroll_view = nullptr;
    engine::Node* own_row = nullptr;
    std::vector<engine::RefPtr<engine::Node>> rival_rows;   // lowest first once built
    std::vector<engine::RefPtr<engine::Node>> rows_to_move; // the rows between the old and the new place
    std::int64_t old_rank = 0;
    std::int64_t new_rank = 0;
    float old_y = 0;
    float new_y = 0;
    float top_limit = 0;
    float bottom_limit = 0;

private:
    void add_points();
    void build_rows(float inner_height);
    void place_list(float inner_height);
    void choose_rows_to_move(float inner_height);
    engine::Node* make_row(float y);
};
