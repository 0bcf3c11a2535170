// The level scene of sample levels as the player sees it: one frame drawn by the software back end at the
// phone's 1080 x 1920, and the frame times of the desktop window (SDL's dummy driver without a display),
// whose step, draw and show must stay inside 1/60 s; and the same through the biggest effect of the board,
// two colour bombs swapped in the middle of the full 9 x 9 board of the first level.

#include "host/DesktopGame.h"

#include "board/PanelGame.h"
#include "common/DisplayRandom.h"
#include "engine/Director.h"
#include "engine/SoftwareBackEnd.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "engine/sdl/WindowHost.h"
#include "game/LayerGame.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using engine::TestDriver;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// The desktop window's picture of that screen.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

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

// Plays `frames` frames of the window on the level at that index and reports the busy part of the frames from
// `timed_from` on; `at_timed_start` runs at that frame, before the timing starts again.
void measureWindow(benchmark::State& state, int level, std::uint64_t frames, std::uint64_t timed_from,
                   const std::function<void()>& at_timed_start) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    double average = 0;
    double worst = 0;
    for (auto _ : state) {
        freshEngine();
        const std::string folder = freshSaveFolder();
        engine::WindowHost::Settings settings;
        settings.max_frames = frames;
        engine::WindowHost host(settings);
        DesktopGame game;
        bool started = false;
        host.run(
            [&] {
                started = game.start(folder);
                // The same draws in every run.
                DisplayRandom::of_seed_all(1);
                started = started && game.openLevel(level);
            },
            [&] {
                if (started && host.frames() == timed_from) {
                    if (at_timed_start) {
                        at_timed_start();
                    }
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

void BM_WindowFramesOfALevelScene(benchmark::State& state) {
    measureWindow(state, static_cast<int>(state.range(0)), 180, kWarmUpFrames, {});
}
BENCHMARK(BM_WindowFramesOfALevelScene)->Arg(0)->Arg(4)->Arg(7)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// --- The biggest effect: two colour bombs swapped on a full board clear all of it at once.

// Two colour bombs side by side in the middle of the running level's board, and a finger swapping them. The
// level's score target is put out of reach, so that no win follows.
void swapTwoColourBombs() {
    PanelGame& board = *DesktopGame::runningLevel()->panel_game;
    g->target->need[TARGET_SCORE] = 1000000000;
    for (const CellPos& cell : {CellPos(4, 4), CellPos(4, 5)}) {
        g->screen->cell_at(cell.row, cell.col).symbol = SYMBOL_HOLDER;
        g->screen->cell_at(cell.row, cell.col).tool = TOOL_SAME;
        board.of_init_symbol_single(cell.row, cell.col);
    }
    const auto point = [&board](int row, int col) {
        return board.plates.piece_layer->convertToWorldSpace(board.of_cell_center(row, col));
    };
    TestDriver::drag(point(4, 4), point(4, 5));
}

// The first level, settled, with the same draws every time, and the two colour bombs swapped.
bool startBiggestEffect(DesktopGame& game, const std::string& folder) {
    freshEngine();
    TestDriver::setVisibleSize({kWidth, kHeight});
    if (!game.start(folder)) {
        return false;
    }
    DisplayRandom::of_seed_all(1);
    if (!game.openLevel(0)) {
        return false;
    }
    TestDriver::advance(3);
    swapTwoColourBombs();
    return true;
}

// The frame after the swap that draws the most: the blast, the pushes and the clearing bursts of every cell.
// Found once by drawing every frame of the effect.
int busiestFrame() {
    static int busiest = -1;
    if (busiest >= 0) {
        return busiest;
    }
    const std::string folder = freshSaveFolder();
    DesktopGame game;
    if (!startBiggestEffect(game, folder)) {
        return 0;
    }
    engine::SoftwareBackEnd back_end(kWindowWidth, kWindowHeight);
    std::size_t most = 0;
    for (int frame = 1; frame <= 240; ++frame) {
        TestDriver::step();
        back_end.renderScene();
        if (back_end.renderer().lastPolygonCount() > most) {
            most = back_end.renderer().lastPolygonCount();
            busiest = frame;
        }
    }
    freshEngine();
    std::filesystem::remove_all(folder);
    return busiest;
}

// The busiest frame of the effect drawn at the window's size.
void BM_SoftwareFrameDuringTheBiggestEffect(benchmark::State& state) {
    const int busiest = busiestFrame();
    const std::string folder = freshSaveFolder();
    DesktopGame game;
    if (!startBiggestEffect(game, folder)) {
        state.SkipWithError("the level did not start");
        return;
    }
    TestDriver::stepFrames(busiest);
    engine::SoftwareBackEnd back_end(kWindowWidth, kWindowHeight);
    back_end.renderScene();
    for (auto _ : state) {
        back_end.renderScene();
        benchmark::ClobberMemory();
    }
    state.counters["frame_after_swap"] = busiest;
    state.counters["polygons"] = static_cast<double>(back_end.renderer().lastPolygonCount());
    freshEngine();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SoftwareFrameDuringTheBiggestEffect)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game's own work for that frame, without drawing: the board's falls and steps, the effects' actions and
// the panels, as one step of the director.
void BM_BoardWorkDuringTheBiggestEffect(benchmark::State& state) {
    const int busiest = busiestFrame();
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = freshSaveFolder();
        DesktopGame game;
        if (!startBiggestEffect(game, folder)) {
            state.SkipWithError("the level did not start");
            break;
        }
        TestDriver::stepFrames(std::max(busiest - 1, 0));
        state.ResumeTiming();
        TestDriver::step();
        state.PauseTiming();
        freshEngine();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    state.counters["frame_after_swap"] = busiest;
}
BENCHMARK(BM_BoardWorkDuringTheBiggestEffect)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window through the effect: the swap three seconds in, once the level has settled, and the frame times of
// the four seconds from then on.
constexpr std::uint64_t kSwapFrame = 180;

void BM_WindowFramesThroughTheBiggestEffect(benchmark::State& state) {
    measureWindow(state, 0, kSwapFrame + 240, kSwapFrame, swapTwoColourBombs);
}
BENCHMARK(BM_WindowFramesThroughTheBiggestEffect)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
