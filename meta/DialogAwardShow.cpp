#include "meta/DialogAwardShow.h"

DialogAwardShow* DialogAwardShow::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogAwardShow>(parent, z_order, listener);
}

void DialogAwardShow::of_init_ui() {}
