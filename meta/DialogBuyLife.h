#pragma once
// Buys lives with coins. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogBuyLife : public DialogPub {
public:
    static DialogBuyLife* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
};
