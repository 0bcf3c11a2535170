/*
 * Checks where a log line goes: to stderr, as priority letter, tag and text, while no LogCapture
 * exists, and into the innermost live capture otherwise.
 */
#include "engine/Log.h"

#include "engine/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using engine::Log;
using engine::LogCapture;
using engine::LogPriority;

TEST(Log, WritesToStderrWhenNothingCaptures) {
    ::testing::internal::CaptureStderr();
    Log::debug("main", "app init");
    Log::error("iap", "failed");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "D/main: app init\nE/iap: failed\n");
}

TEST(Log, CapturesLinesUntilTheCaptureEnds) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::write(LogPriority::Info, "main", "[ios iap log] il_waiting = 3");
        // Asserts rather than expects, because lines()[0] below needs at least one entry.
        ASSERT_EQ(inner.lines().size(), 1u);
        EXPECT_EQ(inner.lines()[0].priority, LogPriority::Info);
        EXPECT_EQ(inner.lines()[0].tag, "main");
        EXPECT_TRUE(inner.contains("il_waiting = 3"));
        EXPECT_FALSE(inner.contains("maxadlog"));
    }
    Log::warn("ads", "maxadlog call");
    // One line, not two: what was written while inner lived did not reach outer as well.
    ASSERT_EQ(outer.lines().size(), 1u);
    EXPECT_EQ(Log::format(outer.lines()[0]), "W/ads: maxadlog call");
    outer.clear();
    EXPECT_TRUE(outer.lines().empty());
}

}  // namespace
