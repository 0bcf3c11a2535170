#pragma once
// The seven-day login reward. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogSevenDayLogin : public DialogPub {
public:
    static DialogSevenDayLogin* make(engine::Node* parent, int z_order, DialogListener* listener);
    // The day whose reward is due today; 0 when today's has been given.
    static int of_get_award_day();

    void of_init_ui() override;
};
