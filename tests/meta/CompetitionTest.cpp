/*
 * Covers Competition, a two-day race for points against up to 49 simulated rivals, from save
 * format to payout. of_start draws rivals from a name list, of_grow_rivals raises their scores
 * with time and moves them past a player who falls behind, of_add_score counts a win and lets them
 * gain, and of_collect_award ends the race. The first tests use a bare object and its save; the
 * CompetitionRaceTest ones fix the clock. Some expected scores come from seeding std::rand and
 * repeating the race's draws in the same order, so an extra draw in the race would change them.
 */
#include "meta/Competition.h"

#include "common/PF.h"
#include "engine/TestDriver.h"
#include "tests/meta/MetaTest.h"
#include "tests/support/TempAssetRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

using CompetitionTest = MetaTest;

// The key a default Competition saves under; tests write and read the raw text through it.
const char* const kSaveKey = "_ttt_kkk_qqq_aaa_bbb_0692";

CompetitionRival rival(const std::string& name, std::int32_t score) {
    CompetitionRival made;
    made.name = name;
    made.avatar = "2";
    made.country = "de";
    made.score = score;
    made.step_seconds = 7500;
    made.last_update = 1700000100;
    made.chance = 73;
    return made;
}

void expectSameRivals(const std::vector<CompetitionRival>& read, const std::vector<CompetitionRival>& written) {
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Comparing the written lines covers all seven saved fields of a rival at once.
        EXPECT_EQ(read[i].of_to_line(), written[i].of_to_line());
    }
}

TEST_F(CompetitionTest, ANewRaceIsIdle) {
    const Competition race;
    EXPECT_EQ(race.kind, "line");
    EXPECT_EQ(race.running, 0);
    EXPECT_EQ(race.next_start_time, 0);
    EXPECT_TRUE(race.rivals.empty());
    EXPECT_EQ(race.pending_points, 0);
}

TEST_F(CompetitionTest, ARaceIsOpenFromItsStartToItsEndBothIncluded) {
    Competition race;
    race.running = 1;
    race.start_time = 1000;
    race.end_time = 2000;
    // Times count in whole seconds: 999.9 is still 999 and too early, 2000.5 is 2000 and still
    // inside, 2001 is past. The last case lies inside the time but is not running.
    const struct {
        double now;
        std::int32_t running;
        bool open;
    } cases[] = {{999.9, 1, false}, {1000, 1, true}, {2000.5, 1, true}, {2001, 1, false}, {1500, 0, false}};
    for (const auto& c : cases) {
        engine::TestDriver::setClock(c.now);
        race.running = c.running;
        EXPECT_EQ(race.of_is_open(), c.open) << c.now;
    }
}

TEST_F(CompetitionTest, TheSaveFileRoundTripsWithThePendingPoints) {
    Competition race;
    race.started_count = 3;
    race.running = 1;
    race.score = 140;
    race.start_time = 1700000000;
    race.end_time = 1700172800;
    race.next_start_time = 1700259200;
    race.rivals = {rival("Anna", 160), rival("Ben", 90)};
    // The negative entry checks that a list keeps signs; list_two is left empty to see that an
    // empty list reads back empty.
    race.list_one = {4, -2};
    race.start_level = 55;
    race.wins = 6;
    race.last_level = 61;
    race.pending_points = 9;
    race.of_write();

    Competition again;
    again.of_read();
    EXPECT_EQ(again.started_count, 3);
    EXPECT_EQ(again.running, 1);
    EXPECT_EQ(again.kind, "line");
    EXPECT_EQ(again.score, 140);
    EXPECT_EQ(again.start_time, 1700000000);
    EXPECT_EQ(again.end_time, 1700172800);
    EXPECT_EQ(again.next_start_time, 1700259200);
    expectSameRivals(again.rivals, race.rivals);
    EXPECT_EQ(again.list_one, (std::vector<std::int32_t>{4, -2}));
    EXPECT_TRUE(again.list_two.empty());
    EXPECT_EQ(again.start_level, 55);
    EXPECT_EQ(again.wins, 6);
    EXPECT_EQ(again.last_level, 61);
    EXPECT_EQ(again.pending_points, 9);
}

TEST_F(CompetitionTest, RecordsAreFollowedByALineBreakAndRivalsTakeOneLineEach) {
    Competition race;
    race.rivals = {rival("Anna", 160)};
    race.of_write();
    const std::string text = PF::read_string(kSaveKey);
    // Two breaks follow the first record, \r\n and then a single \n. The rival line checked below
    // has its own break before the closing key.
    const std::string first = "[_qqq_ttt_item_rrr_0695]0[_qqq_ttt_item_rrr_0695]\r\n\n[_qqq_ttt_item_rrr_0697]";
    EXPECT_EQ(text.substr(0, first.size()), first);
    EXPECT_NE(text.find("[_qqq_ttt_item_rrr_0736]Anna,2,de,160,7500,1700000100,73\n[_qqq_ttt_item_rrr_0736]"),
              std::string::npos);
    // A record with an empty value is still written, as its key twice with nothing between.
    EXPECT_NE(text.find("[_qqq_ttt_item_rrr_0708][_qqq_ttt_item_rrr_0708]"), std::string::npos);
}

TEST_F(CompetitionTest, RivalLinesWithFewerThanSevenPartsAreSkipped) {
    // Anna has eight parts and the last is dropped, Ben has four and is skipped, and Cleo has
    // exactly seven.
    const std::string rivals =
        "Anna,2,de,160,7500,1700000100,73,extra\n\nBen,1,us,5\nCleo,1,fr,20,4800,100,50\n";
    // Empty pieces between the commas of a list record are dropped, so ",7,,8," reads as 7 and 8
    // with no zeros.
    PF::write_string(kSaveKey, PF::create_key("_qqq_ttt_item_rrr_0697", 1) +
                                   PF::create_key("_qqq_ttt_item_rrr_0736", rivals) +
                                   PF::create_key("_qqq_ttt_item_rrr_0743", std::string(",7,,8,")));
    Competition race;
    // The text has no record for kind, and reading then empties it instead of leaving "other" in
    // place.
    race.kind = "other";
    race.of_read();
    ASSERT_EQ(race.rivals.size(), 2u);
    EXPECT_EQ(race.rivals[0].name, "Anna");
    EXPECT_EQ(race.rivals[0].chance, 73);
    EXPECT_EQ(race.rivals[1].name, "Cleo");
    EXPECT_EQ(race.rivals[1].step_seconds, 4800);
    EXPECT_EQ(race.list_two, (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(race.running, 1);
    EXPECT_EQ(race.kind, "");
}

TEST_F(CompetitionTest, AShortOrMissingFileKeepsTheState) {
    Competition race;
    race.score = 12;
    race.of_read();
    // The read above finds no file; the one below finds a text too short to hold a race. Neither
    // may touch the fields.
    PF::write_string(kSaveKey, "[a]1[a]");
    race.of_read();
    EXPECT_EQ(race.score, 12);
    EXPECT_EQ(race.kind, "line");
}

// Races on the engine clock at kNow, with the rival list of each test in an asset tree of its own.
class CompetitionRaceTest : public MetaTest {
protected:
    static constexpr std::int64_t kNow = 1700000000;
    static constexpr std::int64_t kDay = 86400;

    void SetUp() override {
        MetaTest::SetUp();
        // Set after the base SetUp, so that kNow is the time in force when the test body starts.
        engine::TestDriver::setClock(static_cast<double>(kNow));
    }

    void names(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        nameList("<dict><key>list_names</key><string>\n" + text + "</string></dict>");
    }
    // Starts a new tree on each call, so in a loop of cases the list of the previous case is gone.
    void nameList(const std::string& plist_body) {
        emptyAssets();
        assets->write("config/xml_name_list.plist", "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">" + plist_body +
                                                        "</plist>\n");
    }

    // A fresh asset tree; the one before goes first, so that it does not restore its own predecessor.
    void emptyAssets() {
        assets.reset();
        assets = std::make_unique<TempAssetRoot>();
    }

    static std::vector<std::string> numberedNames(int count) {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i) {
            // Gives "Rival0,1,us", "Rival1,2,us" and so on, with no name twice, so that a repeated
            // pick can be noticed.
            lines.push_back("Rival" + std::to_string(i) + "," + std::to_string(1 + i % 2) + ",us");
        }
        return lines;
    }

    // A running race that started `elapsed` seconds ago, with the player's score and wins, and rivals of
    // the given scores that never take part in the time growth.
    static Competition runningRace(std::int64_t elapsed, std::int32_t score, std::int64_t wins,
                                   const std::vector<std::int32_t>& rival_scores, std::int64_t chance = 0) {
        Competition race;
        race.running = 1;
        race.start_time = kNow - elapsed;
        // The end follows from elapsed: up to two days leave the race open, more puts it past its
        // end.
        race.end_time = race.start_time + Competition::kRaceSeconds;
        race.score = score;
        race.wins = wins;
        for (std::size_t i = 0; i < rival_scores.size(); ++i) {
            CompetitionRival rival;
            rival.name = "R" + std::to_string(i);
            rival.score = rival_scores[i];
            rival.step_seconds = 7200;
            // No time has passed since the last growth, so even with a chance of 100 no whole step
            // is due.
            rival.last_update = kNow;
            rival.chance = chance;
            race.rivals.push_back(rival);
        }
        return race;
    }

    static std::vector<std::int32_t> scores(const Competition& race) {
        std::vector<std::int32_t> values;
        for (const CompetitionRival& rival : race.rivals) {
            values.push_back(rival.score);
        }
        return values;
    }

    std::unique_ptr<TempAssetRoot> assets;
};

TEST_F(CompetitionRaceTest, ARaceTakesItsRivalsFromTheNameList) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::size_t rivals;
    };
    // Three lines are usable: Anna, Cleo with spaces around the parts, and Dora with a surplus
    // part. Lines with fewer than three parts are left out.
    std::vector<std::string> with_bad_lines = {"Anna,2,de", "abc", "Ben,1", "  Cleo , 2 , fr ", "", "Dora,2,it,extra"};
    const Case cases[] = {
        {"more names than rivals", numberedNames(60), 49},
        {"exactly 49", numberedNames(49), 49},
        {"fewer usable lines", with_bad_lines, 3},
        {"a single name", {"Zoe,2,nz"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        names(c.lines);
        // A fixed seed keeps the drawn rivals the same from run to run.
        std::srand(11);
        Competition race;
        ASSERT_TRUE(race.of_can_start(60));
        ASSERT_TRUE(race.of_start(60));
        ASSERT_EQ(race.rivals.size(), c.rivals);

        std::set<std::string> distinct;
        std::vector<std::int64_t> steps;
        for (const CompetitionRival& rival : race.rivals) {
            distinct.insert(rival.name);
            steps.push_back(rival.step_seconds);
            EXPECT_GE(rival.score, 0);
            EXPECT_LT(rival.score, 30);
            EXPECT_GE(rival.chance, 50);
            EXPECT_LT(rival.chance, 100);
            EXPECT_EQ(rival.last_update, kNow);
        }
        // A name drawn twice would make the set smaller than the rival list.
        EXPECT_EQ(distinct.size(), c.rivals);
        // The first race steps its rivals 7200, 7500, 7800, ... s in the order they were picked.
        std::sort(steps.begin(), steps.end());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i], 7200 + 300 * static_cast<std::int64_t>(i));
        }
        // The rivals stand from highest to lowest score; equal neighbours are allowed.
        EXPECT_TRUE(std::is_sorted(race.rivals.begin(), race.rivals.end(),
                                   [](const CompetitionRival& a, const CompetitionRival& b) { return a.score > b.score; }));
        EXPECT_EQ(race.started_count, 1);
        EXPECT_EQ(race.running, 1);
        EXPECT_EQ(race.end_time, kNow + 2 * kDay);
        // The next race waits until one day after the end, which is three days after the start.
        EXPECT_EQ(race.next_start_time, kNow + 3 * kDay);
        EXPECT_EQ(race.start_level, 60);
        EXPECT_EQ(race.last_level, 60);

        // No of_write comes before this read, so of_start has to save the race itself.
        Competition saved;
        saved.of_read();
        expectSameRivals(saved.rivals, race.rivals);
    }
    names({"Anna,2,de"});
    Competition race;
    race.of_start(60);
    EXPECT_EQ(race.rivals[0].name, "Anna");
    EXPECT_EQ(race.rivals[0].avatar, "2");
    EXPECT_EQ(race.rivals[0].country, "de");
}

TEST_F(CompetitionRaceTest, NoRaceStartsWithoutRivals) {
    struct Case {
        const char* name;
        std::string body;
    };
    const Case cases[] = {
        {"no usable line", "<dict><key>list_names</key><string>\nabc\nBen,1\n\n</string></dict>"},
        {"no list_names key", "<dict><key>names</key><string>\nAnna,2,de\n</string></dict>"},
        {"not a property list", "<dict"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nameList(c.body);
        Competition race;
        EXPECT_FALSE(race.of_can_start(60));
        // of_start refuses by itself, not just through of_can_start, and leaves neither a higher
        // count nor a save behind.
        EXPECT_FALSE(race.of_start(60));
        EXPECT_EQ(race.running, 0);
        EXPECT_EQ(race.started_count, 0);
        EXPECT_TRUE(PF::read_string(kSaveKey).empty());
    }
    emptyAssets();
    EXPECT_FALSE(Competition().of_can_start(60)) << "no list at all";
}

TEST_F(CompetitionRaceTest, TheShippedNameListFillsARace) {
    Competition race;
    ASSERT_TRUE(race.of_start(50));
    ASSERT_EQ(race.rivals.size(), 49u);
    for (const CompetitionRival& rival : race.rivals) {
        EXPECT_TRUE(rival.avatar == "1" || rival.avatar == "2") << rival.name;
        EXPECT_EQ(rival.country.size(), 2u) << rival.name;
    }
}

TEST_F(CompetitionRaceTest, LaterRacesStepTheirRivalsFaster) {
    names(numberedNames(3));
    Competition race;
    // Races 1 and 2 begin their steps at 7200 s, races 3 and 4 at 4800 s.
    const std::int64_t first_steps[] = {7200, 7200, 4800, 4800};
    for (const std::int64_t first_step : first_steps) {
        // Makes the race idle but leaves next_start_time three days ahead; that wait is judged by
        // of_can_start and does not stop of_start.
        race.running = 0;
        race.of_start(70);
        std::int64_t fastest = race.rivals[0].step_seconds;
        for (const CompetitionRival& rival : race.rivals) {
            fastest = std::min(fastest, rival.step_seconds);
        }
        EXPECT_EQ(fastest, first_step) << race.started_count;
    }
}

TEST_F(CompetitionRaceTest, ARaceCanStartWhenIdleFromLevel50AfterItsWait) {
    names({"Anna,2,de"});
    struct Case {
        const char* name;
        std::int32_t running;
        std::int64_t next_start;
        std::int64_t level;
        bool can_start;
    };
    // Both limits are inclusive: level 50 will do, and so will a next_start_time equal to now. A
    // running race blocks the start even at level 80.
    const Case cases[] = {
        {"fresh install at level 50", 0, 0, 50, true},
        {"level 49", 0, 0, 49, false},
        {"a race waits to be collected", 1, 0, 80, false},
        {"the wait is over", 0, kNow, 80, true},
        {"one second left to wait", 0, kNow + 1, 80, false},
    };
    for (const Case& c : cases) {
        Competition race;
        race.running = c.running;
        race.next_start_time = c.next_start;
        EXPECT_EQ(race.of_can_start(c.level), c.can_start) << c.name;
    }
}

TEST_F(CompetitionRaceTest, AnEqualScoreRanksThePlayerAboveTheRival) {
    struct Case {
        std::int32_t player;
        std::vector<std::int32_t> rivals;
        std::int64_t rank;
    };
    // The rank counts from 0 and is the number of rivals with a strictly higher score: 40 against
    // 50, 40 and 30 gives 1, as the tie is not counted.
    const Case cases[] = {
        {50, {50, 40, 30}, 0}, {45, {50, 40, 30}, 1}, {40, {50, 40, 30}, 1}, {10, {50, 40, 30}, 3}, {0, {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runningRace(0, c.player, 0, c.rivals).of_get_rank(), c.rank) << c.player;
    }
}

TEST_F(CompetitionRaceTest, TimeGrowthCountsTheWholeStepsButOne) {
    struct Case {
        const char* name;
        std::int64_t since_update;  // seconds since the rival's last growth
        std::int64_t chance;
        std::int64_t end_in;  // seconds from now to the end of the race
        int increments;
    };
    // Increments are the whole steps of 7200 s less one: 18000 s hold two, so one is added. Time
    // after the end does not count: with the end 14400 s ago only 3600 of the 18000 s remain, less
    // than a step.
    const Case cases[] = {
        {"one step", 7200, 100, kDay, 0},
        {"two steps", 5 * 3600, 100, kDay, 1},
        {"three steps", 3 * 7200, 100, kDay, 2},
        {"the race ended an hour after the last growth", 5 * 3600, 100, -4 * 3600, 0},
        {"the draw fails", 5 * 3600, 0, kDay, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Started now, so that no catch-up is due.
        Competition race = runningRace(0, 0, 0, {100}, c.chance);
        race.end_time = kNow + c.end_in;
        race.rivals[0].last_update = kNow - c.since_update;

        // Repeats the draws of of_grow_rivals in their order: first whether the rival takes part,
        // then one draw per increment. Seeding again below with the same number makes the race
        // meet the same values.
        std::srand(5);
        const bool takes_part = std::rand() % 100 < c.chance;
        std::int32_t expected = 100;
        for (int i = 0; i < c.increments; ++i) {
            expected += std::rand() % 28;  // the bound of levels 50 to 99
        }
        std::srand(5);
        race.of_grow_rivals(false, 60);
        EXPECT_EQ(race.rivals[0].score, expected);
        // A rival that takes part has its time set to now even when it gained nothing; one whose
        // draw failed keeps the old time, so its waiting time goes on adding up.
        EXPECT_EQ(race.rivals[0].last_update, takes_part ? kNow : kNow - c.since_update);
    }
}

TEST_F(CompetitionRaceTest, RivalsGrowingEveryHourWithTwoHourStepsNeverGrow) {
    // Enough wins that no catch-up is due.
    Competition race = runningRace(0, 0, 1000, {100}, 100);
    // Each call finds 3600 s since the last one, which holds no whole step, yet it moves
    // last_update to now. The count begins again every hour, so 7200 s are not reached.
    for (int hour = 1; hour <= 10; ++hour) {
        engine::TestDriver::setClock(static_cast<double>(kNow + hour * 3600));
        race.of_grow_rivals(true, 60);
    }
    EXPECT_EQ(race.rivals[0].score, 100);
    // Reads the save, so the last of_grow_rivals call has to have written the race.
    Competition saved;
    saved.of_read();
    EXPECT_EQ(saved.rivals[0].last_update, kNow + 10 * 3600);
}

TEST_F(CompetitionRaceTest, APlayerBehindThePaceIsCaughtUpByTheRivalsNearby) {
    // A day into the race at level 60: 20 wins are expected, 18 at 0.9 of the pace, 16 at 0.8.
    struct Case {
        const char* name;
        std::int64_t rank;
        std::int64_t wins;
        std::size_t passing;  // rivals that jump past the player; 0 when nothing changes
        std::int32_t lowest;  // the others fall to at least this share of the player's 100 points
    };
    // The pace asked for falls with the rank: the leader needs all 20 wins, the third 18 and the
    // eleventh 16, while the twelfth is left alone. The number of passing rivals rises from 1 to 6
    // to 11 on the way.
    const Case cases[] = {
        {"leading, 19 wins", 0, 19, 1, 30},  {"leading, on pace", 0, 20, 0, 0},
        {"third, 17 wins", 2, 17, 6, 20},    {"third, 18 wins", 2, 18, 0, 0},
        {"sixth, 15 wins", 5, 15, 6, 20},    {"seventh, 15 wins", 6, 15, 11, 10},
        {"eleventh, 15 wins", 10, 15, 11, 10}, {"eleventh, 16 wins", 10, 16, 0, 0},
        {"twelfth, no wins", 11, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int32_t> rivals;
        for (int i = 0; i < 20; ++i) {
            // Puts exactly rank rivals above the player's 100 points; the others start at 90 or
            // below.
            rivals.push_back(i < c.rank ? 200 - i : 90 - i);
        }
        Competition race = runningRace(kDay, 100, c.wins, rivals);
        race.of_grow_rivals(false, 60);
        if (c.passing == 0) {
            // The rivals have chance 0 and no time behind them, so a change here could come only
            // from the catch-up.
            EXPECT_EQ(scores(race), rivals);
            continue;
        }
        const std::vector<std::int32_t> after = scores(race);
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (i < c.passing) {
                // Passing rivals land 10 to 59 points above the player, even those that stood near
                // 200 before, so a catch-up can also lower a score.
                EXPECT_GE(after[i], 110) << i;
                EXPECT_LT(after[i], 160) << i;
            } else {
                EXPECT_GE(after[i], c.lowest) << i;
                EXPECT_LT(after[i], 100) << i;
            }
        }
        EXPECT_EQ(race.of_get_rank(), static_cast<std::int64_t>(c.passing));
    }
}

TEST_F(CompetitionRaceTest, NoCatchUpOnceTheRaceHasEnded) {
    const std::vector<std::int32_t> rivals = {90, 80};
    // Three days put the end a day back. In a running race the same player, first but without a
    // win, would be caught up.
    Competition race = runningRace(3 * kDay, 100, 0, rivals);
    race.of_grow_rivals(false, 60);
    EXPECT_EQ(scores(race), rivals);
}

TEST_F(CompetitionRaceTest, AddedPointsLetTheRivalsGainByThePlayersPaceAndRank) {
    struct Case {
        const char* name;
        std::int32_t points;
        std::int64_t elapsed;
        std::int64_t wins;  // before the points
        std::size_t above;  // rivals that stay above the player
        // Such a rival starts at 3 and the player at 0. In the case at 0.8, eleventh, that makes
        // rank 11 at first, too low for a catch-up; the 5 points then pass it, giving rank 10 and
        // 8 wins.
        std::size_t overtaken;  // rivals above the player whom the points overtake
        // A rival gains a draw from 0 to bound - 1; a bound of 0 stands for no gain. One place can
        // change it: at 0.8 of the pace it is 30 for the eleventh and 10 for the twelfth.
        int bound;
    };
    // Half a day at level 60 expects 10 wins: 9 at 0.9 of the pace, 8 at 0.8, 7 at 0.7, 6 at 0.6. Before
    // the points the player ranks 11th or lower there, so that no catch-up comes first.
    const Case cases[] = {
        {"on pace and first", 12, 0, 0, 0, 0, 30},
        {"on pace and second", 12, 0, 0, 1, 0, 10},
        {"many points, first", 25, 0, 0, 0, 0, 35},
        {"many points, second", 25, 0, 0, 1, 0, 15},
        {"at 0.8 of the pace, eleventh", 5, kDay / 2, 7, 10, 1, 30},
        {"at 0.8 of the pace, twelfth", 5, kDay / 2, 7, 11, 0, 10},
        {"at 0.6 of the pace, twenty-first", 5, kDay / 2, 5, 20, 0, 30},
        {"at 0.6 of the pace, twenty-second", 5, kDay / 2, 5, 21, 0, 10},
        {"below 0.6 of the pace, thirtieth", 5, kDay / 2, 4, 29, 0, 30},
        {"no points while the race runs", 0, kDay, 0, 12, 0, 5},
        {"no points after the end", 0, 3 * kDay, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int32_t> rivals(30, 0);
        // Lays out 30 rivals in falling order: those out of reach at 1000, those to be overtaken
        // at 3, the rest at 0. The rest tie with the player at first and so do not worsen the
        // rank.
        std::fill_n(rivals.begin(), c.above, 1000);
        std::fill_n(rivals.begin() + static_cast<std::ptrdiff_t>(c.above), c.overtaken, 3);
        Competition race = runningRace(c.elapsed, 0, c.wins, rivals, 100);

        // Every rival takes part in the time growth (which finds no whole step), then in the gain.
        std::srand(3);
        // Discards the one draw per rival that the time growth makes before the gain.
        for (std::size_t i = 0; i < rivals.size(); ++i) {
            std::rand();
        }
        std::vector<std::int32_t> expected;
        for (const std::int32_t score : rivals) {
            // The draw for taking part comes before the amount; its value does not matter at
            // chance 100, but skipping it would shift all later draws.
            std::rand();
            expected.push_back(score + (c.bound > 0 ? std::rand() % c.bound : 0));
        }
        // Gains can change the order and the race sorts its rivals afterwards, so the expected
        // scores are sorted downwards too.
        std::sort(expected.rbegin(), expected.rend());

        std::srand(3);
        race.of_add_score(c.points, 60);
        EXPECT_EQ(scores(race), expected);
        EXPECT_EQ(race.score, c.points);
        // Points count as one win however many they are; adding 0 points adds no win.
        EXPECT_EQ(race.wins, c.wins + (c.points > 0 ? 1 : 0));
        for (const CompetitionRival& rival : race.rivals) {
            EXPECT_EQ(rival.last_update, kNow);
        }
    }
}

TEST_F(CompetitionRaceTest, PendingPointsSurviveARestartAndCountOnce) {
    names(numberedNames(5));
    {
        Competition race;
        race.of_start(60);
        // No of_write follows, so both calls have to save: 4 + 3 = 7 must be on file before the
        // object goes out of scope.
        race.of_add_pending_points(4);
        race.of_add_pending_points(3);
    }
    Competition restarted;
    restarted.of_read();
    ASSERT_EQ(restarted.pending_points, 7);
    // Turns the 7 points into a single win and empties the store. Both changes must reach the
    // save, or the next read would bring the points back to be counted again.
    restarted.of_add_pending_score(61);
    EXPECT_EQ(restarted.score, 7);
    EXPECT_EQ(restarted.wins, 1);
    EXPECT_EQ(restarted.last_level, 61);
    EXPECT_EQ(restarted.pending_points, 0);

    Competition again;
    again.of_read();
    EXPECT_EQ(again.score, 7);
    EXPECT_EQ(again.pending_points, 0);

    again.of_add_pending_points(2);
    // Clearing drops the 2 points without adding them, so the saved score stays 7.
    again.of_clear_pending_points();
    Competition cleared;
    cleared.of_read();
    EXPECT_EQ(cleared.pending_points, 0);
    EXPECT_EQ(cleared.score, 7);
}

TEST_F(CompetitionRaceTest, AFinishedRacePaysByTheFinalPlace) {
    struct Case {
        std::size_t rivals_above;
        const char* award;
    };
    // Places count from 0 and are paid in bands: 0, 1 and 2 have an award of their own, 3 to 9
    // share one, and the places from 10 on share the last.
    const Case cases[] = {
        {0, "life_unlimited,12;coin_big,300;beforelineline,2;beforebombbomb,2;beforesame,2"},
        {1, "life_unlimited,6;coin_big,300;beforelineline,2;beforebombbomb,2"},
        {2, "life_unlimited,6;coin_big,200;beforelineline,1;beforebombbomb,1"},
        {3, "life_unlimited,3;coin_big,200"},
        {9, "life_unlimited,3;coin_big,200"},
        {10, "life_unlimited,1;coin_little,50"},
        {40, "life_unlimited,1;coin_little,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rivals_above);
        std::vector<std::int32_t> rivals(c.rivals_above, 500);
        // Fills the list up to 45 rivals with scores of 10, so the player's 100 points rank
        // exactly behind the first rivals_above.
        rivals.resize(45, 10);
        // One second more than two days, since a race is still open at its end time.
        Competition race = runningRace(2 * kDay + 1, 100, 30, rivals);
        EXPECT_TRUE(race.of_is_finished());
        EXPECT_EQ(race.of_collect_award(), c.award);
        EXPECT_EQ(race.running, 0);
        // The new wait counts from the moment of collecting, not from the end, which lies a second
        // earlier.
        EXPECT_EQ(race.next_start_time, kNow + kDay);
        // The first collection set running to 0, so a second one gets nothing and the award is
        // paid once.
        EXPECT_EQ(race.of_collect_award(), "");

        Competition saved;
        saved.of_read();
        EXPECT_EQ(saved.running, 0);
    }
    // With no rivals the rank is 0, so the first award is paid even for a score of 0.
    Competition alone = runningRace(3 * kDay, 0, 0, {});
    EXPECT_EQ(alone.of_collect_award(), cases[0].award);
}

TEST_F(CompetitionRaceTest, NothingIsCollectedBeforeTheEndHasPassed) {
    // After exactly two days now equals end_time: the race is still open, and trying to collect
    // returns nothing and leaves it running.
    for (const std::int64_t elapsed : {kDay, 2 * kDay}) {
        Competition race = runningRace(elapsed, 100, 30, {10});
        EXPECT_FALSE(race.of_is_finished()) << elapsed;
        EXPECT_TRUE(race.of_is_open()) << elapsed;
        EXPECT_EQ(race.of_collect_award(), "") << elapsed;
        EXPECT_EQ(race.running, 1) << elapsed;
    }
}

}  // namespace
