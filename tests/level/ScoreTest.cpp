/*
 * Feeds LevelTarget pairs of cells, one before and one after a change, and compares the points,
 * the counters in done and the picture names it gives back. Small builders make the cells from a
 * default Cell, and tables hold the cases. A fresh target is made per table row, because score,
 * counters and stars pile up inside it. The round multiplier, score type and cascade count are
 * plain fields that must be set before the scoring call. Later tests cover the points of score
 * type 2, the swap combinations, and the climb from score to stars.
 */
#include "level/LevelTarget.h"

#include "board/SwapAction.h"
#include "level/Cell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Starts from a default Cell, so whatever the setup leaves alone keeps its default. A change of
// those defaults in Cell reaches all the cases below.
Cell make(const std::function<void(Cell&)>& setup) {
    Cell cell;
    setup(cell);
    return cell;
}

// The color goes straight into symbol, which is why the tables can also pass SYMBOL_HOLDER or a
// goods symbol here.
Cell piece(int color, int tool = TOOL_NONE, int tool_state = BOMB_NONE) {
    return make([=](Cell& c) {
        c.symbol = color;
        c.tool = tool;
        c.tool_state = tool_state;
    });
}

Cell stone(int type, int hp) {
    return make([=](Cell& c) {
        c.symbol = SYMBOL_STONE;
        c.stone_type = type;
        c.hp = hp;
    });
}

// These blocks keep their type and hit points in move_type and move_hp, apart from the stone_type
// and hp that stone() sets.
Cell movable(int type, int hp) {
    return make([=](Cell& c) {
        c.symbol = SYMBOL_MOVE_STONE;
        c.move_type = type;
        c.move_hp = hp;
    });
}

Cell chocolate(int layers) {
    return make([=](Cell& c) {
        c.symbol = SYMBOL_CHOCOLATE;
        c.chocolate = layers;
    });
}

// The hits go into bigstone_hp, while hp stays at its default. The case for a part that is no
// anchor takes this cell and clears bigstone_anchor again.
Cell bigstoneAnchor(int design, int hits) {
    return make([=](Cell& c) {
        c.symbol = SYMBOL_STONE;
        c.stone_type = STONE_BIG;
        c.bigstone = design;
        c.bigstone_anchor = 1;
        c.bigstone_hp = hits;
    });
}

// Takes the cell by value and returns the changed copy, so a shared cell such as EMPTY can be
// passed in without being altered.
Cell with(Cell cell, const std::function<void(Cell&)>& change) {
    change(cell);
    return cell;
}

const Cell EMPTY;  // symbol -1: removed

// A target of score type 1 whatever the settings asset says.
struct FreshTarget : LevelTarget {
    // The assignment runs after the base constructor has finished, so it wins over any score type
    // set there.
    FreshTarget() : LevelTarget("") { score_type = 1; }
};

using Gains = std::vector<std::pair<TargetKind, std::int64_t>>;

// One change and all it must cause. A counter not named in gains has to stay at zero, and the
// pictures are compared in order, so their sequence is part of the expectation.
struct ChangeCase {
    const char* name;
    Cell before;
    Cell after;
    std::int64_t rounds;
    std::int64_t points;
    Gains gains;
    std::vector<std::string> pictures;
};

// The round multiplies just the 20 points of a removed piece, not the extra for a special: a
// blasted bomb removed in round 2 gives 20 * 2 + 1000 = 1040. Layers are paid one by one, so a
// hardstone losing 2 hp gives 2 * 100 and a firefly going from 5 to 3 gives 2 * 200. Counters
// follow other rules: a plain stone counts when it is removed, not when it is hit, whereas a big
// stone anchor counts each hit.
TEST(ScoreOfOneChange, PointsCountersAndPictures) {
    // Jelly and lock go while the piece stays, so its case expects 1000 + 100 points and no color
    // count.
    const Cell jellyLockPiece = with(piece(3), [](Cell& c) { c.jelly = 1; c.lock = 1; });
    const ChangeCase cases[] = {
        {"plain piece, first round", piece(0), EMPTY, 1, 20, {{TARGET_COLOR_0, 1}}, {"f0.png"}},
        {"plain piece, third round", piece(0), EMPTY, 3, 60, {{TARGET_COLOR_0, 1}}, {"f0.png"}},
        {"row piece", piece(2, TOOL_ROW), EMPTY, 1, 520, {{TARGET_COLOR_2, 1}, {TARGET_LINE, 1}},
         {"f2.png", "target_line.png"}},
        {"column piece", piece(7, TOOL_COL), EMPTY, 1, 520, {{TARGET_COLOR_7, 1}, {TARGET_LINE, 1}},
         {"f7.png", "target_line.png"}},
        {"fish", piece(1, TOOL_FISH), EMPTY, 1, 520, {{TARGET_COLOR_1, 1}}, {"f1.png"}},
        {"colour bomb", piece(SYMBOL_HOLDER, TOOL_SAME), EMPTY, 1, 1520, {{TARGET_SAME, 1}}, {"target_same.png"}},
        {"wheel", piece(SYMBOL_HOLDER, TOOL_WHEEL), EMPTY, 1, 20, {}, {}},
        {"armed bomb's first blast", piece(4, TOOL_BOMB, BOMB_ARMED), piece(4, TOOL_BOMB, BOMB_BLASTED), 1, 0,
         {{TARGET_COLOR_4, 1}}, {"f4.png"}},
        {"big bomb's first blast", piece(5, TOOL_BOMB, BOMB_BIG_ARMED), piece(5, TOOL_BOMB, BOMB_BIG_BLASTED), 1, 0,
         {{TARGET_COLOR_5, 1}}, {"f5.png"}},
        {"blasted bomb removed", piece(4, TOOL_BOMB, BOMB_BLASTED), EMPTY, 2, 1040,
         {{TARGET_COLOR_4, 1}, {TARGET_BOMB, 1}}, {"f4.png", "target_bomb.png"}},
        {"armed bomb removed at once", piece(4, TOOL_BOMB, BOMB_ARMED), EMPTY, 1, 20, {{TARGET_COLOR_4, 1}},
         {"f4.png"}},
        {"timer bomb", piece(3, TOOL_TIMER_BOMB), EMPTY, 1, 1020, {{TARGET_COLOR_3, 1}}, {"f3.png"}},
        {"stone hit", stone(STONE_PLAIN, 3), stone(STONE_PLAIN, 2), 1, 100, {}, {}},
        {"stone removed", stone(STONE_PLAIN, 1), EMPTY, 1, 100, {{TARGET_STONE_0, 1}}, {"target_stone1.png"}},
        {"oil stone removed", stone(STONE_OIL, 1), EMPTY, 1, 100, {{TARGET_STONE_1, 1}}, {"stone_oil.png"}},
        {"stone 10 corner", stone(STONE_10_LOWER_LEFT, 1), EMPTY, 1, 100, {{TARGET_STONE_10, 1}},
         {"target_stone_10.png"}},
        {"other stone 10 corner counts nothing", stone(STONE_10_UPPER_LEFT, 1), EMPTY, 1, 100, {}, {}},
        {"stone 20 corner", stone(STONE_20_LOWER_LEFT, 1), EMPTY, 1, 100, {{TARGET_STONE_20, 1}},
         {"target_stone_20.png"}},
        {"hardstone", stone(STONE_HARD, 2), EMPTY, 1, 200, {{TARGET_HARDSTONE, 1}}, {"hardstone1.png"}},
        {"firefly loses two", stone(STONE_FIREFLY, 5), stone(STONE_FIREFLY, 3), 1, 400, {{TARGET_FIREFLY, 2}},
         {"target_firefly.png", "target_firefly.png"}},
        {"chocolate layer", chocolate(2), chocolate(1), 1, 200, {}, {}},
        {"chocolate removed", chocolate(1), EMPTY, 1, 200, {{TARGET_CHOCOLATE, 1}}, {"chocolate1.png"}},
        {"move stone", movable(MOVE_STONE, 1), EMPTY, 1, 100, {{TARGET_MOVE_STONE, 1}}, {"move_stone1.png"}},
        {"ghost counts nothing", movable(MOVE_GHOST, 1), EMPTY, 1, 100, {}, {}},
        {"static move stone", movable(MOVE_STATIC, 1), EMPTY, 1, 100, {{TARGET_MOVE_STATIC, 1}},
         {"target_move_static_stone.png"}},
        {"hard move stone hit", movable(MOVE_HARD, 3), movable(MOVE_HARD, 2), 1, 100, {}, {}},
        {"hard move stone", movable(MOVE_HARD, 1), EMPTY, 1, 100, {{TARGET_HARD_MOVE, 1}},
         {"target_hard_move_stone.png"}},
        {"bottle", movable(MOVE_BOTTLE, 2), EMPTY, 1, 200, {{TARGET_BOTTLE, 1}}, {"target_bottle.png"}},
        {"goods 12", piece(SYMBOL_GOODS_12), EMPTY, 1, 0, {{TARGET_GOODS_12, 1}}, {"f12.png"}},
        {"goods 13", piece(SYMBOL_GOODS_13), EMPTY, 1, 0, {{TARGET_GOODS_13, 1}}, {"f13.png"}},
        {"last jelly and lock, piece stays", jellyLockPiece, piece(3), 1, 1100,
         {{TARGET_JELLY, 1}, {TARGET_LOCK, 1}}, {"jelly1.png", "lock1.png"}},
        {"one of two jelly layers", with(piece(0), [](Cell& c) { c.jelly = 2; }),
         with(EMPTY, [](Cell& c) { c.jelly = 1; }), 1, 1020, {{TARGET_COLOR_0, 1}}, {"f0.png"}},
        {"jelly picture before the piece", with(piece(0), [](Cell& c) { c.jelly = 1; }), EMPTY, 1, 1020,
         {{TARGET_JELLY, 1}, {TARGET_COLOR_0, 1}}, {"jelly1.png", "f0.png"}},
        {"lock and oil after the piece", with(piece(6), [](Cell& c) { c.lock = 1; c.oil = 2; }), EMPTY, 1, 320,
         {{TARGET_COLOR_6, 1}, {TARGET_LOCK, 1}, {TARGET_OIL, 1}}, {"f6.png", "lock1.png", "oil1.png"}},
        {"lock layer left", with(piece(1), [](Cell& c) { c.lock = 2; }),
         with(piece(1), [](Cell& c) { c.lock = 1; }), 1, 100, {}, {}},
        {"bear leaves", with(piece(0), [](Cell& c) { c.bear_anchor = 1; }), piece(0), 1, 1000,
         {{TARGET_BEAR, 1}}, {"target_bear.png"}},
        {"big stone anchor hit once", bigstoneAnchor(3, 9), bigstoneAnchor(3, 8), 1, 100,
         {{TARGET_BIGSTONE_3, 1}}, {"target_bigstone_type3.png;8"}},
        {"big stone anchor hit thrice", bigstoneAnchor(6, 4), bigstoneAnchor(6, 1), 1, 300,
         {{TARGET_BIGSTONE_6, 3}},
         {"target_bigstone_type6.png;1", "target_bigstone_type6.png;2", "target_bigstone_type6.png;3"}},
        {"big stone part that is no anchor", with(bigstoneAnchor(2, 4), [](Cell& c) { c.bigstone_anchor = 0; }),
         with(bigstoneAnchor(2, 3), [](Cell& c) { c.bigstone_anchor = 0; }), 1, 0, {}, {}},
        {"collect after the piece", with(piece(2), [](Cell& c) { c.collect_type = 4; }), EMPTY, 1, 20,
         {{TARGET_COLOR_2, 1}, {TARGET_COLLECT_4, 1}}, {"f2.png", "target_collect4.png"}},
    };
    for (const ChangeCase& test : cases) {
        SCOPED_TRACE(test.name);
        FreshTarget target;
        target.turn_rounds = test.rounds;
        // The pictures are asked for while the counters are still zero. As done is compared at the
        // end, a picture call that counted something itself would fail the case too.
        EXPECT_EQ(target.of_get_target_play_imgs(test.before, test.after), test.pictures);
        EXPECT_EQ(target.of_cal(test.before, test.after), test.points);
        // The braces set all counters to zero. Comparing the whole array afterwards catches a
        // count that landed on the wrong kind, not just a missing one.
        LevelTarget::Counters expected{};
        for (const auto& [kind, count] : test.gains) {
            expected[kind] = count;
        }
        EXPECT_EQ(target.done, expected);
    }
}

// Every cell change of a jelly-free cell ends with no jelly; only a cell that had jelly may count it.
TEST(ScoreOfOneChange, JellyCountsOnlyWhereThereWasJelly) {
    FreshTarget target;
    target.of_cal(piece(0), EMPTY);
    target.of_cal(stone(STONE_PLAIN, 2), stone(STONE_PLAIN, 1));
    target.of_cal(with(piece(1), [](Cell& c) { c.lock = 1; }), piece(1));
    EXPECT_EQ(target.done[TARGET_JELLY], 0);
    // The same target is used throughout, so the step from 0 to 1 belongs to this change alone.
    target.of_cal(with(piece(1), [](Cell& c) { c.jelly = 1; }), EMPTY);
    EXPECT_EQ(target.done[TARGET_JELLY], 1);
}

TEST(ScoreOfOneChange, CountersAccumulateOverACascade) {
    FreshTarget target;
    std::int64_t total = 0;
    for (std::int64_t round = 1; round <= 4; ++round) {
        // The round is raised by hand before each call. It scales the points, 20 * round, but not
        // the counter, which goes up by one per removed piece.
        target.turn_rounds = round;
        total += target.of_cal(piece(5), EMPTY);
    }
    EXPECT_EQ(total, 20 + 40 + 60 + 80);
    EXPECT_EQ(target.done[TARGET_COLOR_5], 4);
}

// A removed piece gives 100 plus 50 per cascade, held at 500, and a special adds 200 after that
// cap. With 3 cascades a plain piece gives 100 + 150 = 250; with 9 the sum of 550 is cut to 500,
// and a line piece ends at 700. A bomb's first blast is paid like a plain piece: 100 + 2 * 50 =
// 200. The stone, the colour bomb holder and the lost jelly and lock give 0, whatever of_cal
// returned for them.
TEST(ScoreBonus, ScoreTypeTwoReplacesThePoints) {
    struct Case {
        const char* name;
        Cell before;
        Cell after;
        std::int64_t cascades;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"plain, 0 cascades", piece(0), EMPTY, 0, 100},
        {"plain, 3 cascades", piece(0), EMPTY, 3, 250},
        {"line, 3 cascades", piece(2, TOOL_ROW), EMPTY, 3, 450},
        {"plain, 9 cascades: capped", piece(0), EMPTY, 9, 500},
        {"line, 9 cascades: capped", piece(2, TOOL_COL), EMPTY, 9, 700},
        {"timer bomb is a special", piece(1, TOOL_TIMER_BOMB), EMPTY, 1, 350},
        {"egg is not", piece(1, TOOL_EGG), EMPTY, 1, 150},
        {"colour bomb holder", piece(SYMBOL_HOLDER, TOOL_SAME), EMPTY, 3, 0},
        {"armed bomb's first blast", piece(4, TOOL_BOMB, BOMB_ARMED), piece(4, TOOL_BOMB, BOMB_BLASTED), 2, 200},
        {"stone", stone(STONE_PLAIN, 1), EMPTY, 3, 0},
        {"lost jelly and lock", with(piece(0), [](Cell& c) { c.jelly = 1; c.lock = 1; }), piece(0), 3, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FreshTarget target;
        // Replaces the type 1 set by FreshTarget; without this line of_cal_bonus would hand the
        // points back unchanged.
        target.score_type = 2;
        target.bonus_cascades = test.cascades;
        target.turn_rounds = 1;
        std::int64_t points = target.of_cal(test.before, test.after);
        // The points go in by reference. The call both returns the new value and writes it over
        // the argument, and the two checks hold these results together.
        EXPECT_EQ(target.of_cal_bonus(test.before, test.after, points), test.expected);
        EXPECT_EQ(points, test.expected);
    }
}

// The stone would score 100 by itself, so getting 1234 back shows that the value is passed through
// and not worked out again. The 5 cascades must have no effect either.
TEST(ScoreBonus, ScoreTypeOneKeepsThePoints) {
    FreshTarget target;
    target.bonus_cascades = 5;
    std::int64_t points = 1234;
    EXPECT_EQ(target.of_cal_bonus(stone(STONE_PLAIN, 1), EMPTY, points), 1234);
    EXPECT_EQ(points, 1234);
}

// A combination may also count its parts. Line with bomb raises three counters, the pair, the bomb
// and the line, while SWAP_SAME_LINE raises just its own and leaves TARGET_LINE alone. Actions
// without a target, including the unknown values -1 and 42, must change no counter and give no
// picture.
TEST(ScoreCombination, CountersAndPicturesBySwapAction) {
    struct Case {
        int action;
        Gains gains;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {SWAP_LINE_LINE, {{TARGET_LINE_LINE, 1}}, {"target_line_line.png"}},
        {SWAP_BOMB_BOMB, {{TARGET_BOMB_BOMB, 1}}, {"target_bomb_bomb.png"}},
        {SWAP_LINE_BOMB, {{TARGET_BOMB_LINE, 1}, {TARGET_BOMB, 1}, {TARGET_LINE, 1}},
         {"target_bomb_line.png", "target_bomb.png", "target_line.png"}},
        {SWAP_SAME_COLOR, {}, {}},
        {SWAP_SAME_LINE, {{TARGET_SAME_LINE, 1}}, {"target_same_line.png"}},
        {SWAP_SAME_BOMB, {{TARGET_SAME_BOMB, 1}, {TARGET_BOMB, 1}}, {"target_same_bomb.png", "target_bomb.png"}},
        {SWAP_SAME_SAME, {{TARGET_SAME_SAME, 1}}, {"target_same_same.png"}},
        {SWAP_NONE, {}, {}},
        {SWAP_PLAIN, {}, {}},
        {SWAP_FISH_SAME, {}, {}},
        {SWAP_WHEEL_WHEEL, {}, {}},
        {SWAP_BLOCK_BURST, {}, {}},
        {-1, {}, {}},
        {42, {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("action " + std::to_string(test.action));
        FreshTarget target;
        EXPECT_EQ(target.of_get_target_play_imgs_big(test.action), test.pictures);
        // The return value is 1 for all these actions, even those that count nothing, so it does
        // not tell whether a counter moved.
        EXPECT_EQ(target.of_cal_big(test.action), 1);
        LevelTarget::Counters expected{};
        for (const auto& [kind, count] : test.gains) {
            expected[kind] = count;
        }
        EXPECT_EQ(target.done, expected);
    }
}

TEST(ScoreStars, AddingPointsRaisesScoreBestAndStars) {
    // One call of of_add_score. The points are what is added; score, stars and best are the totals
    // expected after it.
    struct Step {
        std::int64_t points;
        std::int64_t score;
        std::int64_t stars;
        std::int64_t best;
    };
    // The saved best and the earlier stars are put in before the first step, standing for what a
    // player brings along from former games.
    struct Case {
        const char* name;
        std::int64_t thresholds[3];
        std::int64_t saved_best;
        std::int64_t stars_before;
        std::vector<Step> steps;
    };
    // A threshold is reached when the score equals it: 400 gives one star, 700 two. One step may
    // skip a star, as 450 + 600 = 1050 goes from one to three. A score below the first threshold
    // leaves the stars as they were, so 100 points keep an earlier star. With thresholds of 0,
    // adding 0 points is enough for three stars. The big scores do not fit into 32 bits, so a
    // narrowed field would show up here.
    const Case cases[] = {
        {"climbing the thresholds", {400, 700, 1000}, 0, 0,
         {{450, 450, 1, 450}, {300, 750, 2, 750}, {300, 1050, 3, 1050}}},
        {"saved best stays", {400, 700, 1000}, 2000, 0, {{450, 450, 1, 2000}, {600, 1050, 3, 2000}}},
        {"exact thresholds", {400, 700, 1000}, 0, 0, {{400, 400, 1, 400}, {300, 700, 2, 700}, {300, 1000, 3, 1000}}},
        {"below the first star keeps the stars", {400, 700, 1000}, 0, 1, {{100, 100, 1, 100}}},
        {"no thresholds: three stars at once", {0, 0, 0}, 0, 0, {{0, 0, 3, 0}}},
        {"big scores", {4000000000LL, 7000000000LL, 10000000000LL}, 0, 0,
         {{5000000000LL, 5000000000LL, 1, 5000000000LL}, {6000000000LL, 11000000000LL, 3, 11000000000LL}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The target lives through all steps of its case, since each expected score builds on the
        // one before.
        FreshTarget target;
        target.star_score_1 = test.thresholds[0];
        target.star_score_2 = test.thresholds[1];
        target.star_score_3 = test.thresholds[2];
        target.best_score = test.saved_best;
        target.stars = test.stars_before;
        for (const Step& step : test.steps) {
            target.of_add_score(step.points);
            EXPECT_EQ(target.score(), step.score);
            EXPECT_EQ(target.stars, step.stars);
            // The best score follows the score upwards but never drops below the saved one: with
            // 2000 saved, a score of 1050 leaves it at 2000.
            EXPECT_EQ(target.best_score, step.best);
        }
    }
}

}  // namespace
