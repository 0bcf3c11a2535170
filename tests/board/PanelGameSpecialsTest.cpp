/*
 * Checks how removed specials become queued effects and how queued effects mark the board.
 * do_clear_symbol_add_needing turns a removed piece and its clear record into ToolNeed entries in
 * tool_needs, or in tool_needs_later for a wheel. do_clear_tool_needing then runs one group of
 * that queue and writes causes into clear_records; of_run_tool_needs is another runner over the
 * same queue. Many tests call these steps by hand on a small board, so they clear or refill the
 * queue themselves, while others swap two pieces and let the frames run.
 */
#include "board/PanelGame.h"

#include "board/ClearRecord.h"
#include "board/ToolNeed.h"
#include "common/DisplayRandom.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include "tests/support/BoardPlayTest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

class PanelGameSpecialsTest : public BoardPlayTest {
protected:
    bool openMoves(const std::vector<std::string>& picture, const std::function<void(LevelScreen&)>& edit = {}) {
        // Twenty moves are far more than the single swap a test here makes, so the level cannot
        // run out of moves.
        return openBoard(BoardText(picture).key("moves_total", "20"), edit);
    }

    // Gives the board's own queue, which the tests clear, fill and filter directly. A reference to
    // one of its entries must not be used after the queue has changed.
    static std::vector<ToolNeed>& needs() { return g->screen->tool_needs; }

    // The fish sprites on the effect plate.
    int fishOnScreen() const {
        int count = 0;
        for (const engine::Node* child : board().plates.effect_plate->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            // The cast drops children that are not sprites, and rfind with position 0 matches just
            // names that begin with fish.
            count += sprite != nullptr && sprite->getResourceName().rfind("fish", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    // A removed piece of colour 1 with the special, as the clear round hands it over.
    static Cell removedSpecial(int tool, int tool_state = BOMB_NONE) {
        Cell before;
        // A colour bomb or a wheel has no colour of its own and gets SYMBOL_HOLDER; the other
        // specials get colour 1.
        before.symbol = tool == TOOL_SAME || tool == TOOL_WHEEL ? SYMBOL_HOLDER : 1;
        before.tool = tool;
        before.tool_state = tool_state;
        return before;
    }
};

// One removed piece with the causes that removed it. An empty kinds list means that nothing may be
// queued and the call must answer false.
struct NeedCase {
    const char* name;
    Cell before;
    std::vector<ClearCause> causes;
    std::vector<int> kinds;  // the queued kinds, in queue order
};

TEST_F(PanelGameSpecialsTest, ARemovedSpecialQueuesItsEffect) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    Cell surviving_bomb = removedSpecial(TOOL_BOMB, BOMB_ARMED);
    Cell after_first_blast;
    after_first_blast.symbol = 1;
    after_first_blast.tool = TOOL_BOMB;
    after_first_blast.tool_state = BOMB_BLASTED;
    Cell consumed = removedSpecial(TOOL_ROW);
    consumed.no_second_blast = true;
    // The result depends on the piece's state and on the cause together. A fish hit normally adds
    // a fish blast, while one hit by a fish pair adds a bomb. A block blast, or a piece marked
    // no_second_blast, queues nothing.
    const NeedCase cases[] = {
        {"row line", removedSpecial(TOOL_ROW), {CAUSE_HIT}, {NEED_ROW_LINE}},
        {"column line", removedSpecial(TOOL_COL), {CAUSE_HIT}, {NEED_COL_LINE}},
        {"bomb after its first blast", removedSpecial(TOOL_BOMB, BOMB_BLASTED), {CAUSE_HIT}, {NEED_BOMB}},
        {"big bomb", removedSpecial(TOOL_BOMB, BOMB_BIG_ARMED), {CAUSE_HIT}, {NEED_BIG_BOMB}},
        {"colour bomb", removedSpecial(TOOL_SAME), {CAUSE_HIT}, {NEED_SAME}},
        {"plain fish", removedSpecial(TOOL_FISH), {CAUSE_HIT}, {NEED_FISH, NEED_FISH_BLAST}},
        {"fish hit by fish", removedSpecial(TOOL_FISH), {CAUSE_FISH_FISH}, {NEED_FISH, NEED_BOMB}},
        {"special under a block blast", removedSpecial(TOOL_BOMB, BOMB_ARMED), {CAUSE_BLOCK_BLAST}, {}},
        {"special a combination consumed", consumed, {CAUSE_HIT}, {}},
    };
    // A default cell stands for the place after the piece is gone.
    Cell empty;
    for (const NeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        needs().clear();
        ClearRecord record;
        for (const ClearCause cause : c.causes) {
            record.of_add_cause(cause);
        }
        EXPECT_EQ(board().do_clear_symbol_add_needing(c.before, empty, 2, 2, record), !c.kinds.empty());
        ASSERT_EQ(needs().size(), c.kinds.size());
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            // Compared by index, because the order in the queue matters as well as its content.
            EXPECT_EQ(needs()[i].kind, c.kinds[i]);
            EXPECT_EQ(needs()[i].pos, CellPos(2, 2));
        }
    }

    // A bomb that survives its first blast goes off once now.
    needs().clear();
    ClearRecord hit;
    hit.of_add_cause(CAUSE_HIT);
    // Here the cell after the hit still holds the bomb, so the blast is recognised by its change
    // from BOMB_ARMED to BOMB_BLASTED and not by its disappearance.
    EXPECT_TRUE(board().do_clear_symbol_add_needing(surviving_bomb, after_first_blast, 2, 2, hit));
    ASSERT_EQ(needs().size(), 1u);
    EXPECT_EQ(needs()[0].kind, NEED_BOMB);
}

TEST_F(PanelGameSpecialsTest, AQueuedFishAimsAsManyTargetsAsItsCauseGivesIt) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    const Cell empty;
    for (const ClearCause cause : {CAUSE_HIT, CAUSE_FISH_FISH}) {
        needs().clear();
        ClearRecord record;
        record.of_add_cause(cause);
        board().do_clear_symbol_add_needing(removedSpecial(TOOL_FISH), empty, 2, 2, record);
        ASSERT_FALSE(needs().empty());
        const ToolNeed& fish = needs().front();
        // A plain hit sends one missile, a fish pair three, with a sprite for each target.
        const std::size_t expected = cause == CAUSE_FISH_FISH ? 3 : 1;
        EXPECT_EQ(fish.fish_targets.size(), expected);
        EXPECT_EQ(fish.fish_sprites.size(), expected);
        EXPECT_EQ(fish.carry_color, 1);
        // Takes the sprites off the plate, so that the next cause starts without them.
        for (engine::Sprite* sprite : fish.fish_sprites) {
            sprite->removeFromParent();
        }
    }
}

TEST_F(PanelGameSpecialsTest, ASpecialSetOffByAWindOrCarriedByAFishQueuesWhatItCarries) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    const Cell empty;
    ClearRecord wind;
    wind.of_add_cause(CAUSE_WIND);
    board().do_clear_symbol_add_needing(removedSpecial(TOOL_SAME), empty, 2, 2, wind);
    ASSERT_EQ(needs().size(), 1u);
    EXPECT_TRUE(needs()[0].by_wind);
    // A wind supplies no partner piece to name a colour, so one must have been chosen by the time
    // the entry is queued; 0 or more counts as a colour.
    EXPECT_GE(needs()[0].same_color, 0);

    needs().clear();
    Cell plain;
    plain.symbol = 3;
    ClearRecord landing;
    landing.of_add_cause(CAUSE_FISH);
    // The landing fish carries a bomb. It is queued as an ordinary NEED_BOMB at follow_pos, (3,
    // 1), and not at (2, 2) where the piece was removed, and it takes the colour 3 of that piece.
    landing.follow_kind = NEED_FISH_BOMB;
    landing.follow_pos = CellPos(3, 1);
    EXPECT_TRUE(board().do_clear_symbol_add_needing(plain, empty, 2, 2, landing));
    ASSERT_EQ(needs().size(), 1u);
    EXPECT_EQ(needs()[0].kind, NEED_BOMB);
    EXPECT_EQ(needs()[0].pos, CellPos(3, 1));
    EXPECT_EQ(needs()[0].color, 3);
}

TEST_F(PanelGameSpecialsTest, ARemovedWheelWaitsForTheEndOfTheTurn) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    Cell wheel = removedSpecial(TOOL_WHEEL);
    wheel.wheel_kind = 4;
    wheel.wheel_arg = 3;
    ClearRecord record;
    record.of_add_cause(CAUSE_HIT);
    // Answers false although an effect was recorded, because nothing was added to the queue of the
    // current round. The wheel's argument 3 becomes the direction of the later run.
    EXPECT_FALSE(board().do_clear_symbol_add_needing(wheel, Cell(), 2, 2, record));
    EXPECT_TRUE(needs().empty());
    ASSERT_EQ(g->screen->tool_needs_later.size(), 1u);
    const ToolNeed& run = g->screen->tool_needs_later.front();
    EXPECT_EQ(run.kind, NEED_WHEEL_BOMB);
    EXPECT_EQ(run.wheel_direction, 3);
    EXPECT_NE(run.wheel_sprite, nullptr);
}

TEST_F(PanelGameSpecialsTest, AMatchedLinePieceClearsItsRowInTheNextRound) {
    // The swap lines up the 1s of row 1, one of them a row line; the refill of this seed makes no cascade.
    DisplayRandom::of_seed_all(1);
    ASSERT_TRUE(openMoves(BoardText::with(kTwoMoves, {1, 1}, "1r")));
    swap({0, 2}, {1, 2});
    // Stops in the frame that empties the first matched cell, before the queued line clears the
    // rest. The check below relies on colours() listing the rows from the top with six characters
    // each, separator included: offset 18 is the fourth row listed, which is row 1 counted from
    // the bottom.
    for (int frame = 0; frame < 120 && cell(1, 0).symbol >= 0; ++frame) {
        TestDriver::step();
    }
    // The round removed the three 1s and queued the line; the rest of the row is still there.
    EXPECT_EQ(colours().substr(18, 5), "...41");
    ASSERT_TRUE(settle());
    // The three matched 1s and the two other pieces of the row make 5; the line does not count the
    // already emptied cells again. The match and the line need a round each, hence at least 2.
    EXPECT_EQ(g->target->turn_cleared, 5);
    EXPECT_GE(g->target->turn_rounds, 2);
    EXPECT_TRUE(needs().empty());
    EXPECT_EQ(emptyCells(), 0);
}

TEST_F(PanelGameSpecialsTest, AThreeRowsEffectRunsTwiceTheSecondTimeTurned) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    ToolNeed rows(NEED_THREE_ROWS);
    rows.pos = CellPos(2, 2);
    rows.stage = 1;
    needs().push_back(rows);
    // The argument chooses the group of kinds to run, and the answer is the number of records run.
    // A first-stage record is replaced in the queue by its turned version with stage 2, so it
    // needs a second call.
    EXPECT_EQ(board().do_clear_tool_needing(1), 1);
    ASSERT_EQ(needs().size(), 1u);
    EXPECT_EQ(needs()[0].kind, NEED_THREE_COLS);
    EXPECT_EQ(needs()[0].stage, 2);
    // Three rows through row 2 mark every cell of rows 1 to 3.
    EXPECT_FALSE(g->screen->clear_records[1][4].is_empty());
    EXPECT_TRUE(g->screen->clear_records[0][4].is_empty());

    // The second pass goes through columns 1 to 3, so row 0, which the first pass left alone, is
    // now marked at column 3.
    EXPECT_EQ(board().do_clear_tool_needing(1), 1);
    EXPECT_TRUE(needs().empty());
    EXPECT_FALSE(g->screen->clear_records[0][3].is_empty());
}

TEST_F(PanelGameSpecialsTest, EachGroupRunsOnlyItsOwnKinds) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    // Both colour fields are filled for all four kinds, so that one loop can build them.
    for (const int kind : {NEED_ROW_LINE, NEED_SAME, NEED_FISH, NEED_BOMB}) {
        ToolNeed need(kind);
        need.pos = CellPos(2, 2);
        need.same_color = 1;
        need.carry_color = 1;
        needs().push_back(need);
    }
    // Group 1 runs the line and the bomb and leaves the other two queued. Group 3 then takes the
    // colour bomb and group 2 the fish, and a last call on the empty queue answers 0.
    EXPECT_EQ(board().do_clear_tool_needing(1), 2);
    ASSERT_EQ(needs().size(), 2u);
    EXPECT_EQ(board().do_clear_tool_needing(3), 1);
    ASSERT_EQ(needs().size(), 1u);
    EXPECT_EQ(needs()[0].kind, NEED_FISH);
    EXPECT_EQ(board().do_clear_tool_needing(2), 1);
    EXPECT_TRUE(needs().empty());
    EXPECT_EQ(board().do_clear_tool_needing(1), 0);
}

// The answer is a code, not a count. In these cases 0 means nothing ran, 1 that ordinary records
// ran, with or without colour bombs, 2 that fish ran, and 3 that just colour bombs ran.
struct RunNeedsCase {
    const char* name;
    std::vector<int> kinds;  // queued in this order
    bool fish_only;
    int answer;
    std::vector<int> left;  // the kinds still queued afterwards
    bool shakes;
};

// The older runner of the queue: which records it runs, what it answers and what stays queued.
TEST_F(PanelGameSpecialsTest, TheOlderQueueRunnerRunsItsRecordsAndAnswersWhatRan) {
    const RunNeedsCase cases[] = {
        {"nothing queued", {}, false, 0, {}, false},
        {"ordinary and same colour", {NEED_ROW_LINE, NEED_SAME}, false, 1, {}, true},
        {"a line alone does not shake", {NEED_COL_LINE}, false, 1, {}, false},
        {"only same colour", {NEED_SAME_LINE, NEED_SAME}, false, 3, {}, true},
        {"fish alone, the rest stays", {NEED_BOMB, NEED_FISH}, true, 2, {NEED_BOMB}, false},
        {"fish only with no fish", {NEED_ROW_LINE}, true, 0, {NEED_ROW_LINE}, false},
        // The first pass of three rows stays for its turned second pass.
        {"three rows", {NEED_THREE_ROWS}, false, 1, {NEED_THREE_COLS}, false},
    };
    for (const RunNeedsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened anew for each case, since records left in the queue by one case would run in the
        // next.
        ASSERT_TRUE(openMoves(kTwoMoves));
        for (const int kind : c.kinds) {
            ToolNeed need(kind);
            need.pos = CellPos(2, 2);
            need.same_color = 1;
            need.carry_color = 1;
            // First stage, which matters for the three-rows case: it has to stay queued as its
            // turned second pass.
            need.stage = 1;
            needs().push_back(need);
        }
        const double shaken = board().display.last_shake_time;
        TestDriver::advance(2.1);  // past the shake's own 2 s throttle
        EXPECT_EQ(board().of_run_tool_needs(c.fish_only), c.answer);
        std::vector<int> left;
        for (const ToolNeed& need : needs()) {
            left.push_back(need.kind);
        }
        EXPECT_EQ(left, c.left);
        TestDriver::advance(0.2);
        // A new shake starts at least 2.1 s after the stored time, so a limit of 2 s tells it from
        // an earlier one.
        EXPECT_EQ(board().display.last_shake_time > shaken + 2, c.shakes);
        if (c.fish_only && c.answer == 2) {
            EXPECT_GT(fishOnScreen(), 0);  // aimed anew, with sprites of their own
        }
    }
}

// A colour bomb's targets that become lines show as new specials once its beams have had their time.
TEST_F(PanelGameSpecialsTest, TheOlderQueueRunnerShowsTheTargetsOfAColourBombWithALineAsNewSpecials) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    ToolNeed need(NEED_SAME_LINE);
    need.pos = CellPos(2, 2);
    // Takes the colour from the target itself, so that the hand-made record matches the piece at
    // (3, 3).
    need.same_color = cell(3, 3).symbol;
    need.same_targets = {CellPos(3, 3)};
    needs().push_back(need);
    const auto movies = [this] {
        int count = 0;
        for (const engine::Node* child : board().plates.effect_plate->getChildren()) {
            // Checks the name and the position, so an effect of the same name on another cell is
            // not counted.
            count += child->getName() == "eff_hecheng" &&
                             child->getPosition() == board().of_cell_center(3, 3) ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(board().of_run_tool_needs(false), 3);
    // Stops 0.1 s before the wait is over; the next advance of 0.15 s ends 0.05 s after it. The
    // movie must start between the two.
    TestDriver::advance(board().display.clear_wait - 0.1);
    EXPECT_EQ(movies(), 0);
    TestDriver::advance(0.15);
    EXPECT_EQ(movies(), 1);
}

TEST_F(PanelGameSpecialsTest, ReaimedFishLeaveNoOldSpritesAndNeverShareATarget) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    const Cell empty;
    ClearRecord record;
    record.of_add_cause(CAUSE_FISH_FISH);
    board().do_clear_symbol_add_needing(removedSpecial(TOOL_FISH), empty, 2, 2, record);
    board().do_clear_symbol_add_needing(removedSpecial(TOOL_FISH), empty, 3, 3, record);
    // Two fish pairs with three missiles each.
    EXPECT_EQ(fishOnScreen(), 6);
    // Only the missiles are looked at here.
    needs().erase(std::remove_if(needs().begin(), needs().end(), [](const ToolNeed& need) { return need.kind != NEED_FISH; }),
                  needs().end());
    // Group 2 holds the missiles. The answer is 2 because it counts queue records, not the six
    // fish they send.
    EXPECT_EQ(board().do_clear_tool_needing(2), 2);
    // The sprites made when they were queued are gone; the flying ones are those of the new aim.
    EXPECT_EQ(fishOnScreen(), 6);
    // Six fish causes in total, with at most one per cell, mean six different targets. Either
    // check alone would miss a shared target or a lost fish.
    int aimed = 0;
    for (const auto& row : g->screen->clear_records) {
        for (const ClearRecord& record : row) {
            aimed += static_cast<int>(std::count(record.causes.begin(), record.causes.end(), CAUSE_FISH));
        }
    }
    EXPECT_EQ(aimed, 6);
    for (const auto& row : g->screen->clear_records) {
        for (const ClearRecord& record : row) {
            EXPECT_LE(std::count(record.causes.begin(), record.causes.end(), CAUSE_FISH), 1);
        }
    }
    TestDriver::advance(2);
    EXPECT_EQ(fishOnScreen(), 0);
}

TEST_F(PanelGameSpecialsTest, FishFlyToTheGoalCells) {
    const BoardText text = BoardText(kTwoMoves)
                               .key("moves_total", "20")
                               .key("target_jelly", "2")
                               .layer("jelly", {"00000", "00000", "00000", "00000", "10001"});
    ASSERT_TRUE(openBoard(text));
    // Made without targets or sprites, so the fish have to be aimed when the record runs.
    ToolNeed first(NEED_FISH);
    first.pos = CellPos(2, 2);
    first.carry_color = 1;
    ToolNeed second = first;
    second.pos = CellPos(3, 3);
    needs() = {first, second};
    // The last text row is row 0, so the two jellies lie at (0, 0) and (0, 4). Each of the two
    // fish has one target, and both cells are hit only if they pick different ones.
    EXPECT_EQ(board().do_clear_tool_needing(2), 2);
    EXPECT_FALSE(g->screen->clear_records[0][0].is_empty());
    EXPECT_FALSE(g->screen->clear_records[0][4].is_empty());
    EXPECT_TRUE(g->screen->clear_records[0][0].has_cause(CAUSE_FISH));
    ASSERT_TRUE(settle());
}

TEST_F(PanelGameSpecialsTest, AColourBombWithALineTurnsItsColourIntoLinesThatFire) {
    // The pair sits in row 2; the colour bomb takes the line's colour.
    ASSERT_TRUE(openMoves(BoardText::with(BoardText::with(BoardText::dead(5, 5), {2, 1}, "S"), {2, 2}, "2r")));
    // The colours are counted before the swap, because the 2s are gone once the board has settled.
    const std::string before = colours();
    const int twos = static_cast<int>(std::count(before.begin(), before.end(), '2'));
    swap({2, 1}, {2, 2});
    bool converted = false;
    // The new lines exist for a short while only, so each frame is searched, for up to 600 frames.
    // After settling there would be nothing left to find.
    for (int frame = 0; frame < 600 && !converted; ++frame) {
        TestDriver::step();
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 5; ++col) {
                const Cell& c = cell(row, col);
                converted = converted || (c.symbol == 2 && c.is_line_tool() && c.blasted_once);
            }
        }
    }
    EXPECT_TRUE(converted);
    ASSERT_TRUE(settle());
    // Every 2 went, and their lines took more than the 2s alone.
    EXPECT_GT(g->target->turn_cleared, twos);
    EXPECT_EQ(emptyCells(), 0);
}

TEST_F(PanelGameSpecialsTest, TheDoubleColourBombSweepsItsTargetsAndEmptiesItsRecord) {
    ASSERT_TRUE(openMoves(kTwoMoves));
    // This effect has one record of its own on the screen, outside the queue. It is reused, so
    // running it must reset the record rather than remove it.
    ToolNeed& sweep = *g->screen->same_same_need;
    sweep.kind = NEED_SAME_SAME;
    sweep.pos = CellPos(2, 2);
    sweep.pos2 = CellPos(2, 2);
    sweep.pos3 = CellPos(2, 3);
    // The third target lies outside the 5 x 5 board and must be passed over without harm to the
    // other two.
    sweep.board_targets = {{0, 0}, {4, 4}, {9, 9}};
    EXPECT_FLOAT_EQ(board().do_clear_double_same(), 0.4f);
    EXPECT_TRUE(g->screen->clear_records[0][0].has_cause(CAUSE_SAME_COLOR));
    EXPECT_TRUE(g->screen->clear_records[4][4].has_cause(CAUSE_SAME_COLOR));
    // 2.83 cells from the bomb: 0.1 x 2.83 - 0.1.
    EXPECT_NEAR(g->screen->clear_records[0][0].effect_delay, 0.183f, 1e-3);
    // NEED_NONE marks the record as free, and the emptied target list keeps a later sweep from
    // hitting the old cells again.
    EXPECT_EQ(sweep.kind, NEED_NONE);
    EXPECT_TRUE(sweep.board_targets.empty());
    EXPECT_EQ(soundsPlayed("tovelbraskquorp_sound/sound_tool_samesame.mp3"), 1);
}

}  // namespace
