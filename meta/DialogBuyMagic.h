#pragma once
// Buys the booster named by the hand-over text with coins. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogBuyMagic : public DialogPub {
public:
    static DialogBuyMagic* make(engine::Node* parent, int z_order, DialogListener* listener);
    // With the chance, offers one of the three pre-game boosters.
    static void of_show_buymagic_dialog(engine::Node* parent, DialogListener* listener, float chance);

    void of_init_ui() override;
};
