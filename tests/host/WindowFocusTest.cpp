/*
 * Checks that WindowFocus turns repeated focus readings into one background or foreground callback
 * per change.
 */
#include "host/WindowFocus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WindowFocusTest, LosingTheFocusIsTheBackgroundAndGettingItBackTheForegroundOncePerChange) {
    std::string moments;
    WindowFocus focus([&] { moments += "B"; }, [&] { moments += "F"; });
    // A window that never had focus (no window manager) is left alone.
    focus.observe(false);
    focus.observe(false);
    EXPECT_EQ(moments, "");
    // Gaining focus for the first time is no return from the background, so no F is recorded here.
    focus.observe(true);
    focus.observe(true);
    focus.observe(false);
    focus.observe(false);
    EXPECT_TRUE(focus.inBackground());
    focus.observe(true);
    focus.observe(false);
    focus.observe(true);
    EXPECT_EQ(moments, "BFBF");
    EXPECT_FALSE(focus.inBackground());
}

}  // namespace
