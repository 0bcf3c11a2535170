#pragma once
// Asks the player to rate the game. Like-it records the rating and hands it to the Java side; close simply
// goes away. Either way it closes itself and reports 17 (no sender) to a listener.

#include "common/DialogPub.h"

class DialogRate : public DialogPub {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/dialog_rate.csb";
    static constexpr int kOpenEndFrame = 80;
    static constexpr int kExitFrame = 100;
    // Save file holding "true" once the player pressed like-it.
    static constexpr const char* kRatedKey = "_ttt_kkk_qqq_aaa_bbb_0666";

    static DialogRate* make(engine::Node* parent, int z_order, DialogListener* listener);
    // Whether the player has rated.
    static bool is_rated();

    void of_init_ui() override;
    void on_likeit();
    // Does what like-it does; no button calls it.
    void on_email();
    void on_close();

private:
    bool closed_ = false;
};
