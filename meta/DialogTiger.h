#pragma once
// The spin wheel: eight weighted prize slots, one spin every 300 s after a rewarded video. The prize is
// drawn once when the dialog is built, so every spin of one dialog stops on the same slot; the wheel turns
// for 6 s, then the award dialog shows and grants the prize and the wait starts again. It reports 28 with
// no sender at the end of every spin and when it closes itself.

#include "common/DialogPub.h"

#include <cstdint>
#include <string>
#include <vector>

class DialogTiger : public DialogPub {
public:
    struct TigerOne {
        std::string award;         // one item, as an award text
        std::int64_t weight = 0;   // relative chance
        float start_angle = 0;     // degrees
        float end_angle = 0;
    };

    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/dialog_spin.csb";
    static constexpr const char* kRootName = "DialogTiger_current";
    static constexpr int kOpenEndFrame = 80;
    static constexpr int kExitFrame = 100;
    static constexpr const char* kVideoPlace = "n_video_spin";
    static constexpr const char* kNoVideoToast = "Sorry, there are no advertisements to play.";
    static constexpr float kSpinSeconds = 6;
    // Whole turns and the pointer's offset: the wheel stops at this less 45 degrees per slot.
    static constexpr int kSpinDegrees = 4680;
    static constexpr float kPollSeconds = 0.1f;
    static constexpr int kAwardZOrder = 999;

    std::vector<TigerOne> prizes;   // the slots in wheel order
    std::int64_t selected = 0;      // the drawn slot; 0 when nothing could be drawn
    engine::Node* wheel = nullptr;  // "sp_pie", which turns; not owned
    bool spinning = false;          // a video or a spin is under way

    static DialogTiger* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
    // The slots of the wheel, then the draw.
    void of_init_prizes();
    // The weighted draw with rand().
    void of_pick_prize();
    // Shows the spin button or the countdown.
    void of_refresh_free();
    void of_refresh_tick();
    void on_spin();
    void of_video_wait();
    void of_do_spin();
    void of_spin_end();
    void on_exit();

private:
    bool closed_ = false;
};
