#include "meta/DialogBuyCoins.h"

DialogBuyCoins* DialogBuyCoins::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogBuyCoins>(parent, z_order, listener);
}

void DialogBuyCoins::of_show_sale_dialog(engine::Node* /*parent*/, DialogListener* /*listener*/, float /*force*/) {}

void DialogBuyCoins::of_init_ui() {}
