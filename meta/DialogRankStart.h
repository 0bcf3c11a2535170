#pragma once
// Invites the player to a new ranking race: its one button (and the back key) starts the race, reports 21
// and closes, so that the level start goes on.

#include "common/DialogPub.h"

class DialogRankStart : public DialogPub {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_competition/dialog_rank_start.csb";
    static constexpr int kOpenEndFrame = 40;
    static constexpr int kExitFrame = 50;

    static DialogRankStart* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
    // Starts the race at the manager's level, reports 21 with no sender and closes.
    void on_continue();
};
