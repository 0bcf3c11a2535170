/*
 * Sends touches to a button and compares what its callbacks report. The button and a layer behind
 * it write to the same log, so one comparison shows the order of the events, whether a click
 * followed and whether the touch went on to what lies below. The tests change one condition at a
 * time, such as visibility, swallowing, clipping or removal from the parent, and touch the button
 * again.
 */
#include "engine/Button.h"

#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/Panel.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

const char* nameOf(TouchEventType type) {
    switch (type) {
        case TouchEventType::Began:
            return "began";
        case TouchEventType::Moved:
            return "moved";
        case TouchEventType::Ended:
            return "ended";
        case TouchEventType::Canceled:
            return "cancelled";
    }
    // Reached only by a value outside the four cases; the function still has to return a string
    // then.
    return "";
}

class ButtonTest : public EngineSceneTest {
protected:
    void SetUp() override {
        // The base class goes first, since the scene and node are used right below.
        EngineSceneTest::SetUp();
        // A layer below everything that logs the touches reaching it.
        below = Layer::create();
        // The negative order puts the layer behind the button, so the button is offered a touch
        // first.
        scene->addChild(below, -10);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            log.push_back("below");
            return true;
        };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, below);

        // A 60 x 40 button centred at (100, 100): it covers (70, 80) to (130, 120).
        button = Button::create("pic/ok.png", "pic/ok_down.png", "pic/ok_off.png");
        button->setContentSize(Size(60, 40));
        button->setPosition(100, 100);
        node->addChild(button);
        button->setTouchEventCallback([this](Node* sender, TouchEventType type) {
            // A wrong sender changes the logged text, so every comparison of the log checks the
            // sender too.
            log.push_back(std::string(nameOf(type)) + (sender == button ? "" : " from another"));
        });
        button->setClickCallback([this](Node* sender) { log.push_back(sender == button ? "click" : "click?"); });
    }

    Layer* below = nullptr;
    Button* button = nullptr;
    std::vector<std::string> log;
};

TEST_F(ButtonTest, ATouchGivesItsEventsWithTheirPositionsAndAClickWhenItEndsOnTheButton) {
    TestDriver::touchBegan(Vec2(90, 90));
    EXPECT_TRUE(button->isHighlighted());
    // Addresses are compared, so the shown picture must be the pressed picture itself and not one
    // that merely looks the same.
    EXPECT_EQ(&button->getShownPicture(), &button->getPressedPicture());
    TestDriver::touchMoved(Vec2(95, 95));
    // The touch ends at another point than it began, but (100, 110) is still inside the button, so
    // a click follows.
    TestDriver::touchEnded(Vec2(100, 110));
    EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "ended", "click"}));
    EXPECT_EQ(button->getTouchBeganPosition(), Vec2(90, 90));
    EXPECT_EQ(button->getTouchMovePosition(), Vec2(95, 95));
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(100, 110));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, ATouchEndingOffTheButtonIsCancelledWithoutAClick) {
    // The end point lies far outside the button, so cancelled takes the place of ended and no
    // click follows. The end position is stored all the same.
    TestDriver::drag(Vec2(90, 90), Vec2(300, 300));
    EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "cancelled"}));
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(300, 300));
}

TEST_F(ButtonTest, AButtonThatTakesNoTouchIsNotClickedAndDoesNotSwallow) {
    struct Case {
        const char* what;
        void (*set)(Button*);
    };
    const Case cases[] = {
        {"disabled", [](Button* b) { b->setEnabled(false); }},
        {"hidden", [](Button* b) { b->setVisible(false); }},
        {"in a hidden parent", [](Button* b) { b->getParent()->setVisible(false); }},
        {"not touch enabled", [](Button* b) { b->setTouchEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one button and one parent, so what the case before switched off is
        // switched on again here.
        button->setEnabled(true);
        button->setVisible(true);
        node->setVisible(true);
        button->setTouchEnabled(true);
        log.clear();
        c.set(button);
        // The click must be refused without logging anything. The single entry expected below
        // comes from the tap that follows.
        EXPECT_FALSE(TestDriver::click(button));
        TestDriver::tap(Vec2(100, 100));
        EXPECT_EQ(log, (std::vector<std::string>{"below"}));
    }
}

TEST_F(ButtonTest, ANonSwallowingButtonLetsTheTouchOnAndADisabledOneShowsItsPicture) {
    button->setSwallowTouches(false);
    TestDriver::tap(Vec2(100, 100));
    // The layer logs only the start of a touch, so its entry falls between the button's began and
    // ended.
    EXPECT_EQ(log, (std::vector<std::string>{"began", "below", "ended", "click"}));

    button->setEnabled(false);
    EXPECT_FALSE(button->isBright());
    EXPECT_EQ(&button->getShownPicture(), &button->getDisabledPicture());
    button->setEnabled(true);
    EXPECT_TRUE(button->isBright());
    EXPECT_EQ(&button->getShownPicture(), &button->getNormalPicture());
}

TEST_F(ButtonTest, AClickFromTheTestDriverRunsTheEventsAtTheCentre) {
    EXPECT_TRUE(TestDriver::click(button));
    // The driver's click begins and ends at the centre without a move, so no moved event appears.
    EXPECT_EQ(log, (std::vector<std::string>{"began", "ended", "click"}));
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(100, 100));
}

TEST_F(ButtonTest, PressingZoomsThePictureWhenAsked) {
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.2f);
    TestDriver::touchBegan(Vec2(100, 100));
    // The zoom is added to the normal scale: 1 + 0.2 = 1.2 while pressed, and back to 1 after the
    // touch ends.
    EXPECT_FLOAT_EQ(button->getShownPictureScale(), 1.2f);
    TestDriver::touchEnded(Vec2(100, 100));
    EXPECT_FLOAT_EQ(button->getShownPictureScale(), 1);
}

TEST_F(ButtonTest, AClippingPanelHidesThePartOfTheButtonOutsideIt) {
    Panel* clip = Panel::create(Size(100, 200));
    clip->setClippingEnabled(true);
    node->addChild(clip);
    button->removeFromParentAndCleanup(false);
    clip->addChild(button);  // the button's right part, beyond x = 100, is clipped away
    // The point is inside the button, which reaches to x = 130, but outside the panel, so the
    // touch goes to the layer below.
    TestDriver::tap(Vec2(120, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"below"}));
    log.clear();
    TestDriver::tap(Vec2(80, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"began", "ended", "click"}));
}

TEST_F(ButtonTest, AButtonAddedAgainAfterItsCleanUpHearsTouchesAgain) {
    // The extra reference keeps the button alive between leaving its parent and being added again;
    // the parent then holds it and the reference is given back.
    button->retain();
    button->removeFromParent();
    node->addChild(button);
    button->release();
    TestDriver::tap(Vec2(100, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"began", "ended", "click"}));
}

}  // namespace
