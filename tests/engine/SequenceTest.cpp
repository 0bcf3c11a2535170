#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/IntervalAction.h"
#include "engine/MoveBy.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Speed.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

// Calls that write to a log.
class SequenceTest : public EngineSceneTest {
protected:
    CallFunc* note(const std::string& text) {
        return CallFunc::create([this, text] { log.push_back(text); });
    }

    std::vector<std::string> log;
};

TEST_F(SequenceTest, AWaitOfZeroThenACallRunsInTheNextFrameStepNotAtOnce) {
    node->runAction(Sequence::create({DelayTime::create(0), note("called")}));
    EXPECT_TRUE(log.empty());
    TestDriver::step();
    EXPECT_EQ(log, std::vector<std::string>{"called"});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, TimeLeftOverAtTheEndOfAPartGoesToTheNextPartInTheSameStep) {
    node->runAction(Sequence::create({DelayTime::create(0.1f), note("a"), MoveBy::create(0.1f, {10, 0}), note("b")}));
    struct Step {
        std::vector<std::string> log;
        float x;
    };
    // Steps of 0.07 s: the wait ends inside the second step, the move inside the third.
    const Step expected[] = {{{}, 0}, {{"a"}, 4}, {{"a", "b"}, 10}};
    for (const Step& step : expected) {
        TestDriver::step(0.07);
        EXPECT_EQ(log, step.log);
        EXPECT_NEAR(node->getPositionX(), step.x, 1e-4);
    }
}

TEST_F(SequenceTest, SpawnPartsEndAtTheirOwnTimesAndTheSpawnAtTheLongest) {
    node->runAction(Spawn::create({MoveBy::create(0.2f, {20, 0}), Sequence::create({DelayTime::create(0.1f), note("half")}),
                                   ScaleTo::create(0.15f, 3)}));
    struct Step {
        std::size_t calls;
        float x;
        float scale;
        std::size_t running;
    };
    const Step expected[] = {{0, 5, 1.6666667f, 1}, {1, 10, 2.3333333f, 1}, {1, 15, 3, 1}, {1, 20, 3, 0}};
    for (const Step& step : expected) {
        TestDriver::step(0.05);
        EXPECT_EQ(log.size(), step.calls);
        EXPECT_NEAR(node->getPositionX(), step.x, 1e-4);
        EXPECT_NEAR(node->getScale(), step.scale, 1e-4);
        EXPECT_EQ(node->getNumberOfRunningActions(), step.running);
    }
}

TEST_F(SequenceTest, RepeatRunsWholeRoundsWithinOneLongStep) {
    node->runAction(Repeat::create(Sequence::create({MoveBy::create(0.1f, {1, 0}), note("round")}), 3));
    TestDriver::step(0.25);
    EXPECT_NEAR(node->getPositionX(), 2.5f, 1e-4);
    EXPECT_EQ(log.size(), 2u);
    TestDriver::step(0.25);
    EXPECT_NEAR(node->getPositionX(), 3, 1e-4);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, RepeatForeverCarriesItsTimeFromRoundToRoundAndNeverEnds) {
    node->runAction(RepeatForever::create(Sequence::create({RotateBy::create(0.5f, 90), note("turn")})));
    TestDriver::stepFrames(5, 0.2);
    EXPECT_NEAR(node->getRotation(), 180, 1e-3);
    EXPECT_EQ(log.size(), 2u);
    TestDriver::step(0.2);
    EXPECT_NEAR(node->getRotation(), 216, 1e-3);
    TestDriver::stepFrames(600);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(log.size(), 22u);
}

TEST_F(SequenceTest, ALandingOfFiveStepsEndsOnTheFrameThatReachesItsSummedDuration) {
    std::vector<FiniteTimeAction*> steps = {Spawn::create({ScaleTo::create(0.08f, 1.2f), MoveBy::create(0.08f, {0, -12})})};
    for (int i = 0; i < 4; ++i) {
        steps.push_back(Spawn::create({ScaleTo::create(0.12f, 1), MoveBy::create(0.12f, {0, 3})}));
    }
    node->runAction(Sequence::create(steps));
    // 0.56 s at 60 frames a second: 33.6 frames, so the 34th ends it.
    TestDriver::stepFrames(33);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    TestDriver::step();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-4);
}

TEST_F(SequenceTest, SpeedScalesTheTimeOfTheActionItWraps) {
    node->runAction(Speed::create(MoveBy::create(1, {100, 0}), 2));
    TestDriver::step(0.25);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-4);
    TestDriver::step(0.25);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, ClonesRunApartOnTwoNodesAndReverseRunsThePartsBackwards) {
    Sequence* path = Sequence::create({MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 20})});
    Node* other = Node::create();
    node->getParent()->addChild(other);
    node->runAction(path);
    other->runAction(path->clone());
    TestDriver::step(0.75);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    EXPECT_EQ(other->getPosition(), Vec2(10, 10));
    TestDriver::step(0.25);
    Sequence* back = Sequence::create({MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 20})})->reverse();
    node->runAction(back);
    TestDriver::step(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_EQ(Sequence::create({MoveBy::create(1, {}), note("x")})->clone()->getDuration(), 1.0f);
}

// Waits as a delay does, but is not one: the sequence steps it in full every frame.
class PlainWait : public IntervalAction {
public:
    explicit PlainWait(float seconds) {
        initWithDuration(seconds);
        autorelease();
    }
};

TEST_F(SequenceTest, ADelayPartEndsInTheSameStepAsAnyOtherWaitOfItsLength) {
    struct Case {
        const char* name;
        float before;  // a move ahead of the delay
        float delay;
        double dt;
    };
    const Case cases[] = {{"a long delay", 0.6f, 2.0f, TestDriver::kFrame},
                          {"a delay first", 0, 0.1f, TestDriver::kFrame},
                          {"whole frames", 0, 10 / 60.0f, TestDriver::kFrame},
                          {"uneven steps", 0.25f, 0.35f, 0.013},
                          {"steps longer than the delay", 0.1f, 0.01f, 0.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->setPosition(0, 0);
        Node* other = Node::create();
        scene->addChild(other);
        std::vector<int> ended_at[2];
        int frame = 0;
        Node* nodes[2] = {node, other};
        for (int kind = 0; kind < 2; ++kind) {
            FiniteTimeAction* wait = kind == 0 ? static_cast<FiniteTimeAction*>(DelayTime::create(c.delay))
                                               : new PlainWait(c.delay);
            nodes[kind]->runAction(Sequence::create({MoveBy::create(c.before, {10, 0}), wait,
                                                     CallFunc::create([&, kind] { ended_at[kind].push_back(frame); }),
                                                     MoveBy::create(0.1f, {0, 10})}));
        }
        for (frame = 0; frame < 400; ++frame) {
            TestDriver::step(c.dt);
            EXPECT_EQ(node->getPosition(), other->getPosition()) << "frame " << frame;
        }
        EXPECT_EQ(ended_at[0].size(), 1u);
        EXPECT_EQ(ended_at[0], ended_at[1]);
        other->removeFromParent();
    }
}

}  // namespace
