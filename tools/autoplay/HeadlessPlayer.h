#pragma once
// Plays one level of the current pack without a window, by touches alone: each move is the drag between two
// cell centres that the board's own hint suggests (or the next of a given list), and the director steps at
// 1/60 s of engine time as fast as the machine allows, until the game itself says the level is won or lost.
// The saves live in memory for the player's life, and one player plays any number of levels one after
// another, each from the same fresh start, reading the assets only once.

#include "engine/RefPtr.h"
#include "engine/ScratchStore.h"
#include "level/CellPos.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class BoardScene;
class DialogContinue;
class LayerGame;

namespace engine {
class Scene;
}  // namespace engine

// How a played level ended.
enum class AutoplayResult {
    NotStarted,  // the level could not be started
    Won,
    Lost,
    Unfinished,  // neither won nor lost within the move or engine-time limit
};

// A move: the two cells the finger drags between.
using AutoplayMove = std::pair<CellPos, CellPos>;

struct AutoplayDef {
    int level_index = 0;     // 0-based in the pack
    unsigned seed = 1;       // both random streams, right before the level starts
    int max_moves = 500;     // more moves than this: unfinished
    double max_seconds = 600;  // engine seconds
    bool record_boards = false;  // keep the board text after each move
    // Moves to play in order; when it runs out (or is empty) the hint moves are played.
    std::vector<AutoplayMove> moves;
    // Stops after this many moves (0: play to the level's end); the result is then Unfinished.
    int stop_after = 0;
    // Called after each settled move with its number (from 1) and the running scene.
    std::function<void(int move, engine::Scene* scene)> on_move;
    // When set, what the board is told through in place of the level scene (a stand-in for its panels).
    std::function<std::unique_ptr<BoardScene>(LayerGame& scene)> board_scene;
};

struct AutoplayReport {
    AutoplayResult result = AutoplayResult::NotStarted;
    int moves = 0;
    std::int64_t score = 0;
    std::int64_t stars = 0;  // 0 for a lost level
    double engine_seconds = 0;
    std::vector<AutoplayMove> played;
    std::vector<std::string> boards;  // with record_boards: the board after each move
    std::string final_board;
    std::string targets;  // "done/need" of each target row, comma separated
    std::uint64_t hash = 0;  // of the final board, score, moves left and targets

    // One line that a change of play alters: level, seed, moves, result, score, stars, targets, hash.
    std::string golden(int level_index, unsigned seed) const;
};

const char* autoplay_result_name(AutoplayResult result);

class HeadlessPlayer {
public:
    // Starts a fresh engine and a fresh game manager; the writable directory is a store in memory (nothing
    // is written to disk).
    HeadlessPlayer();
    // Ends every scene, frees the manager and puts the previous writable directory back.
    ~HeadlessPlayer();
    HeadlessPlayer(const HeadlessPlayer&) = delete;
    HeadlessPlayer& operator=(const HeadlessPlayer&) = delete;

    // Starts the level and plays it to its end or to a limit. Each play starts as a new player's would: the
    // previous play's scene ends, its saves are forgotten and the manager starts up again; what the engine
    // read from the assets stays cached.
    AutoplayReport play(const AutoplayDef& def);

    engine::Scene* scene() const { return scene_; }
    LayerGame* layer() const { return layer_; }

    // The board as text, top row first: a colour digit with a special letter, "." empty, "#" no cell,
    // other letters for the other contents.
    static std::string board_text();

    // One frame's answer to the level start's chain, as a player gives it: Play on the booster dialog (once, as
    // `played` remembers: the dialog stays a child while it leaves), a tap on the targets panel.
    static void answer_start_chain(LayerGame& level, bool& played);

private:
    // Longer than any start chain: the targets panel, a gift and the treasure boxes.
    static constexpr double kStartChainSeconds = 20;
    // The engine, the saves and the game manager as a new player has them (the manager is kept and started
    // up again).
    void start_fresh();
    bool open_level(const AutoplayDef& def);
    // Steps through the level's start chain until play starts.
    void pass_start_chain();
    // Steps until the board takes a move or the level has ended; false at the time limit.
    bool wait_for_turn(double until);
    bool has_ended() const;
    // Declines the continue offer the scene made, as the player's close button does; true while one is open.
    bool decline_continue();
    void drag(const AutoplayMove& move);
    void finish_report(AutoplayReport& report) const;

    engine::ScratchStore saves_;
    std::string previous_writable_;
    engine::Scene* scene_ = nullptr;
    LayerGame* layer_ = nullptr;
    engine::RefPtr<DialogContinue> offered_;  // the continue dialog the scene last opened
};
