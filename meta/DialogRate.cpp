#include "meta/DialogRate.h"

DialogRate* DialogRate::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogRate>(parent, z_order, listener);
}

void DialogRate::of_init_ui() {}
