#include "meta/DialogTiger.h"

DialogTiger* DialogTiger::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogTiger>(parent, z_order, listener);
}

void DialogTiger::of_init_ui() {}
