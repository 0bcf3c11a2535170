#pragma once
// The continue dialog, offered when a level is lost by moves, time or escaping bugs: pay to continue or to
// skip the level, or give up. It reads the fail reason from the manager's hand-over text and reports 12
// declined, 13 continued or 14 skipped to its listener.

#include "common/DialogPub.h"

#include <cstdint>
#include <string>

class DialogContinue : public DialogPub {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/dialog_continue.csb";
    static constexpr int kOpenEndFrame = 80;

    static DialogContinue* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
    // The close button and the back key: the player gives up.
    void on_exit();
    void of_give_up();

    bool busy = false;  // an action is under way
    std::int64_t continue_price = 900;
    std::int64_t skip_price = 1800;
    std::string gift;         // "goon_bomb" or empty
    std::string fail_reason;  // the hand-over text the dialog was opened with
};
