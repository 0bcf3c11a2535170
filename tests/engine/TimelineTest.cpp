/*
 * Checks a Timeline that moves the nodes of a layout file by key frames. The fixture writes one
 * movie file and builds its node tree; a timeline made from the same file is a separate object
 * that binds its tracks to nodes by name path. A range is set with play or playRange, TestDriver
 * steps move it on, and the results are read from the nodes. Where a test runs a second timeline
 * on the movie, it stops the first one before, since both would write to the same nodes.
 */
#include "engine/Timeline.h"

#include "engine/LayoutLoader.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"
#include "tests/support/TempAssetRoot.h"

#include <string>

namespace {

using namespace engine;

// "node_a" moves and fades (holding 200 from frame 20 to 40); "sp_b" inside it scales, turns and appears.
const char* const kMovie = R"({
  "node": {"name": "movie", "children": [{"name": "node_a", "children": [{"name": "sp_b"}]}]},
  "timeline": {
    "length": 60,
    "ranges": {"open": [0, 30], "close": [30, 60]},
    "nodes": {
      "node_a": {
        "position": [{"frame": 0, "value": [0, 0]}, {"frame": 30, "value": [300, 60]}],
        "opacity": [{"frame": 0, "value": 0}, {"frame": 20, "value": 200, "tween": false}, {"frame": 40, "value": 100}]
      },
      "node_a/sp_b": {
        "scale": [{"frame": 10, "value": 1}, {"frame": 20, "value": [2, 3]}],
        "rotation": [{"frame": 0, "value": 0}, {"frame": 60, "value": 90}],
        "visible": [{"frame": 0, "value": false}, {"frame": 15, "value": true}]
      },
      "node_missing": {"position": [{"frame": 0, "value": [5, 5]}]}
    }
  }
})";

class TimelineTest : public EngineSceneTest {
protected:
    // The file has to be written before createNode loads it, and the movie hangs under node before
    // its parts are looked up by name.
    void SetUp() override {
        EngineSceneTest::SetUp();
        assets.write("csb/movie.csb", kMovie);
        movie = LayoutLoader::createNode("csb/movie.csb");
        node->addChild(movie);
        a = TestDriver::find("node_a");
        b = TestDriver::find("sp_b");
    }

    // A timeline of the movie, running on it, counting its last-frame callbacks.
    Timeline* runTimeline() {
        Timeline* timeline = LayoutLoader::createTimeline("csb/movie.csb");
        // Bound here at once, so showFrame and play change the nodes without waiting for a step.
        timeline->runOn(movie);
        timeline->setLastFrameCallback([this] { ++last_frames; });
        return timeline;
    }

    // A member, so it is constructed before SetUp writes into it and destroyed only after
    // TearDown.
    TempAssetRoot assets;
    Node* movie = nullptr;
    Node* a = nullptr;
    Node* b = nullptr;
    int last_frames = 0;
};

TEST_F(TimelineTest, KeyFramesBlendLinearlyBetweenThemAtChosenFrames) {
    struct Case {
        int frame;
        Vec2 position;
        int opacity;
        Vec2 scale;
        float rotation;
        bool visible;
    };
    // At frame 5 the position is 300 * 5 / 30 = 50 and 60 * 5 / 30 = 10, the opacity 200 * 5 / 20
    // = 50 and the rotation 90 * 5 / 60 = 7.5. The scale still has its first key's value there,
    // since that key is at 10; at 15 it is halfway, 1.5 and 2. At 25 the opacity is still 200
    // because its key turns the tween off, and at 45 position, opacity and scale are past their
    // last keys and keep those values.
    const Case cases[] = {
        {0, {0, 0}, 0, {1, 1}, 0, false},          {5, {50, 10}, 50, {1, 1}, 7.5f, false},
        {15, {150, 30}, 150, {1.5f, 2}, 22.5f, true}, {25, {250, 50}, 200, {2, 3}, 37.5f, true},
        {45, {300, 60}, 100, {2, 3}, 67.5f, true},   {60, {300, 60}, 100, {2, 3}, 90, true},
    };
    Timeline* timeline = runTimeline();
    // Two tracks on "node_a" and three on "sp_b" make the five.
    EXPECT_EQ(timeline->getBoundTrackCount(), 5u);  // "node_missing" is skipped
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        timeline->showFrame(c.frame);
        EXPECT_EQ(timeline->getCurrentFrame(), c.frame);
        EXPECT_EQ(a->getPosition(), c.position);
        EXPECT_EQ(a->getOpacity(), c.opacity);
        EXPECT_EQ(b->getScaleX(), c.scale.x);
        EXPECT_EQ(b->getScaleY(), c.scale.y);
        EXPECT_FLOAT_EQ(b->getRotation(), c.rotation);
        EXPECT_EQ(b->isVisible(), c.visible);
    }
}

TEST_F(TimelineTest, PlaysRangesOnceOrLoopingWithTheLastFrameCallbackAtTheRightFrame) {
    struct Case {
        const char* what;
        int start;
        int end;
        bool loop;
        int steps;
        int frame;
        int last_frames;
        bool playing;
    };
    // A range played once takes end - start steps and then stays on its end. A loop shows its
    // start where the end would be: in 0 to 30 the 30th step gives frame 0 and calls back. From 10
    // to 30 a round is 20 long, so 35 steps give 10 + 35 - 20 = 25 after one wrap. An end of -1
    // stands for the last frame, 60, and a range of one frame is over at its first step.
    const Case cases[] = {
        {"once, one frame short", 0, 30, false, 29, 29, 0, true},
        {"once, at its end", 0, 30, false, 30, 30, 1, false},
        {"once, kept on its last frame", 0, 30, false, 45, 30, 1, false},
        {"once to the last frame", 30, -1, false, 30, 60, 1, false},
        {"looping, one frame short", 0, 30, true, 29, 29, 0, true},
        {"looping, wrapped once", 0, 30, true, 30, 0, 1, true},
        {"looping, in its second round", 10, 30, true, 35, 25, 1, true},
        {"looping, wrapped twice", 0, 30, true, 60, 0, 2, true},
        {"a single frame", 40, 40, false, 1, 40, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a looping timeline of the case before would go on moving the nodes and
        // adding to last_frames.
        movie->stopAllActions();
        last_frames = 0;
        Timeline* timeline = runTimeline();
        timeline->play(c.start, c.end, c.loop);
        EXPECT_EQ(timeline->getCurrentFrame(), c.start);
        TestDriver::stepFrames(c.steps);
        EXPECT_EQ(timeline->getCurrentFrame(), c.frame);
        EXPECT_EQ(last_frames, c.last_frames);
        EXPECT_EQ(timeline->isPlaying(), c.playing);
    }
}

TEST_F(TimelineTest, NamedRangesPlayTheirFrames) {
    Timeline* timeline = runTimeline();
    // An unknown name is answered with false. "close" is 30 to 60, so it shows frame 30 at once
    // and ends after 30 steps.
    EXPECT_FALSE(timeline->playRange("none", false));
    ASSERT_TRUE(timeline->playRange("close", false));
    EXPECT_EQ(a->getPosition(), Vec2(300, 60));
    TestDriver::stepFrames(30);
    EXPECT_EQ(timeline->getCurrentFrame(), 60);
    EXPECT_EQ(last_frames, 1);
}

TEST_F(TimelineTest, AFrameIsShownAtOnceWhenBoundAndAtTheFirstStepOtherwise) {
    Timeline* bound = runTimeline();
    bound->showFrame(30);
    EXPECT_EQ(a->getPosition(), Vec2(300, 60));
    bound->play(0, 30, false);
    EXPECT_EQ(a->getPosition(), Vec2(0, 0));

    movie->stopAllActions();
    Timeline* plain = LayoutLoader::createTimeline("csb/movie.csb");
    // With runAction instead of runOn the timeline is not bound yet when play is called, so the
    // nodes keep their state until the first step.
    movie->runAction(plain);
    plain->play(0, 30, false);
    EXPECT_EQ(a->getPosition(), Vec2(0, 0));  // from before
    TestDriver::step();
    EXPECT_EQ(plain->getBoundNode(), movie);
    // Frame 1 of 30: 300 / 30 = 10 and 60 / 30 = 2.
    EXPECT_EQ(a->getPosition(), Vec2(10, 2));  // the first step counts its frame
}

TEST_F(TimelineTest, PausingHoldsTheFrameAndResumingGoesOn) {
    Timeline* timeline = runTimeline();
    timeline->play(0, 30, false);
    TestDriver::stepFrames(10);
    timeline->pause();
    // These steps must not count: 10 before the pause and 20 after it make up the 30 of the range.
    TestDriver::stepFrames(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    timeline->resume();
    TestDriver::stepFrames(20);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_EQ(last_frames, 1);
}

TEST_F(TimelineTest, ATimelineBindsByNamePathUnderAnyNode) {
    // Another tree with the same names, "node_a" deeper than in the movie's own file.
    Node* holder = Node::create();
    // The wrapper puts "node_a" one level down, so the path "node_a/sp_b" has to match from where
    // "node_a" is found and not from the bound node itself.
    Node* wrapper = Node::create();
    Node* other_a = Node::create();
    Node* other_b = Node::create();
    other_a->setName("node_a");
    other_b->setName("sp_b");
    other_a->addChild(other_b);
    wrapper->addChild(other_a);
    holder->addChild(wrapper);
    node->addChild(holder);

    Timeline* timeline = LayoutLoader::createTimeline("csb/movie.csb");
    timeline->runOn(holder);
    timeline->showFrame(15);
    EXPECT_EQ(timeline->getBoundTrackCount(), 5u);
    EXPECT_EQ(other_a->getPosition(), Vec2(150, 30));
    EXPECT_EQ(other_b->getScaleX(), 1.5f);
    EXPECT_EQ(a->getPosition(), Vec2(0, 0));  // the movie's own nodes are not touched
}

TEST_F(TimelineTest, AMovieRemovingItselfAtItsLastFrameEndsItsTimeline) {
    RefPtr<Timeline> timeline = LayoutLoader::createTimeline("csb/movie.csb");  // outlives its node here
    timeline->runOn(movie);
    // Without an end the range runs to the last frame, 60, so 59 steps leave the movie in place
    // and the 60th removes it.
    timeline->play(0, false);
    // The callback takes away the node the timeline runs on during the timeline's own step. The
    // timeline has to let go of it, which the null bound node shows.
    timeline->setLastFrameCallback([this] { movie->removeFromParent(); });
    TestDriver::stepFrames(59);
    EXPECT_EQ(movie->getParent(), node);
    TestDriver::step();
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(timeline->getBoundNode(), nullptr);
}

TEST_F(TimelineTest, ANewTimelineFromTheSameFilePlaysTheExitPartAfterTheFirstIsKept) {
    Timeline* opening = runTimeline();
    opening->play(0, 30, false);
    TestDriver::stepFrames(40);
    EXPECT_EQ(movie->getNumberOfRunningActions(), 1u);  // kept on its last frame

    movie->stopAllActions();
    Timeline* exit = LayoutLoader::createTimeline("csb/movie.csb");
    exit->runOn(movie);
    exit->play(30, false);
    // Ten steps from 30 reach frame 40, where the opacity has its key of 100.
    TestDriver::stepFrames(10);
    EXPECT_EQ(a->getOpacity(), 100);
    EXPECT_EQ(exit->getCurrentFrame(), 40);

    // A clone has the same frames, but neither the binding nor the place reached.
    Timeline* copy = exit->clone();
    EXPECT_EQ(copy->getLastFrame(), 60);
    EXPECT_EQ(copy->getCurrentFrame(), 0);
    EXPECT_EQ(copy->getBoundNode(), nullptr);
}

// The twin is put on a frame directly by showFrame, with no rounds behind it, and is the measure
// for the looping movie. The comparison is exact and made at the whole frame getCurrentFrame
// reports, so a step that ends between two frames must not show a blend of them.
TEST_F(TimelineTest, LaterRoundsOfALoopShowWhatTheirFramesShowWhenPlayedAnew) {
    struct Case {
        const char* what;
        int start;
        int end;
        double dt;
    };
    const Case cases[] = {{"whole frames", 5, 45, TestDriver::kFrame},
                          {"uneven steps", 0, 30, 0.013},
                          {"steps of several frames", 12, 60, 0.07}};
    Node* twin = LayoutLoader::createNode("csb/movie.csb");
    node->addChild(twin);
    Timeline* shown = LayoutLoader::createTimeline("csb/movie.csb");
    shown->runOn(twin);
    Node* twin_a = twin->findDescendant("node_a");
    Node* twin_b = twin->findDescendant("sp_b");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        movie->stopAllActions();
        Timeline* timeline = runTimeline();
        timeline->play(c.start, c.end, true);
        for (int step = 0; step < 200; ++step) {
            // With whole frames, 5 to 45 is 40 long, so the 120 steps before this make 3 rounds.
            // The new range, 8 to 43, is 35 long and wraps twice in the 80 steps left.
            if (step == 120) {
                timeline->play(c.start + 3, c.end - 2, true);  // a new range forgets the old one's rounds
            }
            TestDriver::step(c.dt);
            shown->showFrame(timeline->getCurrentFrame());
            EXPECT_EQ(a->getPosition(), twin_a->getPosition()) << "step " << step;
            EXPECT_EQ(a->getOpacity(), twin_a->getOpacity()) << "step " << step;
            EXPECT_EQ(b->getScaleX(), twin_b->getScaleX()) << "step " << step;
            EXPECT_EQ(b->getScaleY(), twin_b->getScaleY()) << "step " << step;
            EXPECT_EQ(b->getRotation(), twin_b->getRotation()) << "step " << step;
            EXPECT_EQ(b->isVisible(), twin_b->isVisible()) << "step " << step;
        }
        EXPECT_GE(last_frames, 3);
    }
}

}  // namespace
