/*
 * Checks who hears a touch or key, in which order, and when a listener stops the rest from hearing
 * it. The two helpers attach logging listeners to nodes of one running scene, TestDriver plays the
 * input, and the log is compared with the expected lines. Order follows drawing: what is drawn
 * last is asked first. A listener's life is tied to its node, so taking the node out of the scene
 * also ends its listening.
 */
#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

class EventDispatcherTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        // The scene has to be running before a test starts, since listeners on nodes that are not
        // shown hear nothing.
        TestDriver::runScene(scene);
    }

    EventDispatcher& dispatcher() { return Director::instance().getEventDispatcher(); }

    // A layer at that z-order whose touch listener claims (or not) and logs what it hears.
    Layer* touchLayer(const std::string& name, int z, bool claims, bool swallows, Node* parent = nullptr) {
        Layer* layer = Layer::create();
        layer->setName(name);
        (parent != nullptr ? parent : scene)->addChild(layer, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // `name` and `claims` are captured by value because the listener is called long after this
        // helper has returned. The returned flag decides whether the listener also gets the moves
        // and the end of this touch.
        listener->onTouchBegan = [this, name, claims](Touch* touch, Event*) {
            log.push_back(name + " began at " + std::to_string(static_cast<int>(touch->getLocation().x)));
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch* touch, Event*) {
            log.push_back(name + " moved by " + std::to_string(static_cast<int>(touch->getDelta().x)));
        };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
        return layer;
    }

    // A keyboard listener on a node that logs released keys and may stop them there.
    EventListenerKeyboard* keyListener(Node* node, const std::string& name, bool stops) {
        auto* listener = EventListenerKeyboard::create();
        listener->onKeyReleased = [this, name, stops](KeyCode key, Event* event) {
            // Keys are logged by their enum number, so Back appears as 6 and Backspace as 7 in the
            // expected lines.
            log.push_back(name + " " + std::to_string(static_cast<int>(key)));
            if (stops) {
                // Meant for the listener asked first: the ones on nodes drawn below it then do not
                // get this key.
                event->stopPropagation();
            }
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

// The layers are added in the order 0, 2, 1, so the log follows z and not insertion. "middle"
// returns false and drops out after the beginning. "moved by 3" is the step from x 10 to x 13.
TEST_F(EventDispatcherTest, TouchesGoTopDrawnFirstAndOnlyClaimersHearTheRest) {
    touchLayer("bottom", 0, true, false);
    touchLayer("top", 2, true, false);
    touchLayer("middle", 1, false, false);
    TestDriver::touchBegan({10, 0});
    TestDriver::touchMoved({13, 0});
    TestDriver::touchEnded({13, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"top began at 10", "middle began at 10", "bottom began at 10",
                                             "top moved by 3", "bottom moved by 3", "top ended", "bottom ended"}));
}

// Both layers ask for swallowing, and the two cases differ just in whether the dialog claims.
// Swallowing without a claim has no effect: the refused touch goes on to the screen, which then
// gets the end as well.
TEST_F(EventDispatcherTest, ASwallowingClaimerKeepsTheTouchFromTheListenersBelowIt) {
    struct Case {
        const char* name;
        bool claims;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"claimed and swallowed", true, {"dialog began at 5", "dialog ended"}},
        {"refused, so it passes on", false, {"dialog began at 5", "screen began at 5", "screen ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Takes the layers of the previous case away together with their listeners, which would
        // otherwise add lines to this case's log.
        scene->removeAllChildren();
        touchLayer("screen", 0, true, true);
        touchLayer("dialog", 10, c.claims, true);
        TestDriver::tap({5, 5});
        EXPECT_EQ(log, c.heard);
    }
}

// A child with negative z is drawn before its parent, so it is asked after it. Children with z 0
// or more would come before the parent in the asking order.
TEST_F(EventDispatcherTest, DrawingOrderPutsNegativeZChildrenBelowTheirParent) {
    Layer* parent = touchLayer("parent", 0, false, false);
    touchLayer("behind", -1, false, false, parent);
    touchLayer("front", 1, false, false, parent);
    TestDriver::touchBegan({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"front began at 1", "parent began at 1", "behind began at 1"}));
}

TEST_F(EventDispatcherTest, TheTopKeyListenerStopsTheKeyFromReachingTheScreensBelow) {
    Layer* screen = Layer::create();
    scene->addChild(screen, 0);
    Layer* dialog = Layer::create();
    screen->addChild(dialog, 10);
    keyListener(screen, "screen", false);
    keyListener(dialog, "dialog", true);
    // A full key press and a bare release each give one log line, as the listener reacts to the
    // release alone.
    TestDriver::key(KeyCode::Back);
    TestDriver::keyReleased(KeyCode::Backspace);
    EXPECT_EQ(log, (std::vector<std::string>{"dialog 6", "dialog 7"}));
    log.clear();
    // With the dialog gone, its listener no longer stops the key, and the same press now reaches
    // the screen.
    dialog->removeFromParent();
    TestDriver::key(KeyCode::Back);
    EXPECT_EQ(log, std::vector<std::string>{"screen 6"});
}

// Follows one listener through the life of its node: silent before the node is in the scene, heard
// while it is shown, silent while it is paused, and removed when the node is.
TEST_F(EventDispatcherTest, AListenerAddedBeforeItsNodeIsShownWaitsAndCleanUpRemovesIt) {
    Layer* dialog = Layer::create();
    keyListener(dialog, "dialog", true);
    TestDriver::key(KeyCode::Back);
    EXPECT_TRUE(log.empty());
    scene->addChild(dialog);
    TestDriver::key(KeyCode::Back);
    EXPECT_EQ(log, std::vector<std::string>{"dialog 6"});
    dialog->pause();
    TestDriver::key(KeyCode::Back);
    // Still the single line from before the pause.
    EXPECT_EQ(log.size(), 1u);
    dialog->resume();
    dialog->removeFromParent();
    // Counts the listeners left in the dispatcher, so it also catches one that stays registered
    // but silent.
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}

TEST_F(EventDispatcherTest, QueuedInputWaitsForTheNextFrameStep) {
    touchLayer("layer", 0, true, false);
    // Goes to the dispatcher directly and not through TestDriver's touch helpers. Both events
    // wait, and a single step delivers them in the order they were queued.
    dispatcher().queueTouch(TouchPhase::Began, 0, {7, 7});
    dispatcher().queueTouch(TouchPhase::Ended, 0, {7, 7});
    EXPECT_TRUE(log.empty());
    TestDriver::step();
    EXPECT_EQ(log, (std::vector<std::string>{"layer began at 7", "layer ended"}));
}

}  // namespace
