// Reading and writing the save files' tag text, which owners rewrite whole after every change.
#include "common/PF.h"

#include <benchmark/benchmark.h>

namespace {

// Times two reads of tag text: finding one key in a text of many records, and turning a
// level-sized grid into numbers.
std::string itemsFile(int records) {
    std::string text;
    for (int i = 0; i < records; ++i) {
        text += PF::create_key("key_" + std::to_string(i), i * 7);
    }
    return text;
}

void BM_KeyLookupOfTheLastRecord(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    const std::string text = itemsFile(records);
    // The last record makes a search from the front pass all the others, so the time grows with
    // the file.
    const std::string last = "key_" + std::to_string(records - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PF::key(text, last));
    }
}
BENCHMARK(BM_KeyLookupOfTheLastRecord)->Arg(10)->Arg(100);

void BM_ReadLevelGrid(benchmark::State& state) {
    std::string grid;
    for (int row = 0; row < 21; ++row) {
        for (int column = 0; column < 21; ++column) {
            // Commas go only between values, and each of the 21 rows, the last included, ends in
            // "\r\n".
            grid += column ? ",1" : "1";
        }
        grid += "\r\n";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(PF::spilt_matrix_int(grid, ",", 21, 21, 0));
    }
}
BENCHMARK(BM_ReadLevelGrid);

}  // namespace
