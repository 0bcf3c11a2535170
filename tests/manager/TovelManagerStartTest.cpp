/*
 * Starts levels through of_start, of_retry and of_next and checks what they leave in the manager,
 * its screens and targets, and the stored preferences. The methods take or derive a zero-based
 * index, while `level` and `last_level` count from 1. Levels come from the sample list, or from a
 * text that a test writes and hooks into the list before starting it. A start answers 1 on success
 * and -1 on failure, and after a failure the level held before must still be whole.
 */
#include "manager/TovelManager.h"

#include "common/PF.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelRadio.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "meta/Competition.h"
#include "meta/TrackManager.h"

#include "tests/support/LevelText.h"
#include "tests/support/ManagerTest.h"

#include <map>
#include <string>

namespace {

class TovelManagerStartTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        startManager();
    }

    // Points the level entry at a file of the test's own.
    void useLevelFile(int index, const std::string& text) {
        // The index is part of the file name, so one test can give several entries different texts
        // at the same time.
        g->level_list->entries[index].path = writeFile("level_" + std::to_string(index) + ".level", text);
    }

    // Collects the targets on display with the amounts they point to. A kind without an item is
    // missing from the map, so comparing whole maps also catches a target that should not be
    // shown.
    static std::map<TargetKind, std::int64_t> shownTargets() {
        std::map<TargetKind, std::int64_t> shown;
        for (int kind = 0; kind < TARGET_KIND_COUNT; ++kind) {
            for (const TargetItem& item : g->target->targets) {
                // An item points into the target's `need` array, so its address identifies the
                // kind. Comparing amounts would mix up two kinds that need the same number.
                if (item.need == &g->target->need[kind]) {
                    shown[static_cast<TargetKind>(kind)] = *item.need;
                }
            }
        }
        return shown;
    }
};

struct SampleCase {
    int index;
    std::int64_t moves;
    int rows;
    int columns;
    int colors;
    std::map<TargetKind, std::int64_t> targets;
    // A hidden screen exists even when the file holds no hidden level. It then has the default 4
    // rows, which is what the first two samples expect.
    int hidden_rows;
};

TEST_F(TovelManagerStartTest, SampleLevelsGiveTheirModelsLimitsAndTargets) {
    const SampleCase cases[] = {
        {0, 30, 9, 9, 5, {{TARGET_SCORE, 1500}}, 4},
        // Board targets: the jelly cells and the locks of "[target_lock_auto]"; the score goal is dropped.
        {2, 30, 8, 8, 5, {{TARGET_JELLY, 16}, {TARGET_LOCK, 4}}, 4},
        // A main and a hidden level in one file; four cells of collect class 1.
        {9, 35, 9, 9, 6, {{TARGET_GOODS_12, 3}, {TARGET_COLLECT_1, 4}}, 9},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_EQ(g->of_start(c.index), 1);
        EXPECT_EQ(g->level, c.index + 1);
        EXPECT_EQ(g->moves_total, c.moves);
        EXPECT_EQ(g->moves_left, c.moves);
        EXPECT_EQ(g->time_total, 0);
        EXPECT_EQ(g->drop_step, 0);
        ASSERT_NE(g->screen, nullptr);
        EXPECT_EQ(g->screen->row_count, c.rows);
        EXPECT_EQ(g->screen->column_count, c.columns);
        EXPECT_EQ(g->screen->color_count, c.colors);
        EXPECT_EQ(g->screen->same_bomb_type, g->same_bomb_type);
        // The board must work on the manager's own target object and not on a copy, or progress on
        // the board would not reach the targets shown.
        EXPECT_EQ(g->screen->level_target, g->target);
        ASSERT_NE(g->screen_hidden, nullptr);
        EXPECT_EQ(g->screen_hidden->row_count, c.hidden_rows);
        ASSERT_TRUE(g->radio && g->radio_egg && g->radio_egg_good);
        EXPECT_EQ(shownTargets(), c.targets);
        EXPECT_TRUE(g->first_try);
        EXPECT_EQ(g->start_time_text, std::to_string(static_cast<long long>(kClock)));
        // The level number is kept in three places that have to agree: the manager's field, the
        // preferences (as text) and the track manager.
        EXPECT_EQ(g->last_level, c.index + 1);
        EXPECT_EQ(PF::read_string(TovelManager::kLastLevelKey), std::to_string(c.index + 1));
        EXPECT_EQ(PF::read_string(TovelManager::kFailCountKey), "0");
        EXPECT_EQ(g->track->last_level, c.index + 1);
    }
}

// Every counter first gets a value it would not have after a start, so a reset that is left out
// shows up.
TEST_F(TovelManagerStartTest, PerLevelCountersAreReset) {
    g->plain_refill = true;
    g->competition->pending_points = 9;
    g->continues_used = 2;
    g->start_gift = "start_gift_one";
    g->extra_moves = 5;
    g->play_seconds = 40;
    g->pause_snapshot = 12;
    // A best score in the list entry marks the level as played before: first_try turns false, and
    // the score is passed on to the target.
    g->level_list->entries[0].best_score = 2000;
    ASSERT_EQ(g->of_start(0), 1);
    EXPECT_FALSE(g->plain_refill);
    EXPECT_EQ(g->competition->pending_points, 0);
    EXPECT_EQ(g->continues_used, 0);
    EXPECT_EQ(g->start_gift, "");
    EXPECT_EQ(g->extra_moves, 0);
    EXPECT_EQ(g->play_seconds, 0);
    EXPECT_EQ(g->pause_snapshot, 0);
    EXPECT_FALSE(g->first_try);
    EXPECT_EQ(g->target->best_score, 2000);
    // The level's tools: hammer and bomb on the board, the boosters before the start.
    EXPECT_TRUE(g->items->of_get_magic("hammer")->usable_in_game);
    EXPECT_FALSE(g->items->of_get_magic("same")->usable_in_game);
    EXPECT_TRUE(g->items->of_get_magic("beforesame")->usable_at_start);
}

TEST_F(TovelManagerStartTest, ABrokenLevelFileKeepsThePreviousLevel) {
    ASSERT_EQ(g->of_start(0), 1);
    // The pointers are kept so that the checks below prove the very same objects survive. A
    // rebuilt level with equal contents would not pass.
    LevelScreen* const screen = g->screen;
    LevelTarget* const target = g->target;
    LevelRadio* const radio = g->radio;
    // Differs from the 30 moves this level starts with, so a silent restart of the old level would
    // be noticed too.
    g->moves_left = 17;
    g->level_list->entries[1].path = "screen/guanqia_001/missing.level";
    useLevelFile(2, "[moves_total]555555");  // 19 characters, one too few
    // Boards without a playable cell: all walls, and a 1 only beyond the 5 x 5 board (a sixth column, a
    // sixth row).
    const std::string no_cell_maps[] = {
        LevelText::grid(5, 5, "0"),
        LevelText::grid_with(5, 6, "0", "", {{{0, 5}, "1"}}),
        LevelText::grid_with(6, 5, "0", "", {{{5, 0}, "1"}}),
    };
    // Puts the three boards at indices 3, 4 and 5. LevelText declares 5 x 5 for each of them, so
    // the larger grids carry a cell that lies outside the board.
    for (int k = 0; k < 3; ++k) {
        useLevelFile(3 + k, LevelText(5, 5).key("moves_total", "20").section("map", no_cell_maps[k]).text());
    }

    // Index 1 has no file, 2 is too short, 3 to 5 have no playable cell, and -1 and 10 lie outside
    // the list of ten. Each failure has to be found before anything of the running level is
    // replaced.
    for (int index : {1, 2, 3, 4, 5, -1, 10}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(g->of_start(index), -1);
        EXPECT_EQ(g->screen, screen);
        EXPECT_EQ(g->target, target);
        EXPECT_EQ(g->radio, radio);
        EXPECT_EQ(g->level, 1);
        EXPECT_EQ(g->last_level, 1);
        EXPECT_EQ(g->moves_left, 17);
        EXPECT_EQ(PF::read_string(TovelManager::kLastLevelKey), "1");
    }
    EXPECT_EQ(g->track->last_level, 1);
}

TEST_F(TovelManagerStartTest, MissingLevelListAnswersMinusOne) {
    delete g->level_list;
    // The pointer is cleared after the delete so that neither of_start nor the manager's later
    // cleanup reaches the freed list.
    g->level_list = nullptr;
    EXPECT_EQ(g->of_start(0), -1);
    EXPECT_EQ(g->screen, nullptr);
}

TEST_F(TovelManagerStartTest, NextAndRetry) {
    ASSERT_EQ(g->of_start(4), 1);
    ASSERT_EQ(g->of_retry(), 1);
    EXPECT_EQ(g->level, 5);
    ASSERT_EQ(g->of_next(), 1);
    EXPECT_EQ(g->level, 6);
    ASSERT_EQ(g->of_start(9), 1);
    // Index 9 is the last entry. There is no next level, and the current one stays as it is.
    EXPECT_EQ(g->of_next(), -1);
    EXPECT_EQ(g->level, 10);
}

// The return value says that a next level exists and is open; unlock_pending says that it was
// opened just now. After the last level there is nothing to open, so the answer is -1.
TEST_F(TovelManagerStartTest, OpenNextLevel) {
    ASSERT_EQ(g->of_start(0), 1);
    EXPECT_EQ(g->of_open_next_level(), 1);
    EXPECT_TRUE(g->level_list->entries[1].open);
    EXPECT_TRUE(g->level_list->unlock_pending);

    // Already open: no new unlock to show.
    g->level_list->unlock_pending = false;
    EXPECT_EQ(g->of_open_next_level(), 1);
    EXPECT_FALSE(g->level_list->unlock_pending);

    ASSERT_EQ(g->of_start(9), 1);
    EXPECT_EQ(g->of_open_next_level(), -1);
}

struct FailHelpCase {
    std::string pack;
    int fails;
    bool next_level;  // start the level after the failed one instead of retrying it
    std::int64_t fail_help;
    std::int32_t fail_count_after;
};

// The help for a start is worked out from the fail count of the level held until then, before that
// count is reset. With 3 fails on level 3, of_next gives a fail_help of 5 and then sets the count
// to 0, whereas of_retry gives the same 5 and keeps the 3. More fails give a smaller number (4
// fails give 4, 7 give 3), and 2 fails are not enough. Pack "002" earns nothing even with 7.
TEST_F(TovelManagerStartTest, FailHelpComesFromTheFailsOfTheLevelHeldBefore) {
    const FailHelpCase cases[] = {
        {"001", 3, false, 5, 3}, {"001", 4, false, 4, 4}, {"001", 7, false, 3, 7}, {"001", 2, false, 0, 2},
        // The level after a failed one takes the help earned there, and its own count starts at 0.
        {"001", 3, true, 5, 0},
        {"002", 7, false, 0, 7},
    };
    for (const FailHelpCase& c : cases) {
        SCOPED_TRACE(c.pack + " " + std::to_string(c.fails) + (c.next_level ? " next" : " retry"));
        g->max_fail_times = {{3, 3}};
        // Restored for each case because the pack is changed further down; the cases can then
        // stand in any order.
        g->level_pack = "001";
        ASSERT_EQ(g->of_start(2), 1);  // level 3
        // Set after of_start, so it does not matter what that start made of the count left by the
        // previous case.
        g->fail_count = c.fails;
        g->level_pack = c.pack;
        ASSERT_EQ(c.next_level ? g->of_next() : g->of_retry(), 1);
        EXPECT_EQ(g->fail_help, c.fail_help);
        EXPECT_EQ(g->fail_count, c.fail_count_after);
        EXPECT_EQ(PF::read_string(TovelManager::kFailCountKey), std::to_string(c.fail_count_after));
    }
}

struct LimitCase {
    std::string keys;
    std::int64_t moves_total;
    std::int64_t time_total;
    std::int32_t need_passed_count;
};

// Moves win over time: a text with 25 moves and 60 seconds gives a level of 25 moves and no time
// limit. A text with neither still starts, with both at 0. The amounts left begin at the totals.
TEST_F(TovelManagerStartTest, LimitsOfTheLevelText) {
    const LimitCase cases[] = {
        {"[moves_total]25[moves_total][time_total]60[time_total]", 25, 0, 0},
        {"[time_total]90[time_total][need_passed_count]12[need_passed_count]", 0, 90, 12},
        {"[target_score]100[target_score]", 0, 0, 0},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.keys);
        useLevelFile(0, c.keys + LevelText(5, 5).text());
        ASSERT_EQ(g->of_start(0), 1);
        EXPECT_EQ(g->moves_total, c.moves_total);
        EXPECT_EQ(g->moves_left, c.moves_total);
        EXPECT_EQ(g->time_total, c.time_total);
        EXPECT_EQ(g->time_left, c.time_total);
        EXPECT_EQ(g->need_passed_count, c.need_passed_count);
    }
}

TEST_F(TovelManagerStartTest, AShortHiddenTextKeepsTheWholeFileAsTheMainLevel) {
    // The main board is 6 x 5 and the default board 4 x 3, so the sizes below tell which text each
    // screen was built from.
    const std::string main = "[moves_total]20[moves_total]" + LevelText(6, 5).text();
    useLevelFile(0, "[hide_level_data]0123456789[hide_level_data]" + main);
    ASSERT_EQ(g->of_start(0), 1);
    EXPECT_EQ(g->screen->row_count, 6);
    EXPECT_EQ(g->moves_total, 20);
    // Built from the ten characters: the defaults.
    EXPECT_EQ(g->screen_hidden->row_count, 4);
    EXPECT_EQ(g->screen_hidden->column_count, 3);
}

// A start turns each stone_20 block into single stone_10 cells and moves the goal along with them;
// otherwise the goal would ask for a stone that is no longer on the board.
TEST_F(TovelManagerStartTest, StoneTwentyGoalMovesOntoStoneTen) {
    // Two 2 x 2 blocks of stone_20 ("m" at their lower-left corners).
    const std::string symbols = LevelText::grid_with(6, 6, "*", ",", {{{0, 0}, "m"}, {{3, 2}, "m"}});
    useLevelFile(0, "[moves_total]20[moves_total][target_stone_20]6[target_stone_20]" +
                        LevelText(6, 6).section("symbol", symbols).text());
    ASSERT_EQ(g->of_start(0), 1);
    int stone_10 = 0;
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 6; ++col) {
            const Cell& cell = g->screen->cell_at(row, col);
            EXPECT_FALSE(cell.is_stone_20());
            if (cell.is_stone_10()) {
                ++stone_10;
                EXPECT_EQ(cell.hp, 3);
            }
        }
    }
    // Two blocks of four cells each make 8. The goal below shows 2 and not the 6 written in the
    // text.
    EXPECT_EQ(stone_10, 8);
    EXPECT_EQ(shownTargets(), (std::map<TargetKind, std::int64_t>{{TARGET_STONE_10, 2}}));
    EXPECT_EQ(pub_c_string_temp_pie2_targets, "1\n");
}

TEST_F(TovelManagerStartTest, TinyScreensDropTheTutorial) {
    ASSERT_EQ(g->of_start(1), 1);
    EXPECT_TRUE(g->screen->has_help);

    // The same sample level on a screen that counts as tiny. The restart brings a new manager, so
    // the level has to be started again.
    startManager(240, 320);
    ASSERT_EQ(g->of_start(1), 1);
    EXPECT_FALSE(g->screen->has_help);
}

TEST_F(TovelManagerStartTest, ATutorialToolThePlayerLacksIsDropped) {
    const std::string text = "[moves_total]20[moves_total]" +
                             LevelText(5, 5)
                                 .help("help_png_begin", "help_page_1.png")
                                 .help("helping_magic_gaming", "hammer")
                                 .help("helping_magic_gaming_points", "\n2,2\n")
                                 .text();
    useLevelFile(0, text);
    ASSERT_EQ(g->of_start(0), 1);
    // Proves that the tutorial tool is read from the text while the player owns one, so the empty
    // name after the retry can only come from the count of 0.
    ASSERT_EQ(g->screen->helping_magic_gaming, "hammer");

    g->items->of_get_magic("hammer")->count = 0;
    ASSERT_EQ(g->of_retry(), 1);
    EXPECT_EQ(g->screen->helping_magic_gaming, "");
    // Losing the tool ends the whole tutorial, even though the text also names a help page.
    EXPECT_FALSE(g->screen->has_help);
}

}  // namespace
