// The level scene of sample levels as the player sees it: one frame drawn by the software back end at the
// phone's 1080 x 1920, and the frame times of the desktop window (SDL's dummy driver without a display),
// whose step, draw and show must stay inside 1/60 s.

#include "host/DesktopGame.h"

#include "engine/Director.h"
#include "engine/SoftwareBackEnd.h"
#include "engine/TestDriver.h"
#include "engine/sdl/WindowHost.h"
#include "manager/TovelManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using engine::TestDriver;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// A save folder of its own for each run, so that no earlier progress changes the level.
std::string freshSaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovel_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return "tovel_bench_save/";
    }
    return pattern + "/";
}

void freshEngine() {
    TestDriver::reset();
    TovelManager::of_recreate();
}

void BM_SoftwareFrameOfALevelScene(benchmark::State& state) {
    freshEngine();
    const std::string folder = freshSaveFolder();
    TestDriver::setVisibleSize({kWidth, kHeight});
    DesktopGame game;
    if (!game.start(folder) || !game.openLevel(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the level did not start");
        return;
    }
    engine::SoftwareBackEnd back_end(kWidth, kHeight);
    TestDriver::advance(3);  // the opening effects end and the board settles
    back_end.renderScene();  // textures and texts decoded once, as in play
    for (auto _ : state) {
        back_end.renderScene();
        benchmark::ClobberMemory();
    }
    state.counters["polygons"] = static_cast<double>(back_end.renderer().lastPolygonCount());
    freshEngine();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SoftwareFrameOfALevelScene)->Arg(0)->Arg(4)->Arg(7)->Unit(benchmark::kMillisecond)->UseRealTime();

// Three seconds of play in the window; the counters are the busy part of a frame (step, draw, show) after
// the first second, in which the pictures are decoded and the level opens.
constexpr std::uint64_t kWarmUpFrames = 60;

void BM_WindowFramesOfALevelScene(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    double average = 0;
    double worst = 0;
    for (auto _ : state) {
        freshEngine();
        const std::string folder = freshSaveFolder();
        engine::WindowHost::Settings settings;
        settings.max_frames = 180;
        engine::WindowHost host(settings);
        DesktopGame game;
        bool started = false;
        host.run([&] { started = game.start(folder) && game.openLevel(static_cast<int>(state.range(0))); },
                 [&] {
                     if (host.frames() == kWarmUpFrames) {
                         host.resetFrameTimes();
                     }
                 });
        if (!started) {
            state.SkipWithError("the level did not start");
            break;
        }
        average = host.averageFrameSeconds();
        worst = host.worstFrameSeconds();
        freshEngine();
        std::filesystem::remove_all(folder);
    }
    state.counters["average_frame_ms"] = average * 1000;
    state.counters["worst_frame_ms"] = worst * 1000;
    state.counters["frames_per_second_possible"] = average > 0 ? 1 / average : 0;
}
BENCHMARK(BM_WindowFramesOfALevelScene)->Arg(0)->Arg(4)->Arg(7)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
