// Moves per second of the headless player, each level played from its start to its end by hint moves.
#include "tools/autoplay/HeadlessPlayer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AutoplayLevel(benchmark::State& state) {
    AutoplayDef def;
    def.level_index = static_cast<int>(state.range(0));
    std::int64_t moves = 0;
    for (auto _ : state) {
        HeadlessPlayer player;
        const AutoplayReport report = player.play(def);
        moves += report.moves;
        benchmark::DoNotOptimize(report.hash);
    }
    state.counters["moves_per_second"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}

// Level 1 (a score target), level 4 (goods to bring down) and level 9 (big stones and fireflies).
BENCHMARK(BM_AutoplayLevel)->Arg(0)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
