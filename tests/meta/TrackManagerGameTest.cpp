// Analytics over the real game manager: the common block as the game fills it, the counted follow-up
// events, and the record over a restart, as the desktop Java side receives them.

#include "meta/TrackManager.h"

#include "common/PF.h"
#include "engine/TestDriver.h"
#include "level/LevelTarget.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/LittleBuilding.h"
#include "platform/DesktopVornePub.h"
#include "platform/LocalCalendar.h"
#include "tests/meta/TrackManagerLines.h"
#include "tests/support/ManagerTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace track_test;
using platform::DesktopVornePub;

// The counter's file name ends in the name of the counted event, n_use_magic. The tests write it
// to set an earlier count and read it back afterwards.
const char* const kToolUseCounter = "_ttt_kkk_qqq_aaa_bbb_0690n_use_magic";

// Runs the real manager against the desktop Java side and reads the events from that side's log.
// The log belongs to a single shared instance that outlives each test and each manager, so it is
// reset on both ends of a test.
class TrackManagerGameTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        DesktopVornePub::instance().reset();
        // Must come before the manager starts: a first load asks the Java side for the install
        // date and version and saves the answers.
        DesktopVornePub::instance().install();
        startManager();
    }
    void TearDown() override {
        DesktopVornePub::instance().reset();
        ManagerTest::TearDown();
    }

    // Each call copies the log, so a list kept by a test doesn't change when more events arrive or
    // the log is reset.
    static std::vector<std::string> events() {
        const auto& log = DesktopVornePub::instance().trackEvents();
        return {log.begin(), log.end()};
    }

    // Every file of the writable directory with its content.
    std::map<std::string, std::string> savedFiles() const {
        // Sorted by file name, so two snapshots compare equal whatever order the directory is
        // listed in.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(writable->path())) {
            std::ostringstream content;
            content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            files[entry.path().filename().string()] = content.str();
        }
        return files;
    }

    // Compares only the keys given. A key absent from the event reads as "<missing>" and fails
    // under its own name.
    static void expectValues(const Lines& sent, const std::vector<std::pair<const char*, std::string>>& values) {
        for (const auto& [key, expected] : values) {
            EXPECT_EQ(value(sent, key), expected) << key;
        }
    }

    // Worked out from the test clock instead of written down, because the local day of one moment
    // depends on the time zone.
    static std::string today() {
        return std::to_string(platform::LocalCalendar::dayNumber(static_cast<std::int64_t>(kClock)));
    }
};

TEST_F(TrackManagerGameTest, TheCommonBlockDescribesTheGameOutsideALevelAndInsideOne) {
    g->items->coins = 950;
    g->items->of_get_magic("beforesame")->count = 2;
    // No level has been started yet, so there is no level target and the event has the short key
    // list. The level already reads 1 while the highest level is still 0.
    g->track->of_track_level_start();
    ASSERT_EQ(events().size(), 1u);
    const Lines outside = lines(events()[0]);
    EXPECT_EQ(keys(outside), eventKeys(false));
    expectValues(outside, {{"u_event", "level_start"}, {"install_date", today()},
                           {"install_version_name", DesktopVornePub::kVersionName}, {"u_model", "001"},
                           {"u_level", "1"}, {"u_page", "home"}, {"max_level", "0"}, {"life_count", "5"},
                           {"money1_count", "950"}, {"tool_beforesame_left", "2"}, {"activity_ranking", "0"},
                           {"level_timestamp", ""}, {"level_move_total", "0"}});

    // Levels are passed from zero: 0 starts level 1, which the second event reports.
    ASSERT_EQ(g->of_start(0), 1);
    // The total of moves is the used and the left ones together: 4 and 26 give 30.
    g->drop_step = 4;
    g->moves_left = 26;
    g->continues_used = 1;
    g->competition->running = 1;
    // The ranking flag needs the clock between start and end, here ten seconds away on either
    // side.
    g->competition->start_time = static_cast<std::int64_t>(kClock) - 10;
    g->competition->end_time = static_cast<std::int64_t>(kClock) + 10;
    g->target->done[TARGET_COLOR_0 + 2] = 7;
    g->target->done[TARGET_LINE] = 3;
    g->target->done[TARGET_SAME_LINE] = 1;
    // Set after of_start, because beginning a level puts the seconds back to zero.
    g->track->level_seconds = 12;
    g->track->of_add_magic_used("hammer");
    // The level start, the tool use and the counted function event that follows it; the tool use
    // is therefore at index 1.
    ASSERT_EQ(events().size(), 3u);
    const Lines inside = lines(events()[1]);
    std::vector<std::string> expected = eventKeys(true);
    expected.insert(expected.end(), {"tool_name", "tool_use_count"});
    EXPECT_EQ(keys(inside), expected);
    expectValues(inside, {{"u_event", "tool_use"}, {"u_level", "1"}, {"max_level", "1"},
                          {"activity_ranking", "1"}, {"level_timestamp", "1700000000"}, {"level_move_used", "4"},
                          {"level_move_left", "26"}, {"level_move_total", "30"}, {"level_second_used", "12"},
                          {"level_time_total", "0"}, {"level_tools_used", "hammer,"}, {"level_goon_count", "1"},
                          {"level_count_color_2", "7"}, {"level_count_line", "3"},
                          {"level_count_same_line", "1"}, {"level_count_fish", "0"}});
}

TEST_F(TrackManagerGameTest, TheActivityFlagsSayWhetherTheTreasureAndTheLittleBuildingAreOpen) {
    const auto now = static_cast<std::int64_t>(kClock);
    ASSERT_EQ(g->of_start(0), 1);
    g->track->of_track_level_start();
    // Stops the test here if nothing was sent, since back() on an empty list is undefined.
    ASSERT_FALSE(events().empty());
    expectValues(lines(events().back()), {{"activity_treasure", "0"}, {"activity_littlebuilding", "0"}});

    g->box_treasure->start_time = now - 10;
    g->box_treasure->end_time = now + 10;
    // The last threshold is 6. Once the shown value reaches it further down, the flag goes back to
    // 0 though the time window is still open.
    g->little_building->thresholds = {3, 6};
    g->little_building->start_time = now - 10;
    g->little_building->end_time = now + 10;
    g->track->of_track_level_start();
    expectValues(lines(events().back()), {{"activity_treasure", "1"}, {"activity_littlebuilding", "1"}});

    // A little building whose last step is shown is over, though its day still runs.
    g->little_building->shown = 6;
    g->track->of_track_level_start();
    expectValues(lines(events().back()), {{"activity_treasure", "1"}, {"activity_littlebuilding", "0"}});
}

// Building an event must only read the game. The lives are the delicate part, because the reported
// number includes lives that are due but not yet credited.
TEST_F(TrackManagerGameTest, BuildingEventsSavesNoFile) {
    ASSERT_EQ(g->of_start(0), 1);
    // Two lives are due since the last one: the events report them, the items file keeps waiting.
    g->items->lives = 2;
    // The 2000 seconds are worth two lives, so the events report 2 + 2 = 4 while the stored number
    // stays 2.
    g->items->last_life_time = static_cast<std::int64_t>(kClock) - 2000;
    g->items->of_save();
    // Taken after the level start and the items' save, so that their writes belong to the starting
    // state.
    const std::map<std::string, std::string> before = savedFiles();

    // None of these four events is counted. A tool or coin use would write its counter file and
    // change the snapshot.
    g->track->of_track_level_start();
    g->track->of_track_error_event("of_init_symbol_single error_level:1");
    g->track->of_track_ad("ON_AD_SHOW:p1:video:max:gaming");
    g->track->of_track_purchase_verified("coins_1+:::::+GPA.1+:::::+0.99");
    // Asking for the text sends nothing, so the log still holds four events below, and the
    // unchanged state gives the same text again.
    EXPECT_EQ(g->track->of_get_pub_string("level_start"), events()[0]);

    ASSERT_EQ(events().size(), 4u);
    for (const std::string& sent : events()) {
        EXPECT_EQ(value(lines(sent), "life_count"), "4");
    }
    EXPECT_EQ(g->items->lives, 2);
    EXPECT_EQ(savedFiles(), before);
}

TEST_F(TrackManagerGameTest, AToolUseIsFollowedByItsCountedFunctionEvent) {
    struct Case {
        const char* saved;  // the counter file before the use; nullptr for none
        const char* count;
    };
    // A missing counter starts at 1 and 2 goes on to 3. A negative or unreadable one starts again
    // at 1.
    const Case cases[] = {{nullptr, "1"}, {"2", "3"}, {"-4", "1"}, {"many", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved != nullptr ? c.saved : "no counter");
        // Empties the log only; the events of the next tool use still arrive.
        DesktopVornePub::instance().reset();
        // An empty text stands for no counter and also overwrites what the case before has left.
        PF::write_string(kToolUseCounter, c.saved != nullptr ? c.saved : "");
        g->track->of_add_magic_used("bomb");
        const std::vector<std::string> sent = events();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(value(lines(sent[0]), "u_event"), "tool_use");
        EXPECT_EQ(ownLines(lines(sent[0])), (Lines{{"tool_name", "bomb"}, {"tool_use_count", "1"}}));
        EXPECT_EQ(value(lines(sent[1]), "u_event"), "function_event");
        // The new count is appended to the event name, so a saved 2 sends n_use_magic_3. The tool
        // event's own tool_use_count stays 1 whatever the counter says.
        EXPECT_EQ(ownLines(lines(sent[1])), (Lines{{"u_function", std::string("n_use_magic_") + c.count}}));
        EXPECT_EQ(PF::read_string(kToolUseCounter), c.count);
    }

    DesktopVornePub::instance().reset();
    g->track->of_track_money1_use("buy_life", 1, 900);
    // Each coin use sends two events, so the second function event is at index 3. It ends in 2
    // because coins have a counter of their own, apart from the tool uses above.
    g->track->of_track_money1_use("buy_life", 1, 900);
    ASSERT_EQ(events().size(), 4u);
    EXPECT_EQ(value(lines(events()[0]), "u_event"), "money1_use");
    EXPECT_EQ(ownLines(lines(events()[3])), (Lines{{"u_function", "n_use_coin_2"}}));
    // The call returns the very text it has sent.
    const std::string answered = g->of_adjust_event_time("n_open_shop");
    EXPECT_EQ(answered, events().back());
}

TEST_F(TrackManagerGameTest, TheInstallDataAndTheRecordOutliveARestart) {
    const std::string first_day = today();
    EXPECT_EQ(g->track->install_date, first_day);
    // Starts level 5, which the record must still know as highest and last level after the
    // restart.
    ASSERT_EQ(g->of_start(4), 1);
    g->track->of_set_adjust_user_info("tok+:::::+net+:::::+camp+:::::+grp+:::::+cre");

    const double week_later = kClock + 8 * 86400;
    // Makes sure the day really differs; otherwise a date taken anew at the restart would pass for
    // the saved one.
    ASSERT_NE(std::to_string(platform::LocalCalendar::dayNumber(static_cast<std::int64_t>(week_later))), first_day);
    TovelManager::of_recreate();
    // The clock moves before the new manager starts, so its load already runs on the later day.
    engine::TestDriver::setClock(week_later);
    startManager();
    EXPECT_EQ(g->track->install_date, first_day);
    EXPECT_EQ(g->track->install_version, DesktopVornePub::kVersionName);
    EXPECT_EQ(g->track->max_level, 5);
    EXPECT_EQ(g->track->last_level, 5);
    EXPECT_EQ(g->track->last_pack, "001");

    g->track->of_track_level_start();
    // The attribution was set before the restart, so these values can only come from the saved
    // record.
    const Lines sent = lines(events().back());
    expectValues(sent, {{"install_date", first_day}, {"max_level", "5"}, {"user_tracktoken", "tok"},
                        {"user_network", "net"}, {"user_campaign", "camp"}, {"user_adgroup", "grp"},
                        {"user_creative", "cre"}});
}

}  // namespace
