// PanelGame: the per-frame falls and spawning. The model changes at once when a piece is given its next cell;
// its sprite then catches up frame by frame. Spawn cells take new pieces from the manager's refill, matches
// that form while pieces still fall are cleared after a short wait, and when everything has landed the
// after-fall step decides what comes next. Also the next cell of a falling piece, and the older drop along
// recorded paths that nothing calls.

#include "board/PanelGame.h"

#include "board/MatchRule.h"
#include "board/SwapAction.h"
#include "boardview/SpriteSymbol.h"
#include "common/SoundPlayer.h"
#include "engine/Clock.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kLandSound = "tovelbraskquorp_sound/sound_land.mp3";
// A piece waits this long before it moves into a freshly cleared cell, and a falling one before it goes on.
constexpr double kAssignWait = 0.3;
constexpr double kContinueWait = 0.2;
// In-motion marks are refreshed at most this often.
constexpr double kMarksGap = 0.01;
constexpr double kProbeKeep = 1.0;
constexpr double kProbeWait = 0.3;
// A falling piece this close to its target (in cells) can match already.
constexpr float kInMotionReach = 0.05f;
constexpr float kVerticalTravel = 0.01f;
constexpr int kMaxDropRounds = 10000;
constexpr int kMaxPassRounds = 9999;
constexpr float kDownRetry = 0.1f;

// The kinds of move from a cell to the next one.
bool is_straight_down(const CellPos& from, const CellPos& to) {
    return to.col == from.col && to.row < from.row;
}

bool is_diagonal(const CellPos& from, const CellPos& to) {
    return to.row == from.row - 1 && std::abs(to.col - from.col) == 1;
}

}  // namespace

void PanelGame::update(float dt) {
    if (!fall.fall_active && !is_any_symbol_waiting()) {
        return;
    }
    // Nothing falls while an effect piece flies.
    if (fall.pending_moves > 0 || fall.effects_in_flight > 0) {
        return;
    }
    of_spawn_and_assign();
    of_step_falls(dt);
}

// Every cell of_get_down_target can answer is empty: the one below, a portal's receiver or a gap beside.
// Asked for most pieces in every frame of a fall: the row below is looked up once, and a cell's own symbol
// is read first, since it rules out most cells at once.
inline bool PanelGame::has_empty_receiver(int row, int col) const {
    const auto is_empty = [](const std::unique_ptr<Cell>& cell) { return cell->symbol < 0 && cell->is_space(); };
    if (row > 0) {
        const auto& below = screen_.cells[static_cast<std::size_t>(row - 1)];
        const auto c = static_cast<std::size_t>(col);
        if (is_empty(below[c]) || (col > 0 && is_empty(below[c - 1])) ||
            (col + 1 < of_column_count() && is_empty(below[c + 1]))) {
            return true;
        }
    }
    for (const CellPos& to : cell_at(row, col).to_cells) {
        if (is_inside(to) && is_empty(screen_.cells[static_cast<std::size_t>(to.row)][static_cast<std::size_t>(to.col)])) {
            return true;
        }
    }
    return false;
}

// Columns from the left, each from the bottom up: a piece that moves down frees its cell for the one above
// in the same pass.
void PanelGame::of_spawn_and_assign() {
    const double now = engine::Clock::now();
    for (int col = 0; col < of_column_count(); ++col) {
        for (int row = 0; row < of_row_count(); ++row) {
            SpriteSymbol* symbol = nodes.symbols[row][col];
            if (symbol != nullptr && symbol->falling) {
                continue;
            }
            Cell& cell = cell_at(row, col);
            if (cell.spawner && cell.is_space()) {
                // A new piece, too, waits until the cell's clearing effect has shown.
                if (now - fall.emptied_at[row][col] < kAssignWait) {
                    continue;
                }
                const std::unique_ptr<Cell> fresh = g->of_create_cell_new(row, col);
                if (fresh == nullptr) {
                    continue;
                }
                Cell::of_copy_dynamic(fresh.get(), &cell);
                fall_trails_[row][col].clear();
                of_init_symbol_single(row, col);
                if (SpriteSymbol* born = nodes.symbols[row][col]) {
                    born->setPosition(of_cell_center(row + 1, col));
                    born->of_start_fall(of_cell_center(row, col));
                }
                continue;
            }
            if (!cell.can_move()) {
                continue;
            }
            if (symbol == nullptr) {
                of_init_symbol_single(row, col);
                symbol = nodes.symbols[row][col];
                if (symbol == nullptr) {
                    continue;
                }
            }
            // Most pieces rest on a full cell: the search (and its rand() draw) only runs beside an empty one.
            const CellPos next = has_empty_receiver(row, col) ? of_get_down_target(row, col) : CellPos();
            if (!is_inside(next)) {
                symbol->hold = false;
                continue;
            }
            if (now - fall.emptied_at[next.row][next.col] < kAssignWait) {
                symbol->hold = true;
                maybe_waiting_ = true;
                continue;
            }
            symbol->hold = false;
            const CellPos from(row, col);
            of_move_piece(from, next);
            symbol->setPosition(of_cell_center(row, col));
            of_start_move(symbol, from, next, false);
        }
    }
}

void PanelGame::of_step_falls(float dt) {
    const double now = engine::Clock::now();
    // Taken first, so that a piece that moves on into a cell met later is not stepped twice.
    falling_cells_.clear();
    for (int col = 0; col < of_column_count(); ++col) {
        for (int row = 0; row < of_row_count(); ++row) {
            if (nodes.symbols[row][col] != nullptr && nodes.symbols[row][col]->falling) {
                falling_cells_.emplace_back(row, col);
            }
        }
    }
    int landed = 0;
    for (const CellPos& from : falling_cells_) {
        SpriteSymbol* symbol = nodes.symbols[from.row][from.col];
        if (symbol == nullptr || !symbol->falling || !symbol->of_step_fall(dt)) {
            continue;
        }
        const CellPos next = of_get_down_target(from.row, from.col);
        if (!is_inside(next)) {
            symbol->hold = false;
            symbol->of_end_fall();
            ++landed;
            continue;
        }
        if (now - fall.emptied_at[next.row][next.col] < kContinueWait) {
            // It stays on its target, still falling, and tries again next frame.
            symbol->hold = true;
            maybe_waiting_ = true;
            continue;
        }
        symbol->hold = false;
        of_move_piece(from, next);
        of_start_move(symbol, from, next, true);
    }
    if (landed > 0) {
        sounds_.play_sound(kLandSound);
    }

    const int moving = static_cast<int>(falling_cells_.size());
    if ((moving >= 1 && moving == landed) || (moving == 0 && fall.fall_active)) {
        if (is_settled()) {
            fall.fall_active = false;
            for (auto& row : fall_trails_) {
                for (std::vector<CellPos>& trail : row) {
                    trail.clear();
                }
            }
            of_turn_step();
            return;
        }
    }
    if (landed > 0 && now - probe_.moving_marks_time > kMarksGap) {
        of_probe_fall_matches(now);
    }
}

// A straight fall that goes on keeps its speed; a fall that turns starts again from the cell it leaves,
// and a portal drops the piece in from above the cell it enters.
void PanelGame::of_start_move(SpriteSymbol* symbol, const CellPos& from, const CellPos& to, bool continuing) {
    const engine::Vec2 target = of_cell_center(to.row, to.col);
    if (is_straight_down(from, to)) {
        if (continuing && symbol->fall_distance.x < kVerticalTravel) {
            symbol->of_retarget_fall(target);
            return;
        }
        symbol->setPosition(of_cell_center(from.row, from.col));
    } else if (is_diagonal(from, to)) {
        symbol->setPosition(of_cell_center(from.row, from.col));
    } else {
        symbol->setPosition(of_cell_center(to.row + 1, to.col));
        of_map_play_through(from.row, from.col, 2);
        of_map_play_through(to.row, to.col, 1);
    }
    symbol->of_start_fall(target);
}

void PanelGame::of_move_piece(const CellPos& from, const CellPos& to) {
    Cell& source = cell_at(from.row, from.col);
    Cell::of_copy_dynamic(&source, &cell_at(to.row, to.col));
    source.of_clear_content();
    nodes.symbols[to.row][to.col] = nodes.symbols[from.row][from.col];
    nodes.symbols[from.row][from.col] = nullptr;
    if (has_portals_) {
        std::vector<CellPos> trail = std::move(fall_trails_[from.row][from.col]);
        fall_trails_[from.row][from.col].clear();
        if (trail.empty()) {
            trail.push_back(from);
        }
        trail.push_back(to);
        fall_trails_[to.row][to.col] = std::move(trail);
    }
}

// Marks the pieces still on their way, then looks for a match among the others: one seen is cleared 0.3 s
// later, in a frame in which a piece lands.
void PanelGame::of_probe_fall_matches(double now) {
    probe_.moving_marks_time = now;
    const float reach = kInMotionReach * cell_size.height;
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            Cell& cell = cell_at(row, col);
            const SpriteSymbol* symbol = nodes.symbols[row][col];
            const bool travelling =
                symbol != nullptr && symbol->falling && symbol->getPosition().distance(symbol->fall_target) > reach;
            const bool waiting_bomb = cell.tool == TOOL_BOMB && !cell.clearable;
            cell.in_motion = travelling || waiting_bomb;
        }
    }
    of_probe_match();
    int count = 0;
    if (probe_.match_probe_armed && now >= probe_.match_probe_time) {
        probe_.match_probe_armed = false;
        count = screen_.match_rule->do_clear_matches(true);
    }
    for (const auto& row : screen_.cells) {
        for (const auto& cell : row) {
            cell->in_motion = false;
        }
    }
    if (count > 0) {
        ++target_.turn_cascades;
        do_clear(SWAP_PLAIN);
        fall.fall_active = true;
    }
}

void PanelGame::of_probe_match() {
    const double t = engine::Clock::now();
    if (probe_.match_probe_armed && t - probe_.match_probe_time < kProbeKeep) {
        return;
    }
    probe_.match_probe_armed = screen_.match_rule->is_any_match();
    if (probe_.match_probe_armed) {
        probe_.match_probe_time = t + kProbeWait;
    }
}

bool PanelGame::is_any_symbol_waiting() const {
    // Asked in every frame; only the falls hold a sprite, so once a look found none the answer stands until
    // they hold one again.
    if (!maybe_waiting_) {
        return false;
    }
    for (const auto& row : nodes.symbols) {
        for (const SpriteSymbol* symbol : row) {
            if (symbol != nullptr && symbol->hold) {
                return true;
            }
        }
    }
    maybe_waiting_ = false;
    return false;
}

bool PanelGame::is_settled() const {
    for (const auto& row : screen_.cells) {
        for (const auto& cell : row) {
            if (cell->is_space() && cell->spawner) {
                return false;
            }
        }
    }
    return !is_any_symbol_waiting();
}

// --- The next cell of a falling piece.

CellPos PanelGame::of_get_down_target(int row, int col) const {
    const Cell& piece = screen_.cell_at(row, col);
    if (row > 0 && !piece.bar_down) {
        const Cell& below = screen_.cell_at(row - 1, col);
        if (below.is_space() && !below.spawner && !below.bar_up) {
            return {row - 1, col};
        }
    }
    for (const CellPos& to : piece.to_cells) {
        if (is_inside(to) && !has_visited(CellPos(row, col), to)) {
            const Cell& receiver = screen_.cell_at(to.row, to.col);
            if (receiver.is_space() && !receiver.spawner) {
                return to;
            }
        }
    }
    if (row == 0) {
        return {};
    }
    // Lower left first; can_pass direction 3 is a piece from the upper right, 2 from the upper left.
    CellPos candidates[2];
    int count = 0;
    const struct {
        int col;
        int direction;
    } sides[] = {{col - 1, 3}, {col + 1, 2}};
    for (const auto& side : sides) {
        if (side.col < 0 || side.col >= of_column_count()) {
            continue;
        }
        const CellPos gap(row - 1, side.col);
        const Cell& cell = screen_.cell_at(gap.row, gap.col);
        if (cell.is_space() && !cell.spawner && cell.can_pass(piece, side.direction) && !is_column_filling(gap)) {
            candidates[count++] = gap;
        }
    }
    if (count == 0) {
        return {};
    }
    if (g->video_down_one_direct) {
        return candidates[0];
    }
    return candidates[std::rand() % count];
}

// The gap's own column will fill it: walking up over empty cells, the first other cell is an empty spawn
// cell or a piece that can fall. The spawn cell is tested before the empty cells are passed over, since it
// is empty too.
bool PanelGame::is_column_filling(const CellPos& candidate) const {
    for (int row = candidate.row + 1; row < of_row_count(); ++row) {
        const Cell& cell = screen_.cell_at(row, candidate.col);
        if (cell.bar_down) {
            return false;
        }
        if (cell.is_space() && cell.spawner) {
            return true;
        }
        if (!cell.is_space()) {
            return cell.can_move();
        }
    }
    return false;
}

// A portal never takes a piece back into a cell it has passed since the falls began: it would bounce
// between the two ends for ever.
bool PanelGame::has_visited(const CellPos& piece, const CellPos& cell) const {
    if (!has_portals_) {
        return false;
    }
    const std::vector<CellPos>& trail = fall_trails_[piece.row][piece.col];
    return std::find(trail.begin(), trail.end(), cell) != trail.end();
}

// --- The drop along recorded paths (nothing calls it).

void PanelGame::do_down() {
    if (fall.pending_moves > 0) {
        run_later(kDownRetry, [this] { do_down(); });
        return;
    }
    of_drop_by_paths();
    of_turn_step();
}

void PanelGame::of_drop_by_paths() {
    of_reset_fall_paths();
    // New pieces are placed in their spawn cells at once, so none waits above a spawn cell.
    const Matrix<int> pending = PF::create_matrix<int>(static_cast<std::uint64_t>(of_row_count()),
                                                       static_cast<std::uint64_t>(of_column_count()), 0);
    for (int round = 0; round < kMaxDropRounds; ++round) {
        const bool rising = do_down_exec_find_path(true, pending);
        const bool sinking = do_down_exec_find_path(false, pending);
        if (!rising && !sinking) {
            break;
        }
    }
    for (const auto& row : nodes.symbols) {
        for (SpriteSymbol* symbol : row) {
            if (symbol != nullptr) {
                symbol->do_down(false, play.passed);
            }
        }
    }
}

// From the bottom the pieces fall straight or through portals; from the top they may also slide down
// beside a blocked column.
bool PanelGame::do_down_exec_find_path(bool from_bottom, const Matrix<int>& pending) {
    const int rows = of_row_count();
    bool any = false;
    for (int round = 0; round < kMaxPassRounds; ++round) {
        bool moved = false;
        for (int i = 0; i < rows; ++i) {
            const int row = from_bottom ? i : rows - 1 - i;
            for (int col = 0; col < of_column_count(); ++col) {
                Cell& cell = cell_at(row, col);
                if (!cell.is_space()) {
                    continue;
                }
                if (cell.spawner) {
                    const std::unique_ptr<Cell> fresh = g->of_create_cell_new(row, col);
                    if (fresh == nullptr) {
                        continue;
                    }
                    Cell::of_copy_dynamic(fresh.get(), &cell);
                    of_init_symbol_single(row, col);
                    if (SpriteSymbol* born = nodes.symbols[row][col]) {
                        born->entry_offset = 1 + of_count_entering(CellPos(row, col));
                        born->entry_cell = CellPos(row, col);
                        born->path.assign(1, CellPos(row, col));
                    }
                    moved = true;
                    continue;
                }
                const CellPos from = screen_.of_get_from_point(row, col, pending, !from_bottom);
                if (!is_inside(from)) {
                    continue;
                }
                SpriteSymbol* symbol = nodes.symbols[from.row][from.col];
                Cell::of_copy_dynamic(&cell_at(from.row, from.col), &cell);
                cell_at(from.row, from.col).of_clear_content();
                nodes.symbols[row][col] = symbol;
                nodes.symbols[from.row][from.col] = nullptr;
                if (symbol != nullptr) {
                    if (symbol->path.empty()) {
                        symbol->path.push_back(from);
                    }
                    symbol->path.emplace_back(row, col);
                }
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
        any = true;
    }
    return any;
}

// The pieces of this drop that entered the board through the spawn cell before.
int PanelGame::of_count_entering(const CellPos& spawn) const {
    int count = 0;
    for (const auto& row : nodes.symbols) {
        for (const SpriteSymbol* symbol : row) {
            count += symbol != nullptr && symbol->entry_cell == spawn ? 1 : 0;
        }
    }
    return count;
}

void PanelGame::of_reset_fall_paths() {
    for (const auto& row : nodes.symbols) {
        for (SpriteSymbol* symbol : row) {
            if (symbol != nullptr) {
                symbol->of_reset_path();
            }
        }
    }
}

bool PanelGame::is_any_symbol_moving() const {
    return any_symbol([](const SpriteSymbol& symbol) { return symbol.falling; });
}
