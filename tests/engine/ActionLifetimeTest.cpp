// When actions start, stop and never call back: tags, clean-up, self-removal, pause, hidden nodes.
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Hide.h"
#include "engine/MoveBy.h"
#include "engine/RemoveSelf.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

// The callbacks write to one log, so a test can compare the order of calls and also show that a
// call never came.
class ActionLifetimeTest : public EngineSceneTest {
protected:
    Sequence* waitThenNote(float seconds, const std::string& text) {
        // The text is captured by copy because the call comes many frames after this method has
        // returned.
        return Sequence::create({DelayTime::create(seconds), CallFunc::create([this, text] { log.push_back(text); })});
    }

    std::vector<std::string> log;
};

TEST_F(ActionLifetimeTest, AnActionRunDuringAFrameStepTakesItsFirstStepInTheNextOne) {
    // The move is added while the step is already running, so the first step leaves x at 0. The
    // second moves it by a sixtieth of 60 units, which is 1.
    node->runAction(CallFunc::create([this] { node->runAction(MoveBy::create(1, {60, 0})); }));
    TestDriver::step();
    EXPECT_EQ(node->getPositionX(), 0);
    TestDriver::step();
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
}

TEST_F(ActionLifetimeTest, StoppingByTagStopsTheFirstSuchActionOrEveryOneAndTheirCallsNeverRun) {
    struct Case {
        const char* name;
        bool all;
        std::vector<std::string> heard;
    };
    // Stopping only the first action with tag 7 leaves b to finish. Stopping them all leaves just
    // the action with tag 8.
    const Case cases[] = {{"first with the tag", false, {"b", "other"}}, {"every one with the tag", true, {"other"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        node->runAction(waitThenNote(0.5f, "a"))->setTag(7);
        node->runAction(waitThenNote(0.5f, "b"))->setTag(7);
        node->runAction(waitThenNote(0.5f, "other"))->setTag(8);
        // Ten frames are well short of the half-second wait, so all three actions are still
        // pending when the stop comes.
        TestDriver::stepFrames(10);
        EXPECT_NE(node->getActionByTag(7), nullptr);
        if (c.all) {
            node->stopAllActionsByTag(7);
        } else {
            node->stopActionByTag(7);
        }
        TestDriver::stepFrames(60);
        EXPECT_EQ(log, c.heard);
        // Null in both cases: the tagged actions were either stopped or, like b, ran to their end.
        EXPECT_EQ(node->getActionByTag(7), nullptr);
    }
}

TEST_F(ActionLifetimeTest, RemovalWithCleanUpCancelsAPendingCallAndRemovalWithoutItPausesIt) {
    Node* kept = Node::create();
    scene->addChild(kept);
    node->runAction(waitThenNote(0.5f, "cleaned"));
    kept->runAction(waitThenNote(0.5f, "kept"));
    TestDriver::stepFrames(10);
    // This reference keeps the node alive while it has no parent. It is given back only after the
    // scene holds the node again.
    kept->retain();
    node->removeFromParent();
    kept->removeFromParentAndCleanup(false);
    TestDriver::stepFrames(60);
    EXPECT_TRUE(log.empty());
    scene->addChild(kept);
    kept->release();
    // Ten frames ran before the removal, so 19 more make 29 of the 30 in half a second. The single
    // step after that must bring the call, which shows that the time without a parent was not
    // counted.
    TestDriver::stepFrames(19);
    EXPECT_TRUE(log.empty());
    TestDriver::step();
    EXPECT_EQ(log, std::vector<std::string>{"kept"});
}

TEST_F(ActionLifetimeTest, ACallThatRemovesItsOwnNodeEndsTheSequenceThere) {
    // The middle action removes the node that runs the sequence, so the last call must not be
    // reached.
    node->runAction(Sequence::create({CallFunc::create([this] { log.push_back("before"); }), RemoveSelf::create(),
                                      CallFunc::create([this] { log.push_back("after"); })}));
    node = nullptr;  // the scene held the only reference
    TestDriver::stepFrames(3);
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionLifetimeTest, StoppingAllActionsFromACallbackStopsTheRestOfTheFrameToo) {
    // The callback stops its own sequence before the second call and also the separate action
    // below, which was due in the same frame. The log therefore stays empty.
    node->runAction(Sequence::create({CallFunc::create([this] { node->stopAllActions(); }),
                                      CallFunc::create([this] { log.push_back("same sequence"); })}));
    node->runAction(CallFunc::create([this] { log.push_back("next action"); }));
    TestDriver::step();
    EXPECT_TRUE(log.empty());
}

TEST_F(ActionLifetimeTest, HiddenNodesRunTheirActionsAndPausedNodesWait) {
    node->runAction(Sequence::create({Hide::create(), MoveBy::create(0.5f, {30, 0}), Show::create()}));
    // The move covers 30 units in 30 frames, so half of them give 15, although Hide has already
    // made the node invisible.
    TestDriver::stepFrames(15);
    EXPECT_FALSE(node->isVisible());
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    node->pause();
    TestDriver::stepFrames(60);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    node->resume();
    // The move goes on from 15 and needs only its remaining 15 frames. The 60 paused frames must
    // not make it jump ahead.
    TestDriver::stepFrames(15);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionLifetimeTest, TheSchedulersTimeScaleStretchesActionsButNotTheClock) {
    Director::instance().getScheduler().setTimeScale(0.5f);
    node->runAction(MoveBy::create(1, {100, 0}));
    // A step of one second at half speed gives the action half a second, so it covers 50 of its
    // 100 units.
    TestDriver::step(1);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
}

}  // namespace
