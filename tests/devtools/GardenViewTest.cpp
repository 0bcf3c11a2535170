/*
 * Tests the garden test map: a view added to a home layer, holding a scroll view with a grid of
 * tile sprites. The fixture runs a scene with an empty layer in it, and the main test then walks
 * from the returned view to the scroll view and on to the sprites in its inner container.
 * Positions, sizes and missing pictures are checked there; the other tests cover the asset files
 * and a null home layer.
 */
#include "menu/devtools/GardenView.h"

#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/MissingAssets.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "manager/TovelManager.h"
#include "tests/support/ManagerTest.h"

#include <gtest/gtest.h>

namespace {

class GardenViewTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        // The scroll view is expected to be as large as the screen, so these two numbers return in
        // the content size check below.
        startManager(720, 1280);
        engine::Scene* scene = engine::Scene::create();
        home = engine::Layer::create();
        scene->addChild(home);
        engine::TestDriver::runScene(scene);
    }

    engine::Layer* home = nullptr;
};

}  // namespace

TEST_F(GardenViewTest, LaysNineByNineTilesAThousandApartInAScrollViewAsLargeAsTheScreen) {
    engine::Node* view = GardenView::of_show_test_garden_map(home);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), home);
    EXPECT_EQ(view->getLocalZOrder(), 900);
    EXPECT_EQ(view->getPosition(), engine::Vec2(0, 0));
    auto* scroll = dynamic_cast<engine::ScrollView*>(engine::TestDriver::find(view, GardenView::kScrollView));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getContentSize(), engine::Size(720, 1280));

    std::vector<engine::Sprite*> tiles;
    // The container may hold other nodes too, so the cast keeps just the sprites, in child order.
    for (engine::Node* child : scroll->getInnerContainer()->getChildren()) {
        if (auto* tile = dynamic_cast<engine::Sprite*>(child)) {
            tiles.push_back(tile);
        }
    }
    ASSERT_EQ(tiles.size(), 81u);
    // Tiles run left to right from the top row down: x = 500 + 1000 * column, y = 8500 - 1000 *
    // row. Tile 40 is row 4, column 4 (4 * 9 + 4), so it sits at 4500, 4500.
    EXPECT_EQ(tiles.front()->getPosition(), engine::Vec2(500, 8500));
    EXPECT_EQ(tiles[8]->getPosition(), engine::Vec2(8500, 8500));
    EXPECT_EQ(tiles[40]->getPosition(), engine::Vec2(4500, 4500));
    EXPECT_EQ(tiles.back()->getPosition(), engine::Vec2(8500, 500));
    for (const engine::Sprite* tile : tiles) {
        EXPECT_FALSE(tile->isMissing());
        EXPECT_EQ(tile->getLocalZOrder(), 1);
    }
    // The tiles meet edge to edge.
    EXPECT_EQ(tiles.front()->getContentSize(), engine::Size(1000, 1000));
    engine::TestDriver::step();
    // The streamed text is evaluated on failure alone, when the set has a first name to
    // dereference.
    EXPECT_TRUE(engine::MissingAssets::instance().names().empty())
        << *engine::MissingAssets::instance().names().begin();
}

TEST_F(GardenViewTest, TheLayoutAndTheTileAreAssets) {
    const engine::FileUtils& files = engine::FileUtils::instance();
    EXPECT_TRUE(files.isFileExist(GardenView::kLayout));
    EXPECT_TRUE(files.isFileExist(GardenView::kTile));
}

TEST_F(GardenViewTest, NothingIsAddedWithoutAHomeLayer) {
    EXPECT_EQ(GardenView::of_show_test_garden_map(nullptr), nullptr);
}
