/*
 * Runs a started manager through its sound and screen duties: throttled effects, the choice of
 * level music, the loading layer, language variants, festivals by date and screen shapes. The
 * fixture starts the manager and empties the audio log before a test begins. The tests then set
 * the clock, the date or fields of `g`, call one manager method and read the outcome from the
 * audio log, the node tree or the manager's own state. Where a test loops over a table, its cases
 * share one manager unless the loop starts a new one, so state left by one case must not decide
 * the next.
 */
#include "manager/TovelManager.h"

#include "engine/AudioEngine.h"
#include "engine/JniHelper.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "level/LevelTarget.h"
#include "platform/JavaPlugin.h"

#include "tests/support/ManagerTest.h"

#include <string>
#include <vector>

namespace {

using engine::AudioCall;
using engine::AudioEngine;
using engine::Node;
using engine::RefPtr;
using engine::TestDriver;

class TovelManagerScreenTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        startManager();
        // Whatever startup logs is dropped here, so played() reports only what the test itself
        // triggers.
        AudioEngine::instance().clear();
    }

    // Keeps the paths of PlayEffect events in the order they were logged, duplicates included.
    // Other audio calls are skipped, so music never counts as an effect.
    static std::vector<std::string> played() {
        std::vector<std::string> paths;
        for (const engine::AudioEvent& event : AudioEngine::instance().events()) {
            if (event.call == AudioCall::PlayEffect) {
                paths.push_back(event.path);
            }
        }
        return paths;
    }

    // Answers the manager's Java call for the date with a fixed number. The signature "()J" means
    // no arguments and a 64-bit result, which is why the day is an int64_t. The lambda copies the
    // day, so it stays valid after this helper returns.
    static void today(std::int64_t day) {
        engine::JniHelper::instance().registerStaticMethod(platform::kVornePubClassPath, "of_get_today_number",
                                                           "()J", [day](const engine::JniArguments&) { return day; });
    }
};

const std::string kClick = "tovelbraskquorp_sound/sound_click.mp3";
const std::string kOther = "tovelbraskquorp_sound/sound_coin.mp3";
const std::string kFirefly = "tovelbraskquorp_sound/sound_collect_firefly_tovel.mp3";
const std::string kWordGood = "tovelbraskquorp_sound/word/good.mp3";
const std::string kWordGreat = "tovelbraskquorp_sound/word/great.mp3";

// Plays `first`, then `second` after `apart` seconds. `plays` counts both together: 1 means the
// second was swallowed, 2 that both were heard.
struct GapCase {
    std::string first;
    std::string second;
    double apart;
    std::size_t plays;
};

TEST_F(TovelManagerScreenTest, SoundsAreThrottledPerKey) {
    // The pairs bracket each gap: a repeated click is swallowed after 0.03 s and heard after 0.06
    // s, the firefly sound needs more than 0.1 s, and a different sound is not held back at all.
    // For words the limit itself counts as enough, since a word exactly 3 s later plays.
    const GapCase cases[] = {
        {kClick, kClick, 0.03, 1},
        {kClick, kClick, 0.06, 2},
        {kClick, kOther, 0.01, 2},
        {kFirefly, kFirefly, 0.1, 1},
        {kFirefly, kFirefly, 0.25, 2},
        // Spoken words share one gap of 3 s.
        {kWordGood, kWordGreat, 1, 1},
        {kWordGood, kWordGreat, 3, 2},
        {kWordGood, kWordGood, 1, 1},
    };
    double clock = kClock;
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.first + " then " + c.second + " after " + std::to_string(c.apart));
        // The play times of earlier cases stay in the manager. Moving on by 100 s, far beyond the
        // longest gap of 3 s, keeps them from swallowing this case's first sound.
        clock += 100;
        AudioEngine::instance().clear();
        TestDriver::setClock(clock);
        g->play_sound(c.first);
        TestDriver::setClock(clock + c.apart);
        g->play_sound(c.second);
        EXPECT_EQ(played().size(), c.plays);
    }
}

// Words are timed under the shared key "/word/" and not under their own path, which is why "great"
// soon after "good" is swallowed in the test above.
TEST_F(TovelManagerScreenTest, SoundTimesKeepWordsUnderOneKey) {
    g->play_sound(kWordGood);
    EXPECT_EQ(g->sound_times["/word/"], kClock);
    // The word's own entry stays at 0.
    EXPECT_EQ(g->sound_times[kWordGood], 0);
    const engine::AudioEvent& event = AudioEngine::instance().events().back();
    EXPECT_FALSE(event.loop);
    EXPECT_EQ(event.pitch, 1);
    EXPECT_EQ(event.pan, 0);
    EXPECT_EQ(event.gain, 1);
}

// A muted sound leaves no time behind either, so it cannot throttle a sound played later.
TEST_F(TovelManagerScreenTest, SoundSwitchedOffPlaysNothing) {
    g->sound_on = false;
    g->play_sound(kClick);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(g->sound_times.empty());
}

TEST_F(TovelManagerScreenTest, StoryLevelsHaveTheirOwnMusic) {
    // Asked before any level has started: the method must already have an answer then.
    EXPECT_EQ(g->of_get_music_gaming(), "tovelbraskquorp_sound/music_gaming.mp3");
    ASSERT_EQ(g->of_start(0), 1);
    EXPECT_EQ(g->of_get_music_gaming(), "tovelbraskquorp_sound/music_gaming.mp3");
    g->target->level_target_type = 2;
    EXPECT_EQ(g->of_get_music_gaming(), "tovelbraskquorp_sound/music_little_story_loop2.mp3");
}

// A change of screen shows two layers, one on the leaving screen (1) and one on the arriving
// screen (2). The first call leaves its picture's name in loading_picture, and the second must
// show that same picture, or the help would change halfway through.
TEST_F(TovelManagerScreenTest, LoadingLayerCoversTheChangeOfScreen) {
    RefPtr<Node> parent = Node::create();
    Node* layer = g->of_play_loading_layer(parent.get(), 1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), parent.get());
    EXPECT_EQ(layer->getLocalZOrder(), 2000);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(540, 960));
    const std::string chosen = g->loading_picture;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(chosen.rfind("sp_loading_help", 0), 0u);
    for (const std::string picture : {"sp_loading_help0", "sp_loading_help1", "sp_loading_help2"}) {
        EXPECT_EQ(TestDriver::find(layer, picture)->isVisible(), picture == chosen) << picture;
    }
    EXPECT_TRUE(TestDriver::find(layer, "sp_loading_text_en")->isVisible());
    EXPECT_FALSE(TestDriver::find(layer, "sp_loading_text_zh")->isVisible());
    EXPECT_EQ(played(), std::vector<std::string>{"music/sound_ui_leaf_open.mp3"});

    // The arriving screen shows the same picture.
    Node* arriving = g->of_play_loading_layer(parent.get(), 2);
    EXPECT_EQ(g->loading_picture, chosen);
    EXPECT_TRUE(TestDriver::find(arriving, chosen)->isVisible());
}

TEST_F(TovelManagerScreenTest, LoadingLayerRemovesItselfAfterFiveSeconds) {
    engine::Scene* scene = engine::Scene::create();
    // The layer's timer is driven by the running scene, so the scene has to run before time is
    // advanced.
    TestDriver::runScene(scene);
    Node* layer = g->of_play_loading_layer(scene, 1);
    TestDriver::advance(4.9);
    EXPECT_EQ(layer->getParent(), scene);
    TestDriver::advance(0.2);
    // The time is now 5.1 s. The layer is looked up by name because the old pointer may no longer
    // be valid once it is removed.
    EXPECT_EQ(TestDriver::find("node_loading_help"), nullptr);
}

struct CountryCase {
    std::string language;
    std::string name;
    bool visible;
};

// A name ending in the other language's suffix is hidden. A name that is nothing but the suffix,
// or has none, stays visible in both languages.
TEST_F(TovelManagerScreenTest, LanguageVariantsOfALayout) {
    const CountryCase cases[] = {
        {"en", "sp_title_zh", false}, {"en", "sp_title_en", true},  {"zh", "sp_title_zh", true},
        {"zh", "sp_title_en", false}, {"en", "_zh", true},          {"zh", "_en", true},
        {"zh", "sp_title", true},
    };
    for (const CountryCase& c : cases) {
        SCOPED_TRACE(c.language + " " + c.name);
        g->language = c.language;
        RefPtr<Node> root = Node::create();
        Node* middle = Node::create();
        Node* leaf = Node::create();
        leaf->setName(c.name);
        // The leaf sits two levels below the root, so the method has to walk the whole tree and
        // not just the direct children.
        middle->addChild(leaf, 0);
        root->addChild(middle, 0);
        g->of_set_ui_by_country(root.get());
        EXPECT_EQ(leaf->isVisible(), c.visible);
    }
}

struct FestivalCase {
    std::int64_t today;
    std::int32_t festival;
};

TEST_F(TovelManagerScreenTest, FestivalOfTheDay) {
    EXPECT_EQ(g->of_get_festival(), 0);  // no date from the Java side
    // Neighbouring days mark the edges: 20240228 gives 5 and 20240229 gives 0, while 20231111
    // gives 2 although the day before gives 4.
    const FestivalCase cases[] = {
        {20231224, 1}, {20231111, 2}, {20231110, 4}, {20231020, 4}, {20240229, 0}, {20240228, 5},
        {20240305, 6}, {20240311, 0}, {20240401, 8}, {20240406, 10}, {20240518, 9}, {20240701, 0},
    };
    for (const FestivalCase& c : cases) {
        SCOPED_TRACE(c.today);
        today(c.today);
        EXPECT_EQ(g->of_get_festival(), c.festival);
    }
    startManager(240, 320);
    // The date is set again after the restart, so the 0 comes from the tiny screen and not from a
    // missing date. The same day gives 1 above.
    today(20231224);
    EXPECT_EQ(g->of_get_festival(), 0);
}

struct ShapeCase {
    float width;
    float height;
    bool wide;
    bool long_screen;
    bool tiny;
};

// Shape follows width divided by height: 0.6 is neither wide nor long, 0.625 is already wide. Tiny
// goes by size instead, and one pixel more than 240 x 320 ends it.
TEST_F(TovelManagerScreenTest, ScreenShapes) {
    const ShapeCase cases[] = {
        {1080, 1800, false, false, false},  // 0.6
        {1080, 2340, false, true, false},   // 0.4615
        {1200, 1920, true, false, false},   // 0.625
        {240, 320, true, false, true},
        {240, 321, true, false, false},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        startManager(c.width, c.height);
        EXPECT_EQ(g->is_wide_screen(), c.wide);
        EXPECT_EQ(g->is_long_screen(), c.long_screen);
        EXPECT_EQ(g->is_tiny_screen(), c.tiny);
        // A wide screen is fitted by its height and the others by their width.
        EXPECT_FLOAT_EQ(g->of_get_fit_scale(), c.wide ? g->scale_y : g->scale_x);
    }
}

TEST_F(TovelManagerScreenTest, RemovingUnusedTexturesEmptiesTheNode) {
    RefPtr<Node> node = Node::create();
    node->addChild(Node::create(), 0);
    g->of_remove_all_unsed_texture2d(node.get());
    EXPECT_EQ(node->getChildrenCount(), 0u);
    // Null must be accepted; the check is that the call returns.
    g->of_remove_all_unsed_texture2d(nullptr);
}

}  // namespace
