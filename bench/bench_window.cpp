// The processor time the desktop window spends on a level scene, per second of real time, with SDL's
// offscreen driver: on an idle board (nothing touched once the board has settled) and during falls (a hint
// move each time the board takes one again). The rasterizer's threads count in the process's time.

#include "host/DesktopGame.h"

#include "board/MatchRule.h"
#include "board/PanelGame.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "engine/sdl/WindowHost.h"
#include "game/LayerGame.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"
#include "tools/autoplay/HeadlessPlayer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

// After the board first takes a move: the opening's last effects fade, then the measured span.
constexpr double kSettleSeconds = 1;
// A lower bound: the span ends at the first callback after it, and the rates divide by the time
// that really passed.
constexpr double kMeasuredSeconds = 4;
// A level that has not taken a move by then will not: the run stops with an error instead of waiting on.
constexpr double kStartLimitSeconds = 30;

enum class Play { Idle, Falls };

// The steady clock does not jump when the system time is set, but its zero is arbitrary, so only
// differences between two calls mean anything.
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// This clock adds up the time of all the process's threads, so it can run faster than the wall
// clock.
double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// mkdtemp replaces the six X characters in place and creates the folder, so pattern then holds the
// real name. If that fails, a fixed relative folder is used. Both results end in a slash.
std::string freshSaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovel_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return "tovel_bench_save/";
    }
    return pattern + "/";
}

// Accepts null, for when no level is running. Playable means that the board exists, no finish
// panel is up, the clock runs, and no play, fall or symbol is still busy.
bool takesMove(const LayerGame* level) {
    if (level == nullptr || level->panel_game == nullptr || level->panel_finish != nullptr) {
        return false;
    }
    const PanelGame& board = *level->panel_game;
    return !board.play.busy && level->clock_running && !board.fall.fall_active && !board.is_any_symbol_busy();
}

// Needs a level whose panel_game exists, which takesMove has checked for the caller. Does nothing
// when the rules find no move.
void playHint(const LayerGame& level) {
    const std::vector<CellPos> hint = g->screen->match_rule->of_get_hint_move();
    if (hint.size() < 2) {
        return;
    }
    const PanelGame& board = *level.panel_game;
    // Cell centres are in the piece layer's coordinates, while the drag takes world points.
    const auto point = [&board](const CellPos& cell) {
        return board.plates.piece_layer->convertToWorldSpace(board.of_cell_center(cell.row, cell.col));
    };
    TestDriver::drag(point(hint[0]), point(hint[1]));
}

// What one measured span saw.
struct Span {
    // A wall time of 0 means that no span was completed; runWindow tests for it at the end.
    double wall = 0;
    double cpu = 0;
    std::uint64_t frames = 0;
};

// Opens a window on the level and measures one span through the second callback, which passes
// through three phases: wait until the board takes a move, let it settle, then measure. The
// callbacks hold references to the locals here, which stay valid because the results are read only
// after host.run has returned.
void runWindow(benchmark::State& state, Play play) {
    // Must be set before the WindowHost is made, so that SDL picks the offscreen driver; the 1
    // replaces a value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const int level_index = static_cast<int>(state.range(0));
    Span span;
    for (auto _ : state) {
        TestDriver::reset();
        TovelManager::of_recreate();
        const std::string folder = freshSaveFolder();
        engine::WindowHost host;
        DesktopGame game;
        bool started = false;
        bool played = false;
        const double opened_at = wallSeconds();
        // -1 marks a moment that has not come yet, in settled_at as in wall_start.
        double settled_at = -1;
        double wall_start = -1;
        double cpu_start = 0;
        std::uint64_t frames_start = 0;
        // openLevel is tried only if start succeeded, and started is true only if both did.
        host.run([&] { started = game.start(folder) && game.openLevel(level_index); },
                 [&] {
                     LayerGame* level = DesktopGame::runningLevel();
                     const double now = wallSeconds();
                     // Once settled_at is set this phase is not entered again, so a board that
                     // becomes busy later does not restart the wait.
                     if (settled_at < 0) {
                         if (level != nullptr && !level->started) {
                             HeadlessPlayer::answer_start_chain(*level, played);
                         }
                         settled_at = takesMove(level) ? now : -1;
                         if (settled_at < 0 && now - opened_at > kStartLimitSeconds) {
                             // Quitting here leaves span.wall at 0, which becomes the error below.
                             host.requestQuit();
                         }
                         return;
                     }
                     // All three starting values are taken in the same callback, so that time,
                     // processor use and frames cover the same span.
                     if (wall_start < 0) {
                         if (now - settled_at >= kSettleSeconds) {
                             wall_start = now;
                             cpu_start = processSeconds();
                             frames_start = host.frames();
                         }
                         return;
                     }
                     // A new move is made only when the board is at rest again, so falls follow
                     // each other with short pauses.
                     if (play == Play::Falls && takesMove(level)) {
                         playHint(*level);
                     }
                     if (now - wall_start >= kMeasuredSeconds) {
                         span = {now - wall_start, processSeconds() - cpu_start, host.frames() - frames_start};
                         host.requestQuit();
                     }
                 });
        TestDriver::reset();
        TovelManager::of_recreate();
        // The folder is removed before the result is checked, so a failed run leaves none behind
        // either.
        std::filesystem::remove_all(folder);
        if (!started || span.wall <= 0) {
            state.SkipWithError("the level did not start or the window did not open");
            return;
        }
    }
    // 6 seconds of processor time in a 4 second span give 150, that is, one and a half cores.
    state.counters["cpu_percent_of_one_core"] = 100 * span.cpu / span.wall;
    state.counters["frames_per_second"] = static_cast<double>(span.frames) / span.wall;
}

void BM_WindowIdleLevelScene(benchmark::State& state) {
    runWindow(state, Play::Idle);
}
// One iteration is fixed because a run takes several seconds and the library would otherwise
// choose its own count. The reported time includes opening and settling; the counters hold the
// measured span.
BENCHMARK(BM_WindowIdleLevelScene)->Arg(0)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_WindowLevelSceneDuringFalls(benchmark::State& state) {
    runWindow(state, Play::Falls);
}
BENCHMARK(BM_WindowLevelSceneDuringFalls)->Arg(0)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
