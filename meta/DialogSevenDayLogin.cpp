#include "meta/DialogSevenDayLogin.h"

DialogSevenDayLogin* DialogSevenDayLogin::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogSevenDayLogin>(parent, z_order, listener);
}

int DialogSevenDayLogin::of_get_award_day() {
    return 0;
}

void DialogSevenDayLogin::of_init_ui() {}
