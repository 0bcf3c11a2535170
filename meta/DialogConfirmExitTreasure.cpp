#include "meta/DialogConfirmExitTreasure.h"

DialogConfirmExitTreasure* DialogConfirmExitTreasure::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogConfirmExitTreasure>(parent, z_order, listener);
}

void DialogConfirmExitTreasure::of_init_ui() {}
