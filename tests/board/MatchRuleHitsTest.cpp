/*
 * Checks how cleared pieces pass hits to the obstacles beside them. Some tests write causes into
 * clear_records by hand and run do_exp_around_all, which isolates the walk; others lay out a real
 * match and call do_clear_matches, which marks the match and then hits its surroundings. Both ways
 * leave their result in clear_records, and BoardMarks::causes turns it into a picture with the top
 * row first. Causes must be recorded before the walk runs, because it starts from the records and
 * not from the pieces.
 */
#include "board/MatchRule.h"

#include "level/LevelScreen.h"
#include "tests/support/BoardMarks.h"
#include "tests/support/BoardText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<std::string>;

// An empty row of five cells, used both for boards and for expected marks, since a cell without a
// cause also prints as a dot.
const std::string E5 = ". . . . .";

// A layer with one character at (2, 3) and 0 elsewhere.
Picture layerAt23(char value) {
    // Row 2 is the middle of five, so its index is the same from the top and from the bottom and
    // needs no conversion.
    Picture rows = {"00000", "00000", "00000", "00000", "00000"};
    rows[2][3] = value;
    return rows;
}

// One obstacle beside one cleared piece. The two cells are fixed, so a row of the table varies
// only the kinds, the cause and the obstacle's state.
struct NeighbourCase {
    const char* name;
    std::string piece;     // at (2, 2), cleared with cause
    ClearCause cause;
    std::string obstacle;  // at (2, 3)
    std::string layer;     // an obstacle section with a value at (2, 3), or ""
    char value;
    // One digit for each recorded cause and a dot for none. CAUSE_HIT prints as 1, so "11" would
    // be two such hits.
    std::string expected;  // the obstacle's causes
    // Applied after the board is built and before the walk; null leaves the obstacle as the
    // picture made it.
    std::function<void(Cell&)> tweak = nullptr;  // on the obstacle
};

TEST(HitsAroundTest, ObstaclesBesideAClearedPiece) {
    // Makes a bottle count as filled with a colour. The bottle is then hit only by that colour: 0
    // matches the cleared piece, 4 does not.
    const auto filled = [](int color) {
        return [color](Cell& c) {
            c.move_hp = 1;
            c.bottle_color = color;
        };
    };
    const NeighbourCase cases[] = {
        {"stone without colour", "0", CAUSE_HIT, "a", "", '0', "1"},
        {"stone of the match's colour", "0", CAUSE_HIT, "a", "stone_0_color", '0', "1"},
        {"stone of another colour", "0", CAUSE_HIT, "a", "stone_0_color", '4', "."},
        {"a same-colour hit reaches stones", "0", CAUSE_SAME_COLOR, "a", "", '0', "1"},
        {"a line hit does not", "0", CAUSE_LINE, "a", "", '0', "."},
        {"a bomb hit does not", "0", CAUSE_BOMB, "a", "", '0', "."},
        {"stone_20 block", "0", CAUSE_HIT, "m", "", '0', "2"},
        {"hard stone with 3 hit points", "0", CAUSE_HIT, ".", "hardstone", '3', "."},
        {"hard stone with its last hit point", "0", CAUSE_HIT, ".", "hardstone", '1', "1"},
        {"charge stone", "0", CAUSE_HIT, ".", "charge_need_color", '0', "."},
        {"firefly", "0", CAUSE_HIT, ".", "firefly", '5', "1"},
        {"chocolate", "0", CAUSE_HIT, "h", "", '0', "1"},
        {"chocolate beside a bomb hit", "0", CAUSE_BOMB, "h", "", '0', "1"},
        {"chocolate beside a fish hit", "0", CAUSE_FISH, "h", "", '0', "."},
        {"chocolate beside the double colour bomb", "0", CAUSE_SAME_SAME, "h", "", '0', "."},
        {"move stone", "0", CAUSE_HIT, "j", "", '0', "1"},
        {"ghost", "0", CAUSE_HIT, "n", "", '0', "."},
        {"static move stone", "0", CAUSE_HIT, ".", "move_static_stone", '1', "1"},
        {"hard move stone", "0", CAUSE_HIT, ".", "hard_move_stone", '1', "."},
        {"empty bottle beside a plain piece", "0", CAUSE_HIT, "w", "", '0', "1"},
        {"empty bottle beside a line piece", "0r", CAUSE_HIT, "w", "", '0', "."},
        {"filled bottle of the colour", "0", CAUSE_HIT, "w", "", '0', "1", filled(0)},
        {"filled bottle of another colour", "0", CAUSE_HIT, "w", "", '0', ".", filled(4)},
        {"oily piece", "0", CAUSE_HIT, "3", "oil", '1', "1"},
        {"oily piece beside a line hit", "0", CAUSE_LINE, "3", "oil", '1', "1"},
        {"oily piece beside a fish hit", "0", CAUSE_FISH, "3", "oil", '1', "."},
        {"plain piece", "0", CAUSE_HIT, "3", "", '0', "."},
    };
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoardText text(BoardText::with(BoardText::with({E5, E5, E5, E5, E5}, {2, 2}, c.piece), {2, 3}, c.obstacle));
        if (!c.layer.empty()) {
            text.layer(c.layer, layerAt23(c.value));
        }
        LevelScreen screen(text.text());
        if (c.tweak) {
            c.tweak(screen.cell_at(2, 3));
        }
        // Recording the cause by hand lets line, bomb and fish hits be tried without setting off
        // such a special. The second argument is the colour of the clear, which coloured stones
        // and filled bottles are compared with.
        screen.clear_records[2][2].of_add_cause(c.cause, 0);
        // The walk returns true for each row of the table, also where the obstacle takes no hit,
        // so the result does not tell whether anything was reached.
        EXPECT_TRUE(screen.match_rule->do_exp_around_all());
        // The whole row is compared, so the cleared piece must also keep exactly its one cause and
        // the outer cells must stay unmarked.
        EXPECT_EQ(BoardMarks::causes(screen)[2], ". . " + std::to_string(c.cause) + " " + c.expected + " .");
    }
}

TEST(HitsAroundTest, EmptyBottleTakesTheColourOfThePiece) {
    LevelScreen screen(BoardText({E5, E5, ". . 4 w .", E5, E5}).text());
    // The colour recorded here is the one the bottle takes on, and it does so during the walk
    // itself.
    screen.clear_records[2][2].of_add_cause(CAUSE_HIT, 4);
    screen.match_rule->do_exp_around_all();
    EXPECT_EQ(screen.cell_at(2, 3).bottle_color, 4);
}

TEST(HitsAroundTest, EveryClearedNeighbourCounts) {
    // An L of matched pieces around (1, 1).
    const Picture board = {E5, E5, "0 . . . .", "0 X . . .", "0 0 0 . ."};
    struct Case {
        const char* name;
        std::string middle;
        std::string layer;
        // The middle cell touches two matched cells, (1, 0) and (0, 1). Chocolate and stone
        // therefore collect "11", while oil stops at "1" within the same step.
        std::string expected;
    };
    const Case cases[] = {
        {"chocolate takes a hit from each", "h", "", "11"},
        {"oil takes one hit per marking step", "3", "oil", "1"},
        {"a stone takes a hit from each", "a", "", "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The X only holds the place of the middle piece and is replaced before BoardText reads
        // the picture.
        Picture picture = BoardText::with(board, {1, 1}, c.middle);
        BoardText text(picture);
        if (!c.layer.empty()) {
            text.layer(c.layer, {"00000", "00000", "00000", "01000", "00000"});
        }
        LevelScreen screen(text.text());
        screen.match_rule->do_clear_matches();
        // Index 3 from the top is row 1. The leading 1 is the matched piece at (1, 0).
        EXPECT_EQ(BoardMarks::causes(screen)[3], "1 " + c.expected + " . . .");
    }
}

TEST(HitsAroundTest, BigStonePartsPassTheirHitsToTheAnchor) {
    // The anchor is at (1, 1). It gets one hit from (0, 1) directly below it and one from (0, 2),
    // which lies below (1, 2); that cell keeps no cause of its own.
    LevelScreen screen(BoardText({E5, E5, E5, ". . . . .", "0 0 0 . ."}).layer("bigstone", {"00000", "00000", "00000", "01000", "00000"}).text());
    screen.match_rule->do_clear_matches();
    EXPECT_EQ(BoardMarks::causes(screen), (Picture{E5, E5, E5, ". 11 . . .", "1 1 1 . ."}));
}

TEST(HitsAroundTest, LockedPieceHitOnItsLockReachesChocolateButNoStone) {
    // The matched column is column 1, and its locked middle piece is the only matched cell
    // touching the chocolate and the stone. What they record thus comes from the hit on the lock
    // alone.
    LevelScreen screen(BoardText({E5, E5, ". 0 . . .", "h 0 a . .", ". 0 . . ."})
                           .layer("lock", {"00000", "00000", "00000", "01000", "00000"})
                           .text());
    screen.match_rule->do_clear_matches();
    EXPECT_EQ(BoardMarks::causes(screen)[3], "1 1 . . .");
}

TEST(HitsAroundTest, HitsTakeOverTheDelayOfTheClearedPiece) {
    LevelScreen screen(BoardText({E5, ". . h . .", ". h 0 h .", ". . h . .", E5}).text());
    auto& records = screen.clear_records;
    records[2][2].of_add_cause(CAUSE_LINE);
    // The centre's delay of 0.3 is what the four neighbours are offered. A neighbour takes it if
    // it has no delay yet or a later one: 0.5 drops to 0.3, while 0.1 stays.
    records[2][2].effect_delay = 0.3f;
    records[2][1].of_add_cause(CAUSE_LINE);
    records[2][1].effect_delay = 0.1f;
    records[3][2].of_add_cause(CAUSE_LINE);
    records[3][2].effect_delay = 0.5f;
    screen.match_rule->do_exp_around_all();
    EXPECT_FLOAT_EQ(records[2][3].effect_delay, 0.3f);  // none yet
    EXPECT_FLOAT_EQ(records[2][1].effect_delay, 0.1f);  // already sooner
    EXPECT_FLOAT_EQ(records[3][2].effect_delay, 0.3f);  // later, brought forward
    EXPECT_FLOAT_EQ(records[1][2].effect_delay, 0.3f);
}

// Each marking step runs the walk once, over every record of the round so far.
TEST(HitsAroundTest, EveryRunOfTheWalkHitsAgain) {
    LevelScreen screen(BoardText({E5, E5, ". . 0 a .", E5, E5}).text());
    screen.clear_records[2][2].of_add_cause(CAUSE_HIT, 0);
    screen.match_rule->do_exp_around_all();
    EXPECT_EQ(BoardMarks::causes(screen)[2], ". . 1 1 .");
    // The records are not reset in between, so the piece at (2, 2) is still marked and hits the
    // stone a second time. Calling the walk twice in one step would therefore double the hits.
    screen.match_rule->do_exp_around_all();
    EXPECT_EQ(BoardMarks::causes(screen)[2], ". . 1 11 .");
}

TEST(HitsAroundTest, CakeTakesAHitWhateverItsKind) {
    LevelScreen screen(BoardText({E5, E5, ". n 0 j .", E5, E5}).text());
    const ClearRecord cleared;
    // The record passed in has no cause, yet both neighbours are hit. One of them is the ghost,
    // which the ordinary walk leaves alone. The centre cell itself gets no mark.
    screen.match_rule->do_exp_around_cake(2, 2, cleared);
    EXPECT_EQ(BoardMarks::causes(screen)[2], ". 1 . 1 .");
}

}  // namespace
