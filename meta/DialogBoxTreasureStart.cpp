#include "meta/DialogBoxTreasureStart.h"

DialogBoxTreasureStart* DialogBoxTreasureStart::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogBoxTreasureStart>(parent, z_order, listener);
}

void DialogBoxTreasureStart::of_init_ui() {}
