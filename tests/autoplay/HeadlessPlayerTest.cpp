#include "tools/autoplay/HeadlessPlayer.h"

#include "common/PF.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "game/LayerGame.h"
#include "manager/TovelManager.h"

#include "tests/support/RecordingBoardScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSampleLevels = 10;

// A change that alters play changes this record on purpose. After such a change regenerate it with
//   build/tools/tovel_autoplay_cli --level 3 --seed 7 --moves 12 --golden
// and paste the line here.
constexpr const char* kGoldenLevel3 =
    "level=3 seed=7 moves=10 result=won score=97920 stars=3 targets=16/16,4/4 hash=2e0ce935fca1dcc2";

AutoplayReport playLevel(const AutoplayDef& def) {
    HeadlessPlayer player;
    return player.play(def);
}

// A play whose board talks through a recorder; the recorder's calls and win delays are kept.
struct RecordedPlay {
    AutoplayReport report;
    std::vector<std::string> calls;
    std::vector<float> win_delays;
};

RecordedPlay playRecorded(AutoplayDef def, RecordingBoardScene::Panels panels,
                          const std::vector<float>& win_delays = {}) {
    const RecordingBoardScene* recorder = nullptr;
    def.board_scene = [&](LayerGame& scene) {
        auto made = std::make_unique<RecordingBoardScene>(scene, panels);
        made->win_delays = win_delays;
        recorder = made.get();
        return made;
    };
    HeadlessPlayer player;
    RecordedPlay play{player.play(def), {}, {}};
    if (recorder != nullptr) {
        play.calls = recorder->calls;
        play.win_delays = recorder->win_delays;
    }
    return play;
}

TEST(HeadlessPlayerTest, UpToTwelveHintMovesOnLevelThreeMatchTheGoldenRecord) {
    AutoplayDef def;
    def.level_index = 2;
    def.seed = 7;
    def.stop_after = 12;
    const AutoplayReport first = playLevel(def);
    EXPECT_EQ(first.golden(def.level_index, def.seed), kGoldenLevel3);
    // The same seed and moves give the same board again, and so does the list of the moves played.
    const AutoplayReport again = playLevel(def);
    EXPECT_EQ(again.final_board, first.final_board);
    def.moves = first.played;
    const AutoplayReport replayed = playLevel(def);
    EXPECT_EQ(replayed.hash, first.hash);
}

TEST(HeadlessPlayerTest, EachSettledMoveIsReportedWithTheRunningScene) {
    AutoplayDef def;
    def.stop_after = 3;
    def.record_boards = true;
    std::vector<int> seen;
    bool scene_running = true;
    def.on_move = [&](int move, engine::Scene* scene) {
        seen.push_back(move);
        scene_running = scene_running && scene != nullptr && scene->isRunning();
    };
    const AutoplayReport report = playLevel(def);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(scene_running);
    ASSERT_EQ(report.boards.size(), 3u);
    EXPECT_EQ(report.boards.back(), report.final_board);
    EXPECT_EQ(report.result, AutoplayResult::Unfinished);
}

TEST(HeadlessPlayerTest, EveryLevelOfTheSamplePackIsWonOrLost) {
    for (int index = 0; index < kSampleLevels; ++index) {
        SCOPED_TRACE(index + 1);
        AutoplayDef def;
        def.level_index = index;
        const AutoplayReport report = playLevel(def);
        std::printf("level %d: %s after %d moves, score %lld, %.0f s of play\n", index + 1,
                    autoplay_result_name(report.result), report.moves, static_cast<long long>(report.score),
                    report.engine_seconds);
        EXPECT_TRUE(report.result == AutoplayResult::Won || report.result == AutoplayResult::Lost);
    }
}

// Level 4 with seed 3 runs out of moves: the player declines the offers to continue and the level is lost.
constexpr const char* kLostLevel4 =
    "level=4 seed=3 moves=30 result=lost score=21080 stars=0 targets=2/4 hash=d74228d0be9dc61f";

TEST(HeadlessPlayerTest, ALostLevelKeepsItsScoreAndHasNoStars) {
    AutoplayDef def;
    def.level_index = 3;
    def.seed = 3;
    EXPECT_EQ(playLevel(def).golden(def.level_index, def.seed), kLostLevel4);
}

TEST(HeadlessPlayerTest, OnePlayerPlaysLevelAfterLevelAsFreshPlayersDo) {
    std::vector<AutoplayDef> defs(3);
    defs[0].level_index = 3;
    defs[0].seed = 3;  // lost, after declined offers to continue
    defs[1].level_index = 2;
    defs[1].seed = 7;
    defs[1].stop_after = 12;
    defs[2].level_index = 4;
    defs[2].seed = 3;  // won, with its bonus phase
    std::vector<std::string> fresh;
    for (const AutoplayDef& def : defs) {
        fresh.push_back(playLevel(def).golden(def.level_index, def.seed));
    }
    HeadlessPlayer player;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        EXPECT_EQ(player.play(defs[i]).golden(defs[i].level_index, defs[i].seed), fresh[i]) << i;
    }
    EXPECT_EQ(fresh[0], kLostLevel4);
    EXPECT_EQ(fresh[1], kGoldenLevel3);
}

TEST(HeadlessPlayerTest, TheSavesOfAPlayStayInMemory) {
    const std::string before = engine::FileUtils::instance().writablePath();
    std::string during;
    std::string last_level;
    AutoplayDef def;
    def.stop_after = 1;
    def.on_move = [&](int, engine::Scene*) {
        during = engine::FileUtils::instance().writablePath();
        last_level = PF::read_string(TovelManager::kLastLevelKey);
    };
    {
        HeadlessPlayer player;
        player.play(def);
        EXPECT_FALSE(std::filesystem::exists(during));  // the folder is never made
    }
    EXPECT_NE(during, before);
    EXPECT_EQ(last_level, "1");  // the level start saved it
    EXPECT_EQ(engine::FileUtils::instance().writablePath(), before);
}

// The board's rules depend neither on the scene's panels nor on their display draws. Each sample level is
// played on three seeds with the panels live (a recorder passes every call on to them) and with a recording
// stand-in in their place. The one answer the board takes of the panels, the wait before the win sequence, is
// handed to the stand-in as the panels gave it: it times the bonus phase, whose outcome depends on the frame
// the phase starts in.
TEST(HeadlessPlayerTest, EverySampleLevelEndsAlikeWithItsPanelsReplacedByARecordingStandIn) {
    for (int index = 0; index < kSampleLevels; ++index) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("level " + std::to_string(index + 1) + " seed " + std::to_string(seed));
            AutoplayDef def;
            def.level_index = index;
            def.seed = seed;
            const RecordedPlay live = playRecorded(def, RecordingBoardScene::Panels::PassThrough);
            const RecordedPlay stood_in =
                playRecorded(def, RecordingBoardScene::Panels::StandIn, live.win_delays);
            EXPECT_EQ(stood_in.report.golden(index, seed), live.report.golden(index, seed));
            EXPECT_EQ(stood_in.report.final_board, live.report.final_board);
            // The board made the same calls, in the same order, of panels that were there and of a stand-in.
            EXPECT_TRUE(stood_in.calls == live.calls)
                << stood_in.calls.size() << " calls against " << live.calls.size();
            EXPECT_GT(std::count(live.calls.begin(), live.calls.end(), "of_refresh_target"), 0);
            EXPECT_EQ(std::count(live.calls.begin(), live.calls.end(), "of_start_level_end"), 1);
        }
    }
}

TEST(HeadlessPlayerTest, ALevelOutsideThePackIsNotStarted) {
    AutoplayDef def;
    def.level_index = 99;
    EXPECT_EQ(playLevel(def).result, AutoplayResult::NotStarted);
}

}  // namespace
