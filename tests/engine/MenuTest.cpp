/*
 * Drives a menu of two image items with simulated touches and checks what gets selected, shown and
 * activated. The fixture builds the menu under the test scene's node, and the items' callbacks
 * append to its vectors, which the tests then compare. A last test checks a sprite item by itself,
 * outside any menu.
 */
#include "engine/Menu.h"

#include "engine/MenuItemImage.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"

#include <vector>

namespace {

using namespace engine;

class MenuTest : public EngineSceneTest {
protected:
    void SetUp() override {
        EngineSceneTest::SetUp();
        // Two 128 x 128 items (missing pictures give placeholders) centred at (100, 100) and (300, 100).
        for (int i = 0; i < 2; ++i) {
            // The lambda takes i by value, so an item reports its own index after the loop has
            // ended, and this, so the results land in the fixture.
            MenuItemImage* item = MenuItemImage::create("pic/level.png", "pic/level_down.png", "",
                                                        [this, i](Node* sender) {
                                                            clicked.push_back(i);
                                                            senders.push_back(sender);
                                                        });
            item->setPosition(100 + 200 * i, 100);
            items.push_back(item);
        }
        menu = Menu::create({items[0], items[1]});
        node->addChild(menu);
    }

    Menu* menu = nullptr;
    std::vector<MenuItemImage*> items;
    // clicked and senders grow together, one entry for each activation.
    std::vector<int> clicked;
    std::vector<Node*> senders;
};

TEST_F(MenuTest, ATapActivatesTheItemUnderItWithTheSender) {
    // Item 1 covers x 236 to 364 and y 36 to 164, so this point is inside it but off its centre.
    TestDriver::touchBegan(Vec2(310, 120));
    EXPECT_EQ(menu->getSelectedItem(), items[1]);
    EXPECT_EQ(items[1]->getShownImage(), items[1]->getSelectedImage());
    TestDriver::touchEnded(Vec2(310, 120));
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_EQ(senders, std::vector<Node*>{items[1]});
    EXPECT_EQ(items[1]->getShownImage(), items[1]->getNormalImage());
    EXPECT_TRUE(TestDriver::click(items[0]));
    EXPECT_EQ(clicked, (std::vector<int>{1, 0}));
}

TEST_F(MenuTest, AFingerLeavingTheItemDoesNotActivateIt) {
    // The drag begins on item 0 and ends outside both items, so the release has nothing to
    // activate.
    TestDriver::drag(Vec2(100, 100), Vec2(600, 600));
    EXPECT_EQ(clicked, std::vector<int>{});
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

TEST_F(MenuTest, ADisabledMenuOrItemTakesNoTapAndNoClick) {
    struct Case {
        const char* what;
        bool menu_enabled;
        bool item_enabled;
    };
    const Case cases[] = {{"menu disabled", false, true}, {"item disabled", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both flags are set on every pass, so the second case turns the menu back on and tests
        // the disabled item alone.
        menu->setEnabled(c.menu_enabled);
        items[0]->setEnabled(c.item_enabled);
        TestDriver::tap(Vec2(100, 100));
        EXPECT_FALSE(TestDriver::click(items[0]));
        EXPECT_EQ(clicked, std::vector<int>{});
    }
}

TEST_F(MenuTest, AnItemShowsTheNodeOfItsState) {
    Sprite* normal = Sprite::create("stage_map_current.png");
    Sprite* selected = Sprite::create("stage_map_current.png");
    // The normal sprite also serves as the disabled picture.
    MenuItemSprite* marker = MenuItemSprite::create(normal, selected, normal);
    // normal was passed twice but may be a child just once, hence two children and not three.
    EXPECT_EQ(marker->getChildrenCount(), 2u);
    EXPECT_EQ(marker->getContentSize(), normal->getContentSize());
    struct Case {
        bool enabled;
        bool selected;
        Node* shown;
    };
    // The order matters: the disabled row follows the selected one, so it also proves that the
    // selected sprite is hidden again.
    const Case cases[] = {{true, false, normal}, {true, true, selected}, {false, false, normal}};
    for (const Case& c : cases) {
        marker->setEnabled(c.enabled);
        if (c.selected) {
            marker->selected();
        } else {
            marker->unselected();
        }
        EXPECT_EQ(marker->getShownImage(), c.shown);
        EXPECT_EQ(normal->isVisible(), c.shown == normal);
        EXPECT_EQ(selected->isVisible(), c.shown == selected);
    }
}

}  // namespace
