/*
 * Checks the effects that go off after a move: lines, bombs, colour bombs and fish, called
 * directly or through do_need_tool_clearing, which picks the effect by the kind of a queued need.
 * An effect marks clear records on the screen with its cause, its delay and any carpet it carries,
 * or turns pieces into specials that go off in a later match pass. Tests start from small boards,
 * often without pieces, so that the marks show the bare reach of an effect. Pictures list the top
 * row first.
 */
#include "board/MatchRule.h"

#include "level/LevelScreen.h"
#include "tests/support/BoardMarks.h"
#include "tests/support/BoardText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<std::string>;
using Positions = std::vector<CellPos>;

const std::string E5 = ". . . . .";
const Picture EMPTY5 = {E5, E5, E5, E5, E5};

// Builds a need with only kind and position set; a test adds targets, colour or by_wind where the
// effect reads them.
ToolNeed need(int kind, const CellPos& pos) {
    ToolNeed result(kind);
    result.pos = pos;
    return result;
}

// run returns whether the call behaved as expected, so a case in which the effect must refuse
// negates the result, and its picture stays empty.
struct AreaCase {
    const char* name;
    std::function<bool(MatchRule&)> run;
    Picture causes;
};

TEST(EffectTest, LinesAndBombsReachTheirArea) {
    // Areas are clipped at the edge, not shifted. A big bomb covers 5x5 less its own cell, 24
    // cells, but from the corner (4, 4) only 3x3 less one, 8 cells. Three rows from (4, 2) would
    // take in rows 3 to 5; row 5 does not exist, and column 2 is spared in the other two.
    const AreaCase cases[] = {
        {"row line, own cell spared", [](MatchRule& r) { return r.do_tool_line_row({2, 2}, false); },
         {E5, E5, "3 3 . 3 3", E5, E5}},
        {"row line, own cell hit", [](MatchRule& r) { return r.do_tool_line_row({2, 2}, true); },
         {E5, E5, "3 3 3 3 3", E5, E5}},
        {"column line", [](MatchRule& r) { return r.do_tool_line_col({0, 4}, true); },
         {". . . . 3", ". . . . 3", ". . . . 3", ". . . . 3", ". . . . 3"}},
        {"line off the board", [](MatchRule& r) { return !r.do_tool_line_row({5, 0}, true); }, EMPTY5},
        {"bomb", [](MatchRule& r) { return r.do_tool_bomb({2, 2}, false); },
         {E5, ". 4 4 4 .", ". 4 . 4 .", ". 4 4 4 .", E5}},
        {"bomb in a corner", [](MatchRule& r) { return r.do_tool_bomb({0, 0}, false); },
         {E5, E5, E5, "4 4 . . .", ". 4 . . ."}},
        {"big bomb: 24 cells", [](MatchRule& r) { return r.do_tool_bomb({2, 2}, true); },
         {"4 4 4 4 4", "4 4 4 4 4", "4 4 . 4 4", "4 4 4 4 4", "4 4 4 4 4"}},
        {"big bomb in a corner", [](MatchRule& r) { return r.do_tool_bomb({4, 4}, true); },
         {". . 4 4 .", ". . 4 4 4", ". . 4 4 4", E5, E5}},
        {"fish blast on the four neighbours", [](MatchRule& r) { return r.do_tool_bomb_little({2, 2}); },
         {E5, ". . 4 . .", ". 4 . 4 .", ". . 4 . .", E5}},
        {"fish blast at the edge", [](MatchRule& r) { return r.do_tool_bomb_little({0, 0}); },
         {E5, E5, E5, "4 . . . .", ". 4 . . ."}},
        {"three rows at the top row", [](MatchRule& r) { return r.do_tool_bomb_line(need(NEED_THREE_ROWS, {4, 2})); },
         {"3 3 . 3 3", "3 3 . 3 3", E5, E5, E5}},
        {"three columns at the left edge",
         [](MatchRule& r) { return r.do_tool_bomb_line(need(NEED_THREE_COLS, {2, 0})); },
         {"3 3 . . .", "3 3 . . .", E5, "3 3 . . .", "3 3 . . ."}},
        {"three rows and columns are kinds 7 and 8 only",
         [](MatchRule& r) { return !r.do_tool_bomb_line(need(NEED_BOMB, {2, 2})); }, EMPTY5},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScreen screen(BoardText(EMPTY5).text());
        EXPECT_TRUE(c.run(*screen.match_rule));
        EXPECT_EQ(BoardMarks::causes(screen), c.causes);
    }
}

TEST(EffectTest, FartherCellsWaitLonger) {
    LevelScreen screen(BoardText({". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."}).text());
    MatchRule& rule = *screen.match_rule;
    rule.do_tool_line_row({2, 0}, false);
    EXPECT_FLOAT_EQ(screen.clear_records[2][3].effect_delay, 0.0f);
    // Eight cells give 0.24 - 0.1 = 0.14, while three give 0.09 - 0.1, which is held at 0.
    EXPECT_FLOAT_EQ(screen.clear_records[2][8].effect_delay, 0.03f * 8 - 0.1f);
    // A second line from nearer keeps the smaller delay.
    rule.do_tool_line_row({2, 7}, false);
    EXPECT_FLOAT_EQ(screen.clear_records[2][8].effect_delay, 0.0f);
    // The first line spared its own cell (2, 0), so that record had no delay yet and takes the
    // full value for seven cells, 0.11.
    EXPECT_FLOAT_EQ(screen.clear_records[2][0].effect_delay, 0.03f * 7 - 0.1f);
}

// The result tells whether the kind was accepted, not whether anything was marked. A line cross, a
// double colour bomb and a wheel run return true with no marks, since their work is done
// elsewhere; NEED_NONE returns false.
TEST(EffectTest, QueuedNeedsRunTheirKind) {
    struct Case {
        const char* name;
        int kind;
        bool by_wind;
        bool result;
        Picture causes;
    };
    const CellPos pos(2, 2);
    const Case cases[] = {
        {"nothing", NEED_NONE, false, false, EMPTY5},
        {"row line", NEED_ROW_LINE, false, true, {E5, E5, "3 3 3 3 3", E5, E5}},
        {"row line set off by a wind spares its cell", NEED_ROW_LINE, true, true, {E5, E5, "3 3 . 3 3", E5, E5}},
        {"column line", NEED_COL_LINE, false, true, {". . 3 . .", ". . 3 . .", ". . 3 . .", ". . 3 . .", ". . 3 . ."}},
        {"line cross: marked when the pair was made", NEED_LINE_CROSS, false, true, EMPTY5},
        {"bomb", NEED_BOMB, false, true, {E5, ". 4 4 4 .", ". 4 . 4 .", ". 4 4 4 .", E5}},
        {"fish blast", NEED_FISH_BLAST, false, true, {E5, ". . 4 . .", ". 4 . 4 .", ". . 4 . .", E5}},
        {"big bomb", NEED_BIG_BOMB, false, true,
         {"4 4 4 4 4", "4 4 4 4 4", "4 4 . 4 4", "4 4 4 4 4", "4 4 4 4 4"}},
        {"three columns", NEED_THREE_COLS, false, true,
         {". 3 3 3 .", ". 3 3 3 .", E5, ". 3 3 3 .", ". 3 3 3 ."}},
        {"double colour bomb: played by the board", NEED_SAME_SAME, false, true, EMPTY5},
        {"wheel run: the end of the turn runs it", NEED_WHEEL_WHEEL, false, true, EMPTY5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScreen screen(BoardText(EMPTY5).text());
        ToolNeed queued = need(c.kind, pos);
        // A line set off by a wind leaves out the cell it starts from, where a line otherwise hits
        // it.
        queued.by_wind = c.by_wind;
        EXPECT_EQ(screen.match_rule->do_need_tool_clearing(queued), c.result);
        EXPECT_EQ(BoardMarks::causes(screen), c.causes);
    }
}

// The carpet under the bomb goes to the cells of its area, including (1, 1), which already had a
// cause. (0, 0) also has a cause but lies outside the area, so it gets none: the spread follows
// the effect's reach, not the existing marks.
TEST(EffectTest, CarpetUnderTheEffectSpreadsToEveryCellItHits) {
    LevelScreen screen(BoardText(EMPTY5).layer("footcloth", {"00000", "00000", "00100", "00000", "00000"}).text());
    screen.clear_records[1][1].of_add_cause(CAUSE_HIT);
    screen.clear_records[0][0].of_add_cause(CAUSE_HIT);
    ToolNeed bomb = need(NEED_BOMB, {2, 2});
    screen.match_rule->do_need_tool_clearing(bomb);
    EXPECT_EQ(BoardMarks::footcloth(screen), (Picture{E5, ". f f f .", ". f . f .", ". f f f .", E5}));
}

// Carpet is picked up on the way. The line starts at (2, 3) and runs left: (2, 2) comes before the
// carpet and stays bare, (2, 1) has it, and (2, 0) beyond receives it. The right-hand side meets
// no carpet.
TEST(EffectTest, LineCarriesCarpetOutwardFromTheFirstCarpet) {
    LevelScreen screen(BoardText(EMPTY5).layer("footcloth", {"00000", "00000", "01000", "00000", "00000"}).text());
    screen.match_rule->do_tool_line_row({2, 3}, false);
    EXPECT_EQ(BoardMarks::footcloth(screen), (Picture{E5, E5, "f f . . .", E5, E5}));
}

TEST(EffectTest, EffectHitsReachTheObstaclesAround) {
    // A bomb's hit on a piece reaches chocolate but not stones.
    LevelScreen screen(BoardText({E5, ". . h . .", ". . 3 . a", ". . . . 3", E5}).text());
    ToolNeed bomb = need(NEED_BOMB, {2, 3});
    screen.match_rule->do_need_tool_clearing(bomb);
    EXPECT_EQ(BoardMarks::causes(screen), (Picture{E5, ". . 41 4 4", ". . 4 . 4", ". . 4 4 4", E5}));
}

// ---- same-colour effects

// Colour 3 at (0, 0) plain, (0, 2) locked, (2, 0) oily, (2, 4) under travelling oil, (4, 4) plain; the
// colour bomb at (4, 0).
Picture sameBoard() {
    return {"S . . . 3", E5, "3 . . . 3", E5, "3 . 3 . ."};
}

// The three layers each shield one target, at (0, 2), (2, 0) and (2, 4), which leaves (0, 0) and
// (4, 4) open to conversion.
BoardText sameText() {
    BoardText text(sameBoard());
    text.layer("lock", {"00000", "00000", "00000", "00000", "00100"});
    text.layer("oil", {"00000", "00000", "10000", "00000", "00000"});
    text.layer("moveoil", {"00000", "00000", "00001", "00000", "00000"});
    return text;
}

ToolNeed sameNeed(int kind) {
    ToolNeed result = need(kind, {4, 0});
    result.same_color = 3;
    result.color = 3;
    return result;
}

// A shielded target cannot become a special piece, so it takes an ordinary hit with cause 5
// instead. An open target is converted and gets no mark yet; it goes off in a later match pass. In
// the first two cases nothing is converted and the five targets are hit alike.
TEST(SameColourEffectTest, ShieldedTargetsAreHitAndTheRestConverted) {
    struct Case {
        const char* name;
        int kind;
        int same_bomb_type;
        Picture causes;
        int tool;        // of the unshielded targets
        int tool_state;  // of the unshielded targets
        bool big_blast;
    };
    const Case cases[] = {
        {"colour bomb: every target hit", NEED_SAME, 1, {". . . . 5", E5, "5 . . . 5", E5, "5 . 5 . ."}, 0, 0, false},
        {"bomb type 1: every target hit", NEED_SAME_BOMB, 1, {". . . . 5", E5, "5 . . . 5", E5, "5 . 5 . ."}, 0, 0,
         false},
        {"bomb type 2: armed bombs", NEED_SAME_BOMB, 2, {E5, E5, "5 . . . 5", E5, ". . 5 . ."}, TOOL_BOMB,
         BOMB_ARMED, false},
        {"bomb type 3: bombs after their first blast", NEED_SAME_BOMB, 3, {E5, E5, "5 . . . 5", E5, ". . 5 . ."},
         TOOL_BOMB, BOMB_BLASTED, false},
        {"fish", NEED_SAME_FISH, 1, {E5, E5, "5 . . . 5", E5, ". . 5 . ."}, TOOL_FISH, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScreen screen(sameText().text());
        screen.same_bomb_type = c.same_bomb_type;
        ToolNeed effect = sameNeed(c.kind);
        EXPECT_TRUE(screen.match_rule->do_tool_same(effect));
        // The need came in without targets; the effect finds them and writes them back, row by row
        // from the bottom.
        EXPECT_EQ(effect.same_targets, (Positions{{0, 0}, {0, 2}, {2, 0}, {2, 4}, {4, 4}}));
        EXPECT_EQ(BoardMarks::causes(screen), c.causes);
        for (const CellPos& pos : Positions{{0, 0}, {4, 4}}) {
            const Cell& cell = screen.cell_at(pos.row, pos.col);
            EXPECT_EQ(cell.tool, c.tool);
            EXPECT_EQ(cell.tool_state, c.tool_state);
            // A converted piece counts as already blasted, which the tool number stands in for
            // here: 0 means the piece was hit and not converted.
            EXPECT_EQ(cell.blasted_once, c.tool != 0);
            EXPECT_EQ(cell.big_blast_done, c.big_blast);
        }
        EXPECT_EQ(screen.cell_at(0, 2).tool, TOOL_NONE);
        EXPECT_EQ(screen.clear_records[0][2].cause_colors, std::vector<int>{3});
    }
}

// Each converted piece draws row or column by rand() % 2 + 1. The test repeats the draws from the
// same seed, so it also fixes how often the effect may draw: a draw spent on one of the shielded
// targets between (0, 0) and (4, 4) would shift the second result.
TEST(SameColourEffectTest, LineTargetsDrawTheirDirection) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::srand(seed);
        std::vector<int> expected;
        for (int n = 0; n < 2; ++n) {
            expected.push_back(std::rand() % 2 + 1);
        }
        LevelScreen screen(sameText().text());
        // The seed is set again after the board is built, so that numbers drawn during the
        // building cannot disturb the sequence.
        std::srand(seed);
        ToolNeed effect = sameNeed(NEED_SAME_LINE);
        screen.match_rule->do_tool_same(effect);
        // The two unshielded targets, in list order.
        EXPECT_EQ((std::vector<int>{screen.cell_at(0, 0).tool, screen.cell_at(4, 4).tool}), expected);
        EXPECT_TRUE(screen.cell_at(4, 4).blasted_once);
        EXPECT_EQ(BoardMarks::causes(screen), (Picture{E5, E5, "5 . . . 5", E5, ". . 5 . ."}));
    }
}

// Targets left in the need are thrown away, so the planted (3, 3) vanishes. For the fish kind a
// cell that already has a cause is passed over, here (2, 0). The carpet under the colour bomb at
// (4, 0) reaches converted targets as well, although they carry no mark.
TEST(SameColourEffectTest, TargetsAreAimedAgainAndCarpetFollows) {
    LevelScreen screen(BoardText(sameBoard()).layer("footcloth", {"10000", "00000", "00000", "00000", "00000"}).text());
    screen.clear_records[2][0].of_add_cause(CAUSE_LINE);
    ToolNeed effect = sameNeed(NEED_SAME_FISH);
    effect.same_targets = {{3, 3}};
    screen.match_rule->do_tool_same(effect);
    EXPECT_EQ(effect.same_targets, (Positions{{0, 0}, {0, 2}, {2, 4}, {4, 4}}));
    EXPECT_EQ(screen.cell_at(0, 0).footcloth, 1);
    EXPECT_EQ(screen.cell_at(2, 0).footcloth, 0);
    ToolNeed fish = need(NEED_FISH, {4, 0});
    // do_tool_same handles only the same-colour kinds and returns false for a plain fish.
    EXPECT_FALSE(screen.match_rule->do_tool_same(fish));
}

// Two lone pieces of colour 3 form no match, so both marks of the next pass come from the line
// pieces they were turned into.
TEST(SameColourEffectTest, ConvertedPiecesGoOffInTheNextPass) {
    LevelScreen screen(BoardText({"S . . . 3", E5, E5, E5, "3 . . . ."}).text());
    ToolNeed effect = sameNeed(NEED_SAME_LINE);
    screen.match_rule->do_tool_same(effect);
    EXPECT_EQ(screen.match_rule->of_mark_matches(), 2);
}

// ---- fish

TEST(FishEffectTest, MissilesHitTheirTargetsAndCarryTheirSpecial) {
    struct Case {
        int kind;
        int follow_kind;
    };
    for (const Case& c : {Case{NEED_FISH, 0}, Case{NEED_FISH_BOMB, NEED_FISH_BOMB}, Case{NEED_FISH_LINE, NEED_FISH_LINE}}) {
        SCOPED_TRACE(c.kind);
        LevelScreen screen(BoardText(EMPTY5).text());
        ToolNeed fish = need(c.kind, {2, 2});
        // The third target is off the board; it is skipped without failing the call or the other
        // two.
        fish.fish_targets = {{4, 1}, {0, 3}, {7, 7}};
        EXPECT_TRUE(screen.match_rule->do_tool_fish(fish));
        EXPECT_EQ(BoardMarks::causes(screen), (Picture{". 6 . . .", E5, E5, E5, ". . . 6 ."}));
        // A fish that carries a special leaves it in the landing cell's record: follow_kind
        // repeats the need's kind and follow_pos is the landing cell. A plain fish leaves both at
        // their defaults. The record has no distance delay, although the fish starts from (2, 2).
        const ClearRecord& landing = screen.clear_records[0][3];
        EXPECT_EQ(landing.follow_kind, c.follow_kind);
        EXPECT_EQ(landing.follow_pos, c.follow_kind != 0 ? CellPos(0, 3) : CellPos());
        EXPECT_FLOAT_EQ(landing.effect_delay, 0.0f);
    }
    LevelScreen screen(BoardText(EMPTY5).text());
    // A need of another kind is refused by the fish effect, while do_need_tool_ending accepts the
    // same bomb need.
    EXPECT_FALSE(screen.match_rule->do_tool_fish(need(NEED_BOMB, {2, 2})));
    EXPECT_TRUE(screen.match_rule->do_need_tool_ending(need(NEED_BOMB, {2, 2})));
}

}  // namespace
