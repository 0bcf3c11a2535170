/*
 * Checks a motion streak's settings and how its trail grows and fades, frame by frame. The tests
 * move the streak or let an action move it, step the engine at 60 frames a second, and then read
 * the trail, whose oldest point is at the front and newest at the back.
 */
#include "engine/MotionStreak.h"

#include "engine/MissingAssets.h"
#include "engine/MoveBy.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"

namespace {

using namespace engine;

class MotionStreakTest : public EngineSceneTest {
protected:
    MotionStreak* coinStreak() {
        MotionStreak* streak = MotionStreak::create(0.13f, 10, 60, Color3B(255, 255, 0), "pic/pub/steak.png");
        streak->setBlendFunc(BlendFunc::additive());
        node->addChild(streak, 998);
        return streak;
    }
};

TEST_F(MotionStreakTest, KeepsItsSettingsAndAMissingTextureLeavesNone) {
    MotionStreak* streak = coinStreak();
    EXPECT_FLOAT_EQ(streak->getFadeTime(), 0.13f);
    EXPECT_EQ(streak->getMinSegment(), 10);
    EXPECT_EQ(streak->getStroke(), 60);
    EXPECT_EQ(streak->getColor(), Color3B(255, 255, 0));
    EXPECT_TRUE(streak->isAdditive());
    EXPECT_NE(streak->getTexture(), nullptr);  // the generated streak picture

    // This streak is not added to the scene: the missing picture is recorded at creation, without
    // any frame being run.
    MotionStreak* bare = MotionStreak::create(0.13f, 10, 60, Color3B(255, 255, 0), "pic/pub/no_such_streak.png");
    EXPECT_EQ(bare->getTexture(), nullptr);
    EXPECT_TRUE(MissingAssets::instance().contains("pic/pub/no_such_streak.png"));
}

TEST_F(MotionStreakTest, TheTrailAddsPointsApartByTheMinimumSegmentAndDropsFadedOnes) {
    MotionStreak* streak = coinStreak();
    streak->setVisible(false);  // a hidden streak still follows its node
    streak->setPosition(100, 100);
    TestDriver::step();
    ASSERT_EQ(streak->getTrail().size(), 1u);
    EXPECT_EQ(streak->getTrail()[0].position, Vec2(100, 100));

    streak->setPosition(105, 100);  // closer than the minimum segment: no point
    TestDriver::step();
    EXPECT_EQ(streak->getTrail().size(), 1u);
    // Distance counts from the last kept point, not the last position: 112 is 12 from 100 and adds
    // a point, though it is just 7 from 105.
    streak->setPosition(112, 100);
    TestDriver::step();
    ASSERT_EQ(streak->getTrail().size(), 2u);
    EXPECT_EQ(streak->getTrail().back().position, Vec2(112, 100));
    // The point was added at age 0 in the first step, and two steps have followed.
    EXPECT_FLOAT_EQ(streak->getTrail().front().age, 2 / 60.0f);

    // Aged 8 frames (past 0.13 s), the first point has faded.
    TestDriver::stepFrames(5);
    // The first point is now 7/60 s old, about 0.117 s, which is still under 0.13.
    EXPECT_EQ(streak->getTrail().size(), 2u);
    TestDriver::step();
    ASSERT_EQ(streak->getTrail().size(), 1u);
    EXPECT_EQ(streak->getTrail().front().position, Vec2(112, 100));

    // Moving on, the trail follows and stays within the fade time.
    streak->runAction(MoveBy::create(1, Vec2(600, 0)));
    TestDriver::advance(1);
    // 600 units in 60 frames make 10 a frame, about the minimum segment, so a frame adds at most
    // one point. Ages from 0 to 7/60 s allow eight points, and the bound leaves room for one more.
    EXPECT_LE(streak->getTrail().size(), 9u);
    for (const MotionStreak::TrailPoint& point : streak->getTrail()) {
        EXPECT_LT(point.age, 0.13f);
    }
    streak->reset();
    EXPECT_TRUE(streak->getTrail().empty());
}

}  // namespace
