// Moves per second of the headless player: each sample level played from its start to its end by hint moves,
// once for each of the seeds 1 to 10, the set-up of the plays included in the wall time.
#include "tools/autoplay/HeadlessPlayer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

constexpr int kSampleLevels = 13;
constexpr unsigned kFirstSeed = 1;
constexpr unsigned kLastSeed = 10;

AutoplayDef levelDef(int level_index, unsigned seed) {
    AutoplayDef def;
    def.level_index = level_index;
    def.seed = seed;
    return def;
}

// Plays the ten seeds, each by a fresh player (as one run of the command-line player is) or all by one player
// (as a tool that plays many levels does).
void playSeeds(benchmark::State& state, bool fresh_player_each) {
    const int level_index = static_cast<int>(state.range(0));
    std::int64_t moves = 0;
    std::int64_t plays = 0;
    for (auto _ : state) {
        std::unique_ptr<HeadlessPlayer> player;
        for (unsigned seed = kFirstSeed; seed <= kLastSeed; ++seed) {
            if (player == nullptr || fresh_player_each) {
                player.reset();
                player = std::make_unique<HeadlessPlayer>();
            }
            const AutoplayReport report = player->play(levelDef(level_index, seed));
            moves += report.moves;
            ++plays;
            benchmark::DoNotOptimize(report.hash);
        }
    }
    state.counters["moves_per_second"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["moves_per_play"] = static_cast<double>(moves) / static_cast<double>(plays > 0 ? plays : 1);
}

void BM_AutoplayLevel(benchmark::State& state) {
    playSeeds(state, false);
}
BENCHMARK(BM_AutoplayLevel)->DenseRange(0, kSampleLevels - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AutoplayLevelFreshPlayer(benchmark::State& state) {
    playSeeds(state, true);
}
BENCHMARK(BM_AutoplayLevelFreshPlayer)->DenseRange(0, kSampleLevels - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
