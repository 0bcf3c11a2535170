#pragma once
// The little-building task: the snowman at the stage shown so far, the progress bar, the three gift boxes
// with their messages and the task's countdown. Each time it is built it animates one counted step that
// has not been shown, granting and showing that step's reward; its continue button (and the back key)
// opens a new task when one may open, reports 22 and closes.

#include "common/DialogPub.h"

#include <cstdint>

namespace engine {
class SkeletonAnimation;
}  // namespace engine

class DialogLittleBuilding : public DialogPub {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_little_building/dialog_snowman_show.csb";
    static constexpr const char* kBarLayout = "csb/tovelbraskquorp_ui_little_building/node_snowman_loading_bar.csb";
    static constexpr const char* kGrewEffect = "csb/tovelbraskquorp_ui_little_building/effect_snowman_grew.csb";
    static constexpr const char* kSkeleton = "spine/xueren.skel";
    static constexpr int kOpenEndFrame = 40;
    static constexpr int kExitFrame = 50;
    static constexpr int kBarFramesPerStep = 21;
    static constexpr int kBoxes = 3;
    static constexpr int kAwardZOrder = 999;
    // The bar moves a second after the dialog opens; the step counts a second after that.
    static constexpr float kStepDelay = 1;

    static DialogLittleBuilding* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
    // Opens a new task when one may open, reports 22 with no sender when there is a listener, closes.
    void on_continue();
    // A box's tap shows its reward message (hiding the others); a second tap hides it.
    void on_box(int box);
    // Writes the time left and runs again a second later, for as long as the dialog exists.
    void of_refresh_time();
    // A box stays until its step has been shown.
    void of_refresh_boxes();

    engine::SkeletonAnimation* snowman = nullptr;  // in "node_spine_snowman_pos"; owned by the tree

private:
    void show_progress();
    // The two halves of a step's animation: the bar fills, then the step is counted and rewarded.
    void play_bar();
    void show_step();
    void set_continue_enabled(bool enabled);
};
