#include "meta/DialogRankStart.h"

DialogRankStart* DialogRankStart::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogRankStart>(parent, z_order, listener);
}

void DialogRankStart::of_init_ui() {}
