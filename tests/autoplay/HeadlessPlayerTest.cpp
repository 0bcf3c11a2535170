#include "tools/autoplay/HeadlessPlayer.h"

#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kSampleLevels = 13;

// A change that alters play changes this record on purpose. After such a change regenerate it with
//   build/tools/tovel_autoplay_cli --level 3 --seed 7 --moves 12 --golden
// and paste the line here.
constexpr const char* kGoldenLevel3 =
    "level=3 seed=7 moves=10 result=won score=97920 stars=3 targets=16/16,4/4 hash=2e0ce935fca1dcc2";

AutoplayReport playLevel(const AutoplayDef& def) {
    HeadlessPlayer player;
    return player.play(def);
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

TEST(HeadlessPlayerTest, ALevelOutsideThePackIsNotStarted) {
    AutoplayDef def;
    def.level_index = 99;
    EXPECT_EQ(playLevel(def).result, AutoplayResult::NotStarted);
}

}  // namespace
