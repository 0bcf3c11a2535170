// The top display's girl: her reactions, their 2-second throttle, the nervous loop when little is left and the
// win that locks her.

#include "game/PanelUp.h"

#include "board/PanelGame.h"
#include "engine/Clock.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <string>
#include <vector>

namespace {

using engine::TestDriver;

class PanelUpGirlTest : public LevelSceneTest {
protected:
    // Sample level 3, with no idle hint to make her think, past the gap of her reaction at the build.
    PanelUp& open() {
        // Samples count from zero, so 2 opens level 3. ASSERT_NE works only in functions that
        // return void, hence EXPECT_NE in one that returns a reference.
        EXPECT_NE(openSample(2), nullptr);
        layer->clock_running = false;
        TestDriver::advance(PanelUp::kGirlReactionGap + 0.1);
        return *layer->panel_up;
    }

    // Goes through layer on each call, so it follows the level opened last; open() has to run
    // first.
    std::string playing() const { return layer->panel_up->girl->getCurrentAnimation(); }
};

TEST_F(PanelUpGirlTest, SheStandsByInHerNodeAtAThirdOfHerSize) {
    PanelUp& panel = open();
    ASSERT_NE(panel.girl, nullptr);
    EXPECT_EQ(panel.girl->getParent()->getName(), "node_girl");
    EXPECT_FLOAT_EQ(panel.girl->getScaleX(), 0.3f);
    EXPECT_NE(panel.girl->getData(), nullptr);
    EXPECT_EQ(panel.girl->getData(), g->role_skeletons.girl.get());
}

TEST_F(PanelUpGirlTest, AReactionWithinTwoSecondsOfAnAcceptedOneIsDropped) {
    PanelUp& panel = open();
    panel.of_play_girl_smiling();
    EXPECT_EQ(playing(), "smiling");
    // The stamp of the accepted smile. The thought 1.5 s later falls inside the 2-second window,
    // the one at 2.1 s outside it.
    const double accepted = panel.last_reaction_time;
    TestDriver::advance(1.5);
    panel.of_play_girl_thinking();
    EXPECT_EQ(playing(), "idle");  // the smile is over; the thought is dropped
    EXPECT_EQ(panel.last_reaction_time, accepted);  // the window does not move
    TestDriver::advance(0.6);
    panel.of_play_girl_thinking();
    EXPECT_EQ(playing(), "thinking");
}

TEST_F(PanelUpGirlTest, AReactionDroppedForAWonLevelOrALockedGirlStillMovesTheWindow) {
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "won");
        PanelUp& panel = open();
        if (locked) {
            panel.of_play_girl_win();
        } else {
            board().play.passed = true;
        }
        // open() has waited out the gap, so in the won case the throttle does not stop the clap;
        // the won level does, and the stamp still moves to now.
        const std::string before = playing();
        panel.of_play_girl_clapping();
        EXPECT_EQ(playing(), before);
        EXPECT_EQ(panel.last_reaction_time, engine::Clock::now());
    }
}

TEST_F(PanelUpGirlTest, WithLittleLeftEveryReactionEndsInTheNervousLoop) {
    struct Case {
        const char* name;
        std::int64_t moves_total, moves_left, time_total, time_left;
        std::vector<std::string> after;  // the animations that follow the reaction, the last looping
    };
    // One row on each side of each limit: 4 moves and 10 seconds bring the nervous loop, 5 and 11
    // do not. The last row has moves_left at 0 and still ends in idle, so zero moves do not count
    // on a level whose moves_total is 0.
    const Case cases[] = {
        {"4 moves left", 30, 4, 0, 0, {"jinzhang1", "jinzhang2"}},
        {"5 moves left", 30, 5, 0, 0, {"idle"}},
        {"10 seconds left", 0, 0, 60, 10, {"jinzhang1", "jinzhang2"}},
        {"11 seconds left", 0, 0, 60, 11, {"idle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelUp& panel = open();
        g->moves_total = c.moves_total;
        g->moves_left = c.moves_left;
        g->time_total = c.time_total;
        g->time_left = c.time_left;
        panel.of_play_girl_cheer();
        std::vector<std::string> seen{playing()};
        // Samples every half second for 4 seconds and records only changes, so an animation
        // shorter than the step could be missed and a repeated one is listed once.
        for (int i = 0; i < 8; ++i) {
            TestDriver::advance(0.5);
            if (playing() != seen.back()) {
                seen.push_back(playing());
            }
        }
        std::vector<std::string> expected{"smiling", "clapping"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(seen, expected);
        EXPECT_TRUE(panel.girl->isCurrentLooping());
    }
}

TEST_F(PanelUpGirlTest, TheWinLocksHerOnceAndTheNervousReactionIsNotThrottled) {
    PanelUp& panel = open();
    panel.of_play_girl_nervous();
    EXPECT_EQ(playing(), "nervous1");
    // No time has passed since the nervous reaction, yet the win plays at once.
    panel.of_play_girl_win();
    EXPECT_TRUE(panel.girl_locked);
    EXPECT_EQ(playing(), "smiling");
    TestDriver::advance(1.3);
    EXPECT_EQ(playing(), "clapping");
    EXPECT_TRUE(panel.girl->isCurrentLooping());
    // A second run would start again from the smile.
    panel.of_play_girl_win();  // acts once
    EXPECT_EQ(playing(), "clapping");
    for (int i = 0; i < 3; ++i) {
        // Waits past the gap each time, so it is the lock and not the throttle that keeps her
        // clapping.
        TestDriver::advance(PanelUp::kGirlReactionGap + 0.1);
        panel.of_play_girl_smiling();
        EXPECT_EQ(playing(), "clapping");
    }
}

}  // namespace
