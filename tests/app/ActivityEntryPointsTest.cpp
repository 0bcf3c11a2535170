/*
 * Checks that a purchase result reported to the entry points waits for the next frame step, and
 * then changes the items of the manager present at that step.
 */
#include "app/ActivityEntryPoints.h"

#include "engine/MainThreadQueue.h"
#include "engine/TestDriver.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "tests/support/ManagerTest.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// Differs from 1 and 2, the states the two results leave, so that a change shows.
constexpr std::int32_t kPending = 9;

using ActivityEntryPointsTest = ManagerTest;

TEST_F(ActivityEntryPointsTest, ResultsFromAnotherThreadReachThePlayerItemsAtTheNextFrameStep) {
    struct Case {
        const char* name;
        void (*report)();
        std::int32_t buy_state;
    };
    const Case cases[] = {
        {"bought", [] { ActivityEntryPoints::buyItemOk(std::string("tovel_brask_quorp.c.0099")); }, 1},
        {"failed", [] { ActivityEntryPoints::buyItemFail(); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->items->buy_state = kPending;
        std::thread java(c.report);
        // The report has returned by now, so a state still pending proves that the result waits
        // for the step and is not merely late.
        java.join();
        EXPECT_EQ(g->items->buy_state, kPending);
        engine::TestDriver::step(1.0 / 60);
        EXPECT_EQ(g->items->buy_state, c.buy_state);
    }
}

TEST_F(ActivityEntryPointsTest, AResultGoesToTheManagerOfTheFrameThatRunsIt) {
    ActivityEntryPoints::buyItemOk("tovel_brask_quorp.c.0099");
    // The items of the manager at the time of the post are gone.
    TovelManager::of_recreate();
    g->items->buy_state = kPending;
    engine::TestDriver::step(1.0 / 60);
    EXPECT_EQ(g->items->buy_state, 1);
    EXPECT_TRUE(engine::MainThreadQueue::instance().empty());
}

}  // namespace
