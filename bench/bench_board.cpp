// The board's own work in a level scene: one frame step while every column falls, on a full 9 x 9 and
// 21 x 21 board, and one whole clear round of a five-in-a-row. Only the board's calls are timed; the engine
// steps between them (actions, removals) are not.
#include "board/MatchRule.h"
#include "board/PanelGame.h"
#include "board/SwapAction.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/LevelEntry.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kEmptiedRows = 3;

std::string record(const std::string& name, const std::string& value) {
    return "[" + name + "]\n" + value + "\n[" + name + "]\n";
}

// A full board of six colours on which no swap makes a match: (3 x row + column) mod 6.
std::string deadLevel(int size) {
    std::string map;
    std::string symbols;
    for (int row = size - 1; row >= 0; --row) {
        for (int col = 0; col < size; ++col) {
            map += "1";
            symbols += (col > 0 ? "," : "") + std::to_string((3 * row + col) % 6);
        }
        map += row > 0 ? "\n" : "";
        symbols += row > 0 ? "\n" : "";
    }
    return "[row_count]" + std::to_string(size) + "[row_count]\n[column_count]" + std::to_string(size) +
           "[column_count]\n[color_count]6[color_count]\n[moves_total]99[moves_total]\n" +
           record("screen", record("map", map) + record("symbol", symbols));
}

// A fresh engine and manager with a level scene of the level text running; its own update is off, so
// that the benchmark calls the board alone.
class Scene {
public:
    explicit Scene(const std::string& level_text) {
        directory_ = std::filesystem::temp_directory_path() / ("tovel_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
        engine::TestDriver::reset();
        engine::FileUtils::instance().setWritablePath(directory_.string() + "/");
        engine::TestDriver::setClock(1700000000);
        TovelManager::of_recreate();
        engine::TestDriver::setVisibleSize({1080, 1920});
        g->of_init();
        const std::string path = (directory_ / "bench.level").string();
        std::ofstream(path, std::ios::binary) << level_text;
        g->level_list->entries[0].path = path;
        g->of_start(0);
        engine::Scene* scene = LayerGame::createScene();
        engine::TestDriver::runScene(scene);
        layer_ = dynamic_cast<LayerGame*>(scene->getChildByName(LayerGame::kNodeName));
        layer_->unscheduleUpdate();
        std::srand(1);
        settle();
    }

    ~Scene() {
        engine::TestDriver::reset();
        TovelManager::of_recreate();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    PanelGame& board() const { return *layer_->panel_game; }

    // One engine frame and one board frame.
    void frame() const {
        engine::TestDriver::step(kFrame);
        board().update(static_cast<float>(kFrame));
    }

    void settle() const {
        for (int frame_count = 0; board().play.busy && frame_count < 6000; ++frame_count) {
            frame();
        }
    }

    // Empties the lowest rows as a long-past clear round would and starts the falls.
    void emptyBottom(int rows) const {
        PanelGame& panel = board();
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < panel.of_column_count(); ++col) {
                g->screen->cell_at(row, col).of_clear_content();
                panel.of_init_symbol_single(row, col);
                panel.fall.emptied_at[row][col] = 0;
            }
        }
        panel.play.busy = true;
        panel.fall.fall_active = true;
    }

private:
    std::filesystem::path directory_;
    LayerGame* layer_ = nullptr;
};

double secondsOf(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One frame of the falls and refill; the board starts falling again whenever it has settled.
void BM_FallFrame(benchmark::State& state) {
    const Scene scene(deadLevel(static_cast<int>(state.range(0))));
    PanelGame& board = scene.board();
    for (auto _ : state) {
        if (!board.play.busy) {
            scene.emptyBottom(kEmptiedRows);
        }
        engine::TestDriver::step(kFrame);
        const auto start = std::chrono::steady_clock::now();
        board.update(static_cast<float>(kFrame));
        state.SetIterationTime(secondsOf(start));
    }
}
BENCHMARK(BM_FallFrame)->Arg(9)->Arg(21)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One clear round of a five-in-a-row in the bottom row of a 9 x 9 board: the records applied, the score
// and targets counted, the colour bomb put down and the next step chosen.
void BM_ClearRoundFiveInARow(benchmark::State& state) {
    const Scene scene(deadLevel(9));
    PanelGame& board = scene.board();
    LevelScreen& screen = *g->screen;
    for (auto _ : state) {
        for (int col = 0; col < 5; ++col) {
            Cell& cell = screen.cell_at(0, col);
            cell.symbol = 1;
            cell.tool = TOOL_NONE;
            board.of_init_symbol_single(0, col);
        }
        screen.match_rule->do_clear(CellPos(0, 2), CellPos(1, 2), SWAP_PLAIN);
        const auto start = std::chrono::steady_clock::now();
        board.do_clear(SWAP_PLAIN);
        state.SetIterationTime(secondsOf(start));
        // The round's delayed steps and the retired sprites' removals, untimed.
        board.panel_node->stopAllActions();
        engine::TestDriver::step(0.5);
        board.fall.fall_active = false;
    }
}
BENCHMARK(BM_ClearRoundFiveInARow)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
