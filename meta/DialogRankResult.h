#pragma once
// The ranking race's standings and prizes. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogRankResult : public DialogPub {
public:
    static DialogRankResult* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
};
