/*
 * Plays the end of a level with the real layouts and pictures and fails if an asset was missing
 * along the way. SetUp caches the preloaded sheets, end() builds the finish panel on a settled
 * level, and expectNothingMissing reads the names that MissingAssets has gathered. end() empties
 * that record just before it builds the panel, so the checks cover the end flow and not the
 * loading of the level.
 */
#include "game/PanelFinish.h"

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/FileUtils.h"
#include "engine/LayoutLoader.h"
#include "engine/MissingAssets.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "game/PanelUp.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"
#include "meta/PhotoCollect.h"
#include "platform/DesktopVornePub.h"

#include "tests/game/ForcedPhotoPiece.h"
#include "tests/support/DesktopJavaSide.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/NameList.h"

#include <memory>
#include <set>
#include <string>

namespace {

using engine::MissingAssets;
using engine::TestDriver;

class PanelFinishArtTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        java_side = std::make_unique<DesktopJavaSide>();
        // The sheets the loading screen preloads before any level.
        const std::string list = engine::FileUtils::instance().getStringFromFile("config/apple_resource_loading_file_list");
        // The picture entry holds one sheet name per line; empty lines, such as one after a
        // closing line break, are skipped.
        for (const std::string& sheet : PF::spilt(PF::key(list, "picture"), "\n")) {
            if (!sheet.empty()) {
                PUI::of_add_cache(sheet);
            }
        }
        // -1 means that no piece is forced. The setting is not part of the fixture, so it is reset
        // before and after each test.
        forcePhotoPiece(-1);
    }
    void TearDown() override {
        forcePhotoPiece(-1);
        java_side.reset();
        LevelSceneTest::TearDown();
    }

    // Sample level 1 poses as the given level: the number is changed after loading, and the board
    // stays the same.
    PanelFinish& end(std::int64_t level, bool won, std::int64_t coins) {
        EXPECT_NE(openSample(0), nullptr);
        EXPECT_TRUE(settle());
        layer->clock_running = false;
        g->level = level;
        if (won) {
            // done and need are pointers, so writing through the const item changes the game's own
            // counts.
            for (const TargetItem& target : g->target->of_get_target_list()) {
                *target.done = *target.need;
            }
        }
        layer->panel_up->coin_count = coins;
        MissingAssets::instance().clear();
        layer->panel_finish = std::make_unique<PanelFinish>(layer);
        return *layer->panel_finish;
    }

    static void expectNothingMissing(const std::string& what) {
        EXPECT_TRUE(MissingAssets::instance().names().empty())
            << what << ": " << joinedNames(MissingAssets::instance().names());
    }

    std::unique_ptr<DesktopJavaSide> java_side;
};

TEST_F(PanelFinishArtTest, EveryLayoutTheFlowNamesIsALayoutFile) {
    for (const char* layout : {PanelFinish::kWinLayout, PanelFinish::kFailLayout, PanelFinish::kVideoGiftLayout,
                               PanelFinish::kSuccGiftLayout, PanelFinish::kTreasureLayout, PanelFinish::kPhotoPieceLayout}) {
        EXPECT_TRUE(engine::LayoutLoader::isLayoutFile(layout)) << layout;
    }
}

TEST_F(PanelFinishArtTest, AFirstWinWithEveryRewardShowsWithoutAPlaceholder) {
    g->first_try = true;
    g->photo_collect->current = "001";
    // Forcing a piece is not possible in every build; there the test is skipped instead of
    // failing.
    if (!forcePhotoPiece(7)) {
        GTEST_SKIP() << "no forced photo piece in this build";
    }
    PanelFinish& finish = end(12, true, 30);
    // The waits let delayed dialogs and flying coins appear, as art that is never shown cannot be
    // found missing.
    TestDriver::advance(3);
    ASSERT_TRUE(TestDriver::click(PUI::of_find_by_name(finish.result_dialog, "button_next")));
    TestDriver::advance(4);
    expectNothingMissing("win");
}

TEST_F(PanelFinishArtTest, TheGiftsAndTheFailShowWithoutAPlaceholder) {
    // The ladder's gift of level 10, then the treasure's box.
    g->first_try = true;
    g->box_treasure->of_start_event();
    end(10, true, 0);
    TestDriver::advance(2);
    expectNothingMissing("ladder gift");
    // Claiming the ladder's gift leads on to the treasure, whose art then joins the same record.
    ASSERT_TRUE(TestDriver::click(PUI::of_find_by_name(layer, "button_clame")));
    TestDriver::advance(2);
    expectNothingMissing("treasure");

    DesktopJavaSide::java().setVideoOutcome(platform::VideoOutcome::Watched);
    // Calling end() again opens a fresh level and clears the record. The video gift comes first
    // here, and the fail dialog follows it within the wait.
    PanelFinish& fail = end(12, false, 0);
    TestDriver::advance(1);
    ASSERT_TRUE(TestDriver::click(PUI::of_find_by_name(layer, "button_video_ad_show")));
    TestDriver::advance(4);
    EXPECT_NE(fail.result_dialog, nullptr);
    expectNothingMissing("video gift and fail");
}

}  // namespace
