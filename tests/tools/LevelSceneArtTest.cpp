/*
 * Opens level scenes with the generated art and brings up their panels, dialogs, effects and
 * endings, then checks that the shared record of missing files has stayed empty. One test instead
 * compares the list of preloaded sheets with the sheets the art generator makes. Files are
 * recorded as they are asked for, so tests with animations run the clock before they read the
 * record. Where the record is cleared between levels, a failure names just the level at fault.
 */
#include "tools/art/BoardArt.h"

#include "host/DesktopGame.h"

#include "common/PUI.h"
#include "engine/MissingAssets.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "game/DialogContinue.h"
#include "game/DialogPause.h"
#include "board/PanelGame.h"
#include "game/LayerGame.h"
#include "game/PanelDown.h"
#include "game/PanelFinish.h"
#include "game/PanelUp.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/VideoState.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/NameList.h"

#include <set>
#include <string>
#include <vector>

namespace {

using engine::MissingAssets;
using engine::TestDriver;

// Files the scene asked for and did not get: a picture shows as the placeholder, a particle file emits
// nothing.
const std::set<std::string>& missingFiles() {
    return MissingAssets::instance().names();
}

class LevelSceneArtTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        DesktopGame::preloadSheets();  // as the loading screen does before any level
        MissingAssets::instance().clear();
    }
};

TEST_F(LevelSceneArtTest, ThePreloadListNamesEveryGeneratedSheet) {
    std::set<std::string> generated;
    for (const art::BoardArt::SheetName& sheet : art::BoardArt::sheetNames()) {
        const std::string plist = sheet.plist;
        // Cuts the six characters of ".plist" off the end, because the preload list holds bare
        // names: "sheet.plist" becomes "sheet".
        generated.insert(plist.substr(0, plist.size() - 6));
    }
    const std::vector<std::string> listed = DesktopGame::preloadedSheets();
    // Compared as sets, so order does not matter, and the test fails both for a generated sheet
    // that is not listed and for a listed one that is not generated.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), generated);
    EXPECT_TRUE(MissingAssets::instance().names().empty()) << joinedNames(MissingAssets::instance().names());
}

TEST_F(LevelSceneArtTest, EverySampleLevelShowsItsPanelsWithoutAPlaceholder) {
    const int levels = static_cast<int>(g->level_list->entries.size());
    ASSERT_GT(levels, 0);
    for (int level = 0; level < levels; ++level) {
        // Sample levels are opened by an index from 0, while the failure message below counts from
        // 1.
        ASSERT_NE(openSample(level), nullptr) << level;
        TestDriver::advance(2);
        EXPECT_TRUE(missingFiles().empty()) << "level " << level + 1 << ": " << joinedNames(missingFiles());
        MissingAssets::instance().clear();
    }
}

TEST_F(LevelSceneArtTest, TheGreenVideoModeFitsItsGreenBehindTheBoard) {
    // Set before the level opens, because the scene is inspected straight after openSample()
    // without running the clock.
    g->green_model = true;
    ASSERT_NE(openSample(0), nullptr);
    engine::Node* green = PUI::of_find_by_name(layer, "panel_green_for_video");
    ASSERT_NE(green, nullptr);
    EXPECT_TRUE(green->isVisible());
    // Asserted rather than expected, since front() on an empty list below would be undefined.
    ASSERT_EQ(green->getChildren().size(), 1u);
    auto* picture = dynamic_cast<engine::Sprite*>(green->getChildren().front());
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->getTexture(), nullptr);
    EXPECT_TRUE(missingFiles().empty()) << joinedNames(missingFiles());
}

TEST_F(LevelSceneArtTest, ThePauseLeaveAndContinueDialogsShowWithoutAPlaceholder) {
    ASSERT_NE(openSample(0), nullptr);
    // The dialog is given time to show before "home" is asked, and the question gets its own time
    // as well, so the files of both are requested.
    DialogPause* pause = DialogPause::make(layer, 10, nullptr);
    TestDriver::advance(1.5);
    pause->on_ask("home");
    TestDriver::advance(1.5);
    for (const char* reason : {"fail_moves_out", "fail_time_out", "fail_bug_escape"}) {
        // The reason reaches the dialog through g->hand_over and not as an argument, so it has to
        // be set before make().
        g->hand_over = reason;
        DialogContinue::make(layer, 11, nullptr);
        TestDriver::advance(1.5);
    }
    EXPECT_TRUE(missingFiles().empty()) << joinedNames(missingFiles());
}

TEST_F(LevelSceneArtTest, ThePanelsEffectsAndTheStoriesEndsShowWithoutAPlaceholder) {
    ASSERT_NE(openSample(2), nullptr);
    TestDriver::advance(3);
    layer->panel_up->of_play_moves_left_arrow(2, 2);
    layer->panel_up->of_play_coin_add(1, 1, 2);
    layer->panel_up->of_play_girl_cheer();
    // Fills the charge exactly to what is needed, so that the refresh shows the full state.
    g->items->charge_now = g->items->charge_need;
    layer->panel_down->of_refresh_charge();
    layer->panel_game->of_light_video_box();
    // The box's video watched: the board opens the box and sends its special.
    g->items->video_state = VIDEO_REWARDED;
    // The order matters: the box is lit first, then the video is marked as rewarded, and only then
    // does the panel look at that state.
    layer->panel_down->of_check_video_box();
    TestDriver::advance(4);
    EXPECT_TRUE(missingFiles().empty()) << joinedNames(missingFiles());
    MissingAssets::instance().clear();
    for (int story = 10; story <= 12; ++story) {
        ASSERT_NE(openSample(story), nullptr);
        TestDriver::advance(3);
        layer->on_test_win();
        TestDriver::advance(8);
        // Shows that the win really ran on to its finish panel; without that, an empty record
        // would say little about the ending's files.
        EXPECT_NE(layer->panel_finish, nullptr) << story;
        EXPECT_TRUE(missingFiles().empty()) << "level " << story + 1 << ": " << joinedNames(missingFiles());
    }
}

}  // namespace
