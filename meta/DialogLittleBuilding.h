#pragma once
// The little-building task and its stages. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogLittleBuilding : public DialogPub {
public:
    static DialogLittleBuilding* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
};
