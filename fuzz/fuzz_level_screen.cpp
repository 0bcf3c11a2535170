// Builds level models from arbitrary bytes the way a level start does (the whole text, or its main and
// hidden parts), and converts every map-editor layer, checking the shape of what comes out.

#include "common/PF.h"
#include "level/LevelLoader.h"
#include "level/LevelScreen.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Aborts rather than using `assert`, so the check also holds in builds with NDEBUG, and the fuzzer
// records the abort as a crash.
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The counts and the size of `cells` are checked before the loops index by them, so a short
// `cells` grid stops at a `require` and not at a read past its end.
void checkShape(const LevelScreen& screen) {
    require(screen.row_count >= 4 && screen.row_count <= LevelScreen::MAX_ROWS);
    require(screen.column_count >= 3 && screen.column_count <= LevelScreen::MAX_COLUMNS);
    require(screen.color_count >= 3 && screen.color_count <= 6);
    require(screen.top_row >= 0 && screen.top_row < screen.row_count);
    require(static_cast<int>(screen.cells.size()) == screen.row_count);
    require(static_cast<int>(screen.map_top_half.size()) == screen.column_count);
    for (int row = 0; row < screen.row_count; ++row) {
        require(static_cast<int>(screen.cells[row].size()) == screen.column_count);
        require(static_cast<int>(screen.covered_cells[row].size()) == screen.column_count);
        for (int col = 0; col < screen.column_count; ++col) {
            const Cell& cell = screen.cell_at(row, col);
            require(cell.symbol >= -1 && cell.symbol <= 13);
            // Off the map a cell may hold a symbol only when covered: map 0 with symbol 5 passes
            // if `covered` is 1 and aborts if it is 0.
            require(cell.map == 1 || cell.symbol == -1 || cell.covered == 1);
            require(screen.new_cell_data[row][col].size() <= LevelLoader::MAX_SPAWN_QUEUE);
        }
    }
    for (const CellPos& pos : screen.help_points) {
        require(screen.is_inside(pos.row, pos.col));
    }
    require(screen.helping_magic_gaming.empty() || !screen.helping_magic_gaming_points.empty());
}

void build(const std::string& text) {
    const LevelScreen screen(text);
    checkShape(screen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Reseeding per input makes `std::rand` give the same sequence when that input runs again,
    // whatever ran before it.
    std::srand(static_cast<unsigned>(size));
    build(text);
    const std::string hidden = PF::key(text, "hide_level_data");
    // A hidden part of 10 bytes or fewer is ignored, and the main part is then not built on its
    // own either.
    if (hidden.size() >= 11) {
        build(PF::key(text, "main_level_data"));
        build(hidden);
    }
    for (const char* layer : {"symbol", "color2", "map", "jelly", "lock"}) {
        std::string section;
        LevelLoader::parse_tmx_standard1(section, layer, text);
    }
    return 0;
}
