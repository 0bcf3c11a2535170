/*
 * Checks the short-lived effects a level scene shows over the board: praise words, end words,
 * fireworks, the win prompt and, in builds with developer tools, the level screenshot. The tests
 * call the layer's play methods directly, advance simulated time, and look for the nodes and
 * sounds that should have appeared by then. Timing is the main concern, so many checks sit just
 * before and just after the moment something is due.
 */
#include "game/LayerGame.h"

#include "common/PUI.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TestDriver.h"
#include "game/PraiseWords.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelSceneTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

const char* const kAmazing = "tovelbraskquorp_sound/word/word_amazing.mp3";
const char* const kSweet = "tovelbraskquorp_sound/word/word_sweet.mp3";

class LayerGameWordsTest : public LevelSceneTest {
protected:
    // Fireworks are attached to the scene and not to the layer, hence the search one level up.
    // Child order is kept, which lets the burst test take the last entry as the newest.
    std::vector<engine::ParticleSystem*> fireworks() const {
        std::vector<engine::ParticleSystem*> found;
        for (engine::Node* child : layer->getScene()->getChildren()) {
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) {
                found.push_back(system);
            }
        }
        return found;
    }
};

TEST(PraiseWordsTest, TheWordsRotateAndKeepTenSecondsApart) {
    const char* const rotation[] = {"amazing", "sweet", "incredible", "exciting", "amazing"};
    for (int shown = 0; shown < 5; ++shown) {
        // Four words take turns, so index 4 wraps round to the first. The movie string is searched
        // for the word because it holds more than the word alone.
        EXPECT_NE(std::string(PraiseWords::of_word(shown).movie).find(rotation[shown]), std::string::npos) << shown;
    }
    // The first argument is the current time and the second the time of the last word: 109 - 100 =
    // 9 is too soon, while exactly 10 is enough.
    EXPECT_FALSE(PraiseWords::is_due(109, 100));
    EXPECT_TRUE(PraiseWords::is_due(110, 100));
}

TEST_F(LayerGameWordsTest, PraiseNineSecondsApartShowsOneWordAndTenApartTwo) {
    ASSERT_NE(openSample(0), nullptr);
    TestDriver::advance(10);
    layer->of_play_praise_word();
    EXPECT_EQ(soundsPlayed(kAmazing), 1);
    EXPECT_NE(PUI::of_find_by_name(layer, "text_word"), nullptr);
    TestDriver::advance(9);
    // This call at 19 s is refused, as the last word came at 10 s. The refusal must neither
    // restart the wait nor use up a word: one second later the next call succeeds, and it plays
    // the second word of the rotation.
    layer->of_play_praise_word();
    EXPECT_EQ(soundsPlayed(kSweet), 0);
    TestDriver::advance(1);
    layer->of_play_praise_word();
    EXPECT_EQ(soundsPlayed(kSweet), 1);
    EXPECT_EQ(layer->praise_count, 2);
}

TEST_F(LayerGameWordsTest, TheTestPackShowsNoPraise) {
    ASSERT_NE(openSample(0), nullptr);
    // The same wait as in the test above, where praise does appear, so the silence here comes from
    // the pack and not from the timing.
    TestDriver::advance(10);
    g->level_pack = "100";
    layer->of_play_praise_word();
    EXPECT_EQ(soundsPlayed(kAmazing), 0);
    EXPECT_EQ(layer->praise_count, 0);
}

TEST_F(LayerGameWordsTest, TheEndWordsFollowTheReason) {
    ASSERT_NE(openSample(0), nullptr);
    const struct {
        void (LayerGame::*play)();
        const char* text;
    } cases[] = {
        {&LayerGame::of_play_word_none, nullptr},
        {&LayerGame::of_play_word_nomoremove, "No more moves"},
        {&LayerGame::of_play_word_outoftime, "Out of time"},
        {&LayerGame::of_play_word_nomorematch, "No more matches"},
        {&LayerGame::of_play_word_shuffling, "Shuffling"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "none");
        // This has to be a copy. The new word is found as the child missing from the earlier list,
        // and a reference would already contain it.
        const std::vector<engine::Node*> before = layer->getChildren();
        (layer->*c.play)();
        EXPECT_EQ(layer->getChildren().size(), before.size() + (c.text != nullptr ? 1 : 0));
        engine::Node* word = nullptr;
        for (engine::Node* child : layer->getChildren()) {
            if (std::find(before.begin(), before.end(), child) == before.end()) {
                word = child;
            }
        }
        if (c.text != nullptr) {
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(word->getLocalZOrder(), 9);
            EXPECT_FLOAT_EQ(word->getPositionY(), 1920 * 0.6f);
            auto* text = dynamic_cast<engine::Text*>(PUI::of_find_by_name(word, "text_word"));
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->getString(), c.text);
        }
        // Words leave at their last frame.
        TestDriver::advance(1.5);
    }
}

TEST_F(LayerGameWordsTest, SixFireworksBurstAcrossTheTopOneEveryThirdOfASecond) {
    ASSERT_NE(openSample(0), nullptr);
    // A count of zero must schedule nothing; an extra burst would upset the totals below.
    layer->of_play_yuanhua(0);
    layer->of_play_yuanhua(6);
    TestDriver::advance(0.98);
    EXPECT_TRUE(fireworks().empty());
    const float fifths[] = {1, 2, 3, 4, 1, 2};
    for (int burst = 0; burst < 6; ++burst) {
        SCOPED_TRACE(burst);
        // The first check falls at 1.02 s and the others 0.3 s apart, up to 2.52 s. One new system
        // is expected in each window, and the earlier ones must still be in the scene for the
        // count to match.
        TestDriver::advance(burst == 0 ? 0.04 : 0.3);
        const std::vector<engine::ParticleSystem*> shown = fireworks();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(burst + 1));
        const engine::ParticleSystem* newest = shown.back();
        // A fifth of the width is 216, so the bursts stand at 216, 432, 648, 864 and then 216 and
        // 432 again, clear of both screen edges.
        EXPECT_FLOAT_EQ(newest->getPositionX(), 1080.0f / 5 * fifths[burst]);
        EXPECT_GE(newest->getPositionY(), 1920 * 0.86f);
        EXPECT_LT(newest->getPositionY(), 1920 * 0.98f);
        EXPECT_EQ(newest->getLocalZOrder(), 2001);
        EXPECT_EQ(newest->getFileName(), burst % 2 == 0 ? "particle/particle_yanhua_new0.plist"
                                                        : "particle/particle_yanhua_new1.plist");
    }
    EXPECT_EQ(soundsPlayed("tovelbraskquorp_sound/sound_yanhua_exp.mp3"), 6);
}

TEST_F(LayerGameWordsTest, TheWinCompleteShowsThePulsingTapToContinue) {
    ASSERT_NE(openSample(0), nullptr);
    engine::Node* tap = PUI::of_find_by_name(layer, "button_tap_continue");
    layer->of_play_win_complete();
    EXPECT_TRUE(tap->isVisible());
    TestDriver::advance(0.3);
    EXPECT_NEAR(tap->getScaleX(), 1.2, 0.02);
    layer->of_play_win_logo();
    EXPECT_NE(PUI::of_find_by_name(layer, "node_pos_spine_logo_succ"), nullptr);
}

#ifdef TOVEL_DEVELOPER_TOOLS
TEST_F(LayerGameWordsTest, TheScreenshotToolSavesTheLevelAndLeavesIt) {
    ASSERT_NE(openSample(2), nullptr);
    // Samples are indexed from 0 and levels from 1, so sample 2 is saved as level 3.
    const std::string file = "screen_shot/level_001_3.png";
    layer->of_capture_level_screen();
    TestDriver::advance(0.45);
    // The picture is written between 0.45 s and 0.55 s. This check also needs the writable folder
    // to hold no older copy.
    EXPECT_FALSE(engine::FileUtils::instance().isFileExist(engine::FileUtils::instance().writablePath() + file));
    TestDriver::advance(0.1);
    EXPECT_TRUE(engine::FileUtils::instance().isFileExist(engine::FileUtils::instance().writablePath() + file));
    // The tool's scene was pushed over another one; here it was the only one.
    TestDriver::advance(0.5);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), nullptr);
    // The layer went away with its scene, so the fixture's pointer is cleared before anything can
    // follow it.
    layer = nullptr;
}
#endif

}  // namespace
