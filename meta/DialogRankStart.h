#pragma once
// Announces the ranking race. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogRankStart : public DialogPub {
public:
    static DialogRankStart* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
};
