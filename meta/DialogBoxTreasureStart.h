#pragma once
// Offers the win-streak treasure event. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogBoxTreasureStart : public DialogPub {
public:
    static DialogBoxTreasureStart* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
};
