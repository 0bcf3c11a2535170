// The desktop program's headless run end to end, as `./run.sh --headless` starts it: the process starts, plays
// the first level by the hints, writes its screenshots and exits. The program is the one built beside this
// benchmark.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_HostHeadlessRun(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tovel_bench_host_shots";
    const std::string command =
        std::string("\"") + TOVEL_HOST_PROGRAM + "\" --headless --screenshots \"" + folder.string() + "\" >/dev/null";
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the desktop program failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HostHeadlessRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
