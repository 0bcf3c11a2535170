/*
 * Checks ArrowTo, an action that flies a node along a Bézier curve and turns it to face its
 * motion. Each step sets the position from the curve and the rotation from the move since the
 * previous step, so the expected angles depend on the step length. The control points and the end
 * are positions in the parent and not offsets from the start.
 */
#include "common/ArrowTo.h"

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"

#include <cmath>
#include <vector>

namespace {

using engine::BezierConfig;
using engine::TestDriver;
using engine::Vec2;

// Exact in binary, so four steps add up to exactly one second.
constexpr double kQuarter = 0.25;  // frames of a quarter of a one-second flight

// The same heading whichever way round it is written.
float headingDifference(float a, float b) {
    // -180 and 180 are the same heading: they differ by 360, which fmod turns into 0. A difference
    // of 350 counts as 10.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::fmin(d, 360 - d);
}

// A straight flight from the origin at constant speed.
BezierConfig straightTo(const Vec2& end) {
    // Control points at one and two thirds of the way make the curve linear in time, so half the
    // time is half the distance.
    return {end / 3, end * (2.0f / 3), end};
}

class ArrowToTest : public EngineSceneTest {};

TEST_F(ArrowToTest, FliesAlongItsCurveFacingEachStepsMotion) {
    struct Sample {
        float x, y, rotation;
    };
    // start (100, 100); rotation = 90 - the direction from the previous sample, in degrees
    const std::vector<Sample> samples = {
        {163.75f, 103.125f, 87.1936f}, {250, 162.5f, 55.4563f}, {336.25f, 240.625f, 47.8298f}, {400, 300, 47.0350f}};
    node->setPosition(100, 100);
    node->runAction(ArrowTo::create(1, {{160, 50}, {340, 250}, {400, 300}}, 90));
    for (const Sample& sample : samples) {
        TestDriver::step(kQuarter);
        EXPECT_NEAR(node->getPositionX(), sample.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), sample.y, 1e-3);
        EXPECT_NEAR(node->getRotation(), sample.rotation, 1e-3);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ArrowToTest, AStraightFlightKeepsOneHeading) {
    struct Case {
        const char* name;
        Vec2 end;
        float angle_offset;
        float rotation;  // after every step
    };
    // Rotation is the offset minus the direction: flying left with offset 90 gives 90 - 180 = -90.
    // A flight to its own start has no direction, so the node keeps the 33 degrees set below.
    const std::vector<Case> cases = {
        {"right", {120, 0}, 0, 0},      {"right, offset", {120, 0}, 90, 90}, {"left", {-120, 0}, 0, -180},
        {"left, offset", {-120, 0}, 90, -90}, {"up", {0, 120}, 90, 0}, {"down", {0, -120}, 90, 180},
        {"nowhere keeps its own", {0, 0}, 90, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->setPosition(0, 0);
        node->setRotation(33);
        node->runAction(ArrowTo::create(1, straightTo(c.end), c.angle_offset));
        for (int frame = 0; frame < 4; ++frame) {
            TestDriver::step(kQuarter);
            EXPECT_LT(headingDifference(node->getRotation(), c.rotation), 1e-3f) << node->getRotation();
        }
        EXPECT_EQ(node->getPosition(), c.end);
    }
}

TEST_F(ArrowToTest, AnOutsideMoveShiftsTheRestOfThePath) {
    node->runAction(ArrowTo::create(1, straightTo({120, 60}), 0));
    TestDriver::stepFrames(2, kQuarter);
    EXPECT_EQ(node->getPosition(), Vec2(60, 30));
    // The push of 5 px is kept for the rest of the flight: x is 90 + 5 = 95 at three quarters, and
    // the node ends at 125 and not at 120.
    node->setPosition(node->getPosition() + Vec2(5, 0));
    TestDriver::step(kQuarter);
    EXPECT_NEAR(node->getPositionX(), 95, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 45, 1e-4);
    TestDriver::step(kQuarter);
    EXPECT_NEAR(node->getPositionX(), 125, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 60, 1e-4);
}

TEST_F(ArrowToTest, LandsExactlyOnTheEndPoint) {
    // Here start + (end - start) misses the end by a rounding step.
    node->setPosition(17.3f, 17.3f);
    node->runAction(ArrowTo::create(1, {{30, 5}, {-8, 2}, {0.123f, 0.123f}}, 90));
    TestDriver::advance(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Compared without a tolerance on purpose: the last step has to give the end point itself, not
    // a sum that comes close to it.
    EXPECT_EQ(node->getPosition(), Vec2(0.123f, 0.123f));
}

TEST_F(ArrowToTest, CopiesFlyTheSameWayAndThereIsNoReverse) {
    // The original is never run, only its clones, so the RefPtr here keeps it alive for the checks
    // at the end.
    const engine::RefPtr<ArrowTo> flight = ArrowTo::create(0.5f, {{160, 50}, {340, 250}, {400, 300}}, 90);
    engine::Node* other = engine::Node::create();
    scene->addChild(other);
    node->runAction(flight->clone());
    other->runAction(flight->clone());
    for (int frame = 0; frame < 30; ++frame) {
        TestDriver::step();
        ASSERT_EQ(other->getPosition(), node->getPosition());
        ASSERT_EQ(other->getRotation(), node->getRotation());
    }
    EXPECT_EQ(node->getPosition(), Vec2(400, 300));
    EXPECT_EQ(flight->reverse(), nullptr);
    // A negative duration is refused with a null pointer, while zero is accepted.
    EXPECT_EQ(ArrowTo::create(-1, straightTo({1, 0}), 0), nullptr);
}

TEST_F(ArrowToTest, AZeroDurationJumpsToTheEndFacingIt) {
    node->runAction(ArrowTo::create(0, straightTo({0, 50}), 0));
    TestDriver::step();
    EXPECT_EQ(node->getPosition(), Vec2(0, 50));
    // With no time to fly, the heading comes from the whole way at once: straight up is 90
    // degrees, and 0 - 90 = -90.
    EXPECT_FLOAT_EQ(node->getRotation(), -90);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
