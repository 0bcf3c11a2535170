#include "engine/ScrollView.h"

#include "engine/Button.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"

#include <vector>

namespace {

using namespace engine;

class ScrollViewTest : public EngineSceneTest {
protected:
    void SetUp() override {
        EngineSceneTest::SetUp();
        // A 100 x 100 window onto a 100 x 400 container, showing its top at first.
        view = ScrollView::create();
        view->setContentSize(Size(100, 100));
        view->setInnerContainerSize(Size(100, 400));
        view->setScrollEventCallback([this](Node* sender, ScrollEvent event) {
            EXPECT_EQ(sender, view);
            events.push_back(static_cast<int>(event));
        });
        node->addChild(view);
    }

    ScrollView* view = nullptr;
    std::vector<int> events;
};

TEST_F(ScrollViewTest, TheInnerContainerIsAtLeastTheViewAndStartsAtTheTop) {
    struct Case {
        Size asked;
        Size inner;
        Vec2 position;
    };
    const Case cases[] = {
        {{100, 400}, {100, 400}, {0, -300}},
        {{50, 60}, {100, 100}, {0, 0}},
        {{300, 250}, {300, 250}, {0, -150}},
    };
    for (const Case& c : cases) {
        view->setInnerContainerSize(c.asked);
        EXPECT_EQ(view->getInnerContainerSize(), c.inner);
        EXPECT_EQ(view->getInnerContainerPosition(), c.position);
    }
    view->setInnerContainerPosition(Vec2(0, 80));  // placed as asked, no event
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 80));
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewTest, AFingerDragMovesTheContainerPastTheThresholdWithTheEvents) {
    TestDriver::touchBegan(Vec2(50, 20));
    TestDriver::touchMoved(Vec2(50, 25));  // below the threshold
    EXPECT_TRUE(events.empty());
    TestDriver::touchMoved(Vec2(50, 80));
    EXPECT_TRUE(view->isDragging());
    TestDriver::touchMoved(Vec2(40, 90));  // a vertical view ignores the sideways part
    TestDriver::touchEnded(Vec2(40, 90));
    EXPECT_EQ(events, (std::vector<int>{10, 4, 9, 4, 9, 11}));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -230));
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, ADragStopsAtTheLimitsOrBouncesBack) {
    view->dragBy(Vec2(0, 500));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_EQ(events, (std::vector<int>{10, 4, 9, 11}));

    events.clear();
    view->setBounceEnabled(true);
    view->dragBy(Vec2(0, 50));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 50));
    EXPECT_TRUE(view->isAutoScrolling());
    TestDriver::advance(ScrollView::kBounceBackSeconds);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_FALSE(view->isAutoScrolling());
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[events.size() - 3], 9);
    EXPECT_EQ(events[events.size() - 2], static_cast<int>(ScrollEvent::BounceBottom));
    EXPECT_EQ(events.back(), static_cast<int>(ScrollEvent::AutoscrollEnded));
}

TEST_F(ScrollViewTest, AnAutoScrollMovesInEveryFrameAndEndsWithItsEvent) {
    view->autoScrollTo(Vec2(0, -100), 0.5f);
    TestDriver::stepFrames(15);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -200));
    TestDriver::stepFrames(15);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -100));
    std::vector<int> expected;
    for (int i = 0; i < 30; ++i) {
        expected.insert(expected.end(), {4, 9});
    }
    expected.push_back(12);
    EXPECT_EQ(events, expected);

    events.clear();
    view->autoScrollTo(Vec2(0, -900), 0);  // clamped, at once
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300));
    EXPECT_EQ(events, (std::vector<int>{4, 9, 12}));
}

TEST_F(ScrollViewTest, AButtonInsideIsTappedButADragStartingOnItScrolls) {
    Button* button = Button::create();
    button->setContentSize(Size(80, 40));
    button->setPosition(50, 380);  // near the container's top: shown at (50, 80)
    view->addChild(button);
    EXPECT_EQ(button->getParent(), view->getInnerContainer());
    int clicks = 0;
    button->setClickCallback([&clicks](Node*) { ++clicks; });

    TestDriver::tap(Vec2(50, 80));
    EXPECT_EQ(clicks, 1);
    TestDriver::drag(Vec2(50, 80), Vec2(50, 95));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -285));
    TestDriver::tap(Vec2(50, 130));  // outside the window: clipped away
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AMenuInsideScrollsWhenDraggedAndActivatesWhenTapped) {
    int clicks = 0;
    MenuItemImage* item = MenuItemImage::create("pic/level.png", "", "", [&clicks](Node*) { ++clicks; });
    item->setPosition(50, 350);
    Menu* menu = Menu::create({item});
    view->addChild(menu);
    TestDriver::drag(Vec2(50, 50), Vec2(50, 70));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -280));
    TestDriver::tap(Vec2(50, 50));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, RemovingAllChildrenEmptiesTheContainer) {
    view->addChild(Node::create());
    view->addChild(Node::create(), 2, "named");
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 2u);
    EXPECT_EQ(view->getInnerContainer()->getChildByName("named")->getLocalZOrder(), 2);
    view->removeAllChildren();
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getChildrenCount(), 1u);
}

}  // namespace
