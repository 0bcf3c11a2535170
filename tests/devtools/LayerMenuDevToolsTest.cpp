// The home screen's developer members hand each call to its tool.

#include "menu/LayerMenu.h"

#include "common/PF.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "manager/devtools/FeatureReport.h"
#include "manager/devtools/LevelPacker.h"
#include "manager/devtools/LevelReorderer.h"
#include "manager/devtools/LevelTextEncoder.h"
#include "menu/devtools/GardenView.h"
#include "tests/support/ManagerTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kSampleLevels = 13;

class LayerMenuDevToolsTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        startManager();
        home = engine::Scene::create();
        engine::TestDriver::runScene(home);
        menu = LayerMenu::create();
        // A fatal failure in SetUp makes gtest skip the test body, so the body can use menu
        // without checking it.
        ASSERT_NE(menu, nullptr);
        home->addChild(menu);
    }

    engine::Scene* home = nullptr;
    LayerMenu* menu = nullptr;
};

// Most members are called on the class, and their result is compared with the tool's own output or
// with the file it leaves. The calls share one manager and one writable directory, so a step added
// here sees what the earlier ones wrote.
TEST_F(LayerMenuDevToolsTest, EachMemberReachesItsTool) {
    std::string list;
    LayerMenu::of_csv_add_unique(list, "hardstone1");
    LayerMenu::of_csv_add_unique(list, "hardstone1");
    EXPECT_EQ(list, ",hardstone1,");

    // The encoder adds filler lines by rand(): the same seed gives the tool's own text.
    const std::string level = "[config]1[config]\n[moves_total]20[moves_total]\n[screen]\n1,1\n[screen]\n";
    // Both encoders rewrite the string they are given, so each side needs its own copy of the
    // level.
    std::string by_menu = level;
    std::string by_tool = level;
    std::srand(7);
    LayerMenu::of_create_new_screen_data_encode_level(by_menu);
    std::srand(7);
    LevelTextEncoder::of_create_new_screen_data_encode_level(by_tool);
    EXPECT_EQ(by_menu, by_tool);
    std::string line_by_menu = level;
    std::string line_by_tool = level;
    std::srand(8);
    LayerMenu::of_create_new_screen_data_encode_level_addline(line_by_menu, "moves_total");
    // Seeded again because the menu's call has already used up numbers from the sequence; without
    // it the two filler texts could differ.
    std::srand(8);
    LevelTextEncoder::of_create_new_screen_data_encode_level_addline(line_by_tool, "moves_total");
    EXPECT_EQ(line_by_menu, line_by_tool);

    EXPECT_EQ(LayerMenu::of_pack_level_files(), kSampleLevels);
    EXPECT_NE(PF::read_string(LevelPacker::of_packed_key(0)), "");

    const std::string report = LayerMenu::of_report_level_features();
    EXPECT_EQ(PF::read_string(FeatureReport::kReportKey), report);
    EXPECT_NE(report, "");

    std::filesystem::create_directories(writable->path() + "level_new_order");
    EXPECT_EQ(LayerMenu::of_reorder_level_files(), kSampleLevels);
    EXPECT_NE(PF::read_string(LevelReorderer::kTableKey), "");

    // This one needs the instance: the menu itself is the home layer, and so becomes the garden's
    // parent.
    engine::Node* garden = menu->of_show_test_garden_map();
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(garden->getParent(), menu);
    EXPECT_EQ(garden->getLocalZOrder(), GardenView::kZOrder);

    // Capture starts at the given index and runs to the end of the pack. Index 12 is the last of
    // 13 levels, which gives one picture, numbered 13.
    EXPECT_EQ(LayerMenu::of_capture_screen(kSampleLevels - 1), 1);
    EXPECT_TRUE(std::filesystem::exists(writable->path() + "capture/level_0013.png"));
    EXPECT_EQ(engine::Director::instance().getRunningScene(), home);
}

}  // namespace
