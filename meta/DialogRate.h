#pragma once
// Asks the player to rate the game. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogRate : public DialogPub {
public:
    static DialogRate* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
};
