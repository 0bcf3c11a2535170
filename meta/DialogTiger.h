#pragma once
// The spin wheel. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogTiger : public DialogPub {
public:
    static DialogTiger* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
};
