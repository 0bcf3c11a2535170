/*
 * Checks the race ranking dialog against the shared Competition state. Making the dialog moves the
 * pending points into the score, works out the old and new place, and puts the player's row at the
 * old one. After a delay that row travels up while the rival rows it passes start to move one by
 * one. The tests set up a race with fixed rivals, open the dialog, and step frames or shift the
 * race's end to see rows, prizes, time left and closing. Ranks count from 0, and the labels show
 * one more.
 */
#include "meta/DialogRankResult.h"

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/KeyCode.h"
#include "engine/ScrollView.h"
#include "engine/TestDriver.h"
#include "engine/Text.h"
#include "manager/TovelManager.h"
#include "meta/Competition.h"
#include "meta/DialogAwardShow.h"

#include "tests/support/ActivityDialogTest.h"
#include "tests/support/DialogRecorder.h"

#include <string>
#include <vector>

namespace {

using engine::TestDriver;

constexpr float kRow = DialogRankResult::kRowHeight;

class DialogRankResultTest : public ActivityDialogTest {
protected:
    // A race an hour old against 49 rivals who never grow (they never take part, and the player's pace
    // is far above what the catch-up looks at): rival i has 10 (49 - i) + 5 points.
    static void runRace(std::int32_t score, std::int32_t pending) {
        Competition& race = *g->competition;
        const std::int64_t now = engine::Clock::wholeSeconds();
        race.running = 1;
        race.start_time = now - 3600;
        race.end_time = race.start_time + Competition::kRaceSeconds;
        race.wins = 1000000;
        race.score = score;
        race.pending_points = pending;
        race.rivals.clear();
        for (int i = 0; i < Competition::kRivalCount; ++i) {
            CompetitionRival rival;
            rival.name = "rival" + std::to_string(i);
            rival.avatar = i % 2 == 0 ? "1" : "2";
            // Rival 0 gets 495 and rival 48 gets 15. The tests use player scores that are
            // multiples of 10, so the 5 at the end rules out ties.
            rival.score = 10 * (Competition::kRivalCount - i) + 5;
            rival.chance = 0;
            race.rivals.push_back(rival);
        }
    }
    // There are 50 rows, counted from the top: slot 0 lies 49 row heights up and slot 49 at 0.
    static float slotY(std::int64_t slot) { return (Competition::kRivalCount + 1 - static_cast<float>(slot) - 1) * kRow; }

    DialogRecorder recorder;
};

TEST_F(DialogRankResultTest, ThePlayersRowMovesToItsNewPlaceAndTheRowsBetweenStartOneAFrame) {
    const struct {
        const char* name;
        std::int32_t score;
        std::int32_t pending;
        const char* hand_over;
        std::int64_t old_rank;
        std::int64_t new_rank;
        double seconds;
    } cases[] = {
        {"from place 41 to 6", 100, 350, "from_panel_finish", 40, 5, 3},
        {"from place 13 to 4", 380, 90, "from_panel_finish", 12, 3, 1},
        {"from place 31 to 11", 200, 200, "from_panel_finish", 30, 10, 2},
        {"opened from the coin panel", 200, 0, "from_panelcoinpub", 30, 30, 1},
        {"below every rival", 0, 0, "from_panel_finish", 49, 49, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runRace(c.score, c.pending);
        g->hand_over = c.hand_over;
        auto* dialog = DialogRankResult::make(layer, 999, &recorder);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->old_rank, c.old_rank);
        EXPECT_EQ(dialog->new_rank, c.new_rank);
        // The points are folded into the score when the dialog is made, before the rows move, so
        // closing early does not lose them or count them again.
        EXPECT_EQ(g->competition->pending_points, 0);
        EXPECT_EQ(g->competition->score, c.score + c.pending);
        const auto between = static_cast<std::size_t>(c.old_rank - c.new_rank);
        ASSERT_EQ(dialog->rows_to_move.size(), between);
        // The player's row stands at the old place and shows the new one.
        EXPECT_FLOAT_EQ(dialog->own_row->getPositionY(), slotY(c.old_rank));
        if (c.new_rank > 2) {
            EXPECT_EQ(labelText(dialog->own_row, "label_rank_number"), std::to_string(c.new_rank + 1));
        }

        // The delay is spent first, so frame 1 of the loop is the first frame of the movement.
        TestDriver::advance(DialogRankResult::kMoveDelay);
        std::size_t waiting = dialog->rows_to_move.size();
        int arrived_frame = -1;
        // At 60 frames a second with 0.7 seconds to spare: a move of 3 seconds is watched for
        // about 222 frames, which lets the last rows settle too.
        const int frames = static_cast<int>((c.seconds + 0.7) * 60);
        for (int frame = 1; frame <= frames; ++frame) {
            TestDriver::step();
            // The drop in waiting rows since the previous frame is the number started in this one,
            // and more than one would make them jump as a block.
            EXPECT_LE(waiting - dialog->rows_to_move.size(), 1u) << "frame " << frame;
            waiting = dialog->rows_to_move.size();
            // Notes only the first frame on the final place. Cases without a change of rank are
            // left out, as their row stands there from the start.
            if (arrived_frame < 0 && dialog->own_row->getPositionY() == slotY(c.new_rank) && c.old_rank != c.new_rank) {
                arrived_frame = frame;
            }
        }
        EXPECT_TRUE(dialog->rows_to_move.empty());
        if (c.old_rank != c.new_rank) {
            EXPECT_NEAR(arrived_frame, c.seconds * 60, 2);
        }
        EXPECT_FLOAT_EQ(dialog->own_row->getPositionY(), slotY(c.new_rank));
        // The rows were sorted lowest first: the last rival first.
        for (std::size_t k = 0; k < dialog->rival_rows.size(); ++k) {
            const auto rival = static_cast<std::int64_t>(dialog->rival_rows.size() - 1 - k);
            // The player's row takes slot new_rank, and the rivals from there on shift down by
            // one. With new_rank 5, rival 4 is in slot 4 and rival 5 in slot 6.
            const std::int64_t slot = rival < c.new_rank ? rival : rival + 1;
            EXPECT_FLOAT_EQ(dialog->rival_rows[k]->getPositionY(), slotY(slot)) << "rival " << rival;
        }
        dialog->on_close();
    }
    EXPECT_EQ(recorder.codes.size(), std::size(cases));
}

TEST_F(DialogRankResultTest, ARowShowsItsPlaceMedalOrNumberAndThePrizeBoxOfItsTier) {
    runRace(0, 0);
    auto* dialog = DialogRankResult::make(layer, 999, &recorder);
    // The same row is filled again for each rank, so a medal or box left visible from the rank
    // before fails the test.
    engine::Node* row = dialog->rival_rows.front().get();
    const struct {
        std::int64_t rank;
        const char* medal;
        const char* box;  // "" for none
    } places[] = {{0, "sp_rank1", "sp_box1"}, {1, "sp_rank2", "sp_box2"}, {2, "sp_rank3", "sp_box3"},
                  {3, "sp_rank4", "sp_box4"}, {9, "sp_rank4", "sp_box4"}, {10, "sp_rank4", ""}};
    for (const auto& place : places) {
        dialog->of_set_row_info(row, false, place.rank, 77, "2", "Ann");
        for (int i = 1; i <= 4; ++i) {
            const std::string medal = "sp_rank" + std::to_string(i);
            const std::string box = "sp_box" + std::to_string(i);
            EXPECT_EQ(isShown(row, medal), medal == place.medal) << place.rank << " " << medal;
            EXPECT_EQ(isShown(row, box), box == place.box) << place.rank << " " << box;
        }
        if (place.rank > 2) {
            EXPECT_EQ(labelText(row, "label_rank_number"), std::to_string(place.rank + 1));
        }
    }
    EXPECT_EQ(labelText(row, "label_count"), "77");
    EXPECT_TRUE(isShown(row, "sp_header_woman"));
    EXPECT_FALSE(isShown(row, "sp_header_man"));
    EXPECT_TRUE(isShown(row, "text_name"));
    EXPECT_EQ(dynamic_cast<engine::Text*>(PUI::of_find_by_name(row, "text_name"))->getString(), "Ann");
    // The player's own row uses a different frame and name label, and the ones used for a rival
    // have to disappear when the row changes over.
    dialog->of_set_row_info(row, true, 4, 5, "2", "YOU");
    EXPECT_TRUE(isShown(row, "sp_frame_self"));
    EXPECT_FALSE(isShown(row, "sp_frame_other"));
    EXPECT_TRUE(isShown(row, "text_name_self"));
    EXPECT_FALSE(isShown(row, "text_name"));
}

TEST_F(DialogRankResultTest, TheTimeLeftAndTheCollectButtonFollowTheRace) {
    // 600 points beat the best rival's 495, so the player is first and the award below is the one
    // for first place.
    runRace(600, 0);
    Competition& race = *g->competition;
    race.end_time = engine::Clock::wholeSeconds() + 3600;
    auto* dialog = DialogRankResult::make(layer, 999, &recorder);
    EXPECT_EQ(labelText(dialog, "label_time_left"), "1:00:00");
    EXPECT_TRUE(isShown(dialog, "sp_time_frame"));
    EXPECT_FALSE(isShown(dialog, "button_collect"));
    // The race's end is moved instead of waiting for it. The dialog reads the end time again at
    // each refresh, and 0.21 seconds is long enough for one.
    race.end_time -= 1;
    TestDriver::advance(0.21);
    EXPECT_EQ(labelText(dialog, "label_time_left"), "59:59");
    // Over: the time frame goes, the collect button comes and the label reads nothing left.
    race.end_time = engine::Clock::wholeSeconds() - 5;
    TestDriver::advance(0.21);
    EXPECT_FALSE(isShown(dialog, "sp_time_frame"));
    EXPECT_EQ(labelText(dialog, "label_time_left"), "0:00");
    ASSERT_TRUE(isShown(dialog, "button_collect"));
    ASSERT_TRUE(TestDriver::click(button(dialog, "button_collect")));
    // The race stops at the click, not when the award is closed, which keeps the same prize from
    // being collected twice.
    EXPECT_EQ(race.running, 0);
    auto* award = childOf<DialogAwardShow>(dialog);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->award_text, "life_unlimited,12;coin_big,300;beforelineline,2;beforebombbomb,2;beforesame,2");
    EXPECT_EQ(award->listener, dialog);
    TestDriver::advance(0.21);
    EXPECT_FALSE(isShown(dialog, "button_collect"));
    // The award dialog's report closes it and leaves the ranking open.
    dialog->doDialogAction(award, DIALOG_ACTION_AWARD_CLOSED);
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogAwardShow>(dialog), nullptr);
    EXPECT_EQ(childOf<DialogRankResult>(layer), dialog);
    // Nothing left to collect: the button does nothing.
    dialog->on_collect();
    EXPECT_EQ(childOf<DialogAwardShow>(dialog), nullptr);
}

TEST_F(DialogRankResultTest, CloseAndTheBackKeyReportTwentyToTheListenerWhoClosesIt) {
    runRace(100, 0);
    g->hand_over = "from_panelcoinpub";
    auto* dialog = DialogRankResult::make(layer, 999, &recorder);
    // Opened from the coin panel the race is only grown and saved.
    EXPECT_FALSE(PF::read_string("_ttt_kkk_qqq_aaa_bbb_0692").empty());
    ASSERT_TRUE(TestDriver::click(button(dialog, "button_close")));
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_RANK_RESULT_CLOSED}));
    // Already gone without any time advanced: the removal follows the report directly.
    EXPECT_EQ(childOf<DialogRankResult>(layer), nullptr);
    DialogRankResult::make(layer, 999, &recorder);
    TestDriver::key(engine::KeyCode::Back);
    EXPECT_EQ(recorder.codes.size(), 2u);
    EXPECT_EQ(childOf<DialogRankResult>(layer), nullptr);
    // Without a listener nothing happens.
    dialog = DialogRankResult::make(layer, 999, nullptr);
    // Unlike the other route, nobody receives the report here, and the dialog does not remove
    // itself, so an opener that passes no listener has to take it down in another way.
    dialog->on_close();
    EXPECT_EQ(childOf<DialogRankResult>(layer), dialog);
}

}  // namespace
