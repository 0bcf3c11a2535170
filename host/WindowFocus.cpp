/*
 * Calls a callback only when the background state flips, so repeated frames with equal focus do
 * nothing.
 */
#include "host/WindowFocus.h"

void WindowFocus::observe(bool focused) {
    if (focused) {
        seen_focus_ = true;
        if (in_background_) {
            in_background_ = false;
            foreground_();
        }
        return;
    }
    if (seen_focus_ && !in_background_) {
        in_background_ = true;
        background_();
    }
}
