/*
 * Checks how a ListView places its items and sizes its inner container as items are added and
 * removed, stacked from the top or laid out from the left.
 */
#include "engine/ListView.h"

#include "engine/Panel.h"

#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class ListViewTest : public EngineTest {};

TEST_F(ListViewTest, ItemsStackFromTheTopWithTheMarginAndTheContainerHoldsThemAll) {
    ListView* list = ListView::create();
    list->setContentSize(Size(120, 100));
    list->setItemsMargin(10);
    Panel* first = Panel::create(Size(120, 25));
    Panel* second = Panel::create(Size(120, 140.25f));
    Panel* third = Panel::create(Size(60, 20));
    third->setAnchorPoint(Vec2(0.5f, 0.5f));
    list->pushBackCustomItem(first);
    list->pushBackCustomItem(second);
    list->pushBackCustomItem(third);

    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getItem(1), second);
    // The heights and two margins add up: 25 + 10 + 140.25 + 10 + 20 = 205.25.
    EXPECT_EQ(list->getInnerContainerSize(), Size(120, 205.25f));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 100 - 205.25f));
    // Tops are measured from the container's top edge: 205.25 - 25 = 180.25, then 180.25 - 10 -
    // 140.25 = 30.
    EXPECT_EQ(first->getPosition(), Vec2(0, 180.25f));
    EXPECT_EQ(second->getPosition(), Vec2(0, 30));
    // The third item is anchored at its centre, so half its size, (30, 10), is added to its corner
    // at (0, 0).
    EXPECT_EQ(third->getPosition(), Vec2(30, 10));

    list->removeItem(0);
    EXPECT_EQ(list->getItems().size(), 2u);
    // The container shrinks to 170.25, and 170.25 - 140.25 is again 30.
    EXPECT_EQ(second->getPosition(), Vec2(0, 30));
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    // An empty list falls back to the size of the view.
    EXPECT_EQ(list->getInnerContainerSize(), Size(120, 100));
    EXPECT_EQ(list->getItem(0), nullptr);
}

TEST_F(ListViewTest, AHorizontalListLaysItsItemsFromTheLeft) {
    ListView* list = ListView::create();
    list->setDirection(ScrollView::Direction::Horizontal);
    list->setContentSize(Size(100, 50));
    Panel* first = Panel::create(Size(80, 50));
    Panel* second = Panel::create(Size(40, 50));
    // Plain addChild lays out items too: 80 + 40 = 120 with no margin.
    list->addChild(first);
    list->addChild(second);
    EXPECT_EQ(list->getInnerContainerSize(), Size(120, 50));
    EXPECT_EQ(second->getPosition(), Vec2(80, 0));
}

}  // namespace
