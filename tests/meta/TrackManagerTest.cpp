/*
 * Drives the track manager alone, with a fake source in place of the game manager and a fake Java
 * method that catches the event texts. A test sets the source's context or the manager's own
 * fields, calls one of_track method and takes the caught text apart into keys and values.
 * Follow-up counting is seen only as names collected by the fake source, so one call gives at most
 * one caught event here. What must survive a restart is read back by a second TrackManager from
 * the shared record file.
 */
#include "meta/TrackManager.h"

#include "common/PF.h"
#include "engine/TestDriver.h"
#include "meta/TrackSource.h"
#include "tests/meta/MetaTest.h"
#include "tests/meta/TrackManagerLines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace track_test;

// One file holds the whole record: the install data, the highest and last level, the last pack and
// the attribution. Writing an empty text to it makes the next load a first start.
const char* const kRecordKey = "_ttt_kkk_qqq_aaa_bbb_0680";

// The manager's side as a test sets it.
class FakeSource : public TrackSource {
public:
    // Handed out by value at each request, so a change made by a test shows from the next event
    // on.
    TrackContext context;
    std::vector<std::string> counted;

    TrackContext of_track_context() override { return context; }
    // Only notes the name and sends nothing. With the real manager a second, counted event would
    // follow.
    std::string of_adjust_event_time(const std::string& event) override {
        counted.push_back(event);
        return "";
    }
};

class TrackManagerTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // Has to follow the base set-up, which provides the fresh engine that the fake method is
        // registered with.
        catchEvents();
        track.of_set_source(&source);
    }

    // The expectation doesn't end the test, so an empty list is answered when nothing was caught
    // instead of calling back() on an empty vector.
    Lines lastEvent() {
        EXPECT_FALSE(events.empty());
        return events.empty() ? Lines{} : lines(events.back());
    }

    // Declared before the track manager and so destroyed after it: the pointer given to
    // of_set_source stays valid for the manager's whole life.
    FakeSource source;
    TrackManager track;
};

TEST_F(TrackManagerTest, AFreshInstallTakesItsDateAndVersionFromJavaAndSaves) {
    struct Case {
        const char* name;
        bool java;
        bool tiny;
        const char* date;
        const char* version;
    };
    // Without Java the date becomes "0" and the version a built-in one. On the tiny screen the
    // date is a fixed 20000101 although Java would answer 20240315, while the version still comes
    // from Java.
    const Case cases[] = {
        {"Java answers", true, false, "20240315", "2.3.1"},
        {"no Java side", false, false, "0", "1.001.5066"},
        {"tiny screen", true, true, "20000101", "2.3.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the answers of the case before, so the row without a Java side really has none.
        engine::JniHelper::instance().clear();
        PF::write_string(kRecordKey, "");
        // Must be set before the load, because the screen size takes part in choosing the date.
        engine::TestDriver::setVisibleSize(c.tiny ? engine::Size{240, 320} : engine::Size{1080, 1920});
        if (c.java) {
            fakeLong("of_get_today_number", 20240315);
            fakeText("of_static_app_version_name", "2.3.1");
        }
        TrackManager fresh;
        fresh.of_load();
        EXPECT_EQ(fresh.install_date, c.date);
        EXPECT_EQ(fresh.install_version, c.version);
        EXPECT_EQ(fresh.max_level, 0);
        EXPECT_EQ(fresh.last_pack, "001");

        TrackManager again;
        // With the Java methods gone, the second load can only repeat the values from the record.
        // In the first row an unsaved date would turn into "0".
        engine::JniHelper::instance().clear();
        again.of_load();
        EXPECT_EQ(again.install_date, c.date);
        EXPECT_EQ(again.install_version, c.version);
        EXPECT_EQ(again.last_pack, "001");
    }
}

TEST_F(TrackManagerTest, OnlyAnEmptyInstallFieldIsFilled) {
    struct Case {
        const char* name;
        const char* saved_date;     // nullptr: no such record
        const char* saved_version;
        const char* date;
        const char* version;
        bool saved;
    };
    // Date and version are filled independently, and an empty date counts as missing. The version
    // 1.9.0 stays although Java now answers 2.3.1, so an update of the app doesn't change the
    // install data.
    const Case cases[] = {
        {"version missing", "20230101", nullptr, "20230101", "2.3.1", true},
        {"date missing", nullptr, "1.9.0", "20240315", "1.9.0", true},
        {"date empty", "", "1.9.0", "20240315", "1.9.0", true},
        {"both present", "20230101", "1.9.0", "20230101", "1.9.0", false},
    };
    fakeLong("of_get_today_number", 20240315);
    fakeText("of_static_app_version_name", "2.3.1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pack 002 differs from the default 001, which shows that filling a field keeps the
        // rest of the loaded record.
        std::string record = PF::create_key("_qqq_ttt_item_rrr_0717", "002");
        if (c.saved_date != nullptr) {
            record += PF::create_key("_qqq_ttt_item_rrr_0757", c.saved_date);
        }
        if (c.saved_version != nullptr) {
            record += PF::create_key("_qqq_ttt_item_rrr_0758", c.saved_version);
        }
        PF::write_string(kRecordKey, record);
        TrackManager loaded;
        loaded.of_load();
        EXPECT_EQ(loaded.install_date, c.date);
        EXPECT_EQ(loaded.install_version, c.version);
        EXPECT_EQ(loaded.last_pack, "002");
        // The file's text tells whether the load saved: it changes when a field was filled and
        // stays the same when both were present.
        EXPECT_EQ(PF::read_string(kRecordKey) != record, c.saved);

        // A second load finds both fields filled, whichever of them was missing at first.
        TrackManager restarted;
        restarted.of_load();
        EXPECT_EQ(restarted.install_date, c.date);
        EXPECT_EQ(restarted.install_version, c.version);
    }
}

TEST_F(TrackManagerTest, LevelBeginRaisesTheMaxLevelOnlyInTheMainPack) {
    struct Case {
        const char* pack;
        std::int64_t level;
        std::int64_t max_before;
        std::int64_t max_after;
    };
    // In pack 001 level 12 raises a maximum of 9, but level 5 leaves it. In pack 002 level 12
    // leaves a maximum of 3, though the last level and pack are still recorded.
    const Case cases[] = {{"001", 1, 0, 1}, {"001", 5, 9, 9}, {"001", 12, 9, 12}, {"002", 12, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pack) + " level " + std::to_string(c.level));
        track.max_level = c.max_before;
        // Leftovers of the level before; beginning a level must clear the seconds and the tool
        // list.
        track.level_seconds = 40;
        track.level_tools = "hammer,";
        // With both install fields set, the load further down has nothing to fill in and just
        // reads the record.
        track.install_date = "20240315";
        track.install_version = "2.3.1";
        source.context.pack = c.pack;
        source.context.level = c.level;
        // Takes no arguments: pack and level come from the source, so the context has to be set
        // first.
        track.of_level_begin();
        EXPECT_EQ(track.max_level, c.max_after);
        EXPECT_EQ(track.last_level, c.level);
        EXPECT_EQ(track.last_pack, c.pack);
        EXPECT_EQ(track.level_seconds, 0);
        EXPECT_EQ(track.level_tools, "");

        TrackManager saved;
        saved.of_load();
        EXPECT_EQ(saved.max_level, c.max_after);
        EXPECT_EQ(saved.last_level, c.level);
        EXPECT_EQ(saved.last_pack, c.pack);
    }
    // Beginning a level only updates and saves the record. The level_start event is a call of its
    // own.
    EXPECT_TRUE(events.empty());
}

TEST_F(TrackManagerTest, AttributionNeedsFivePartsAndIsSaved) {
    track.install_date = "20240315";
    track.install_version = "2.3.1";
    // Four parts are one too few: no field is taken, not even the token, and nothing is saved.
    track.of_set_adjust_user_info("tok+:::::+net+:::::+camp+:::::+group");
    EXPECT_EQ(track.user_tracktoken, "");
    EXPECT_EQ(PF::read_string(kRecordKey), "");

    // Two separators in a row leave the campaign empty without shifting the parts behind it. The
    // sixth part is ignored.
    track.of_set_adjust_user_info("tok+:::::+Organic net+:::::++:::::+group+:::::+ad 7+:::::+more");
    EXPECT_EQ(track.user_tracktoken, "tok");
    EXPECT_EQ(track.user_network, "Organic net");
    EXPECT_EQ(track.user_campaign, "");
    EXPECT_EQ(track.user_adgroup, "group");
    EXPECT_EQ(track.user_creative, "ad 7");
    track.of_track_function_event("x");
    EXPECT_EQ(value(lastEvent(), "user_network"), "Organic net");

    TrackManager next_start;
    // The way through the record drops blanks inside a value: "Organic net" comes back as
    // "Organicnet" and "ad 7" as "ad7". Events before and after a restart can therefore differ in
    // these values.
    next_start.of_load();
    EXPECT_EQ(next_start.user_network, "Organicnet");
    EXPECT_EQ(next_start.user_creative, "ad7");
}

TEST_F(TrackManagerTest, EveryEventBeginsWithItsNameAndTheCommonBlock) {
    track.install_date = "20240315";
    track.install_version = "2.3.1";
    track.max_level = 14;
    track.page = "gaming";
    track.level_seconds = 33;
    track.level_tools = "hammer,";
    source.context.pack = "001";
    source.context.level = 14;
    source.context.lives = 4;
    source.context.coins = 950;
    source.context.tool_beforesame = 2;
    source.context.treasure_open = true;
    source.context.level_timestamp = "1700000000";
    source.context.moves_left = 11;
    source.context.continues = 1;

    // The context has no level target yet, so the keys stop at level_goon_count. Only the text is
    // built here; nothing is sent.
    const Lines before_target = lines(track.of_get_pub_string("level_start"));
    EXPECT_EQ(keys(before_target), eventKeys(false));

    source.context.has_level_target = true;
    // Index 5 is the last of the six colours and must arrive as level_count_color_5.
    source.context.cleared_colors[5] = 21;
    source.context.swaps_same_fish = 1;
    const Lines with_target = lines(track.of_get_pub_string("level_start"));
    EXPECT_EQ(keys(with_target), eventKeys(true));

    // Flags are written as 1 or 0, and a number that was never set, such as money3_count, is sent
    // as 0 and not left out.
    const std::pair<const char*, const char*> values[] = {
        {"u_event", "level_start"}, {"__store", "Google Play"}, {"install_date", "20240315"},
        {"install_version_name", "2.3.1"}, {"u_model", "001"}, {"u_level", "14"}, {"u_page", "gaming"},
        {"max_level", "14"}, {"life_count", "4"}, {"money1_count", "950"}, {"money3_count", "0"},
        {"tool_beforesame_left", "2"}, {"activity_treasure", "1"}, {"activity_ranking", "0"},
        {"level_timestamp", "1700000000"}, {"level_move_left", "11"}, {"level_second_used", "33"},
        {"level_tools_used", "hammer,"}, {"level_goon_count", "1"}, {"level_count_color_5", "21"},
        {"level_count_same_fish", "1"},
    };
    for (const auto& [key, expected_value] : values) {
        EXPECT_EQ(value(with_target, key), expected_value) << key;
    }
}

TEST_F(TrackManagerTest, WithoutASourceTheCommonBlockIsEmptyAndNothingIsCounted) {
    // The catching method is registered for the Java class and not for one manager, so this
    // manager's event arrives in the same list.
    TrackManager alone;
    alone.of_add_magic_used("hammer");
    const Lines sent = lastEvent();
    // The event name, 37 common keys and the two keys of the tool use make 40. The level counts
    // are absent without a target.
    EXPECT_EQ(keys(sent).size(), 1 + kCommonKeys.size() + 2);
    EXPECT_EQ(value(sent, "u_model"), "");
    EXPECT_EQ(value(sent, "level_timestamp"), "");
    EXPECT_EQ(value(sent, "u_level"), "0");
}

TEST_F(TrackManagerTest, AToolUseIsListedSentAndCountedByTheManager) {
    track.of_add_magic_used("hammer");
    track.of_add_magic_used("goon_coin");
    // Every use appends the name and a comma. The name is added before the event is built, so the
    // second event already lists both tools.
    EXPECT_EQ(track.level_tools, "hammer,goon_coin,");
    ASSERT_EQ(events.size(), 2u);
    const Lines sent = lines(events[1]);
    EXPECT_EQ(value(sent, "u_event"), "tool_use");
    EXPECT_EQ(ownLines(sent), (Lines{{"tool_name", "goon_coin"}, {"tool_use_count", "1"}}));
    EXPECT_EQ(value(sent, "level_tools_used"), "hammer,goon_coin,");
    // The track manager passes the bare event name and leaves the numbering to the source.
    EXPECT_EQ(source.counted, (std::vector<std::string>{"n_use_magic", "n_use_magic"}));
}

TEST_F(TrackManagerTest, LevelEventsCarryTheCommonBlockOnly) {
    const std::pair<void (TrackManager::*)(), const char*> cases[] = {
        {&TrackManager::of_track_level_start, "level_start"}, {&TrackManager::of_track_level_succ, "level_succ"},
        {&TrackManager::of_track_level_fail, "level_fail"},   {&TrackManager::of_track_level_retry, "level_retry"},
        {&TrackManager::of_track_level_exit, "level_exit"},
    };
    // With a target the common block is at its longest, and ownLines must find nothing behind its
    // last key.
    source.context.has_level_target = true;
    for (const auto& [send, name] : cases) {
        SCOPED_TRACE(name);
        events.clear();
        (track.*send)();
        ASSERT_EQ(events.size(), 1u);
        // The text sent equals the common block built for the same name, so these methods add no
        // line of their own.
        EXPECT_EQ(events[0], track.of_get_pub_string(name));
        EXPECT_TRUE(ownLines(lines(events[0])).empty());
    }
    EXPECT_TRUE(source.counted.empty());
}

TEST_F(TrackManagerTest, CoinUseIsSentAndCountedSecondMoneyOnlySent) {
    // The arguments are the tool, the number bought and the coins paid. The reason is always sent
    // as buytool.
    track.of_track_money1_use("beforesame", 3, 1200);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(value(lines(events[0]), "u_event"), "money1_use");
    EXPECT_EQ(ownLines(lines(events[0])), (Lines{{"money_use_reason", "buytool"},
                                                 {"money1_use", "1200"},
                                                 {"tool_name", "beforesame"},
                                                 {"tool_add_count", "3"}}));
    EXPECT_EQ(source.counted, std::vector<std::string>{"n_use_coin"});

    // Here the amount comes first, and the caller's reason is sent as given. A negative amount
    // keeps its sign.
    track.of_track_money2_use(-40, "spin");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(value(lines(events[1]), "u_event"), "money2_use");
    EXPECT_EQ(ownLines(lines(events[1])), (Lines{{"money_use_reason", "spin"}, {"money2_use", "-40"}}));
    // Still the single name from the coin use above: the second money isn't counted.
    EXPECT_EQ(source.counted, std::vector<std::string>{"n_use_coin"});
}

TEST_F(TrackManagerTest, AFunctionEventAnswersTheTextItSent) {
    // The name is sent as given, number included, and the returned text lets a caller pass on
    // exactly what was sent.
    const std::string sent = track.of_track_function_event("n_video_time_3");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(sent, events[0]);
    EXPECT_EQ(value(lines(sent), "u_event"), "function_event");
    EXPECT_EQ(ownLines(lines(sent)), (Lines{{"u_function", "n_video_time_3"}}));
}

TEST_F(TrackManagerTest, AnErrorEventCarriesItsText) {
    // The blank and the colon in the text arrive unchanged, as only the line end and the first
    // equals sign structure an event.
    track.of_track_error_event("of_init_symbol_single error_level:7");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(value(lines(events[0]), "u_event"), "error_event");
    EXPECT_EQ(ownLines(lines(events[0])), (Lines{{"error_info", "of_init_symbol_single error_level:7"}}));
}

TEST_F(TrackManagerTest, AdvertMessagesBecomeAdEvents) {
    struct Case {
        const char* message;
        const char* event;  // nullptr: nothing is sent
        Lines own;
    };
    // The message is split at the colons and needs five parts; further ones are ignored. The first
    // part picks the event, and an unknown one sends the event "none". Empty parts still count, so
    // a name followed only by colons is sent with four empty values.
    const Case cases[] = {
        {"ON_AD_SHOW:p1:video:max:gaming", "ad_show",
         {{"ad_pid", "p1"}, {"ad_adtype", "video"}, {"ad_adnet", "max"}, {"ad_page", "gaming"}}},
        {"ON_AD_CLICK:p2:inter:admob:home:extra", "ad_click",
         {{"ad_pid", "p2"}, {"ad_adtype", "inter"}, {"ad_adnet", "admob"}, {"ad_page", "home"}}},
        {"ON_AD_OTHER:a:b:c:d", "none", {{"ad_pid", "a"}, {"ad_adtype", "b"}, {"ad_adnet", "c"}, {"ad_page", "d"}}},
        {"ON_AD_SHOW:::::", "ad_show", {{"ad_pid", ""}, {"ad_adtype", ""}, {"ad_adnet", ""}, {"ad_page", ""}}},
        {"ON_AD_SHOW:p1:video:max", nullptr, {}},
        {"", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        events.clear();
        track.of_track_ad(c.message);
        if (c.event == nullptr) {
            EXPECT_TRUE(events.empty());
            // Nothing was caught, so reading the first event below would go past the end of the
            // list.
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(value(lines(events[0]), "u_event"), c.event);
        EXPECT_EQ(ownLines(lines(events[0])), c.own);
    }
}

TEST_F(TrackManagerTest, AVerifiedPurchaseSendsItsThreeParts) {
    struct Case {
        const char* text;
        bool sent;
        Lines own;
    };
    // Three parts are needed and a fourth is ignored. With fewer, no event is sent at all.
    const Case cases[] = {
        {"coins_1+:::::+GPA.1234-5678+:::::+0.99", true,
         {{"purchase_good_id", "coins_1"}, {"purchase_order_id", "GPA.1234-5678"}, {"purchase_price", "0.99"}}},
        {"a+:::::+b+:::::+c+:::::+d", true,
         {{"purchase_good_id", "a"}, {"purchase_order_id", "b"}, {"purchase_price", "c"}}},
        {"coins_1+:::::+GPA.1234", false, {}},
        {"coins_1", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        events.clear();
        track.of_track_purchase_verified(c.text);
        // Ends the test on a wrong number of events, so the first one is read only if it exists.
        ASSERT_EQ(events.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(value(lines(events[0]), "u_event"), "purchase_succ");
            EXPECT_EQ(ownLines(lines(events[0])), c.own);
        }
    }
}

TEST_F(TrackManagerTest, WithoutTheJavaMethodEventsAreDroppedQuietly) {
    // Also removes the method that catches the events. The tool is still listed and counted, so a
    // level's own record doesn't depend on the Java side.
    engine::JniHelper::instance().clear();
    track.of_add_magic_used("bomb");
    track.of_track_ad("ON_AD_SHOW:p1:video:max:gaming");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(track.level_tools, "bomb,");
    EXPECT_EQ(source.counted, std::vector<std::string>{"n_use_magic"});
}

}  // namespace
