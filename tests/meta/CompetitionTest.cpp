#include "meta/Competition.h"

#include "common/PF.h"
#include "engine/TestDriver.h"
#include "tests/meta/MetaTest.h"

#include <gtest/gtest.h>

namespace {

using CompetitionTest = MetaTest;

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

TEST_F(CompetitionTest, TheSaveFileRoundTripsButNotThePendingPoints) {
    Competition race;
    race.started_count = 3;
    race.running = 1;
    race.score = 140;
    race.start_time = 1700000000;
    race.end_time = 1700172800;
    race.next_start_time = 1700259200;
    race.rivals = {rival("Anna", 160), rival("Ben", 90)};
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
    EXPECT_EQ(again.pending_points, 0);
}

TEST_F(CompetitionTest, RecordsAreFollowedByALineBreakAndRivalsTakeOneLineEach) {
    Competition race;
    race.rivals = {rival("Anna", 160)};
    race.of_write();
    const std::string text = PF::read_string(kSaveKey);
    const std::string first = "[_qqq_ttt_item_rrr_0695]0[_qqq_ttt_item_rrr_0695]\r\n\n[_qqq_ttt_item_rrr_0697]";
    EXPECT_EQ(text.substr(0, first.size()), first);
    EXPECT_NE(text.find("[_qqq_ttt_item_rrr_0736]Anna,2,de,160,7500,1700000100,73\n[_qqq_ttt_item_rrr_0736]"),
              std::string::npos);
    EXPECT_NE(text.find("[_qqq_ttt_item_rrr_0708][_qqq_ttt_item_rrr_0708]"), std::string::npos);
}

TEST_F(CompetitionTest, RivalLinesWithFewerThanSevenPartsAreSkipped) {
    const std::string rivals =
        "Anna,2,de,160,7500,1700000100,73,extra\n\nBen,1,us,5\nCleo,1,fr,20,4800,100,50\n";
    PF::write_string(kSaveKey, PF::create_key("_qqq_ttt_item_rrr_0697", 1) +
                                   PF::create_key("_qqq_ttt_item_rrr_0736", rivals) +
                                   PF::create_key("_qqq_ttt_item_rrr_0743", std::string(",7,,8,")));
    Competition race;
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
    PF::write_string(kSaveKey, "[a]1[a]");
    race.of_read();
    EXPECT_EQ(race.score, 12);
    EXPECT_EQ(race.kind, "line");
}

}  // namespace
