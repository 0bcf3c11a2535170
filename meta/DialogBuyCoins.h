#pragma once
// The coin shop and its sale offers. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogBuyCoins : public DialogPub {
public:
    static DialogBuyCoins* make(engine::Node* parent, int z_order, DialogListener* listener);
    // Opens a sale offer when the offer rules allow one; force raises the chance.
    static void of_show_sale_dialog(engine::Node* parent, DialogListener* listener, float force);

    void of_init_ui() override;
};
