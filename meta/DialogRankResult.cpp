#include "meta/DialogRankResult.h"

DialogRankResult* DialogRankResult::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogRankResult>(parent, z_order, listener);
}

void DialogRankResult::of_init_ui() {}
