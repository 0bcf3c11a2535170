// The level map over a pack of 600 levels: its build (layout, positions, the marker and the buttons in view)
// and one frame of scrolling, which builds the buttons that come into view and moves the background
// segments; the scroll frame must stay under 2 ms. The same frame drawn by the software back end at the
// phone's 1080 x 1920 is measured beside it.

#include "host/DesktopGame.h"

#include "engine/ScrollView.h"
#include "engine/SoftwareBackEnd.h"
#include "engine/TestDriver.h"
#include "manager/LevelEntry.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "menu/LayerStageMap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using engine::TestDriver;

constexpr int kLevels = 600;
constexpr int kPassed = 300;
// A scroll frame moves the map by this much: a fast fling.
constexpr float kScrollStep = 120;

std::string freshSaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovel_bench_map_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return "tovel_bench_map_save/";
    }
    return pattern + "/";
}

// A fresh game whose pack has 600 levels, the first 300 passed.
void startPack(const std::string& folder) {
    TestDriver::reset();
    TovelManager::of_recreate();
    TestDriver::setVisibleSize({1080, 1920});
    DesktopGame game;
    game.start(folder);
    g->of_init();
    DesktopGame::preloadSheets();
    LevelList& list = *g->level_list;
    const std::string path = list.entries.front().path;
    list.entries.clear();
    for (int i = 0; i < kLevels; ++i) {
        LevelEntry entry;
        entry.number = i + 1;
        entry.path = path;
        entry.open = i <= kPassed;
        entry.stars = i < kPassed ? 1 + i % 3 : 0;
        entry.best_score = i < kPassed ? 1000 : 0;
        list.entries.push_back(entry);
    }
}

LayerStageMap* buildMap() {
    TestDriver::runScene(LayerStageMap::createScene());
    TestDriver::advance(0.05);
    return dynamic_cast<LayerStageMap*>(TestDriver::find(LayerStageMap::kNodeName));
}

void BM_LevelMapBuild(benchmark::State& state) {
    const std::string folder = freshSaveFolder();
    startPack(folder);
    buildMap();  // the layouts are read once
    for (auto _ : state) {
        if (buildMap() == nullptr) {
            state.SkipWithError("the map did not build");
            break;
        }
    }
    TestDriver::reset();
    TovelManager::of_recreate();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LevelMapBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// Scrolls from the bottom of the map to its top and back, one frame per iteration.
void scrollFrames(benchmark::State& state, engine::SoftwareBackEnd* back_end) {
    const std::string folder = freshSaveFolder();
    startPack(folder);
    LayerStageMap* map = buildMap();
    if (map == nullptr || map->scroll_view == nullptr) {
        state.SkipWithError("the map did not build");
        return;
    }
    engine::ScrollView& view = *map->scroll_view;
    const float lowest = view.getLowestInnerPosition().y;
    float direction = -1;
    if (back_end != nullptr) {
        back_end->renderScene();
    }
    double worst = 0;
    for (auto _ : state) {
        const float y = view.getInnerContainerPosition().y;
        if (y + direction * kScrollStep < lowest || y + direction * kScrollStep > 0) {
            direction = -direction;
        }
        const auto started = std::chrono::steady_clock::now();
        view.dragBy({0, direction * kScrollStep});
        TestDriver::step();
        if (back_end != nullptr) {
            back_end->renderScene();
        }
        worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    int built = 0;
    for (const auto* button : map->level_buttons) {
        built += button != nullptr ? 1 : 0;
    }
    state.counters["buttons_built"] = built;
    if (back_end != nullptr) {
        state.counters["polygons"] = static_cast<double>(back_end->renderer().lastPolygonCount());
    }
    state.counters["worst_frame_ms"] = worst * 1000;
    TestDriver::reset();
    TovelManager::of_recreate();
    std::filesystem::remove_all(folder);
}

void BM_LevelMapScrollFrame(benchmark::State& state) {
    scrollFrames(state, nullptr);
}
BENCHMARK(BM_LevelMapScrollFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LevelMapScrollFrameDrawn(benchmark::State& state) {
    engine::SoftwareBackEnd back_end(1080, 1920);
    scrollFrames(state, &back_end);
}
BENCHMARK(BM_LevelMapScrollFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
