/*
 * Runs the level map on packs of levels made in memory and checks where levels, marker, background
 * and buttons stand, what a tap opens, and what the settings and the keypad do. A test that needs
 * its own pack shapes the shared list in g->level_list first, with packOf and then passLevels, and
 * calls runMap after that, because the map takes its buttons and heights from the list. Time is
 * stepped through TestDriver, so walks, dialogs and panel animations need enough simulated seconds
 * before their result is checked. Some tests call the map's handlers directly, others go through
 * taps, clicks and keys.
 */
#include "menu/LayerStageMap.h"

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/AudioEngine.h"
#include "engine/KeyCode.h"
#include "engine/LayoutLoader.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "engine/ScrollView.h"
#include "engine/TestDriver.h"
#include "game/DialogSelectMagic.h"
#include "game/LayerGame.h"
#include "manager/LevelEntry.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "meta/DialogBuyLife.h"
#include "menu/NodeJumpToLevel.h"
#include "tests/menu/MenuTest.h"

#include <gtest/gtest.h>

namespace {

using engine::TestDriver;

class LayerStageMapTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Comes after the base's SetUp, so the Java side and the visible size are in place when
        // the manager starts; packOf then has a list to fill.
        startManager();
    }

    // A pack of that many levels, only the first open.
    static void packOf(int levels) {
        // The list is changed in place and loses its old entries, so progress set by an earlier
        // case goes with them. A map that is already running keeps buttons for the old entries;
        // run a new one afterwards.
        LevelList& list = *g->level_list;
        list.entries.clear();
        for (int i = 0; i < levels; ++i) {
            LevelEntry entry;
            entry.number = i + 1;
            entry.open = i == 0;
            // All entries share one level file, so any level of the pack can be started; tests
            // tell them apart by number.
            entry.path = "screen/guanqia_001/guanqia_001_0001.level";
            list.entries.push_back(entry);
        }
    }

    // Reads the slot from a fresh copy of the layout, not from the map under test, so the expected
    // places are independent of the map's own arithmetic.
    static engine::Vec2 slot(int index) {
        engine::Node* positions = engine::LayoutLoader::createNode(LayerStageMap::kPositionsLayout);
        engine::Node* slots = PUI::of_find_by_name(positions, "node_level_buttons_position");
        return slots->getChildren().at(static_cast<std::size_t>(index))->getPosition();
    }

    // Where the marker belongs for a level index: 2 left of the level and 70 above it. Call it
    // after runMap, since packOf fills in no map_x or map_y.
    static engine::Vec2 markerAt(int index) {
        const LevelEntry& entry = g->level_list->entries.at(static_cast<std::size_t>(index));
        return {entry.map_x - 2, entry.map_y + 70};
    }
};

TEST_F(LayerStageMapTest, LevelsStandOnTheSlotsOfSegmentsOf19200) {
    // With 61 slots to a segment, 130 levels fill two segments and put 8 levels in a third, so
    // both segment borders are crossed.
    packOf(130);
    LayerStageMap* map = runMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->slot_count, 61);
    const LevelList& list = *g->level_list;
    EXPECT_FLOAT_EQ(list.entries[0].map_y, slot(0).y);
    EXPECT_FLOAT_EQ(list.entries[61].map_x, slot(0).x);
    EXPECT_FLOAT_EQ(list.entries[61].map_y, 19200 + slot(0).y);  // level 62
    // Index 129 is past two full segments of 61, and 129 - 122 = 7 gives its slot in the third.
    EXPECT_FLOAT_EQ(list.entries[129].map_y, 2 * 19200 + slot(129 - 122).y);
    EXPECT_FLOAT_EQ(map->level_heights[61], list.entries[61].map_y);
    const float top = list.entries[129].map_y;
    EXPECT_FLOAT_EQ(TestDriver::find("sp_coming_soon")->getPositionY(), top + 100);
    // The scrollable height ends 400 above the highest level, which leaves the coming-soon
    // picture, 100 above that level, inside it.
    EXPECT_FLOAT_EQ(map->scroll_view->getInnerContainerSize().height, top + 400);
    EXPECT_EQ(g->map_visits, 1);
    EXPECT_EQ(g->hand_over, "");
}

TEST_F(LayerStageMapTest, TheMarkerStandsOnTheLevelAfterTheLastPassedOneWhenItIsOpen) {
    struct Case {
        // Names the case in the failure output through SCOPED_TRACE.
        const char* name;
        int passed;       // levels 1..passed passed
        int last_open;    // index of the last open level
        int current;      // the marker's level index
    };
    // passLevels(10) passes indexes 0 to 9 and opens index 10, so the marker belongs on index 10.
    // In the last row indexes up to 20 are open too, and the marker must still follow the passed
    // levels instead of going to the last open one.
    const Case cases[] = {
        {"nothing passed", 0, 0, 0},
        {"last passed 10, last open 11", 10, 10, 10},
        {"last passed 10, more open", 10, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pack for each case; without it the stars of the previous case would still count as
        // passed levels.
        packOf(40);
        passLevels(c.passed);
        for (int i = 0; i <= c.last_open; ++i) {
            g->level_list->entries[static_cast<std::size_t>(i)].open = true;
        }
        LayerStageMap* map = runMap();
        ASSERT_NE(map->current_marker, nullptr);
        EXPECT_EQ(map->current_marker->getPosition(), markerAt(c.current));
        EXPECT_NE(map->level_buttons[static_cast<std::size_t>(c.current)], nullptr);
        // No unlock is pending here, so the marker is placed at once and does not walk.
        EXPECT_FALSE(map->walking);
    }
}

TEST_F(LayerStageMapTest, AfterAnUnlockTheMarkerWalksToTheNewLevelAndTapsWaitForIt) {
    packOf(40);
    passLevels(3);
    // This flag is what makes the map start a walk. Building the map uses it up, as the check
    // below shows, so the same unlock is not walked twice.
    g->level_list->unlock_pending = true;
    LayerStageMap* map = runMap();
    engine::MenuItemSprite* fresh = map->level_buttons[3];
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(map->walking);
    EXPECT_FALSE(g->level_list->unlock_pending);
    // Levels 1 to 3 are passed, so the walk starts on index 2, the last passed level, and ends on
    // index 3, the new one.
    EXPECT_EQ(map->current_marker->getPosition(), markerAt(2));
    EXPECT_FALSE(fresh->isEnabled());
    map->on_button(3);  // ignored while walking
    EXPECT_EQ(TestDriver::find(LayerGame::kNodeName), nullptr);
    // The times count from the end of runMap. At 2.4 seconds the new level's button is still
    // disabled and at 2.5 it is enabled, so the arrival is pinned to a tenth of a second.
    TestDriver::advance(2.4);
    EXPECT_FALSE(fresh->isEnabled());
    TestDriver::advance(0.1);
    EXPECT_TRUE(fresh->isEnabled());
    EXPECT_EQ(map->current_marker->getPosition(), markerAt(3));
    // Arrival and the end of the walk are two moments: the button is enabled and the marker stands
    // in place, but the flag stays up for up to 0.6 seconds more. Wait for the flag before calling
    // on_button.
    EXPECT_TRUE(map->walking);
    TestDriver::advance(0.6);
    EXPECT_FALSE(map->walking);
    map->on_button(3);
    TestDriver::step();
    EXPECT_NE(TestDriver::find(DialogSelectMagic::kNodeName), nullptr);
    // on_button takes an index from 0, g->level holds a number from 1: index 3 is level 4.
    EXPECT_EQ(g->level, 4);
}

TEST_F(LayerStageMapTest, OnlyLevelsWithinFiftyPointsOfTheVisibleBandAreBuilt) {
    packOf(130);
    LayerStageMap* map = runMap();
    const float vh = map->scroll_view->getContentSize().height;
    // Level 70 stands on slot 8, whose height is a whole number: the band's edges fall on it exactly.
    const float level_y = map->level_heights[69];
    struct Case {
        const char* name;
        // The cases with a minus put the band below the level. With -50 - vh the band's top is at
        // level_y - 50 - vh + vh, so the level is exactly 50 above it. The margin is strict: a
        // distance of 50 is outside, 49 is inside.
        float band_bottom;  // the band's bottom, relative to the level's height
        bool built;
    };
    const Case cases[] = {
        {"exactly 50 below the band's bottom", 50, false},
        {"one point inside the margin below", 49, true},
        {"exactly 50 above the band's top", -50 - vh, false},
        {"one point inside the margin above", -49 - vh, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the buttons left by runMap or by the case before, which would otherwise decide
        // the check. The loop variable is a reference, so the null lands in the map's own vector
        // and no pointer to a removed button stays there.
        for (engine::MenuItemSprite*& button : map->level_buttons) {
            if (button != nullptr) {
                button->removeFromParent();
                button = nullptr;
            }
        }
        const float bottom = level_y + c.band_bottom;
        // The container moves opposite to the view: showing height h at the bottom edge means a
        // container y of -h.
        map->scroll_view->setInnerContainerPosition({0, -bottom});
        map->onScroll(map->scroll_view, static_cast<int>(engine::ScrollEvent::ContainerMoved));
        EXPECT_EQ(map->level_buttons[69] != nullptr, c.built);
    }
}

TEST_F(LayerStageMapTest, TheBackgroundSegmentsFollowTheBottomOfTheView) {
    // 200 levels reach into a fourth segment, as 3 * 61 = 183, so the scroll position used below
    // lies well inside the map.
    packOf(200);
    LayerStageMap* map = runMap();
    // The view's bottom is at 38900, which is 500 into segment 2 (38400 to 57600). One group of
    // pictures must stand on that segment and the other on the next, so the view stays covered
    // when it spans the border.
    map->scroll_view->setInnerContainerPosition({0, -(19200 * 2 + 500)});
    map->onScroll(map->scroll_view, static_cast<int>(engine::ScrollEvent::Scrolling));
    EXPECT_FLOAT_EQ(map->background[0]->getPositionY(), 19200 * 2);
    EXPECT_FLOAT_EQ(map->background[1]->getPositionY(), 19200 * 3);
    EXPECT_FLOAT_EQ(map->background[3]->getPositionY(), 19200 * 3);
    EXPECT_FLOAT_EQ(map->background[4]->getPositionY(), 19200 * 2);
}

TEST_F(LayerStageMapTest, BossAndLockedLevelsTakeTheirPictures) {
    struct Case {
        bool open;
        int stars;
        bool boss;
        // The third name is the lock in each row, even for an open level. The first two change
        // with the level's state, and the star count matters only as none or some: 1, 2 and 3
        // stars all give the star1 pictures.
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {false, 0, false, {"m_button_lock.png", "m_button_lock.png", "m_button_lock.png"}},
        {true, 0, false, {"m_button_star0_0.png", "m_button_star0_1.png", "m_button_lock.png"}},
        {true, 3, false, {"m_button_star1_0.png", "m_button_star1_1.png", "m_button_lock.png"}},
        {true, 1, true, {"m_button_star1_0_boss.png", "m_button_star1_1_boss.png", "m_button_lock_boss.png"}},
        {true, 2, true, {"m_button_star1_0_boss.png", "m_button_star1_1_boss.png", "m_button_lock_boss.png"}},
        {false, 0, true, {"m_button_lock_boss.png", "m_button_lock_boss.png", "m_button_lock_boss.png"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayerStageMap::of_button_pictures(c.open, c.stars, c.boss), c.pictures);
    }
}

TEST_F(LayerStageMapTest, ALevelButtonOpensTheBoosterDialogAndOneThatDoesNotLoadLeavesTheMapWithAToast) {
    packOf(5);
    LayerStageMap* map = runMap();
    // Changed after the map is built, so this also shows that the path is read at the tap and not
    // while building.
    g->level_list->entries[0].path = "level/no_such_level.txt";
    TestDriver::tap(centreOf(map->level_buttons[0]));
    TestDriver::step();
    EXPECT_EQ(runningMap(), map);
    EXPECT_EQ(TestDriver::find(DialogSelectMagic::kNodeName), nullptr);
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), LayerStageMap::kLevelFailedToast);
    // The same button is tapped again with a good path: a failed load must leave the map usable.
    g->level_list->entries[0].path = "screen/guanqia_001/guanqia_001_0001.level";
    TestDriver::tap(centreOf(map->level_buttons[0]));
    TestDriver::step();
    EXPECT_EQ(runningMap(), map);
    auto* dialog = dynamic_cast<DialogSelectMagic*>(TestDriver::find(DialogSelectMagic::kNodeName));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), map);
    EXPECT_EQ(dialog->getLocalZOrder(), DialogSelectMagic::kMapZOrder);
    EXPECT_NE(PUI::of_find_by_name(dialog, "panel_pub_coin"), nullptr);
    EXPECT_NE(PUI::of_find_by_name(dialog, "dialognode_PanelPubButtonActivity"), nullptr);
    // The booster dialog comes before the level; the level's layer must not exist until the player
    // presses Play.
    EXPECT_EQ(TestDriver::find(LayerGame::kNodeName), nullptr);
}

TEST_F(LayerStageMapTest, TheBoosterDialogsCloseKeepsTheMapAndItsPlayOpensTheLevelWithoutASecondDialog) {
    packOf(40);
    passLevels(6);
    LayerStageMap* map = runMap();
    // Index 6 is level 7, the one that passLevels(6) leaves open without passing it.
    map->on_button(6);
    TestDriver::advance(1);
    auto* dialog = dynamic_cast<DialogSelectMagic*>(TestDriver::find(DialogSelectMagic::kNodeName));
    ASSERT_NE(dialog, nullptr);
    dialog->on_close();
    TestDriver::advance(2);
    EXPECT_EQ(runningMap(), map);
    EXPECT_EQ(TestDriver::find(DialogSelectMagic::kNodeName), nullptr);
    EXPECT_EQ(TestDriver::find("dialognode_PanelPubButtonActivity"), nullptr);
    // A count that stayed above zero after closing would leave the game believing that a dialog is
    // still open.
    EXPECT_EQ(g->open_dialogs, 0);

    map->on_button(6);
    TestDriver::advance(1);
    // Looks the dialog up again, because the first one has left the tree and its pointer must not
    // be used any more.
    dialog = dynamic_cast<DialogSelectMagic*>(TestDriver::find(DialogSelectMagic::kNodeName));
    ASSERT_NE(dialog, nullptr);
    dialog->on_play();
    TestDriver::step();
    EXPECT_EQ(runningMap(), nullptr);
    auto* level = dynamic_cast<LayerGame*>(TestDriver::find(LayerGame::kNodeName));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(g->level, 7);
    // The boosters were already chosen on the map, so the level is told not to ask again. The
    // extra second below gives a second dialog time to appear if it were going to.
    EXPECT_FALSE(level->show_select_magic);
    EXPECT_TRUE(g->hand_over.empty());
    TestDriver::advance(1);
    EXPECT_EQ(TestDriver::find(DialogSelectMagic::kNodeName), nullptr);
}

TEST_F(LayerStageMapTest, APackWithoutLevelsOpensTheMapWithoutAMarker) {
    packOf(0);
    LayerStageMap* map = runMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->current_marker, nullptr);
    EXPECT_TRUE(map->level_buttons.empty());
    TestDriver::advance(2);
    // With no levels even number 1 is out of range, so the request must be ignored without
    // touching the empty height and button lists.
    map->do_goto_given_level(1);
    EXPECT_EQ(runningMap(), map);
}

TEST_F(LayerStageMapTest, TheBackKeyAsksToExitOnlyWithNoDialogOpen) {
    LayerStageMap* map = runMap();
    // While this dialog is open the back key must not reach the exit question.
    DialogBuyLife* dialog = DialogBuyLife::make(map, 999, nullptr);
    ASSERT_NE(dialog, nullptr);
    TestDriver::key(engine::KeyCode::Back);
    EXPECT_FALSE(DesktopJavaSide::java().exitRequested());
    dialog->of_close();
    TestDriver::advance(1);
    for (engine::KeyCode key : {engine::KeyCode::Back, engine::KeyCode::Backspace}) {
        // Gives each key a fresh Java side, so the second key has to raise its own exit request.
        DesktopJavaSide::java().reset();
        DesktopJavaSide::java().install();
        TestDriver::key(key);
        EXPECT_TRUE(DesktopJavaSide::java().exitRequested());
    }
}

TEST_F(LayerStageMapTest, TheSwitchesAreSavedAndComeBackOnTheNextStart) {
    LayerStageMap* map = runMap();
    // button_music1 and button_sound1 show while the setting is on, and the buttons ending in 2
    // show while it is off; a click on the visible one switches over.
    auto visible = [](const char* name) { return TestDriver::find(name)->isVisible(); };
    EXPECT_TRUE(visible("button_music1"));
    EXPECT_FALSE(visible("button_music2"));
    // The switches stand on the settings panel.
    ASSERT_TRUE(TestDriver::click(TestDriver::find("button_setting")));
    TestDriver::advance(0.3);
    ASSERT_TRUE(TestDriver::click(TestDriver::find("button_music1")));
    EXPECT_FALSE(g->music_on);
    EXPECT_EQ(PF::read_string("ib_music"), "false");
    EXPECT_EQ(engine::AudioEngine::instance().musicState(), engine::MusicState::Stopped);
    ASSERT_TRUE(TestDriver::click(TestDriver::find("button_sound1")));
    EXPECT_FALSE(g->sound_on);
    EXPECT_EQ(PF::read_string("ib_sound"), "false");
    EXPECT_FALSE(visible("button_music1"));
    EXPECT_TRUE(visible("button_music2"));
    EXPECT_TRUE(visible("button_sound2"));
    (void)map;
    // Throws the manager away and starts a new one, so the settings checked next must come from
    // the saved strings and not from memory. The map is run again because its buttons take their
    // state when it is built.
    TovelManager::of_recreate();
    startManager();
    EXPECT_FALSE(g->music_on);
    EXPECT_FALSE(g->sound_on);
    runMap();
    EXPECT_TRUE(visible("button_music2"));
    EXPECT_TRUE(visible("button_sound2"));
    ASSERT_TRUE(TestDriver::click(TestDriver::find("button_setting")));
    TestDriver::advance(0.3);
    ASSERT_TRUE(TestDriver::click(TestDriver::find("button_music2")));
    EXPECT_EQ(PF::read_string("ib_music"), "true");
    // Switching the music back on also starts the menu track again, not just the saved flag.
    EXPECT_EQ(engine::AudioEngine::instance().musicPath(), LayerStageMap::kMenuMusic);
}

TEST_F(LayerStageMapTest, TheSettingsButtonOpensAndClosesThePanel) {
    LayerStageMap* map = runMap();
    engine::Node* items = TestDriver::find("node_setting_items");
    ASSERT_NE(items, nullptr);
    EXPECT_FALSE(items->isVisible());
    ASSERT_TRUE(TestDriver::click(TestDriver::find("button_setting")));
    // 0.3 seconds cover the opening animation, after which the scale must have reached exactly 1;
    // closing gets the same time before the panel is hidden.
    TestDriver::advance(0.3);
    EXPECT_TRUE(map->setting_open);
    EXPECT_TRUE(items->isVisible());
    EXPECT_FLOAT_EQ(items->getScale(), 1);
    ASSERT_TRUE(TestDriver::click(TestDriver::find("button_setting")));
    TestDriver::advance(0.3);
    EXPECT_FALSE(map->setting_open);
    EXPECT_FALSE(items->isVisible());
}

TEST_F(LayerStageMapTest, TheKeypadButtonShowsOnlyInDeveloperModeAndItsNumberScrollsTheMap) {
    packOf(130);
    runMap();
    EXPECT_FALSE(TestDriver::find("button_goto_given_level")->isVisible());
    g->developer_mode = true;
    // The mode is set before a new map is run, since the check before it was made on a map built
    // without the mode.
    LayerStageMap* map = runMap();
#ifndef TOVEL_DEVELOPER_TOOLS
    // A player's build has no keypad, whatever the mode says.
    EXPECT_FALSE(TestDriver::find("button_goto_given_level")->isVisible());
    // Without the macro the test ends here, but the lines below are still compiled, so they may
    // only use what both builds declare.
    return;
#endif
    EXPECT_TRUE(TestDriver::find("button_goto_given_level")->isVisible());
    ASSERT_TRUE(TestDriver::click(TestDriver::find("button_goto_given_level")));
    // The keypad is the child added last. The RefPtr keeps it alive after OK takes it off the map,
    // so its parent can still be read.
    engine::RefPtr<NodeJumpToLevel> keypad(dynamic_cast<NodeJumpToLevel*>(map->getChildren().back()));
    ASSERT_NE(keypad.get(), nullptr);
    EXPECT_EQ(keypad->getLocalZOrder(), LayerStageMap::kKeypadZOrder);
    EXPECT_EQ(keypad->maximum, 130);
    const float vh = map->scroll_view->getContentSize().height;
    for (int digit : {1, 0, 0}) {
        keypad->menuCallbackNum(nullptr, digit);
    }
    keypad->menuCallbackOk(nullptr);
    // Level 100, index 99, is centred: for a view 1920 high and a level at 10000 the container
    // goes to 960 - 10000 = -9040.
    EXPECT_FLOAT_EQ(map->scroll_view->getInnerContainerPosition().y, vh / 2 - map->level_heights[99]);
    EXPECT_NE(map->level_buttons[99], nullptr);
    EXPECT_EQ(keypad->getParent(), nullptr);
    const float before = map->scroll_view->getInnerContainerPosition().y;
    // 0 and 131 are just outside 1 to 130 and must leave the map where it is.
    map->do_goto_given_level(0);
    map->do_goto_given_level(131);
    EXPECT_FLOAT_EQ(map->scroll_view->getInnerContainerPosition().y, before);
}

}  // namespace
