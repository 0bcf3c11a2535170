#include "meta/DialogLittleBuilding.h"

DialogLittleBuilding* DialogLittleBuilding::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogLittleBuilding>(parent, z_order, listener);
}

void DialogLittleBuilding::of_init_ui() {}
