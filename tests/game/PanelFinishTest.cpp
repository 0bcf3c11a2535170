/*
 * Takes a settled level to its end and checks what PanelFinish shows, pays, saves and reports.
 * Building the panel starts the flow, so a test prepares g, the targets and the coin count first
 * and calls end() last. Gifts and the treasure come before the win or fail dialog, and the code
 * that ends the flow lands in reports. Payments and activity counts live in g and are compared
 * with values read before end(). Waits are often split to stop just before and just after a delay,
 * which pins down its length.
 */
#include "game/PanelFinish.h"

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/Clock.h"
#include "engine/RefPtr.h"
#include "engine/LoadingBar.h"
#include "engine/TestDriver.h"
#include "game/CoinFlightChunks.h"
#include "game/LayerGame.h"
#include "game/PanelUp.h"
#include "game/StarBoxFigures.h"
#include "level/LevelTarget.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "menu/PanelPubButtonActivity.h"
#include "meta/Achieve.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/DailyTask.h"
#include "meta/DialogAwardShow.h"
#include "meta/DialogLittleBuilding.h"
#include "meta/DialogRankResult.h"
#include "meta/DialogRate.h"
#include "meta/LittleBuilding.h"
#include "meta/PhotoCollect.h"
#include "platform/DesktopVornePub.h"

#include "tests/game/ForcedPhotoPiece.h"
#include "tests/support/DesktopJavaSide.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/LevelSceneTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using platform::VideoOutcome;
using Chunks = std::vector<std::int64_t>;

constexpr const char* kMuchSound = "tovelbraskquorp_sound/sound_coin_add_much.mp3";

// The coins the items file holds, read back as the next start reads it.
std::int64_t savedCoins() {
    // A fresh object carries none of the live counts, so what it returns can only come from the
    // save. It needs the live save key to read the same record.
    PlayerItems saved;
    saved.save_key = g->items->save_key;
    saved.of_load();
    return saved.coins;
}

// A missing label gives the text "(none)", so the comparison fails with a readable message instead
// of a null pointer being followed.
std::string labelText(engine::Node* root, const std::string& name) {
    const auto* label = dynamic_cast<const engine::BitmapLabel*>(PUI::of_find_by_name(root, name));
    return label != nullptr ? label->getString() : "(none)";
}

class PanelFinishTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        java_side = std::make_unique<DesktopJavaSide>();
        // ask_sale_offer is static and outlives the fixture. The replacement captures this, so
        // TearDown has to put the saved check back before the fixture is destroyed.
        saved_sale_check = PanelFinish::ask_sale_offer;
        PanelFinish::ask_sale_offer = [this](engine::Node*) { ++sale_asks; };
        forcePhotoPiece(-1);
    }
    void TearDown() override {
        PanelFinish::ask_sale_offer = saved_sale_check;
        forcePhotoPiece(-1);
        java_side.reset();
        LevelSceneTest::TearDown();
    }

    // Sample level 1, settled and still, standing in for the level of that number.
    void open(std::int64_t level = 12) {
        // A failed ASSERT here returns from open() only; the calling test carries on.
        ASSERT_NE(openSample(0), nullptr);
        ASSERT_TRUE(settle());
        layer->clock_running = false;
        // Written after loading, so that the finish flow sees the wanted number while the board
        // remains that of sample level 1.
        g->level = level;
    }

    // Copies need into done through the items' pointers, which changes the live targets that
    // decide between a win and a fail.
    static void meetTargets() {
        for (const TargetItem& target : g->target->of_get_target_list()) {
            *target.done = *target.need;
        }
    }

    // The level's end as the board starts it, with the level's coins counted in the top display.
    PanelFinish& end(bool won, std::int64_t coins) {
        if (won) {
            meetTargets();
        }
        layer->panel_up->coin_count = coins;
        // Targets and coins must be in place before this line, because the constructor can already
        // open a dialog and credit the coins.
        layer->panel_finish = std::make_unique<PanelFinish>(layer);
        // The panel has to exist before it can be given a listener, so reports holds the codes
        // sent from here on.
        layer->panel_finish->report_to = &reports;
        return *layer->panel_finish;
    }

    // Looks the dialog up afresh on each call, so it gives null before the dialog opens and after
    // it has gone.
    engine::Node* winDialog() const { return PUI::of_find_by_name(layer, PanelFinish::kWinName); }
    engine::Node* offer() const { return PUI::of_find_by_name(layer, PanelFinish::kVideoGiftName); }

    bool press(engine::Node* root, const std::string& name) const {
        return TestDriver::click(PUI::of_find_by_name(root, name));
    }

    // Steps until the condition holds; the time it took, or -1.
    static double stepUntil(const std::function<bool()>& done, double seconds = 10) {
        // The condition is tested before the first step, so one that already holds takes 0
        // seconds. Callers therefore check for 0 or more, not for more than 0.
        const double start = engine::Clock::now();
        while (!done()) {
            if (engine::Clock::now() - start > seconds) {
                return -1;
            }
            TestDriver::step();
        }
        return engine::Clock::now() - start;
    }

    // Counts the layer's direct children by name. A search by name returns a single node and would
    // hide a dialog opened twice.
    int dialogsOn(const std::string& name) const {
        int count = 0;
        for (engine::Node* child : layer->getChildren()) {
            count += child->getName() == name ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<DesktopJavaSide> java_side;
    PanelFinish::SaleOfferCheck saved_sale_check;
    // Codes pile up for the whole test; end() does not clear them when a test ends several levels.
    DialogRecorder reports;
    int sale_asks = 0;
};

// --- The coin award.

TEST(CoinFlightChunksTest, ATenthOfTheAwardAFlightTheLastTakingTheRest) {
    // A flight carries a tenth of the award in whole coins, but at least 1. So 9 makes nine
    // flights of 1, and 25 makes twelve flights of 2 and a last one of 1, thirteen in all. An
    // award of 0 makes no flight.
    const struct {
        std::int64_t award;
        Chunks chunks;
    } cases[] = {
        {0, {}},
        {1, {1}},
        {9, Chunks(9, 1)},
        {25, [] { Chunks c(12, 2); c.push_back(1); return c; }()},
        {100, Chunks(10, 10)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CoinFlightChunks::of_split(c.award), c.chunks) << c.award;
    }
}

TEST_F(PanelFinishTest, TheCoinsAreCreditedAndSavedWhenTheWinDialogOpensAndCountedInByTheFlights) {
    open();
    const std::int64_t before = g->items->coins;
    PanelFinish& finish = end(true, 25);
    ASSERT_NE(winDialog(), nullptr);
    EXPECT_EQ(g->items->coins, before + 25);
    // The money is in the save before Next is pressed. The flights only move the numbers on the
    // dialog, so leaving in the middle of them costs the player nothing.
    EXPECT_EQ(savedCoins(), before + 25);
    EXPECT_EQ(labelText(winDialog(), "label_coin_award"), "25");
    // Shows the old total although the new one is already credited; the landings count it up.
    EXPECT_EQ(labelText(winDialog(), "label_coin_count_pub"), std::to_string(before));

    ASSERT_TRUE(press(winDialog(), "button_next"));
    // 13 is the number of flights for 25 coins: twelve of 2 and one of 1.
    ASSERT_GE(stepUntil([&] { return finish.coins_landed == 13; }), 0);
    EXPECT_EQ(finish.coin_award, 0);
    EXPECT_EQ(labelText(winDialog(), "label_coin_count_pub"), std::to_string(before + 25));
    EXPECT_EQ(soundsPlayed(kMuchSound), 1);
    ASSERT_GE(stepUntil([&] { return !reports.codes.empty(); }), 0);
    EXPECT_EQ(reports.codes, std::vector<DialogAction>{DIALOG_ACTION_RANK_RESULT_CLOSED});
}

TEST_F(PanelFinishTest, OneCoinFliesOnceAndTheExitFollowsItsLanding) {
    open();
    PanelFinish& finish = end(true, 1);
    ASSERT_TRUE(press(winDialog(), "button_next"));
    // The first flight starts a tenth of a second after Next; the extra step makes sure that
    // moment has passed.
    TestDriver::advance(0.1);
    TestDriver::step();
    // Its label's number less the flight's coin is 0: the coin picture goes at once.
    EXPECT_FALSE(PUI::of_find_by_name(winDialog(), "sp_coin")->isVisible());
    ASSERT_GE(stepUntil([&] { return finish.coins_landed == 1; }), 0);
    engine::Node* girl = PUI::of_find_by_name(winDialog(), "node_girl");
    const float girl_x = girl->getPositionX();
    // Stops 0.05 seconds short of the exit delay, when the girl must not have moved. The next
    // advance crosses it, and she slides to the left.
    TestDriver::advance(PanelFinish::kExitAfterLanding - 0.05);
    EXPECT_EQ(girl->getPositionX(), girl_x);
    TestDriver::advance(0.1);
    EXPECT_LT(girl->getPositionX(), girl_x);
    EXPECT_EQ(soundsPlayed(kMuchSound), 1);
}

TEST_F(PanelFinishTest, AHundredCoinsFlyAsTenFlightsATenthOfASecondApart) {
    open();
    PanelFinish& finish = end(true, 100);
    ASSERT_TRUE(press(winDialog(), "button_next"));
    // The label counts down by a chunk at each start; the tenth start hides the coin instead.
    std::vector<std::string> shown;
    // Runs once per frame and notes the label whenever its text changes, so the countdown is
    // recorded whole and in order.
    const double took = stepUntil([&] {
        const std::string text = labelText(winDialog(), "label_coin_award");
        if (shown.empty() || shown.back() != text) {
            shown.push_back(text);
        }
        return !PUI::of_find_by_name(winDialog(), "sp_coin")->isVisible();
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"}));
    // Ten starts a tenth of a second apart put the last one, which hides the coin, at about one
    // second.
    EXPECT_NEAR(took, 1.0, 0.05);
    // The last start is not the last landing, so the award reaches 0 only after a further wait.
    ASSERT_GE(stepUntil([&] { return finish.coin_award == 0; }), 0);
    EXPECT_EQ(finish.coins_landed, 10);
    EXPECT_EQ(soundsPlayed(kMuchSound), 1);
}

TEST_F(PanelFinishTest, CoinsStillFlyingWhenTheLevelEndsArePaid) {
    open();
    g->first_try = true;
    const std::int64_t before = g->items->coins;
    meetTargets();
    layer->panel_up->coin_count = 1;
    // Sends off 3 coins that the top display has not counted yet. end() sets the display to 1, so
    // the win dialog must wait for the landings to find 1 + 3 = 4.
    layer->of_play_coin_add(2, 2, 3);
    PanelFinish& finish = end(true, 1);
    EXPECT_EQ(winDialog(), nullptr);
    ASSERT_GE(stepUntil([&] { return winDialog() != nullptr; }), 0);
    EXPECT_EQ(finish.coin_award, 4);
    EXPECT_EQ(savedCoins(), before + 4);
    EXPECT_EQ(labelText(winDialog(), "label_coin_award"), "4");
}

TEST_F(PanelFinishTest, WithNoCoinsNextGoesStraightToTheExitAndASecondNextDoesNothing) {
    open();
    g->first_try = false;
    const std::int64_t before = g->items->coins;
    end(true, 0);
    EXPECT_EQ(labelText(winDialog(), "label_coin_count_pub"), std::to_string(before));
    ASSERT_TRUE(press(winDialog(), "button_next"));
    // The second click still reaches the button; what must not happen is a second report, as the
    // single code below shows.
    ASSERT_TRUE(press(winDialog(), "button_next"));
    // Without coins there is no landing to wait for, so the dialog is already hidden by now.
    TestDriver::advance(0.6);
    EXPECT_FALSE(winDialog()->isVisible());
    TestDriver::advance(2);
    EXPECT_EQ(reports.codes, std::vector<DialogAction>{DIALOG_ACTION_RANK_RESULT_CLOSED});
    EXPECT_EQ(g->items->coins, before);
}

TEST_F(PanelFinishTest, PendingRacePointsOpenTheRankingResultInsteadOfTheNextLevel) {
    open();
    Competition& race = *g->competition;
    race.running = 1;
    // Places the race's window around the test clock, so the race is open when the level ends.
    race.start_time = static_cast<std::int64_t>(kClock) - 10;
    race.end_time = race.start_time + Competition::kRaceSeconds;
    race.pending_points = 4;
    end(true, 0);
    ASSERT_TRUE(press(winDialog(), "button_next"));
    TestDriver::advance(1);
    // No code may be sent yet, or the next level would start underneath the ranking result.
    EXPECT_TRUE(reports.codes.empty());
    EXPECT_NE(childOf<DialogRankResult>(layer), nullptr);
}

TEST_F(PanelFinishTest, TheCloseButtonLeavesForTheMap) {
    open();
    end(true, 5);
    // Closing reports at once, without waiting for the 5 coins to fly; they were credited when the
    // dialog opened.
    ASSERT_TRUE(press(winDialog(), "button_close"));
    EXPECT_EQ(reports.codes, std::vector<DialogAction>{DIALOG_ACTION_BACK_TO_MAP});
}

// --- The star box.

TEST(StarBoxFiguresTest, TheRungCountsItsOwnLevelsFromOne) {
    // A rung from 11 to 20 holds 20 - 11 + 1 = 10 levels, and 15 wins make 15 - 11 + 1 = 5 of
    // them, or 50 percent. Wins below the rung count as 0, and a rung whose end lies before its
    // start still needs 1, which avoids a division by zero.
    const struct {
        std::int64_t won, from, need, current, needed;
        float percent;
        bool short_of_full;
    } cases[] = {
        {15, 11, 20, 5, 10, 50, true},
        {10, 11, 20, 0, 10, 0, true},
        {20, 11, 20, 10, 10, 100, false},
        {0, 1, 5, 0, 5, 0, true},
        {3, 5, 3, 0, 1, 0, true},
    };
    for (const auto& c : cases) {
        const StarBoxFigures figures = StarBoxFigures::of_compute(c.won, c.from, c.need);
        EXPECT_EQ(figures.current, c.current) << c.won << " of " << c.from << ".." << c.need;
        EXPECT_EQ(figures.needed, c.needed) << c.won;
        EXPECT_FLOAT_EQ(figures.percent, c.percent) << c.won;
        EXPECT_EQ(figures.short_of_full, c.short_of_full) << c.won;
    }
}

TEST_F(PanelFinishTest, TheStarBoxShowsItsRungAndOpensOnlyWhenFull) {
    open();
    g->first_try = false;
    PanelFinish& finish = end(true, 0);
    AchieveItem rung(0);
    rung.from = 11;
    rung.need = 20;
    rung.award = "hammer,1";
    // The rung is put in after the dialog has opened, so of_refresh_award_box has to be called for
    // the box to show it. The call returns true while the rung is short of full.
    g->achieve->star = {rung};
    PF::write_string(Achieve::kLevelsWonKey, "15");
    EXPECT_TRUE(finish.of_refresh_award_box());
    engine::Node* box = PUI::of_find_by_name(winDialog(), "node_award_box");
    EXPECT_EQ(labelText(box, "label_current"), "5");
    EXPECT_EQ(labelText(box, "label_needed"), "10");
    EXPECT_FLOAT_EQ(dynamic_cast<engine::LoadingBar*>(PUI::of_find_by_name(box, "loadingbar_progress"))->getPercent(), 50);

    // The button takes the click even at 5 of 10, so the guard is in its handler: no award opens
    // and the rung stays unclaimed.
    ASSERT_TRUE(press(box, "button_open_box"));
    EXPECT_EQ(childOf<DialogAwardShow>(layer), nullptr);
    EXPECT_FALSE(g->achieve->star[0].claimed);

    PF::write_string(Achieve::kLevelsWonKey, "20");
    EXPECT_FALSE(finish.of_refresh_award_box());
    ASSERT_TRUE(press(box, "button_open_box"));
    EXPECT_TRUE(g->achieve->star[0].claimed);
    EXPECT_NE(childOf<DialogAwardShow>(layer), nullptr);
    EXPECT_FALSE(box->isVisible());
}

// --- The video gift box.

TEST_F(PanelFinishTest, TheVideoGiftIsOfferedOnlyPastLevelFourToPlayersWhoSpentLittle) {
    // The first row meets all the conditions, and each later row breaks one of them: the level,
    // the amount spent, or a video being available.
    const struct {
        std::int64_t level;
        float spent;
        VideoOutcome video;
        bool offered;
    } cases[] = {
        {5, 0, VideoOutcome::Watched, true},
        {4, 0, VideoOutcome::Watched, false},
        {5, 4.5f, VideoOutcome::Watched, false},
        {5, 0, VideoOutcome::None, false},
    };
    for (const auto& c : cases) {
        open(c.level);
        DesktopJavaSide::java().setVideoOutcome(c.video);
        g->items->bought_amount = c.spent;
        end(false, 0);
        EXPECT_EQ(offer() != nullptr, c.offered) << c.level << " " << c.spent;
        // Without an offer the fail dialog must already be there, so exactly one of the two is
        // open.
        EXPECT_EQ(PUI::of_find_by_name(layer, PanelFinish::kFailName) != nullptr, !c.offered) << c.level;
    }
}

TEST_F(PanelFinishTest, AWatchedVideoGivesSixtyCoinsOnceAndTheResultTwoSecondsLater) {
    for (const bool back_key_during_video : {false, true}) {
        open(12);
        DesktopJavaSide::java().setVideoOutcome(VideoOutcome::Watched);
        // Baselines are read again in each round, because g keeps the coins and counts of the
        // round before.
        const std::int64_t before = g->items->coins;
        const std::int64_t finished = g->daily_task->levels_finished;
        end(true, 0);
        ASSERT_NE(offer(), nullptr);
        ASSERT_TRUE(press(offer(), "button_video_ad_show"));
        if (back_key_during_video) {
            // Closing the offer while its video runs would show the result now and again after the
            // reward, so the back key has to be ignored.
            TestDriver::key(engine::KeyCode::Back);
            EXPECT_NE(offer(), nullptr);
            EXPECT_EQ(winDialog(), nullptr);
        }
        ASSERT_GE(stepUntil([&] { return g->items->coins == before + PanelFinish::kVideoGiftCoins; }), 0);
        EXPECT_EQ(savedCoins(), before + PanelFinish::kVideoGiftCoins);
        TestDriver::advance(0.3);
        EXPECT_EQ(offer(), nullptr);
        EXPECT_EQ(winDialog(), nullptr);
        // About 2.1 seconds have passed since the coins arrived, just over the two-second delay.
        TestDriver::advance(1.8);
        EXPECT_EQ(dialogsOn(PanelFinish::kWinName), 1) << back_key_during_video;
        // Waits on for a late second result, which would also count the finished level twice.
        TestDriver::advance(3);
        EXPECT_EQ(dialogsOn(PanelFinish::kWinName), 1) << back_key_during_video;
        EXPECT_EQ(g->items->coins, before + PanelFinish::kVideoGiftCoins);
        EXPECT_EQ(g->daily_task->levels_finished, finished + 1);
    }
}

TEST_F(PanelFinishTest, AClosedOfferShowsTheResultOnce) {
    // Closed by its button, or by the back key once no video is pending.
    for (const bool by_back_key : {false, true}) {
        open(12);
        DesktopJavaSide::java().setVideoOutcome(VideoOutcome::Failed);
        const std::int64_t finished = g->daily_task->levels_finished;
        // Remembers how many events were sent before, so the scan below looks at this round's
        // events alone.
        const std::size_t events = DesktopJavaSide::java().trackEvents().size();
        end(false, 0);
        ASSERT_TRUE(press(offer(), "button_video_box_gaming"));
        TestDriver::advance(0.5);
        // A failed video leaves the offer open while another can play.
        ASSERT_NE(offer(), nullptr);
        if (by_back_key) {
            TestDriver::key(engine::KeyCode::Back);
        } else {
            ASSERT_TRUE(press(offer(), "button_close"));
        }
        // By now the offer has been closed, and a further back key must not bring a second fail
        // dialog.
        TestDriver::key(engine::KeyCode::Back);
        TestDriver::advance(1);
        EXPECT_EQ(offer(), nullptr);
        EXPECT_EQ(dialogsOn(PanelFinish::kFailName), 1);
        EXPECT_EQ(g->daily_task->levels_finished, finished + 1);
        int fail_events = 0;
        const auto& sent = DesktopJavaSide::java().trackEvents();
        for (std::size_t i = events; i < sent.size(); ++i) {
            fail_events += sent[i].find("level_fail") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(fail_events, 1) << by_back_key;
    }
}

// --- What a win feeds.

TEST_F(PanelFinishTest, OnlyAFirstPassFeedsTheActivities) {
    for (const bool first_pass : {true, false}) {
        open(12);
        g->first_try = first_pass;
        g->box_treasure->of_start_event();
        // The event's window is laid around the test clock, so that the little building is open
        // for this win.
        g->little_building->start_time = static_cast<std::int64_t>(kClock) - 10;
        g->little_building->end_time = static_cast<std::int64_t>(kClock) + 1000;
        if (!forcePhotoPiece(3)) {
            GTEST_SKIP() << "no forced photo piece in this build";
        }
        // Read before end(), because the win is counted while the panel is being built.
        const std::int64_t won = Achieve::of_load_key(Achieve::kLevelsWonKey);
        const std::int64_t progress = g->little_building->progress;
        PanelFinish& finish = end(true, 0);
        // The treasure's first box is reached at once on a first pass.
        EXPECT_EQ(PUI::of_find_by_name(layer, PanelFinish::kTreasureName) != nullptr, first_pass);
        if (first_pass) {
            // Closes the two dialogs in the order the flow opens them: the treasure first, then
            // the little building, and only then the win dialog. On a replay neither appears and
            // the win dialog is there at once.
            finish.on_treasure_close();
            ASSERT_NE(childOf<DialogLittleBuilding>(layer), nullptr);
            finish.doDialogAction(childOf<DialogLittleBuilding>(layer), DIALOG_ACTION_LITTLE_BUILDING_CLOSED);
        }
        ASSERT_NE(winDialog(), nullptr);
        EXPECT_EQ(g->little_building->progress, progress + (first_pass ? 1 : 0));
        EXPECT_EQ(Achieve::of_load_key(Achieve::kLevelsWonKey), won + (first_pass ? 1 : 0));
        TestDriver::advance(1.1);
        EXPECT_EQ(PUI::of_find_by_name(layer, PanelFinish::kPhotoPieceName) != nullptr, first_pass);
    }
}

TEST_F(PanelFinishTest, TheTreasureStageShowsOnlyItsBox) {
    open(12);
    g->first_try = true;
    BoxTreasure& treasure = *g->box_treasure;
    treasure.of_start_event();
    // A streak of 5 with level 11 passed last makes level 12 the next in the row, and this win
    // then stands at stage 3.
    treasure.streak = 5;
    treasure.last_passed = 11;
    end(true, 0);
    engine::Node* dialog = PUI::of_find_by_name(layer, PanelFinish::kTreasureName);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(treasure.of_get_stage(), 3);
    for (int box = 1; box <= 5; ++box) {
        EXPECT_EQ(PUI::of_find_by_name(dialog, "node_box" + std::to_string(box))->isVisible(), box == 3) << box;
    }
    EXPECT_EQ(winDialog(), nullptr);
    // Closing the treasure carries the flow on within the same call, so the win dialog can be
    // checked without a wait.
    ASSERT_TRUE(press(dialog, "button_close_treasure"));
    EXPECT_EQ(PUI::of_find_by_name(layer, PanelFinish::kTreasureName), nullptr);
    EXPECT_NE(winDialog(), nullptr);
}

TEST_F(PanelFinishTest, TheLadderGiftOfTheLevelReachedComesBeforeTheWinDialog) {
    open(10);
    // The gift goes by the level reached, so a replayed win gets it too, as long as it has not
    // been claimed.
    g->first_try = false;
    PanelFinish& finish = end(true, 0);
    engine::Node* gift = PUI::of_find_by_name(layer, PanelFinish::kSuccGiftName);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(winDialog(), nullptr);
    // Marked as claimed when the gift is shown, before the button is pressed.
    EXPECT_TRUE(g->achieve->succ_box[0].claimed);
    ASSERT_TRUE(press(gift, "button_clame"));
    ASSERT_TRUE(press(gift, "button_clame"));
    DialogAwardShow* award = childOf<DialogAwardShow>(layer);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->award_text, "beforelineline,1");
    // Delivers the award's close report by hand; the flow waits for it before it removes the gift
    // and opens the win dialog.
    finish.doDialogAction(award, DIALOG_ACTION_AWARD_CLOSED);
    EXPECT_EQ(PUI::of_find_by_name(layer, PanelFinish::kSuccGiftName), nullptr);
    EXPECT_NE(winDialog(), nullptr);
}

TEST_F(PanelFinishTest, TheRateDialogOpensHalfASecondAfterAWinAtLevelThirty) {
    const struct {
        std::int64_t level;
        bool won;
        const char* rated;
        bool opens;
    } cases[] = {
        {30, true, "", true},
        {30, true, "false", true},
        {30, true, "true", false},
        {30, false, "", false},
        {31, true, "", false},
    };
    for (const auto& c : cases) {
        open(c.level);
        PF::write_string("_ttt_kkk_qqq_aaa_bbb_0666", c.rated);
        end(c.won, 0);
        TestDriver::advance(0.4);
        EXPECT_EQ(childOf<DialogRate>(layer), nullptr) << c.level;
        TestDriver::advance(0.2);
        EXPECT_EQ(childOf<DialogRate>(layer) != nullptr, c.opens) << c.level << " " << c.won << " " << c.rated;
    }
}

TEST_F(PanelFinishTest, TheSaleCheckAsksBelowNineHundredCoins) {
    // The limit is strict: 899 coins ask and 900 do not. A win asks after 1 second, a fail after
    // 1.5.
    const struct {
        bool won;
        std::int64_t coins;
        double after;
        int asks;
    } cases[] = {
        {true, 899, 1.0, 1},
        {true, 900, 1.0, 0},
        {false, 899, 1.5, 1},
        {false, 900, 1.5, 0},
    };
    for (const auto& c : cases) {
        open();
        g->items->coins = c.coins;
        // The counter belongs to the fixture and would otherwise carry the earlier round's call
        // into this one.
        sale_asks = 0;
        end(c.won, 0);
        TestDriver::advance(c.after - 0.1);
        EXPECT_EQ(sale_asks, 0) << c.coins;
        TestDriver::advance(0.2);
        EXPECT_EQ(sale_asks, c.asks) << c.won << " " << c.coins;
    }
}

// --- The fail.

TEST_F(PanelFinishTest, RetrySendsTheRetryCodeAndTheFailCountsOnce) {
    open();
    const std::int64_t finished = g->daily_task->levels_finished;
    const std::int64_t won = g->daily_task->levels_won;
    PanelFinish& finish = end(false, 0);
    // Repeats the steps that the constructor has already run. They must notice this, or there
    // would be two fail dialogs and two finished levels.
    finish.of_init_ui();
    finish.of_show_fail();
    EXPECT_EQ(dialogsOn(PanelFinish::kFailName), 1);
    EXPECT_EQ(g->daily_task->levels_finished, finished + 1);
    EXPECT_EQ(g->daily_task->levels_won, won);
    engine::Node* fail = PUI::of_find_by_name(layer, PanelFinish::kFailName);
    ASSERT_TRUE(press(fail, "button_retry"));
    // The two waits straddle half a second, the delay between the press and the report.
    TestDriver::advance(0.4);
    EXPECT_TRUE(reports.codes.empty());
    TestDriver::advance(0.2);
    EXPECT_EQ(reports.codes, std::vector<DialogAction>{DIALOG_ACTION_RETRY});
}

// --- The photo piece.

TEST(PanelFinishPhotoTest, OnlyThreeDigitPhotoIdsMakePicturePaths) {
    // The id becomes part of a picture's path, so it must be exactly three digits. A check of the
    // length alone would let "../" and "0/1" through.
    for (const char* good : {"001", "123"}) {
        EXPECT_TRUE(PanelFinish::is_photo_id(good)) << good;
    }
    for (const char* bad : {"", "01", "0001", "../", "a01", "0/1"}) {
        EXPECT_FALSE(PanelFinish::is_photo_id(bad)) << bad;
    }
}

TEST_F(PanelFinishTest, TheCollectionAwardsNoPieceUnlessATestForcesOne) {
    open();
    // A first pass is the case in which a piece could be awarded, so the missing dialog is not
    // merely the result of a replay.
    g->first_try = true;
    EXPECT_EQ(PanelFinish::of_get_award_piece(), -1);
    end(true, 0);
    TestDriver::advance(1.2);
    EXPECT_EQ(PUI::of_find_by_name(layer, PanelFinish::kPhotoPieceName), nullptr);
}

TEST_F(PanelFinishTest, AForcedPieceShowsItsPicturesAndOpensTheAlbum) {
    open();
    g->first_try = true;
    g->photo_collect->current = "001";
    if (!forcePhotoPiece(5)) {
        GTEST_SKIP() << "no forced photo piece in this build";
    }
    end(true, 0);
    TestDriver::advance(1.1);
    engine::Node* dialog = PUI::of_find_by_name(layer, PanelFinish::kPhotoPieceName);
    ASSERT_NE(dialog, nullptr);
    engine::Node* place = PUI::of_find_by_name(dialog, "node_pos_photo_piece");
    // The placeholder is hidden, not removed, and so still counts among the children below.
    EXPECT_FALSE(PUI::of_find_by_name(place, "sp_demo")->isVisible());
    // The placeholder, the clipped photo and the outline.
    EXPECT_EQ(place->getChildren().size(), 3U);
    ASSERT_TRUE(press(dialog, "button_open"));
    EXPECT_FALSE(dialog->isVisible());

    // A photo id of another form builds no photo path.
    open();
    g->first_try = true;
    // The piece forced above is still in effect, so the dialog opens again; without the photo, two
    // children remain.
    g->photo_collect->current = "../001";
    end(true, 0);
    TestDriver::advance(1.1);
    place = PUI::of_find_by_name(PUI::of_find_by_name(layer, PanelFinish::kPhotoPieceName), "node_pos_photo_piece");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->getChildren().size(), 2U);
}

TEST_F(PanelFinishTest, TheVideoGiftsAwardIsClosedByItsOwnCloseASecondLater) {
    open(12);
    DesktopJavaSide::java().setVideoOutcome(VideoOutcome::Watched);
    const std::int64_t before = g->items->coins;
    // The count is compared again at the end, to show that the award display gave back its place
    // when it closed.
    const int dialogs = g->open_dialogs;
    end(true, 0);
    ASSERT_TRUE(press(offer(), "button_video_ad_show"));
    ASSERT_GE(stepUntil([&] { return g->items->coins == before + PanelFinish::kVideoGiftCoins; }), 0);
    // Holding a reference keeps the award readable after the layer lets go of it.
    engine::RefPtr<DialogAwardShow> award(childOf<DialogAwardShow>(layer));
    ASSERT_TRUE(award);
    TestDriver::advance(1);
    EXPECT_FALSE(award->closing);
    TestDriver::advance(0.2);
    EXPECT_TRUE(award->closing);
    TestDriver::advance(3);
    EXPECT_EQ(childOf<DialogAwardShow>(layer), nullptr);
    EXPECT_EQ(g->items->coins, before + PanelFinish::kVideoGiftCoins);
    // The activity row counts as an open dialog of its own, so it is added when it is on the
    // layer.
    EXPECT_EQ(g->open_dialogs, dialogs + (childOf<PanelPubButtonActivity>(layer) != nullptr ? 1 : 0));
}

TEST_F(PanelFinishTest, TheWinAndTheFailDialogsBringTheActivityRowWhichNextTakesAway) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        open(12);
        PanelFinish& finish = end(won, 0);
        ASSERT_NE(finish.result_dialog, nullptr);
        auto* row = childOf<PanelPubButtonActivity>(layer);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getLocalZOrder(), 901);
        // With no listener, closing the row reports nothing to the finish flow.
        EXPECT_EQ(row->listener, nullptr);
        if (won) {
            ASSERT_TRUE(press(finish.result_dialog, "button_next"));
            TestDriver::advance(2);
            EXPECT_EQ(childOf<PanelPubButtonActivity>(layer), nullptr);
        }
    }
}

TEST_F(PanelFinishTest, AReplayedWinEndsTheLevelInProgressSoTheStreakSurvivesTheNextLaunch) {
    open(12);
    g->first_try = false;
    BoxTreasure& treasure = *g->box_treasure;
    treasure.of_start_event();
    // Passing level 11 makes the streak 1, and starting level 12 sets the mark that a level is in
    // progress. A replay does not feed the treasure, yet it still has to clear that mark.
    treasure.of_pass_level(11);
    treasure.of_last_start_set(12);
    ASSERT_EQ(treasure.level_in_progress, 1);
    end(true, 0);
    EXPECT_EQ(treasure.level_in_progress, 0);
    // Knows only what was saved, as a new launch would, so the streak of 1 must come from the
    // save.
    BoxTreasure next_launch;
    next_launch.of_load();
    EXPECT_EQ(next_launch.streak, 1);
}

}  // namespace
