/*
 * Takes a level from the booster dialog to the start of play at five treasure streaks, then plays
 * the words and the win effects on the last level opened. After each pass, and once more at the
 * end, the shared record of missing files must be empty. The treasure event, the gift and the
 * tools are set up before the dialog is made.
 */
#include "host/DesktopGame.h"

#include "common/PUI.h"
#include "engine/Clock.h"
#include "engine/MissingAssets.h"
#include "engine/TestDriver.h"
#include "game/DialogSelectMagic.h"
#include "game/LayerGame.h"
#include "level/LevelScreen.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <set>
#include <string>

namespace {

using engine::MissingAssets;
using engine::TestDriver;

// Joins the names for the failure message, each followed by a space; empty when nothing is
// missing.
std::string missing() {
    std::string text;
    for (const std::string& name : MissingAssets::instance().names()) {
        text += name + " ";
    }
    return text;
}

class LevelStartArtTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        DesktopGame::preloadSheets();
        MissingAssets::instance().clear();
        // Leaves the start chain to the test, which makes the booster dialog and presses play
        // itself.
        pass_start_chain = false;
    }
};

// Every file the start chain, the booster dialog and the words can name is there: each movie, picture,
// skeleton and particle file, for each treasure stage and each word.
TEST_F(LevelStartArtTest, TheStartChainAndTheWordsShowWithoutAPlaceholder) {
    g->fail_count = 3;
    for (int stage_streak : {1, 3, 6, 10, 15}) {
        SCOPED_TRACE(stage_streak);
        BoxTreasure& treasure = *g->box_treasure;
        // The event starts now and ends kEventSeconds later, so it is still running while the
        // level opens and starts.
        treasure.start_time = engine::Clock::wholeSeconds();
        treasure.end_time = treasure.start_time + BoxTreasure::kEventSeconds;
        treasure.streak = stage_streak;
        ASSERT_NE(openText(LevelText(9, 9).key("time_total", "60").key("target_s12", "3").key("target_s13", "3").key("target_firefly", "2").key("target_s1", "9").text(),
                           [](LevelScreen&) {
                               // Gift and stock are set in the callback, ahead of the dialog, so
                               // every booster has one piece to choose.
                               g->start_gift = DialogSelectMagic::kStartGift;
                               for (const char* name : DialogSelectMagic::kBoosters) {
                                   g->items->of_get_magic(name)->count = 1;
                               }
                           }),
                  nullptr);
        DialogSelectMagic* dialog = DialogSelectMagic::make(layer, 900, layer);
        for (const char* name : DialogSelectMagic::kBoosters) {
            dialog->on_magic(name);
            dialog->of_play_auto_selected_hand(name);
        }
        TestDriver::advance(1);
        dialog->on_play();
        TestDriver::advance(12);
        // The flag shows that the chain reached its end within the twelve seconds; a chain stuck
        // halfway would leave later files unasked for and still pass the next check.
        EXPECT_TRUE(layer->started);
        EXPECT_TRUE(MissingAssets::instance().names().empty()) << missing();
    }
    layer->of_play_word_nomoremove();
    layer->of_play_word_outoftime();
    layer->of_play_word_nomorematch();
    layer->of_play_word_shuffling();
    // Ten seconds pass before each call, which keeps the praise words apart from each other and
    // from the words above.
    for (int word = 0; word < 4; ++word) {
        TestDriver::advance(10);
        layer->of_play_praise_word();
    }
    layer->of_play_win_complete();
    layer->of_play_win_logo();
    layer->of_play_yuanhua(2);
    TestDriver::advance(4);
    // All four calls must have counted, so none of the praise words was skipped.
    EXPECT_EQ(layer->praise_count, 4);
    EXPECT_TRUE(MissingAssets::instance().names().empty()) << missing();
}

}  // namespace
