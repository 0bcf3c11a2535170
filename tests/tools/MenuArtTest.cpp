// Every picture, layout and skeleton the home screen, the level map, the coin panel, the activity row and the
// keypad ask for exists: shown in every state they have, nothing falls back to a placeholder.

#include "host/DesktopGame.h"

#include "common/PUI.h"
#include "engine/MissingAssets.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestDriver.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "menu/LayerMenu.h"
#include "menu/LayerStageMap.h"
#include "menu/PanelPubButtonActivity.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/LittleBuilding.h"

#include "tests/support/ManagerTest.h"
#include "tests/support/NameList.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using engine::MissingAssets;
using engine::TestDriver;

// Covers the menu scenes at a fixed screen size. Tests that need the manager or the sheets before
// their scene exists load them themselves.
class MenuArtTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        // Set before any scene is created, so that the layouts are built for the 1080 x 1920
        // screen.
        TestDriver::setVisibleSize({1080, 1920});
        MissingAssets::instance().clear();
    }
};

// Neither startManager() nor preloadSheets() is called here: the home screen has to do with what
// it loads itself, from its first frame on.
TEST_F(MenuArtTest, TheHomeScreenShowsWithoutAPlaceholderFromItsFirstFrame) {
    TestDriver::runScene(LayerMenu::createScene());
    TestDriver::advance(8);
    EXPECT_TRUE(TestDriver::find("button_play")->isVisible());
    EXPECT_TRUE(MissingAssets::instance().names().empty()) << joinedNames(MissingAssets::instance().names());
}

TEST_F(MenuArtTest, TheMapWithEveryButtonStateItsPanelsAndTheKeypadShowsWithoutAPlaceholder) {
    startManager();
    DesktopGame::preloadSheets();  // as the home screen does
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // Goes through all eight mixes of open, stars and boss and asks the frame cache directly, so
    // button states that the map below does not show are checked too.
    for (const bool open : {false, true}) {
        for (const int stars : {0, 1}) {
            for (const bool boss : {false, true}) {
                for (const std::string& picture : LayerStageMap::of_button_pictures(open, stars, boss)) {
                    EXPECT_TRUE(frames.hasSpriteFrame(picture)) << picture;
                }
            }
        }
    }
    LevelList& list = *g->level_list;
    // Entries 0 to 2 are open with a score and two stars, entry 3 is open but has no score yet,
    // and the rest stay closed, so the map shows all three stages of progress.
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        list.entries[i].open = i < 4;
        list.entries[i].best_score = i < 3 ? 100 : 0;
        list.entries[i].stars = i < 3 ? 2 : 0;
    }
    list.unlock_pending = true;
    list.boss_list = ",2,5,";
    g->developer_mode = true;
    g->level = 12;
    g->competition->of_start(12);
    g->box_treasure->of_start_event();
    g->little_building->of_open_new_task(10);
    // The sale ends 600 seconds after the test's clock, far longer than the few seconds run below.
    // Like the activities above, it is in place before the map is created.
    g->items->discount_end = static_cast<std::int64_t>(kClock) + 600;
    TestDriver::runScene(LayerStageMap::createScene());
    TestDriver::advance(0.1);
    auto* map = dynamic_cast<LayerStageMap*>(TestDriver::find(LayerStageMap::kNodeName));
    ASSERT_NE(map, nullptr);
    // The clicks are asserted because a button that could not be pressed would leave its panel
    // closed and its files unchecked.
    ASSERT_TRUE(TestDriver::click(TestDriver::find("button_setting")));
#ifdef TOVEL_DEVELOPER_TOOLS
    ASSERT_TRUE(TestDriver::click(TestDriver::find("button_goto_given_level")));
#endif
    PanelPubButtonActivity::make(map, 100, nullptr);
    TestDriver::advance(3.5);
    // One check at the end covers the map, the panels opened on it and the activity row together.
    EXPECT_TRUE(MissingAssets::instance().names().empty()) << joinedNames(MissingAssets::instance().names());
}

}  // namespace
