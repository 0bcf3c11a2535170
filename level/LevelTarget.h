#pragma once
// What the current level asks of the player and how far the player has come: need and done counters
// per target kind, the score with its stars, and the turn counters that the score rules read.

#include "level/TargetItem.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Cell;

// The target kinds in the order of the target list.
enum TargetKind : int {
    TARGET_SCORE = 0,
    TARGET_JELLY,
    TARGET_COLOR_0,  // colours 0..7 follow in order
    TARGET_COLOR_1,
    TARGET_COLOR_2,
    TARGET_COLOR_3,
    TARGET_COLOR_4,
    TARGET_COLOR_5,
    TARGET_COLOR_6,
    TARGET_COLOR_7,
    TARGET_GOODS_12,
    TARGET_GOODS_13,
    TARGET_LINE,
    TARGET_BOMB,
    TARGET_SAME,
    TARGET_LINE_LINE,
    TARGET_BOMB_BOMB,
    TARGET_BOMB_LINE,
    TARGET_SAME_SAME,
    TARGET_SAME_LINE,
    TARGET_SAME_BOMB,
    TARGET_STONE_0,
    TARGET_STONE_1,  // oil stone
    TARGET_STONE_10,
    TARGET_STONE_20,
    TARGET_MOVE_STONE,
    TARGET_CHOCOLATE,
    TARGET_LOCK,
    TARGET_OIL,
    TARGET_BEAR,
    TARGET_FIREFLY,
    TARGET_MOVE_STATIC,
    TARGET_HARD_MOVE,
    TARGET_BOTTLE,
    TARGET_HARDSTONE,
    TARGET_FOOTCLOTH,
    TARGET_COLLECT_1,  // collect types 1..9 follow in order
    TARGET_COLLECT_2,
    TARGET_COLLECT_3,
    TARGET_COLLECT_4,
    TARGET_COLLECT_5,
    TARGET_COLLECT_6,
    TARGET_COLLECT_7,
    TARGET_COLLECT_8,
    TARGET_COLLECT_9,
    TARGET_BIGSTONE_1,  // big-stone designs 1..8 follow in order
    TARGET_BIGSTONE_2,
    TARGET_BIGSTONE_3,
    TARGET_BIGSTONE_4,
    TARGET_BIGSTONE_5,
    TARGET_BIGSTONE_6,
    TARGET_BIGSTONE_7,
    TARGET_BIGSTONE_8,
    TARGET_KIND_COUNT,
};

class LevelTarget {
public:
    using Counters = std::array<std::int64_t, TARGET_KIND_COUNT>;

    int score_type = 1;  // 1 or 2: how points are counted
    // Indexed by TargetKind. Jelly, bear, footcloth and collect needs come from the board, which the
    // level start counts; a need of 0 or less is no target.
    Counters need{};
    // done[TARGET_SCORE] is the level score.
    Counters done{};
    std::int64_t star_score_1 = 0;
    std::int64_t star_score_2 = 0;
    std::int64_t star_score_3 = 0;
    // The rows that the level start stores for the panels; they point into this object.
    std::vector<TargetItem> targets;
    std::int64_t best_score = 0;  // the saved best, raised by every score above it
    std::int64_t stars = 0;       // 0..3 for this play

    // Turn counters kept by the board.
    std::int64_t turn_rounds = 0;     // clear rounds so far in this turn
    std::int64_t turn_score = 0;      // points added in this turn
    std::int64_t turn_cleared = 0;    // cells cleared in this turn
    std::int64_t bonus_cascades = 0;  // cascades as the score-type-2 bonus counts them
    std::int64_t turn_cascades = 0;   // cascades as the combo sound counts them

    std::int64_t special_points = 2000;  // shown when a special piece is made; display only
    int level_target_type = 0;           // 2: story minigame level; 1 plays like 0
    int minigame_type = 0;               // 1..3 on a story level, else 0

    // Reads the needs, the star thresholds and the target type from the level's main text, and the
    // score type from "config/apple_setting".
    explicit LevelTarget(const std::string& level_text);
    // The rows in targets point into this object, so it is never copied or moved.
    LevelTarget(const LevelTarget&) = delete;
    LevelTarget& operator=(const LevelTarget&) = delete;

    void of_init(const std::string& level_text);

    std::int64_t score() const { return done[TARGET_SCORE]; }

    // One row per kind whose need is above 0, in list order. The rows point into this object and let
    // the panels write its counters: keep them no longer than it lives, never across a level start.
    std::vector<TargetItem> of_get_target_list();
    // Every kind with a need above 0 has reached it (true when there is no such kind).
    bool is_passed() const;
    // Need minus done, at least 0, for each row of a fresh target list.
    std::vector<std::int64_t> of_get_target_left_counts() const;

    // Score rules. before is a copy of the cell before the change, after the cell now; a cell whose
    // symbol is below 0 was removed.

    // Points of one cell change (score type 1); raises the done counters.
    std::int64_t of_cal(const Cell& before, const Cell& after);
    // On score type 2 replaces points by the cascade bonus rule; returns the points.
    std::int64_t of_cal_bonus(const Cell& before, const Cell& after, std::int64_t& points) const;
    // Raises the done counters of a combination of two specials (a SwapAction code); returns 1.
    std::int64_t of_cal_big(int action);
    // The target pictures that fly to the top panel for one change. A big stone's entries carry the
    // hit index: "target_bigstone_type3.png;8".
    std::vector<std::string> of_get_target_play_imgs(const Cell& before, const Cell& after) const;
    std::vector<std::string> of_get_target_play_imgs_big(int action) const;
    // Adds to the score and raises best_score and stars.
    void of_add_score(std::int64_t points);

private:
    // A rise of one done counter, in the order the pictures fly.
    struct Gain {
        TargetKind kind;
        std::int64_t count;
    };

    std::vector<Gain> gains_of(const Cell& before, const Cell& after) const;
    std::int64_t points_of(const Cell& before, const Cell& after) const;
    std::int64_t content_points(const Cell& before, const Cell& after) const;
};
