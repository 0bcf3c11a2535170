/*
 * Opens levels, sets the state that the top panel reads, and checks what the panel then shows,
 * plays and counts. Much of it follows one path: of_play_target_collect takes frame names and a
 * cell, starts flights on the board's effect plate and returns the names it counted, and a slot's
 * shown_remaining drops only when its flight lands. Time moves only when a test advances
 * TestDriver, so a check before the advance sees the start of a flight and one after it sees the
 * landing. Progress lives in the shared g object: a test writes g->target->done or g->time_left
 * first and then calls a refresh to bring the panel up to date.
 */
#include "game/PanelUp.h"

#include "board/PanelGame.h"
#include "common/DisplayRandom.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/Clock.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "level/LevelScreen.h"
#include "game/LayerGame.h"
#include "level/LevelTarget.h"
#include "meta/Competition.h"
#include "manager/LevelEntry.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using Names = std::vector<std::string>;

class PanelUpTest : public LevelSceneTest {
protected:
    // Sample level 3: 16 jelly cells and 4 locks.
    PanelUp& openJellyAndLocks() {
        EXPECT_NE(openSample(2), nullptr);
        return *layer->panel_up;
    }

    // Counts by depth: jelly and lock flights and coins lie at 999. A bear waits at 0 and goods
    // start at a depth of their own, so this count does not fit them.
    std::size_t flights() const {
        std::size_t count = 0;
        for (const engine::Node* child : board().plates.effect_plate->getChildren()) {
            count += child->getLocalZOrder() == 999 ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PanelUpTest, EachTargetGetsASlotInTheGroupOfItsCount) {
    PanelUp& panel = openJellyAndLocks();
    // Two targets, so the group named for two is shown and the group for one stays hidden. The
    // slots stand in a fixed order, jelly before locks, and other tests rely on that when they
    // index slots[0] and slots[1].
    ASSERT_EQ(panel.slots.size(), 2u);
    EXPECT_EQ(panel.targets_node->getName(), "node_two_targets");
    EXPECT_TRUE(panel.targets_node->isVisible());
    EXPECT_FALSE(PUI::of_find_by_name(panel.root, "node_one_targets")->isVisible());
    EXPECT_EQ(panel.slots[0].icon->getResourceName(), "jelly1.png");
    EXPECT_EQ(panel.slots[1].icon->getResourceName(), "lock1.png");
    EXPECT_EQ(panel.slots[0].label->getString(), "16");
    EXPECT_EQ(panel.slots[1].shown_remaining, 4);
    EXPECT_FALSE(panel.slots[0].check_mark->isVisible());
    EXPECT_EQ(panel.label_level->getString(), "3");
    EXPECT_EQ(panel.label_moves->getString(), "30");
    EXPECT_FALSE(panel.label_time->isVisible());
    EXPECT_EQ(panel.coin_count, 1);  // a first pass
    EXPECT_EQ(panel.bottle_stage, 1);
}

TEST_F(PanelUpTest, TargetCollectFliesAndAnswersTheNamesItCounted) {
    PanelUp& panel = openJellyAndLocks();
    // A fixed seed makes the draws from DisplayRandom repeat from run to run.
    DisplayRandom::of_seed(5);
    // Four names go in and two come back: f3.png and target_line.png have no slot on this level,
    // and lock1.png;2 is answered without its suffix. The 2 is not an amount, since the lock slot
    // falls by one, from 4 to 3.
    const Names counted =
        panel.of_play_target_collect({"jelly1.png", "f3.png", "lock1.png;2", "target_line.png"}, 3, 3, nullptr);
    EXPECT_EQ(counted, (Names{"jelly1.png", "lock1.png"}));
    EXPECT_EQ(flights(), 2u);
    EXPECT_EQ(panel.slots[0].shown_remaining, 16);  // the slot counts when the flight lands
    EXPECT_FLOAT_EQ(panel.of_get_win_delay(), 0.8f);
    // Long enough for both flights to land, leave the effect plate and lower their slots.
    TestDriver::advance(2.5);
    EXPECT_EQ(flights(), 0u);
    EXPECT_EQ(panel.slots[0].shown_remaining, 15);
    EXPECT_EQ(panel.slots[0].label->getString(), "15");
    EXPECT_EQ(panel.slots[1].shown_remaining, 3);
}

// A line target collected on a first try scores a race point while a race is open, and only then.
TEST_F(PanelUpTest, ALineCollectedOnAFirstTryScoresAPendingRacePoint) {
    struct Case {
        bool first_try;
        bool race_open;
        int points;
    };
    // The first case meets both conditions; each of the others breaks exactly one of them, so
    // neither is enough alone.
    for (const Case& c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
        PanelUp& panel = openJellyAndLocks();
        Competition& race = *g->competition;
        const std::int64_t now = engine::Clock::wholeSeconds();
        race.running = 1;
        // Cleared on each pass, so the points checked below come from this pass alone.
        race.pending_points = 0;
        // The race counts as open by its times and not by running, which is 1 in all three cases:
        // a start 10 seconds ago is open, a start 100 seconds ahead is not.
        race.start_time = c.race_open ? now - 10 : now + 100;
        race.end_time = now + 1000;
        g->first_try = c.first_try;
        // The line has no slot here and starts no flight, so the plate grows only by the movie of
        // a scored point: one child for 1 point, none for 0.
        const std::size_t before = board().plates.effect_plate->getChildren().size();
        panel.of_play_target_collect({"target_line.png"}, 3, 3, nullptr);
        EXPECT_EQ(race.pending_points, c.points) << c.first_try << c.race_open;
        EXPECT_EQ(board().plates.effect_plate->getChildren().size(), before + static_cast<std::size_t>(c.points))
            << "the +1 movie";
    }
}

TEST_F(PanelUpTest, AMetTargetShowsItsTickAndFliesNoMore) {
    PanelUp& panel = openJellyAndLocks();
    g->target->done[TARGET_LOCK] = 4;  // counted by the board: the last one still flies
    EXPECT_EQ(panel.of_play_target_collect({"lock1.png"}, 0, 0, nullptr), (Names{"lock1.png"}));
    // The level needs 4 locks. With 4 done the piece just counted is the last one needed and
    // flies; with 5 it is one too many, so no name is counted.
    g->target->done[TARGET_LOCK] = 5;
    EXPECT_TRUE(panel.of_play_target_collect({"lock1.png"}, 0, 0, nullptr).empty());
    // The flight lands on a slot that shows 1: the tick shows and the full sound plays, once.
    panel.slots[1].shown_remaining = 1;
    TestDriver::advance(4);
    EXPECT_EQ(panel.slots[1].shown_remaining, 0);
    EXPECT_TRUE(panel.slots[1].check_mark->isVisible());
    EXPECT_FALSE(panel.slots[1].label->isVisible());
    EXPECT_EQ(soundsPlayed("tovelbraskquorp_sound/sound_target_full.mp3"), 1);
    TestDriver::advance(1);
    // The slot is already at 0, so another collected lock keeps the tick and must not play the
    // full sound again.
    panel.of_refresh_target(true, "lock1.png");
    EXPECT_TRUE(panel.slots[1].check_mark->isVisible());
    EXPECT_EQ(soundsPlayed("tovelbraskquorp_sound/sound_target_full.mp3"), 1);
    // Flights of the other target only count when collected is set.
    panel.of_refresh_target(false, "jelly1.png");
    EXPECT_EQ(panel.slots[0].shown_remaining, 16);
}

// Each kind of piece leaves its cell in its own way before it flies to its slot.
TEST_F(PanelUpTest, EachKindOfFlightStartsItsOwnWay) {
    // The text below gives three targets and this edit adds the bear as the fourth. It has to take
    // effect before the panel builds its slots, which the count of 4 confirms.
    const auto edit = [](LevelScreen&) { g->target->need[TARGET_BEAR] = 2; };
    ASSERT_NE(openText(LevelText(9, 9)
                           .key("moves_total", "20")
                           .key("target_s12", "5")
                           .key("target_stone_10", "3")
                           .key("target_firefly", "2")
                           .text(),
                       edit),
              nullptr);
    PanelUp& panel = *layer->panel_up;
    ASSERT_EQ(panel.slots.size(), 4u);
    PanelGame& game = board();
    const engine::Vec2 cell = game.of_cell_center(4, 4);
    const engine::Vec2 scale = game.cell_scale;
    // The flight that one collect starts.
    const auto fly = [&](const std::string& name, int row, int col) -> engine::Sprite* {
        // A copy, so that the children from before the call can be compared with those after it.
        // The first child not in the copy is the flight; with no new child the result is null.
        const std::vector<engine::Node*> before = game.plates.effect_plate->getChildren();
        EXPECT_EQ(panel.of_play_target_collect({name}, row, col, nullptr), Names{name});
        for (engine::Node* child : game.plates.effect_plate->getChildren()) {
            if (std::find(before.begin(), before.end(), child) == before.end()) {
                return dynamic_cast<engine::Sprite*>(child);
            }
        }
        return nullptr;
    };
    const auto riderOf = [](engine::Node* flight) {
        // The rider is the flight's first child. front() needs at least one child, and the cast
        // gives null when that child is not a skeleton.
        return dynamic_cast<engine::SkeletonAnimation*>(flight->getChildren().front());
    };

    // Goods fly over the goods before them, down to a floor.
    PanelUp::critter_flight_z = 3000;
    for (const int z : {2999, 2998}) {
        EXPECT_EQ(fly("f12.png", 4, 4)->getLocalZOrder(), z);
    }
    // Near the floor: 1001 gives 1000, then 999, and the third flight stays at 999.
    PanelUp::critter_flight_z = 1001;
    engine::Sprite* goods = nullptr;
    for (const int z : {1000, 999, 999}) {
        goods = fly("f12.png", 4, 4);
        EXPECT_EQ(goods->getLocalZOrder(), z);
    }
    const Names moves = {"adore", "angry", "heart", "think"};
    // The move is a random pick, so any of the four will do.
    EXPECT_NE(std::find(moves.begin(), moves.end(), riderOf(goods)->getCurrentAnimation()), moves.end());
    EXPECT_EQ(riderOf(goods)->getQueuedCount(), 1u);  // then its idle loop

    // A cake quarter starts half a cell up and right, twice its size.
    engine::Sprite* cake = fly("target_stone_10.png", 4, 4);
    // Both offsets are half the cell's width; the height plays no part, even for the vertical one.
    EXPECT_TRUE(cake->getPosition() == cell + engine::Vec2(game.cell_size.width / 2, game.cell_size.width / 2));
    EXPECT_FLOAT_EQ(cake->getScaleX(), 2 * scale.x);

    // A firefly grows out of its cell with its rider jumping, and its sound.
    engine::Sprite* firefly = fly("target_firefly.png", 4, 4);
    // Read before any time passes, so this is the size at which the growth starts.
    EXPECT_FLOAT_EQ(firefly->getScaleX(), 0.01f);
    EXPECT_EQ(riderOf(firefly)->getCurrentAnimation(), "jump");
    EXPECT_EQ(soundsPlayed("tovelbraskquorp_sound/sound_collect_firefly_tovel.mp3"), 1);

    // A bear leaves its jelly-bear node, which hides, and waits below the other flights before it goes.
    engine::Sprite* bear = engine::Sprite::createWithSpriteFrameName("jellybear_frame.png");
    // The level text places no bear, so the test builds its node by hand. The flight finds it
    // through jellybear_sprites at the row and column given to the collect, which is why the
    // sprite must be stored at [2][3].
    bear->setName("name_sp_bear_heng");
    bear->setPosition(game.of_cell_center(2, 3));
    // Two different scales, so that the 0.8 checked on the flight below shows that it took the
    // node's own vertical scale.
    bear->setScale(0.7f, 0.8f);
    game.plates.layer_depth2->addChild(bear);
    game.nodes.jellybear_sprites[2][3] = bear;
    engine::Sprite* bear_flight = fly("target_bear.png", 2, 3);
    EXPECT_FALSE(bear->isVisible());
    EXPECT_EQ(bear_flight->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(bear_flight->getScaleY(), 0.8f);
    engine::SkeletonAnimation* critter = riderOf(bear_flight);
    ASSERT_NE(critter, nullptr);
    EXPECT_FLOAT_EQ(critter->getRotation(), 90);  // lying across, it stands up
    EXPECT_EQ(critter->getCurrentAnimation(), "ani_start");
    EXPECT_EQ(critter->getQueuedCount(), 2u);
    // Within 0.6 s the wait is over: the flight rises from depth 0 to the usual 999 and its rider
    // has turned from 90 degrees to upright.
    TestDriver::advance(0.6);
    EXPECT_EQ(bear_flight->getLocalZOrder(), 999);
    EXPECT_FLOAT_EQ(critter->getRotation(), 0);
}

TEST_F(PanelUpTest, ABigStonesPieceFliesFromItsCollectMark) {
    ASSERT_NE(openSample(8), nullptr);  // level 9: big stones of design 1
    PanelGame& game = board();
    // A row of -1 means that no stone was found. The inner break leaves only the column loop, so
    // the outer loop also tests anchor.row to stop at the first stone.
    CellPos anchor(-1, -1);
    for (int row = 0; row < game.of_row_count() && anchor.row < 0; ++row) {
        for (int col = 0; col < game.of_column_count(); ++col) {
            if (game.nodes.bigstone_nodes[row][col] != nullptr) {
                anchor = CellPos(row, col);
                break;
            }
        }
    }
    // Must stop the test here, because the anchor is used as an index below.
    ASSERT_GE(anchor.row, 0);
    const Names counted = layer->panel_up->of_play_target_collect({"target_bigstone_type1.png;2"}, anchor.row,
                                                                  anchor.col, nullptr);
    EXPECT_EQ(counted, Names{"target_bigstone_type1.png"});
    engine::Node* flight = game.plates.effect_plate->getChildren().back();
    // The number after the semicolon picks the mark: with ;2 the piece leaves from sp_collect2
    // inside the stone's node.
    engine::Node* mark = PUI::of_find_by_name(game.nodes.bigstone_nodes[anchor.row][anchor.col], "sp_collect2");
    ASSERT_NE(mark, nullptr);
    // The mark's position is relative to its parent and the flight's to the effect plate, so the
    // mark goes through world space to be comparable. The conversions round, hence the small
    // tolerance.
    const engine::Vec2 at = game.plates.effect_plate->convertToNodeSpace(
        mark->getParent()->convertToWorldSpace(mark->getPosition()));
    EXPECT_LT(flight->getPosition().distance(at), 0.01f);
    EXPECT_FLOAT_EQ(flight->getScaleX(), game.cell_scale.x);
}

TEST_F(PanelUpTest, NoFlightsInTheGreenVideoModeOrThePack100) {
    PanelUp& panel = openJellyAndLocks();
    g->green_model = true;
    EXPECT_TRUE(panel.of_play_target_collect({"jelly1.png"}, 1, 1, nullptr).empty());
    // Switched off again so that the pack alone has to stop the second collect. Jelly is still
    // needed in both, so the empty answers do not come from a met target.
    g->green_model = false;
    g->level_pack = "100";
    EXPECT_TRUE(panel.of_play_target_collect({"jelly1.png"}, 1, 1, nullptr).empty());
    EXPECT_EQ(flights(), 0u);
}

TEST_F(PanelUpTest, TheWinDelayWaitsForTheSlowestFlightStillToLand) {
    PanelUp& panel = openJellyAndLocks();
    // No flight has been started here, and the delay is still 0.8: it is worked out from what the
    // slots show as remaining, and becomes 0 once they all show 0.
    EXPECT_FLOAT_EQ(panel.of_get_win_delay(), 0.8f);
    for (TargetSlot& slot : panel.slots) {
        slot.shown_remaining = 0;
    }
    EXPECT_FLOAT_EQ(panel.of_get_win_delay(), 0);
}

TEST_F(PanelUpTest, TheTimeLabelReadsMinutesAndHours) {
    ASSERT_NE(openText(LevelText(9, 9).key("time_total", "3600").text()), nullptr);
    PanelUp& panel = *layer->panel_up;
    const struct {
        std::int64_t seconds;
        // Seconds, and minutes after an hour, are padded to two digits while the leading part is
        // not: 65 reads 1:05. The hour part appears from 3600 on, one second after 59:59.
        const char* text;
    } cases[] = {{59, "0:59"}, {60, "1:00"}, {3599, "59:59"}, {3600, "1:00:00"}, {65, "1:05"}, {0, "0:00"}};
    for (const auto& c : cases) {
        g->time_left = c.seconds;
        panel.of_refresh();
        EXPECT_EQ(panel.label_time->getString(), c.text);
    }
}

TEST_F(PanelUpTest, TheMovesWarningPulsesTheMovesLabelWithItsSound) {
    PanelUp& panel = openJellyAndLocks();
    const float scale = panel.label_moves->getScaleX();
    // The second round shows that the pulse does not build up: it peaks again at 1.3 times the
    // first scale and returns to exactly that scale. Sounds add up over the test, so their count
    // equals the round.
    for (int warning = 1; warning <= 2; ++warning) {
        panel.of_play_moves_warning();
        TestDriver::advance(0.3);
        EXPECT_NEAR(panel.label_moves->getScaleX(), 1.3f * scale, 0.03f * scale);
        TestDriver::advance(0.35);
        EXPECT_FLOAT_EQ(panel.label_moves->getScaleX(), scale);
        EXPECT_EQ(soundsPlayed("tovelbraskquorp_sound/sound_warn_move.mp3"), warning);
    }
}

// The bottle's stage by the targets' progress: it rises, never falls, and claps on its way to 1 and 2.
TEST_F(PanelUpTest, TheBottleRisesByStagesAndNeverFalls) {
    // Three targets of 10, 10 and 100 pieces.
    ASSERT_NE(openText(LevelText(9, 9)
                           .key("moves_total", "20")
                           .key("target_s0", "10")
                           .key("target_s1", "10")
                           .key("target_s2", "100")
                           .text()),
              nullptr);
    PanelUp& panel = *layer->panel_up;
    layer->clock_running = false;  // no idle hint makes the girl think meanwhile
    // Of 120 pieces in all, the first row has 10 done, about 8 percent, and the second 20, about
    // 17 percent. Stage 2 therefore comes from the second finished target and not from the share
    // of pieces.
    const struct {
        std::int64_t done[3];
        int stage;
        bool clap;
    } steps[] = {
        {{10, 0, 0}, 1, false},     // one finished, far below half
        {{10, 10, 0}, 2, true},     // a second finished: 2 even below half
        {{0, 0, 0}, 2, false},      // never down
        {{10, 10, 100}, 3, false},  // all finished: 3, without a clap
    };
    ASSERT_EQ(panel.bottle_stage, 1);
    for (const auto& step : steps) {
        TestDriver::advance(2.1);  // clear of the girl's gap
        // Taken after the wait, so that a step without a clap has to leave her animation just as
        // it was.
        const std::string before = panel.girl->getCurrentAnimation();
        for (int i = 0; i < 3; ++i) {
            // Relies on the three colour targets having consecutive values, in the order of the
            // keys target_s0 to target_s2.
            g->target->done[TARGET_COLOR_0 + i] = step.done[i];
        }
        panel.of_refresh_progress();
        EXPECT_EQ(panel.bottle_stage, step.stage);
        EXPECT_EQ(panel.girl->getCurrentAnimation(), step.clap ? "clapping" : before) << step.stage;
        // The stage number is read right after the refresh, the bottle sprites after one more
        // step. Exactly one of the three may be visible.
        TestDriver::step();
        for (int bottle = 1; bottle <= 3; ++bottle) {
            const std::string name = "sp_progress_bottle" + std::to_string(bottle);
            EXPECT_EQ(PUI::of_find_by_name(panel.root, name)->isVisible(), bottle == step.stage) << name;
        }
    }
}

TEST_F(PanelUpTest, AScoreOnlyLevelFillsTheBottleAsTheScoreGrows) {
    ASSERT_NE(openSample(0), nullptr);  // its one target: 1500 points
    PanelUp& panel = *layer->panel_up;
    const struct {
        std::int64_t score;
        // Half of 1500 is 750: a score of 700 stays at stage 1, 751 is just past half and gives 2,
        // and the full 1500 gives 3.
        int stage;
    } steps[] = {{700, 1}, {751, 2}, {1500, 3}};
    for (const auto& step : steps) {
        g->target->done[TARGET_SCORE] = step.score;
        // As the board refreshes the slots after counting a clear.
        panel.of_refresh_target(false, "f1.png");
        // f1.png has no slot here and the flag is false, yet the call still brings the bottle up
        // to date from the score in done.
        EXPECT_EQ(panel.bottle_stage, step.stage) << step.score;
    }
    EXPECT_TRUE(panel.slots[0].check_mark->isVisible());
    // A slot of pieces counts down to 0, but the score slot still reads 1500 once it is met.
    EXPECT_EQ(panel.slots[0].label->getString(), "1500");
}

TEST_F(PanelUpTest, TheBoughtMovesBadgeShowsNothingWithoutBoughtMoves) {
    PanelUp& panel = openJellyAndLocks();
    engine::Node* badge = PUI::of_find_by_name(panel.root, "node_moves_left_added");
    // The badge is hidden by opacity and not by visibility, so isVisible() alone would make it
    // look shown.
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(panel.label_moves_added->getString(), "0");
    EXPECT_EQ(panel.label_moves_added->getDisplayedOpacity(), 0);
}

TEST_F(PanelUpTest, TheCoinCountStartsAtOneOnAFirstPassOnly) {
    for (const bool passed_before : {false, true}) {
        SCOPED_TRACE(passed_before);
        if (passed_before) {
            // Has to be written before the level opens, because the coin count is settled as the
            // panel is built. Entry 2 belongs to the same sample that the helper opens.
            g->level_list->entries[2].best_score = 5000;
        }
        EXPECT_EQ(openJellyAndLocks().coin_count, passed_before ? 0 : 1);
    }
}

TEST_F(PanelUpTest, TheCoinAwardReplacesTheTargets) {
    PanelUp& panel = openJellyAndLocks();
    panel.coin_count = 12;
    panel.of_show_coin_award();
    EXPECT_EQ(dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(panel.root, "label_coin_award"))->getString(),
              "X12");
    EXPECT_TRUE(PUI::of_find_by_name(panel.root, "node_coin")->isVisible());
    EXPECT_FALSE(PUI::of_find_by_name(panel.root, "node_target")->isVisible());
    // Coins fly from the cell, half a cell apart, and count as they land.
    panel.of_play_coin_add(2, 2, 3);
    std::vector<engine::Node*> coins;
    for (engine::Node* child : board().plates.effect_plate->getChildren()) {
        // Keeps only the coins, which fly at depth 999, in the order they were added.
        if (child->getLocalZOrder() == 999) {
            coins.push_back(child);
        }
    }
    ASSERT_EQ(coins.size(), 3u);
    const engine::Vec2 centre = board().of_cell_center(2, 2);
    for (int i = 0; i < 3; ++i) {
        // The three coins start 0, a half and one whole cell width to the right of the cell's
        // centre.
        EXPECT_FLOAT_EQ(coins[i]->getPositionX(), centre.x + 0.5f * board().cell_size.width * i) << i;
        EXPECT_FLOAT_EQ(coins[i]->getPositionY(), centre.y) << i;
    }
    // Nothing is added at launch. Each landing adds one, so 12 becomes 15, and the landed coins
    // leave the plate.
    EXPECT_EQ(panel.coin_count, 12);
    TestDriver::advance(6);
    EXPECT_EQ(panel.coin_count, 15);
    EXPECT_EQ(panel.label_coin->getString(), "X15");
    EXPECT_EQ(board().plates.effect_plate->getChildrenCount(), 0u);
}

TEST_F(PanelUpTest, ACritterTargetStandsOnABlankBaseAndIdlesBetweenItsMoves) {
    struct Case {
        int sample;  // -1: a level whose one target is 5 goods of kind 13
        const char* node_name;
        std::vector<std::string> moves;
        double pause;
    };
    // The pause differs by kind of critter. For the firefly, idle is itself one of the moves that
    // a run may pick.
    const Case cases[] = {
        {3, "up_spine_f12_target_name", {"adore", "angry", "heart", "think"}, 5},
        {8, "up_spine_firefly_target_name", {"jump", "idle"}, 5.5},
        {-1, "up_spine_f13_target_name", {"happy", "hi", "hreat", "wink", "naotou"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node_name);
        if (c.sample >= 0) {
            ASSERT_NE(openSample(c.sample), nullptr);
        } else {
            ASSERT_NE(openText(LevelText(9, 9).key("moves_total", "20").key("target_s13", "5").text()), nullptr);
        }
        const PanelUp& panel = *layer->panel_up;
        const TargetSlot& slot = panel.slots[0];
        // The slot's own icon is only a blank base; the critter is a named child of it and is
        // looked up by that name.
        EXPECT_EQ(slot.icon->getResourceName(), PanelGame::kBlankFrame);
        auto* critter = dynamic_cast<engine::SkeletonAnimation*>(slot.icon->getChildByName(c.node_name));
        ASSERT_NE(critter, nullptr);
        ASSERT_NE(critter->getData(), nullptr);

        // The loop ran at once; its move is over well before the pause ends, and the next run picks a move
        // again after the pause.
        TestDriver::advance(c.pause - 0.1);
        EXPECT_EQ(critter->getCurrentAnimation(), "idle");
        TestDriver::advance(0.15);
        EXPECT_NE(std::find(c.moves.begin(), c.moves.end(), critter->getCurrentAnimation()), c.moves.end())
            << "plays " << critter->getCurrentAnimation();
    }
}

}  // namespace
