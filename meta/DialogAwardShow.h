#pragma once
// Shows, and grants, the award text of the hand-over text. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogAwardShow : public DialogPub {
public:
    static DialogAwardShow* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
};
