#include "meta/DialogBuyMagic.h"

DialogBuyMagic* DialogBuyMagic::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogBuyMagic>(parent, z_order, listener);
}

void DialogBuyMagic::of_show_buymagic_dialog(engine::Node* /*parent*/, DialogListener* /*listener*/, float /*chance*/) {}

void DialogBuyMagic::of_init_ui() {}
