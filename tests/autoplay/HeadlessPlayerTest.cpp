#include "tools/autoplay/HeadlessPlayer.h"

#include "engine/Scene.h"
#include "game/LayerGame.h"

#include "tests/support/RecordingBoardScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
