#pragma once
// The win-streak treasure's boxes and countdown. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogBoxTreasureShow : public DialogPub {
public:
    static DialogBoxTreasureShow* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
};
