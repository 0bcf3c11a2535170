#pragma once
// Shows an award over a gift box that jumps, opens and leaves: up to ten items of the award text in the
// hand-over text, which it also grants unless the text is "ONLY_SHOW:". With "NEED_BOX_TOUCH:" the box
// waits for a tap. Its end goes to the listener as code 19 (the listener closes it); without one it closes
// itself.

#include "common/DialogPub.h"

#include <string>

class DialogAwardShow : public DialogPub {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/dialog_award_show.csb";
    static constexpr int kOpenEndFrame = 30;
    static constexpr int kExitFrame = 100;
    static constexpr int kBoxOpenStart = 50;
    static constexpr int kBoxOpenEnd = 90;
    static constexpr int kSlots = 10;
    static constexpr const char* kSkeleton = "spine/lihe_buy.skel";
    static constexpr const char* kAtlas = "spine/lihe_buy.atlas";
    static constexpr const char* kSkeletonName = "spine_award_gift_box";
    static constexpr const char* kBoxOpenMovie = "csb/tovelbraskquorp_effect_2021/eff_lihe.csb";
    // The count labels of coins are drawn at this part of their scale.
    static constexpr float kCoinCountScale = 0.7f;

    std::string award_text;   // the hand-over text at opening, without its prefixes
    bool box_opened = true;   // false while the gift box waits for the tap
    bool closing = false;     // the end has been triggered; later taps do nothing
    int shown_items = 0;      // slots filled

    static DialogAwardShow* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
    // The one button: opens a waiting box, then ends the dialog.
    void on_button_close();
    void of_open_box();
    void of_finish();

private:
    void of_show_items();
    void of_fit_gifts();
    void of_add_gift_box();
};
