#include "meta/DialogBoxTreasureShow.h"

DialogBoxTreasureShow* DialogBoxTreasureShow::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogBoxTreasureShow>(parent, z_order, listener);
}

void DialogBoxTreasureShow::of_init_ui() {}
