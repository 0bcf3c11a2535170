#include "meta/DialogBuyLife.h"

DialogBuyLife* DialogBuyLife::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogBuyLife>(parent, z_order, listener);
}

void DialogBuyLife::of_init_ui() {}
