// Building node trees from layout files already read: the level screen's own layout, a dialog, and the small
// movie played for every cleared piece. Each build makes a fresh tree, as the game's do.
#include "engine/LayoutLoader.h"
#include "engine/Node.h"
#include "engine/TestDriver.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

const std::vector<std::string> kLayouts = {
    "csb/tovelbraskquorp_ui_2021/layer_game.csb",
    "csb/tovelbraskquorp_ui_2021/dialog_selectmagic.csb",
    "csb/tovelbraskquorp_effect_2021/eff_bomb0.csb",
};

void BM_LayoutCreateNode(benchmark::State& state) {
    TestDriver::reset();
    const std::string& file = kLayouts[static_cast<std::size_t>(state.range(0))];
    LayoutLoader::createNode(file);  // read once, as the cache keeps it
    for (auto _ : state) {
        Node* root = LayoutLoader::createNode(file);
        benchmark::DoNotOptimize(root);
        TestDriver::resetKeepingCaches();  // frees the tree
    }
    state.SetLabel(file);
    TestDriver::reset();
}
BENCHMARK(BM_LayoutCreateNode)->DenseRange(0, static_cast<int>(kLayouts.size()) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
