/*
 * Runs a circling action on a node and compares the node's position after a step with points
 * worked out here from the centre and the radius. The first test lets the engine drive the action
 * frame by frame; the second calls startWithTarget and update by hand, to show that progress hangs
 * on the number of updates. The last covers the calls that yield null.
 */
#include "common/CircleAround.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"

#include <cmath>
#include <vector>

namespace {

using engine::TestDriver;
using engine::Vec2;

const Vec2 kCentre(300, 200);
constexpr float kRadius = 100;

// Zero degrees gives (400, 200) and 90 degrees gives (300, 300).
Vec2 onCircle(double degrees) {
    const double radians = degrees * std::acos(-1.0) / 180;
    return {static_cast<float>(kCentre.x + kRadius * std::cos(radians)),
            static_cast<float>(kCentre.y + kRadius * std::sin(radians))};
}

class CircleAroundTest : public EngineSceneTest {};

TEST_F(CircleAroundTest, StepsOneFixedAngleEachFrameForTheFramesItsDurationSpans) {
    struct Case {
        float duration;
        double frame_interval;
        double degrees_per_step;
        // A step is 360 degrees divided by the frames in the duration: 2 s at 1/60 s is 120 frames
        // of 3 degrees.
        int steps;  // frames until it is done
    };
    const std::vector<Case> cases = {
        {1, 1.0 / 60, 6, 60},     {2, 1.0 / 60, 3, 120},   {1, 1.0 / 30, 12, 30},
        {0, 1.0 / 60, 360, 1},    // one step, no division by zero
        {0.005f, 1.0 / 60, 360, 1},  // shorter than a frame: one step too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s at " << c.frame_interval << " s a frame");
        engine::Director::instance().setAnimationInterval(c.frame_interval);
        // The origin lies off the circle, so the first step has to place the node on it.
        node->setPosition(0, 0);
        node->runAction(CircleAround::create(c.duration, kCentre, kRadius));
        for (int step = 1; step <= c.steps; ++step) {
            TestDriver::step(c.frame_interval);
            const Vec2 expected = onCircle(step * c.degrees_per_step);
            ASSERT_NEAR(node->getPositionX(), expected.x, 2e-3) << "step " << step;
            ASSERT_NEAR(node->getPositionY(), expected.y, 2e-3) << "step " << step;
        }
        // The action must be gone right after its last step, or it would move the node during the
        // next case too.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(CircleAroundTest, TurnsByStepsNotByTime) {
    // Stepped past its duration, a one-second circle at 60 frames a second is round again at its first point.
    const engine::RefPtr<CircleAround> circle = CircleAround::create(1, kCentre, kRadius);
    circle->startWithTarget(node);
    circle->update(0.5f);
    const Vec2 first = node->getPosition();
    EXPECT_NEAR(first.x, onCircle(6).x, 1e-3);
    EXPECT_NEAR(first.y, onCircle(6).y, 1e-3);
    // Sixty more updates of 6 degrees lead from 6 to 366 degrees, the same point.
    for (int step = 2; step <= 61; ++step) {
        circle->update(0.5f);
    }
    EXPECT_NEAR(node->getPositionX(), first.x, 2e-3);
    EXPECT_NEAR(node->getPositionY(), first.y, 2e-3);
}

TEST_F(CircleAroundTest, CannotBeCopiedOrReversed) {
    const engine::RefPtr<CircleAround> circle = CircleAround::create(1, kCentre, kRadius);
    EXPECT_EQ(circle->clone(), nullptr);
    EXPECT_EQ(circle->reverse(), nullptr);
    EXPECT_EQ(CircleAround::create(-1, kCentre, kRadius), nullptr);
}

}  // namespace
