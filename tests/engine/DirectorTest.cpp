/*
 * Pins down what one frame step does and in which order, and how scene changes, a stopped loop and
 * interval callbacks behave over many steps. Tests set up scenes, actions and posted tasks, drive
 * them with TestDriver, and mostly compare a shared log of strings with the expected sequence.
 * Scene changes are requests that take effect during a later step, so a test steps once before it
 * looks at the new running scene.
 */
#include "engine/Director.h"

#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/MainThreadQueue.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

// A node that writes its per-frame updates to a log.
struct Logger : Node {
    // Borrowed, not owned. `create` fills it in before the node can be updated, and the vector has
    // to outlive every update of the node.
    std::vector<std::string>* log = nullptr;
    void update(float /*dt*/) override { log->push_back("update " + getName()); }
    static Logger* create(std::vector<std::string>* log, const std::string& name) {
        auto* node = new Logger();
        node->log = log;
        node->setName(name);
        return autoreleaseIfInit(node, node->init());
    }
};

class DirectorTest : public EngineTest {
protected:
    Director& director() { return Director::instance(); }
    CallFunc* note(const std::string& text) {
        // The text is copied into the closure, but `log` is reached through `this`, so the action
        // must not run once the fixture is gone.
        return CallFunc::create([this, text] { log.push_back(text); });
    }
    std::vector<std::string> log;
};

// The work is set up in a different order from the one expected, for example the priority 5 node
// before the priority -1 node and the input after the action. The log therefore shows the order of
// the phases in a step and not the order of the calls. Lower priorities update first.
TEST_F(DirectorTest, AFrameStepRunsInputTasksUpdatesCallbacksActionsThenTheSceneChange) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    Logger* late = Logger::create(&log, "priority 5");
    Logger* early = Logger::create(&log, "priority -1");
    scene->addChild(late);
    scene->addChild(early);
    late->scheduleUpdate(5);
    early->scheduleUpdate(-1);
    early->schedule([this](float) { log.push_back("interval callback"); }, "tick");
    early->runAction(note("action"));
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode, Event*) { log.push_back("input"); };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, scene);
    director().getEventDispatcher().queueKey(KeyCode::Back, false);
    MainThreadQueue::instance().post([this] { log.push_back("task"); });
    Scene* next = Scene::create();
    // Asked for before the step, yet the callback below still finds the old scene running: the
    // change comes after the actions of the same step, so they never see a half-changed scene.
    director().replaceScene(next);
    early->runAction(CallFunc::create([this, next] {
        log.push_back(director().getRunningScene() == next ? "already replaced" : "not replaced yet");
    }));

    TestDriver::step();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "task", "update priority -1", "update priority 5",
                                             "interval callback", "action", "not replaced yet"}));
    EXPECT_EQ(director().getRunningScene(), next);
}

TEST_F(DirectorTest, EachStepAdvancesTheClockByItsTimeInWholeNanoseconds) {
    Clock::set(1000);
    // A sixtieth of a second rounds to 16,666,667 ns, so 60 steps make 1,000,000,020 ns and just
    // pass the full second. Cut down to 16,666,666 ns they would stop 40 ns short, and the whole
    // seconds would still read 1000.
    TestDriver::stepFrames(60);
    EXPECT_EQ(Clock::wholeSeconds(), 1001);
    TestDriver::advance(899);
    EXPECT_EQ(Clock::wholeSeconds(), 1900);
    EXPECT_NEAR(Clock::now(), 1900, 0.02);
}

TEST_F(DirectorTest, ReplacingTheSceneEndsTheOldScenesActionsEvenIfItIsKept) {
    // The reference keeps the replaced scene alive, so what ends its actions is leaving the stage
    // and not destruction.
    RefPtr<Scene> old = Scene::create();
    director().runWithScene(old.get());
    Node* node = Node::create();
    old->addChild(node);
    node->runAction(Sequence::create({DelayTime::create(0.5f), note("old scene call")}));
    director().replaceScene(Scene::create());
    TestDriver::step();
    EXPECT_FALSE(old->isRunning());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    TestDriver::stepFrames(60);
    EXPECT_TRUE(log.empty());
}

TEST_F(DirectorTest, APushedOverSceneWaitsAndGoesOnAfterThePop) {
    Scene* below = Scene::create();
    director().runWithScene(below);
    below->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), note("below")})));
    director().pushScene(Scene::create());
    TestDriver::step();
    EXPECT_EQ(director().getSceneCount(), 2u);
    // A second is long enough for about ten rounds of the 0.1 second loop, so the empty log shows
    // that the covered scene stood still.
    TestDriver::stepFrames(60);
    EXPECT_TRUE(log.empty());
    director().popScene();
    TestDriver::step();
    EXPECT_EQ(director().getRunningScene(), below);
    // Six frames are 0.1 seconds, enough to finish one round of the loop and too short for two.
    // The scene went on with its action and did not catch up on the covered second.
    TestDriver::stepFrames(6);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(DirectorTest, AStoppedFrameLoopAdvancesOnlyTheClockAndTheTasks) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    scene->runAction(Sequence::create({DelayTime::create(0.05f), note("action")}));
    director().stopAnimation();
    MainThreadQueue::instance().post([this] { log.push_back("task"); });
    Clock::set(10);
    TestDriver::stepFrames(30);
    EXPECT_EQ(log, std::vector<std::string>{"task"});
    // 30 frames of 1/60 second move the clock from 10 to 10.5, although the action's 0.05 second
    // delay made no progress.
    EXPECT_NEAR(Clock::now(), 10.5, 1e-6);
    director().startAnimation();
    // Three frames are exactly the 0.05 seconds the delay needs, all of it counted after the
    // restart.
    TestDriver::stepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"task", "action"}));
}

TEST_F(DirectorTest, TheVisibleSizeIsTheDevicesScreenUntilAViewIsGivenAndSettingsAreRecorded) {
    EXPECT_EQ(director().getVisibleSize(), Size(1080, 1920));
    TestDriver::setVisibleSize({240, 320});
    EXPECT_EQ(director().getVisibleSize(), Size(240, 320));
    GLView* view = GLView::create("My Game");
    director().setOpenGLView(view);
    // The view takes over the size set before it existed, and a later change of the visible size
    // still gets through to the director.
    EXPECT_EQ(view->getFrameSize(), Size(240, 320));
    TestDriver::setVisibleSize({1080, 2340});
    EXPECT_EQ(director().getVisibleSize(), Size(1080, 2340));
    EXPECT_EQ(director().getVisibleOrigin(), Vec2(0, 0));
    EXPECT_EQ(director().getAnimationInterval(), 1.0 / 60);
    director().setProjection(Projection::TwoD);
    EXPECT_EQ(director().getProjection(), Projection::TwoD);
}

TEST_F(DirectorTest, IntervalCallbacksFireOnTimeAsOftenAsAskedAndOnlyWhileTheirNodeIsActive) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    std::vector<float> ticks;
    scene->schedule([&ticks](float dt) { ticks.push_back(dt); }, "tick", 1);
    scene->scheduleOnce([this](float) { log.push_back("once"); }, "once", 0.5f);
    // The numbers are the interval, the number of calls and the delay before the first. Nothing is
    // logged in the first 59 frames, then two calls follow and the callback unschedules itself.
    scene->schedule([this](float) { log.push_back("twice"); }, "twice", 0.25f, 2, 1);
    // 59 frames are about 0.983 seconds, one frame short of the one-second interval. The next step
    // completes it, and the callback is handed the time since its start, about 1.
    TestDriver::stepFrames(59);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(log, std::vector<std::string>{"once"});
    TestDriver::step();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0], 1, 1e-4);
    TestDriver::stepFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"once", "twice", "twice"}));
    EXPECT_FALSE(scene->isScheduled("twice"));
    scene->pause();
    TestDriver::stepFrames(120);
    // The second tick came at two seconds, before the pause. The count stays at 2 through the
    // paused frames, and again after the resume because the callback is unscheduled first.
    EXPECT_EQ(ticks.size(), 2u);
    scene->resume();
    scene->unschedule("tick");
    TestDriver::stepFrames(120);
    EXPECT_EQ(ticks.size(), 2u);
}

}  // namespace
