/*
 * Runs a level from start to finish by feeding touches to the real game scene and stepping the
 * engine frame by frame. `play` opens the level from a cleared state, then alternates between
 * waiting for the board to settle and dragging one move, and at the end sums up the result with a
 * hash. The game manager `g`, the engine's clock and its file store are global state that the
 * constructor sets up, each play restarts and the destructor gives back. `layer_` must be valid
 * before any waiting or dragging, which `open_level` ensures when it returns true.
 */
#include "tools/autoplay/HeadlessPlayer.h"

#include "board/MatchRule.h"
#include "board/PanelGame.h"
#include "common/DisplayRandom.h"
#include "common/PUI.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "game/DialogContinue.h"
#include "game/DialogSelectMagic.h"
#include "game/LayerGame.h"
#include "game/PanelFinish.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace {

using engine::TestDriver;

// A fixed day, so that lives, timers and dates read alike in every run.
constexpr double kClock = 1700000000;
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;

// Zero means no letter, and `cell_token` relies on its being false. Case matters: 't' and 'T' are
// different tools.
char special_letter(int tool) {
    switch (tool) {
    case TOOL_ROW:
    case TOOL_ROW_OLD: return 'r';
    case TOOL_COL: return 'c';
    case TOOL_BOMB: return 'b';
    case TOOL_FISH: return 'f';
    case TOOL_ADD_SECONDS: return 't';
    case TOOL_ADD_MOVES: return 'm';
    case TOOL_TIMER_BOMB: return 'T';
    case TOOL_EGG: return 'e';
    case TOOL_LUCK: return 'l';
    default: return 0;
    }
}

std::string cell_token(const Cell& cell) {
    if (cell.map != 1) {
        return "#";
    }
    switch (cell.symbol) {
    case SYMBOL_SPACE: return ".";
    case SYMBOL_HOLDER: return cell.tool == TOOL_WHEEL ? "W" : "S";
    case SYMBOL_STONE: return "a";
    case SYMBOL_CHOCOLATE: return "h";
    case SYMBOL_MOVE_STONE: return "g";
    case SYMBOL_GOODS_12:
    case SYMBOL_GOODS_13: return "x";
    default: break;
    }
    // One character is made from the symbol's number, so it is a digit just for 0 to 9. Symbol 3
    // with TOOL_ROW reads "3r".
    std::string token(1, static_cast<char>('0' + cell.symbol));
    if (const char letter = special_letter(cell.tool)) {
        token += letter;
    }
    return token;
}

// FNV-1a: small, and the same on every machine.
std::uint64_t hash_text(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char c : text) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between machines.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// The writable directory's name while its files live in memory; nothing makes it on disk.
std::string scratch_dir() {
    // The process id keeps runs side by side from sharing a name; the closing slash lets file
    // names be appended directly.
    return (std::filesystem::temp_directory_path() / ("tovel_autoplay_scratch_" + std::to_string(getpid()))).string() +
           "/";
}

}  // namespace

const char* autoplay_result_name(AutoplayResult result) {
    switch (result) {
    case AutoplayResult::Won: return "won";
    case AutoplayResult::Lost: return "lost";
    case AutoplayResult::Unfinished: return "unfinished";
    default: return "not-started";
    }
}

std::string AutoplayReport::golden(int level_index, unsigned seed) const {
    std::ostringstream line;
    // The index is printed from 1, so index 0 reads "level=1". `std::hex` stays in force on the
    // stream, so a decimal field added after the hash would come out in hexadecimal.
    line << "level=" << level_index + 1 << " seed=" << seed << " moves=" << moves
         << " result=" << autoplay_result_name(result) << " score=" << score << " stars=" << stars
         << " targets=" << targets << " hash=" << std::hex << hash;
    return line.str();
}

HeadlessPlayer::HeadlessPlayer() : previous_writable_(engine::FileUtils::instance().writablePath()) {
    TestDriver::reset();
    engine::FileUtils::instance().setWritablePath(scratch_dir());
    engine::FileUtils::instance().setScratchStore(&saves_);
    TestDriver::setVisibleSize({kScreenWidth, kScreenHeight});
    TestDriver::setClock(kClock);
    TovelManager::of_recreate();
}

HeadlessPlayer::~HeadlessPlayer() {
    offered_.reset();
    TestDriver::reset();
    TovelManager::of_recreate();
    TestDriver::reset();
    // The store is detached here because `saves_` is destroyed right after this body, and the file
    // utilities would otherwise keep a pointer to it.
    engine::FileUtils::instance().setScratchStore(nullptr);
    engine::FileUtils::instance().setWritablePath(previous_writable_);
}

void HeadlessPlayer::start_fresh() {
    offered_.reset();
    scene_ = nullptr;
    layer_ = nullptr;
    // The previous play's scene ends first: it may still use the manager on its way out.
    TestDriver::resetKeepingCaches();
    // Cleared after the old scene has ended, so that nothing it saves on its way out survives, and
    // before `of_init` reads the saves.
    saves_.clear();
    TestDriver::setClock(kClock);
    // The manager's start-up, as the home screen runs it at the start of each visit, reads the saves afresh.
    g->of_init();
}

bool HeadlessPlayer::open_level(const AutoplayDef& def) {
    start_fresh();
    // The manager's start-up seeds from the clock; the run's own seed comes after it.
    DisplayRandom::of_seed_all(def.seed);
    if (g->of_start(def.level_index) != 1) {
        return false;
    }
    scene_ = LayerGame::createScene(def.board_scene);
    if (scene_ == nullptr) {
        return false;
    }
    TestDriver::runScene(scene_);
    layer_ = dynamic_cast<LayerGame*>(scene_->getChildByName(LayerGame::kNodeName));
    // A missing child and a child of another type both give null here, so one test covers them.
    if (layer_ == nullptr || layer_->panel_game == nullptr) {
        return false;
    }
    pass_start_chain();
    // The hook is set once the start chain has passed. `offered_` holds a reference, so the dialog
    // can still be asked for its parent after the scene has dropped it.
    layer_->on_continue_offered = [this](DialogContinue* dialog) { offered_ = dialog; };
    return true;
}

AutoplayReport HeadlessPlayer::play(const AutoplayDef& def) {
    AutoplayReport report;
    if (!open_level(def)) {
        return report;
    }
    // Taken after the level has opened, so the start chain does not count towards `max_seconds`.
    const double start = engine::Clock::now();
    const double until = start + def.max_seconds;
    std::size_t next_given = 0;
    report.result = AutoplayResult::Unfinished;
    // `wait_for_turn` has to come first: it steps the frames in which the level may end, and it
    // returns true for an ended level too, which `has_ended` then sorts out.
    while (wait_for_turn(until) && !has_ended() && report.moves < def.max_moves &&
           (def.stop_after <= 0 || report.moves < def.stop_after)) {
        AutoplayMove move;
        if (next_given < def.moves.size()) {
            move = def.moves[next_given++];
        } else {
            const std::vector<CellPos> hint = g->screen->match_rule->of_get_hint_move();
            if (hint.empty()) {
                // The game shuffles or ends on its own; the player waits.
                TestDriver::step();
                continue;
            }
            // A hint of a single cell becomes a pair of equal cells, which `drag` plays as a
            // double tap.
            move = {hint.front(), hint.size() > 1 ? hint[1] : hint.front()};
        }
        drag(move);
        // What the touch started takes its first step in the next frame.
        TestDriver::step();
        // Each drag counts, whether or not the board accepted it; frames spent without a hint do
        // not.
        ++report.moves;
        report.played.push_back(move);
        // Lets the board settle before it is recorded or shown to `on_move`. The result can be
        // ignored, as the loop's condition asks again.
        wait_for_turn(until);
        if (def.record_boards) {
            report.boards.push_back(board_text());
        }
        if (def.on_move) {
            def.on_move(report.moves, scene_);
        }
    }
    if (has_ended()) {
        report.result = layer_->panel_finish->passed ? AutoplayResult::Won : AutoplayResult::Lost;
    }
    report.engine_seconds = engine::Clock::now() - start;
    finish_report(report);
    return report;
}

bool HeadlessPlayer::wait_for_turn(double until) {
    while (engine::Clock::now() < until) {
        if (has_ended()) {
            return true;
        }
        const PanelGame& board = *layer_->panel_game;
        const bool takes_touch =
            !board.play.busy && layer_->clock_running && !board.fall.fall_active && !board.is_any_symbol_busy();
        // `decline_continue` is called first on purpose: with the operands swapped, an offer that
        // opens while the board takes no touch would stay unanswered until the time limit.
        if (!decline_continue() && takes_touch) {
            return true;
        }
        TestDriver::step();
    }
    return false;
}

void HeadlessPlayer::answer_start_chain(LayerGame& level, bool& played) {
    for (engine::Node* child : level.getChildren()) {
        auto* dialog = dynamic_cast<DialogSelectMagic*>(child);
        if (dialog != nullptr && !played) {
            dialog->on_play();
            played = true;
        }
    }
    if (level.targets_panel != nullptr) {
        level.of_close_targets_panel();
    }
}

void HeadlessPlayer::pass_start_chain() {
    bool played = false;
    // At 1/60 s a frame, 20 s is about 1200 steps. Running out of them is not reported;
    // `open_level` carries on.
    for (double waited = 0; !layer_->started && waited < kStartChainSeconds; waited += TestDriver::kFrame) {
        answer_start_chain(*layer_, played);
        TestDriver::step();
    }
}

bool HeadlessPlayer::has_ended() const {
    return layer_->panel_finish != nullptr;
}

bool HeadlessPlayer::decline_continue() {
    if (offered_ && offered_->getParent() == nullptr) {
        offered_.reset();  // closed
    }
    if (!offered_) {
        return false;
    }
    engine::Node* close = PUI::of_find_by_name(offered_.get(), "button_close");
    // If the button is missing or the click does not land, the dialog's own exit is called
    // instead. True is returned either way, so the caller steps on until the dialog has left its
    // parent.
    if (close == nullptr || !TestDriver::click(close)) {
        offered_->on_exit();
    }
    return true;
}

void HeadlessPlayer::drag(const AutoplayMove& move) {
    const PanelGame& board = *layer_->panel_game;
    const auto point = [&board](const CellPos& cell) {
        return board.plates.piece_layer->convertToWorldSpace(board.of_cell_center(cell.row, cell.col));
    };
    if (move.first == move.second) {
        // A special that fires where it stands: a double tap.
        TestDriver::tap(point(move.first));
        // A frame between the taps lets the game handle the first before the second arrives.
        TestDriver::step();
        TestDriver::tap(point(move.first));
        return;
    }
    TestDriver::drag(point(move.first), point(move.second));
}

void HeadlessPlayer::finish_report(AutoplayReport& report) const {
    LevelTarget& target = *g->target;
    report.score = target.score();
    // Reads the result, so `play` must have settled won or lost before calling this. An unfinished
    // level keeps the stars reached so far.
    report.stars = report.result == AutoplayResult::Lost ? 0 : target.stars;
    for (const TargetItem& row : target.of_get_target_list()) {
        report.targets += (report.targets.empty() ? "" : ",") + std::to_string(*row.done) + "/" +
                          std::to_string(*row.need);
    }
    report.final_board = board_text();
    // The bars keep neighbouring numbers apart: without them score 12 with 3 moves left would hash
    // like score 1 with 23.
    report.hash = hash_text(report.final_board + "|" + std::to_string(report.score) + "|" +
                            std::to_string(g->moves_left) + "|" + report.targets);
}

std::string HeadlessPlayer::board_text() {
    const LevelScreen& screen = *g->screen;
    std::string text;
    // Row 0 is the bottom row, so counting down puts the top row first.
    for (int row = screen.row_count - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < screen.column_count; ++col) {
            line += (col > 0 ? " " : "") + cell_token(screen.cell_at(row, col));
        }
        text += line + "\n";
    }
    return text;
}
