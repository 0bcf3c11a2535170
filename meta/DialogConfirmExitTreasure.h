#pragma once
// Asks before a level is given up while the treasure streak runs. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogConfirmExitTreasure : public DialogPub {
public:
    static DialogConfirmExitTreasure* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
};
