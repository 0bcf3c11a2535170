/*
 * Runs the manager's start-up under chosen settings, screen sizes and save files, then checks the
 * fields it leaves in g. Whatever the start-up reads has to be in place before startManager is
 * called: assets, save files, device language. Calling it again on the same manager must reset
 * what belongs to one run, while of_recreate gives a test a new manager that knows only what was
 * saved. The last tests call single parts directly, such as the blur shader and the choice of
 * skeleton.
 */
#include "manager/TovelManager.h"

#include "common/PF.h"
#include "engine/GLProgram.h"
#include "engine/SkeletonData.h"
#include "engine/TestDriver.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "meta/Achieve.h"
#include "meta/TrackManager.h"

#include "tests/support/ManagerTest.h"
#include "tests/support/TempAssetRoot.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::TestDriver;

class TovelManagerInitTest : public ManagerTest {};

// Wraps a value in its key on both sides, so settings("pub_green_model", "true") gives
// "[pub_green_model]true[pub_green_model]" and a line break. Results can be joined to form a file
// with several settings.
std::string settings(const std::string& key, const std::string& value) {
    return "[" + key + "]" + value + "[" + key + "]\n";
}

// Settings from an asset tree that holds only "config/apple_setting".
struct SettingCase {
    std::string text;
    // Decides the language when the text names none; a supported language in the text wins over
    // it.
    std::string device_language;
    int same_bomb_type;
    bool auto_clear;
    bool green_model;
    bool doclear_first;
    std::string language;
};

// A bomb type outside 1 to 3 falls back to 1 and is not moved to the nearest limit, so 4 gives 1,
// not 3. Switches are trimmed but compared with case: " false\r\n" turns auto_clear off, "False"
// leaves it on. An unknown language such as "fra" ends as "en".
TEST_F(TovelManagerInitTest, SettingsAreReadAndClamped) {
    const SettingCase cases[] = {
        {"", "en", 1, true, false, true, "en"},
        {settings("app_same_bomb_type", "3"), "en", 3, true, false, true, "en"},
        {settings("app_same_bomb_type", "2"), "en", 2, true, false, true, "en"},
        {settings("app_same_bomb_type", "4"), "en", 1, true, false, true, "en"},
        {settings("app_same_bomb_type", "0"), "en", 1, true, false, true, "en"},
        {settings("pub_auto_clear", "False"), "en", 1, true, false, true, "en"},
        {settings("pub_auto_clear", " false\r\n"), "en", 1, false, false, true, "en"},
        {settings("pub_green_model", "true") + settings("pub_layergame_doclear_first", "false"), "en", 1, true,
         true, false, "en"},
        {settings("pub_current_language", "zh"), "en", 1, true, false, true, "zh"},
        {settings("pub_current_language", "fra"), "en", 1, true, false, true, "en"},
        {"", "zh", 1, true, false, true, "zh"},
        {settings("pub_current_language", "en"), "zh", 1, true, false, true, "en"},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.text + " on " + c.device_language);
        // Lives for one pass of the loop, so a case sees just its own file, and has to stay alive
        // until startManager has read it.
        TempAssetRoot assets;
        assets.write("config/apple_setting", c.text);
        // A new manager for each case, so that a field the start-up fails to set cannot pass with
        // the value of the case before.
        TovelManager::of_recreate();
        TestDriver::setLanguage(c.device_language);
        startManager();
        EXPECT_EQ(g->same_bomb_type, c.same_bomb_type);
        EXPECT_EQ(g->auto_clear, c.auto_clear);
        EXPECT_EQ(g->green_model, c.green_model);
        EXPECT_EQ(g->doclear_first, c.doclear_first);
        EXPECT_EQ(g->language, c.language);
    }
}

// Uses the project's own assets instead of a temporary tree, so an edit of the real settings file
// that changes a default fails here.
TEST_F(TovelManagerInitTest, ShippedSettingsKeepTheDefaults) {
    startManager();
    EXPECT_TRUE(g->use_line_movie);
    EXPECT_FALSE(g->use_social);
    EXPECT_EQ(g->same_bomb_type, 1);
    EXPECT_TRUE(g->doclear_first && g->auto_match && g->auto_clear);
    EXPECT_FALSE(g->green_model);
    EXPECT_TRUE(g->video_show_magic_effect && g->video_show_chess_board);
    EXPECT_FALSE(g->video_down_one_direct);
    EXPECT_EQ(g->language, "en");
}

// ui_scale is the width over 1080, while scale_x and scale_y are measured against 480 by 800. A
// 540 by 960 screen gives 0.5, 1.125 and 1.2.
struct MetricsCase {
    float width;
    float height;
    float ui_scale;
    float usable_height;
};

// The tall screen loses 30 times its ui_scale of 1, so 2340 becomes 2310. The other two have a
// ratio of 16 to 9 and keep their full height.
TEST_F(TovelManagerInitTest, ScreenMetricsFollowTheVisibleSize) {
    const MetricsCase cases[] = {
        {1080, 2340, 1, 2310},  // tall: a margin of 30 UI points
        {1080, 1920, 1, 1920},
        {540, 960, 0.5f, 960},
    };
    for (const MetricsCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        startManager(c.width, c.height);
        EXPECT_FLOAT_EQ(g->scale_x, c.width / 480);
        EXPECT_FLOAT_EQ(g->scale_y, c.height / 800);
        EXPECT_FLOAT_EQ(g->scale_x_board, c.width / 480);
        EXPECT_FLOAT_EQ(g->ui_scale, c.ui_scale);
        EXPECT_FLOAT_EQ(g->usable_height, c.usable_height);
        EXPECT_EQ(g->visible_size.width, c.width);
        EXPECT_EQ(g->visible_size.height, c.height);
    }
}

TEST_F(TovelManagerInitTest, CountersAreResetAndSavedOnesLoaded) {
    // Stale values on the existing manager: the start-up must clear them itself, since no new
    // object is made here.
    g->open_dialogs = 4;
    g->pause_count = 2;
    save(TovelManager::kLastLevelKey, "7");
    save(TovelManager::kFailCountKey, "2");
    startManager();
    EXPECT_EQ(g->open_dialogs, 0);
    EXPECT_EQ(g->pause_count, 0);
    EXPECT_EQ(g->last_level, 7);
    EXPECT_EQ(g->fail_count, 2);
}

// The saved count refers to the last level, so without that level it has no meaning and is
// dropped; -1 stands for no last level.
TEST_F(TovelManagerInitTest, FailCountWithoutLastLevelIsIgnored) {
    save(TovelManager::kFailCountKey, "3");
    startManager();
    EXPECT_EQ(g->last_level, -1);
    EXPECT_EQ(g->fail_count, 0);
}

// nullopt means that nothing was saved, which leaves the switch on. Only the exact text "false"
// turns it off, so "False" counts as on.
struct SwitchCase {
    std::optional<std::string> music;
    std::optional<std::string> sound;
    bool music_on;
    bool sound_on;
};

TEST_F(TovelManagerInitTest, SoundSwitchesComeFromTheirSaveFiles) {
    const SwitchCase cases[] = {
        {std::nullopt, std::nullopt, true, true},
        {"false", std::nullopt, false, true},
        {std::nullopt, "false", true, false},
        {"False", "true", true, true},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.music.value_or("-") + " " + c.sound.value_or("-"));
        // An absent value is written as an empty text, otherwise the one saved by the previous
        // case would still be read.
        save("ib_music", c.music.value_or(""));
        save("ib_sound", c.sound.value_or(""));
        // Set to the opposite of what most cases expect, so the start-up has to turn it on and not
        // merely leave it alone.
        g->sound_on = false;
        startManager();
        EXPECT_EQ(g->music_on, c.music_on);
        EXPECT_EQ(g->sound_on, c.sound_on);
    }
}

// Rows are counted from the end of the text, so a line added at the bottom shifts the index of all
// the others, while one added at the top leaves them in place. The tables always have 1000 rows.
TEST_F(TovelManagerInitTest, FailTablesAreReadBottomLineFirst) {
    startManager();
    ASSERT_EQ(g->max_fail_times.size(), 1000u);
    // The last line of the text is row 0.
    EXPECT_EQ(g->max_fail_times[0], (std::vector<int>{10, 3}));
    EXPECT_EQ(g->max_fail_times[6], (std::vector<int>{3, 3}));
    EXPECT_EQ(g->max_fail_times[7], (std::vector<int>{0, 0}));
    ASSERT_EQ(g->gift_bag_need_fail_times.size(), 1000u);
    EXPECT_EQ(g->gift_bag_need_fail_times[0], (std::vector<int>{10, 2}));
}

// Entry 0 is the level numbered 0001 in its path: indexes start at 0, file numbers at 1. A new
// player finds just the first one open.
TEST_F(TovelManagerInitTest, TheLevelPackListIsBuilt) {
    startManager();
    EXPECT_EQ(g->level_pack, "001");
    ASSERT_NE(g->level_list, nullptr);
    ASSERT_EQ(g->level_list->entries.size(), 13u);
    EXPECT_EQ(g->level_list->entries[0].path, "screen/guanqia_001/guanqia_001_0001.level");
    EXPECT_TRUE(g->level_list->entries[0].open);
    EXPECT_FALSE(g->level_list->entries[1].open);
    EXPECT_EQ(g->level, 1);  // no level passed
}

struct PassedCase {
    int passed_levels;
    std::int64_t level;
};

TEST_F(TovelManagerInitTest, LevelAfterChoosingThePackIsTwoBelowTheNextToPlay) {
    // Kept as it always was: the first level passed gives -1 until a level starts.
    const PassedCase cases[] = {{0, 1}, {1, -1}, {3, 1}};
    // With three levels passed the next one has index 3, which gives 3 - 2 = 1. With none passed
    // the result is 1, not -2. The cases go upwards, so progress saved by one is covered by the
    // next.
    for (const PassedCase& c : cases) {
        SCOPED_TRACE(c.passed_levels);
        startManager();
        for (int i = 0; i < c.passed_levels; ++i) {
            g->level_list->entries[i].best_score = 1000;
            g->level_list->entries[i].open = true;
        }
        g->level_list->of_save_progress();
        g->of_set_model("001");
        EXPECT_EQ(g->level, c.level);
    }
}

TEST_F(TovelManagerInitTest, SavedPartsAreLoaded) {
    startManager();
    // A new player gets an items file and a tracking record.
    EXPECT_EQ(g->items->last_free_spin, static_cast<std::int64_t>(kClock));
    EXPECT_FALSE(PF::read_string(g->items->save_key).empty());
    EXPECT_FALSE(g->track->install_version.empty());

    g->items->coins = 777;
    g->items->of_get_magic("same")->count = 4;
    g->items->of_save();
    // The new manager holds none of the values set above, so 777 coins and 4 pieces of magic can
    // come only from the save file. That is why of_save has to run first.
    TovelManager::of_recreate();
    startManager();
    EXPECT_EQ(g->items->coins, 777);
    EXPECT_EQ(g->items->of_get_magic("same")->count, 4);
}

// Replays the expected draws: seed from the clock, skip the one draw of the daily task, note the
// next. The test fails if the seeding moves behind the loading of the saved parts, and also if the
// start-up makes one more or one fewer draw.
TEST_F(TovelManagerInitTest, RandomIsSeededFromTheClockBeforeTheSavedPartsLoad) {
    std::srand(static_cast<unsigned>(kClock));
    std::rand();  // the new day's daily task rolls its goal
    const int expected = std::rand();
    startManager();
    EXPECT_EQ(std::rand(), expected);
}

TEST_F(TovelManagerInitTest, BlurProgramNeedsItsFragmentShader) {
    startManager();
    EXPECT_FALSE(g->blur_state);

    // The normal assets gave no blur state above. Now the shader exists in a temporary tree, and
    // the initialisation is run again by itself.
    TempAssetRoot assets;
    assets.write("shader/example_Blur.fsh", "uniform vec2 resolution;\nvoid main() {}\n");
    g->of_init_blur_shader();
    ASSERT_TRUE(g->blur_state);
    const auto* resolution = g->blur_state->getUniform("resolution");
    ASSERT_NE(resolution, nullptr);
    EXPECT_EQ(std::get<engine::Vec2>(*resolution), engine::Vec2(200, 200));
    // std::get throws when the uniform holds another type, so these lines also check that both
    // numbers were set as floats, not as integers.
    EXPECT_EQ(std::get<float>(*g->blur_state->getUniform("blurRadius")), 1.0f);
    EXPECT_EQ(std::get<float>(*g->blur_state->getUniform("sampleNum")), 3.0f);
}

// Choices 0 and 1 fix the skeleton whatever the index. For 2 and 3 the index decides: in these
// rows the odd ones give the rabbit and the even ones the gingerbread.
struct RoleCase {
    int use_which_spine;
    std::int64_t index;
    bool rabbit;
};

TEST_F(TovelManagerInitTest, RoleUnderIceDependsOnTheSkeletonChoice) {
    // Two separate placeholders, because the test compares addresses: the call returns a plain
    // pointer to a skeleton that role_skeletons still owns.
    g->role_skeletons.rabbit = engine::SkeletonData::createPlaceholder("rabbit");
    g->role_skeletons.gingerbread = engine::SkeletonData::createPlaceholder("gingerbread");
    const RoleCase cases[] = {
        {0, 0, true}, {1, 7, false}, {2, 3, true}, {2, 4, false}, {3, 4, false}, {3, 5, true}, {3, 10, false},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.use_which_spine) + " " + std::to_string(c.index));
        g->use_which_spine = c.use_which_spine;
        EXPECT_EQ(g->getRoleUnderIce(c.index),
                  c.rabbit ? g->role_skeletons.rabbit.get() : g->role_skeletons.gingerbread.get());
    }
}

}  // namespace
