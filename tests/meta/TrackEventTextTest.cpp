/*
 * Pins the text format of an analytics event: the event name first, then one key=value line per
 * added value, in order.
 */
#include "meta/TrackEventText.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Values aren't escaped, so "a=b;c" keeps its equals sign and a reader must split at the first
// one.
TEST(TrackEventText, LinesOfKeyEqualsValueAfterTheEventName) {
    TrackEventText text("tool_use");
    text.add("tool_name", "hammer")
        .add("count", std::int64_t{-12})
        .add("small", 3)
        .add("flag", true)
        .add("off", false)
        .add("empty", std::string())
        .add("raw", std::string("a=b;c"));
    EXPECT_EQ(text.text(),
              "u_event=tool_use\r\ntool_name=hammer\r\ncount=-12\r\nsmall=3\r\nflag=1\r\noff=0\r\nempty=\r\n"
              "raw=a=b;c\r\n");
}

TEST(TrackEventText, OneLine) {
    EXPECT_EQ(TrackEventText::line("u_level", 7), "u_level=7\r\n");
}

}  // namespace
