/*
 * Pins down the behaviour of Cell, the record for one square of a tile-matching board: its
 * defaults, its rules for moving and passing walls, its copy operations and the picture names it
 * hands out. Small builders start from a default Cell and set a few fields, so a test states just
 * what differs from an ordinary empty square. The larger tests are tables of cells with expected
 * answers, walked by a loop that labels a failure with its row. Tests share no cells; the coin
 * test does use the process-wide rand state and therefore seeds it before drawing.
 */
#include "level/Cell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Default-constructs a cell, lets the callback change it in place and returns it by value. Fields
// the callback leaves alone keep their defaults, notably map at 1, and many expectations below
// depend on that.
Cell make(const std::function<void(Cell&)>& setup) {
    Cell cell;
    setup(cell);
    return cell;
}

// The first argument goes straight into symbol without a range check, which is why callers can
// also pass SYMBOL_HOLDER to get a special that has no colour.
Cell piece(int color, int tool = TOOL_NONE) {
    return make([=](Cell& c) { c.symbol = color; c.tool = tool; });
}

// The default colour of -1 matches the field's own default, so leaving it out gives an uncoloured
// stone. Passing hp 0 is allowed and is how the tests build a stone that is used up.
Cell stone(int type, int hp, int color = -1) {
    return make([=](Cell& c) {
        c.symbol = SYMBOL_STONE;
        c.stone_type = type;
        c.hp = hp;
        c.stone_color = color;
    });
}

// Movable stones keep their kind and strength in move_type and move_hp, not in stone_type and hp.
// Filling the wrong pair would leave the cell at its defaults for the family under test.
Cell moveStone(int type, int hp, int bottle_color = -1) {
    return make([=](Cell& c) {
        c.symbol = SYMBOL_MOVE_STONE;
        c.move_type = type;
        c.move_hp = hp;
        c.bottle_color = bottle_color;
    });
}

// Sets the four bars of this one cell. A wall between two squares can be recorded on either side,
// and the neighbour's bars are left untouched here.
void wallIn(Cell& cell) {
    cell.bar_up = cell.bar_down = cell.bar_left = cell.bar_right = true;
}

TEST(CellRecord, DefaultIsAPlayableEmptyCell) {
    const Cell cell;
    EXPECT_EQ(cell.map, 1);
    EXPECT_EQ(cell.symbol, SYMBOL_SPACE);
    EXPECT_EQ(cell.tool, TOOL_NONE);
    // Adds up the layers that can lie on a square, so a single comparison with 0 covers a default
    // cell carrying none of them.
    EXPECT_EQ(cell.lock + cell.oil + cell.wind + cell.moveoil + cell.jelly + cell.covered, 0);
    EXPECT_EQ(cell.haveobstacle, "0");
    EXPECT_TRUE(cell.clearable);
    EXPECT_TRUE(cell.timer_hold);
    // Colour 0 is a real colour, so fields that hold a colour use -1 for "none". The row and
    // column links below follow the same convention, since 0 is a valid index there too.
    EXPECT_EQ(cell.last_drop_color, -1);
    EXPECT_EQ(cell.bear_origin, CellPos(-1, -1));
    EXPECT_EQ(cell.covering_row, -1);
    EXPECT_EQ(cell.covering_col, -1);
    EXPECT_EQ(cell.bigstone_row, -1);
    EXPECT_EQ(cell.bigstone_col, -1);
    EXPECT_EQ(cell.drop_type2, -1);
    EXPECT_EQ(cell.drop_chance, 1);
    EXPECT_EQ(cell.drop_chance2, -1);
    EXPECT_EQ(cell.stone_color, -1);
    EXPECT_EQ(cell.bottle_color, -1);
    EXPECT_EQ(cell.color2, -1);
    EXPECT_EQ(cell.wheel_arg, -1);
    EXPECT_TRUE(cell.is_space());
}

TEST(CellRecord, NeighboursComeRightLeftUpDown) {
    const auto around = CellPos::get_around(0, 0);
    // Vector comparison depends on order, so this fixes the sequence as well as the set of
    // neighbours. Read with the test's name, the second coordinate grows to the right and the
    // first grows upwards: from (0, 0), "up" is (1, 0).
    const std::vector<CellPos> expected = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    EXPECT_EQ(std::vector<CellPos>(around.begin(), around.end()), expected);
}

TEST(CellRecord, CopyOwnsItsListsAndLetter) {
    Cell source;
    source.from_cells = {{3, 4}};
    source.to_cells = {{1, 1}};
    source.haveobstacle = "K";
    // The copy is taken first and its two lists and its letter are changed afterwards. If copies
    // shared storage, the extra entry, the emptied list or the new letter would show up in source.
    Cell copy = source;
    copy.from_cells.push_back({5, 5});
    copy.to_cells.clear();
    copy.haveobstacle = "A";
    EXPECT_EQ(source.from_cells, std::vector<CellPos>{CellPos(3, 4)});
    EXPECT_EQ(source.to_cells.size(), 1u);
    EXPECT_EQ(source.haveobstacle, "K");
}

// Tests of how a cell may take part in a move; the columns follow the names.
struct MoveCase {
    const char* name;
    Cell cell;
    // Rows fill these flags by position, and they are all bool, so swapping two members would
    // compile and silently shift the expected answers. The loop below compares them in this same
    // order.
    bool can_move, can_move_free, is_stuck, can_exchange, can_clear, is_plain, is_plain_or_space, is_space;
};

TEST(CellTests, MoveSwapAndClearOnTypicalCells) {
    // The columns are not opposites of one another. A wall below leaves can_move true yet makes
    // the cell stuck, while an empty cell can't move and isn't stuck either. can_move_free ignores
    // walls: a walled plain piece gives move false, free true. Walls also stop a plain piece from
    // being exchanged, but not a walled fish. Moving oil blocks the exchange alone, whereas
    // ordinary oil blocks movement too. With map at 0 or 5 the cell is stuck and is_space is
    // false, even when its symbol is still the default space.
    const std::vector<MoveCase> cases = {
        // name                                   move  free  stuck exch  clear plain p|sp  space
        {"plain piece", piece(2), true, true, false, true, true, true, true, false},
        {"empty cell", Cell(), false, false, false, false, false, false, true, true},
        {"locked piece", make([](Cell& c) { c.symbol = 1; c.lock = 1; }),
         false, false, true, false, true, false, false, false},
        {"oily piece", make([](Cell& c) { c.symbol = 1; c.oil = 1; }),
         false, false, true, false, true, false, false, false},
        {"piece with moving oil", make([](Cell& c) { c.symbol = 1; c.moveoil = 1; }),
         true, true, false, false, true, true, true, false},
        {"stone", stone(STONE_PLAIN, 2), false, false, true, false, true, false, false, false},
        {"chocolate", make([](Cell& c) { c.symbol = SYMBOL_CHOCOLATE; c.chocolate = 1; }),
         false, false, true, false, true, false, false, false},
        {"goods", make([](Cell& c) { c.symbol = SYMBOL_GOODS_12; }),
         true, true, false, true, false, false, false, false},
        {"row piece", piece(3, TOOL_ROW), true, true, false, true, true, false, false, false},
        {"walled plain piece", make([](Cell& c) { c.symbol = 2; wallIn(c); }),
         false, true, true, false, true, true, true, false},
        {"walled fish", make([](Cell& c) { c.symbol = 2; c.tool = TOOL_FISH; wallIn(c); }),
         false, true, true, true, true, false, false, false},
        {"walled colour bomb", make([](Cell& c) { c.symbol = SYMBOL_HOLDER; c.tool = TOOL_SAME; wallIn(c); }),
         false, true, true, false, true, false, false, false},
        {"wall below only", make([](Cell& c) { c.symbol = 2; c.bar_down = true; }),
         true, true, true, true, true, true, true, false},
        {"static move stone", moveStone(MOVE_STATIC, 2), true, true, false, false, true, false, false, false},
        {"move stone", moveStone(MOVE_STONE, 2), true, true, false, true, true, false, false, false},
        {"spinning wind", make([](Cell& c) { c.wind = WIND_SPINNING; }),
         false, false, true, false, false, false, false, false},
        {"bomb waiting for its second blast", make([](Cell& c) {
             c.symbol = 2;
             c.tool = TOOL_BOMB;
             c.tool_state = BOMB_BLASTED;
             // With clearable off, the piece must survive clearing until its next blast, yet the
             // row still expects it to move and be exchanged like an ordinary special.
             c.clearable = false;
         }),
         true, true, false, true, false, false, false, false},
        {"no cell", make([](Cell& c) { c.symbol = 2; c.map = 0; }),
         false, false, true, false, false, false, false, false},
        {"terrain code 5", make([](Cell& c) { c.map = 5; }), false, false, true, false, false, false, false, false},
    };
    // EXPECT checks don't stop the test, so one run reports each wrong column of each row, and the
    // streamed name tells which row it was.
    for (const MoveCase& m : cases) {
        const Cell& c = m.cell;
        EXPECT_EQ(c.can_move(), m.can_move) << m.name;
        EXPECT_EQ(c.can_move_free(), m.can_move_free) << m.name;
        EXPECT_EQ(c.is_stuck(), m.is_stuck) << m.name;
        EXPECT_EQ(c.can_exchange(), m.can_exchange) << m.name;
        EXPECT_EQ(c.can_clear(), m.can_clear) << m.name;
        EXPECT_EQ(c.is_plain(), m.is_plain) << m.name;
        EXPECT_EQ(c.is_plain_or_space(), m.is_plain_or_space) << m.name;
        EXPECT_EQ(c.is_space(), m.is_space) << m.name;
    }
}

struct PassCase {
    const char* name;
    // Receives both cells because a wall between them may be stored on the source or on the
    // destination.
    std::function<void(Cell& from, Cell& to)> walls;
    // 1 is a straight drop from the cell above, 2 comes from the upper left and 3 from the upper
    // right.
    int direction;
    bool passes;
};

TEST(CellTests, PassingWallsStraightAndDiagonally) {
    // A diagonal step has two routes round the corner and passes if one is open. From the upper
    // left, "across then down" crosses the source's right wall and the destination's roof, while
    // "down then across" crosses the source's floor and the destination's left wall. With bar_down
    // on the source and bar_left on the destination, the second route is shut but the first is
    // free, so the step passes. From the upper right the sides are mirrored, which is why the
    // destination's left wall has no effect there.
    const std::vector<PassCase> cases = {
        {"open, straight", [](Cell&, Cell&) {}, 1, true},
        {"floor of the upper cell", [](Cell& f, Cell&) { f.bar_down = true; }, 1, false},
        {"roof of the lower cell", [](Cell&, Cell& t) { t.bar_up = true; }, 1, false},
        {"from upper left, across then down", [](Cell& f, Cell& t) { f.bar_down = true; t.bar_left = true; }, 2,
         true},
        {"from upper left, down then across", [](Cell& f, Cell& t) { f.bar_right = true; t.bar_up = true; }, 2,
         true},
        {"from upper left, both routes shut", [](Cell& f, Cell&) { f.bar_right = true; f.bar_down = true; }, 2,
         false},
        {"from upper left, both routes shut here", [](Cell&, Cell& t) { t.bar_up = true; t.bar_left = true; }, 2,
         false},
        {"from upper right, across then down", [](Cell& f, Cell& t) { f.bar_down = true; t.bar_right = true; }, 3,
         true},
        {"from upper right, both routes shut", [](Cell& f, Cell& t) { f.bar_left = true; t.bar_right = true; f.bar_down = true; },
         3, false},
        {"from upper right, left wall does not matter", [](Cell&, Cell& t) { t.bar_left = true; }, 3, true},
        {"walled-in source", [](Cell& f, Cell&) { wallIn(f); }, 1, false},
    };
    for (const PassCase& pass : cases) {
        // The source has to hold something movable, otherwise can_pass refuses whatever the walls
        // are and the table would prove nothing about them.
        Cell from = piece(1);
        Cell to;
        pass.walls(from, to);
        EXPECT_EQ(to.can_pass(from, pass.direction), pass.passes) << pass.name;
    }
    // Neither side has walls here, so the refusals come from the source alone: a fixed stone can't
    // fall, and an empty cell has nothing to pass on.
    Cell to;
    EXPECT_FALSE(to.can_pass(stone(STONE_PLAIN, 1), 1));
    EXPECT_FALSE(to.can_pass(Cell(), 1));
}

TEST(CellTests, FamilyTests) {
    EXPECT_TRUE(stone(STONE_LOTUS, 1).is_lotus());
    // The type by itself isn't enough: with hp at 0 the stone no longer counts as a lotus. The
    // bottle check further down follows the same rule with move_hp.
    EXPECT_FALSE(stone(STONE_LOTUS, 0).is_lotus());
    EXPECT_TRUE(stone(STONE_BIG, 1).is_bigstone());
    EXPECT_TRUE(stone(STONE_FIREFLY, 3).is_firefly());
    EXPECT_TRUE(stone(STONE_MUSHROOM, 2).is_mushroom());
    // The corners of a large stone have separate type values, and the family test must accept them
    // while rejecting corners of the other size.
    EXPECT_TRUE(stone(STONE_10_LOWER_LEFT, 3).is_stone_10());
    EXPECT_TRUE(stone(STONE_10_LOWER_RIGHT, 1).is_stone_10());
    EXPECT_FALSE(stone(STONE_20_LOWER_LEFT, 3).is_stone_10());
    EXPECT_TRUE(stone(STONE_20_LOWER_RIGHT, 3).is_stone_20());
    // The argument is compared with the factory's stone_color, so a factory of colour 4 answers
    // true for 4 and false for 3.
    EXPECT_TRUE(stone(STONE_FACTORY, 2, 4).is_factory_color(4));
    EXPECT_FALSE(stone(STONE_FACTORY, 2, 4).is_factory_color(3));
    EXPECT_TRUE(moveStone(MOVE_BOTTLE, 2).is_bottle());
    EXPECT_FALSE(moveStone(MOVE_BOTTLE, 0).is_bottle());
    EXPECT_TRUE(moveStone(MOVE_GHOST, 1).is_ghost());
    EXPECT_TRUE(make([](Cell& c) { c.symbol = SYMBOL_GOODS_13; }).is_goods());
    // Matching symbol and type don't help when map is something other than a playable square: 2
    // rules out the goods here, and 0 rules out the lotus below.
    EXPECT_FALSE(make([](Cell& c) { c.symbol = SYMBOL_GOODS_13; c.map = 2; }).is_goods());
    EXPECT_FALSE(make([](Cell& c) { c.symbol = SYMBOL_STONE; c.stone_type = STONE_LOTUS; c.hp = 1; c.map = 0; })
                     .is_lotus());

    // Colour 7 is used on purpose with the basic specials, as it lies beyond the colours that have
    // swap pictures but must still be accepted here.
    for (const int tool : {TOOL_ROW, TOOL_COL, TOOL_BOMB, TOOL_FISH}) {
        EXPECT_TRUE(piece(7, tool).is_basic_tool()) << tool;
    }
    for (const int tool : {TOOL_NONE, TOOL_ROW_OLD, TOOL_SAME, TOOL_WHEEL, TOOL_TIMER_BOMB}) {
        EXPECT_FALSE(piece(7, tool).is_basic_tool()) << tool;
    }
    // A basic tool needs a coloured piece, so a holder with a row tool fails. is_line_tool looks
    // at the tool without asking for a colour, and therefore accepts a holder with a column tool.
    EXPECT_FALSE(piece(SYMBOL_HOLDER, TOOL_ROW).is_basic_tool());
    EXPECT_TRUE(piece(SYMBOL_HOLDER, TOOL_COL).is_line_tool());
    EXPECT_FALSE(piece(2, TOOL_BOMB).is_line_tool());
}

TEST(CellTests, ValueQueries) {
    EXPECT_EQ(piece(7).of_get_color(), 7);
    // A holder is a piece without a colour, so the colour query gives -1 while the tool query two
    // lines below still reports its special.
    EXPECT_EQ(piece(SYMBOL_HOLDER, TOOL_SAME).of_get_color(), -1);
    EXPECT_EQ(make([](Cell& c) { c.symbol = 2; c.map = 0; }).of_get_color(), -1);
    EXPECT_EQ(piece(SYMBOL_HOLDER, TOOL_SAME).of_get_tool(), TOOL_SAME);
    EXPECT_EQ(piece(3, TOOL_FISH).of_get_tool(), TOOL_FISH);
    // TOOL_CLEARED is a leftover mark from of_clear_content, so callers see it as no tool. A tool
    // value left on a stone is likewise hidden, because a stone isn't a piece.
    EXPECT_EQ(piece(3, TOOL_CLEARED).of_get_tool(), TOOL_NONE);
    EXPECT_EQ(make([](Cell& c) { c.symbol = SYMBOL_STONE; c.tool = TOOL_BOMB; }).of_get_tool(), TOOL_NONE);
}

TEST(CellTests, ColourAndPieceKinds) {
    struct Case {
        int symbol;
        bool colour;
        bool piece;
    };
    // Covers the edges of the two classes: 0 is a colour and not "empty", the random symbol counts
    // as a colour, and a holder is a piece without being a colour.
    const Case cases[] = {{SYMBOL_SPACE, false, false}, {0, true, true},  {SYMBOL_RANDOM_B, true, true},
                          {SYMBOL_HOLDER, false, true}, {SYMBOL_STONE, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Cell::is_color_kind(c.symbol), c.colour) << c.symbol;
        EXPECT_EQ(Cell::is_piece_kind(c.symbol), c.piece) << c.symbol;
    }
}

TEST(CellTests, RandomCoinOfASpecial) {
    // The flag says whether an odd random draw earns a coin. The line, fish and wheel specials
    // pay, while a timer bomb, a plain piece and a stone give 0 whatever is drawn.
    const std::vector<std::pair<Cell, bool>> cases = {
        {piece(2, TOOL_ROW), true},       {piece(2, TOOL_FISH), true}, {piece(SYMBOL_HOLDER, TOOL_WHEEL), true},
        {piece(2, TOOL_TIMER_BOMB), false}, {piece(2), false},          {stone(STONE_PLAIN, 1), false},
    };
    for (const auto& [cell, paysOnOdd] : cases) {
        for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
            // Seeds the generator, peeks at the first number and seeds again, so the call under
            // test draws that same number. The expected value is computed from the peek because
            // rand gives different sequences on different C libraries. An odd draw on a row piece,
            // for example, must return 1, and an even one 0.
            std::srand(seed);
            const bool odd = (std::rand() & 1) != 0;
            std::srand(seed);
            EXPECT_EQ(cell.of_get_rand_coin(), paysOnOdd && odd ? 1 : 0) << cell.symbol << "/" << cell.tool;
        }
    }
    // A cell that is no cell draws nothing.
    std::srand(8);
    // Remembers the first number after the seed. After reseeding and asking the cell, the next
    // rand must still return that number; had the call used up a draw, the sequence would have
    // moved on by one.
    const int next = std::rand();
    std::srand(8);
    EXPECT_EQ(make([](Cell& c) { c.symbol = 2; c.tool = TOOL_ROW; c.map = 0; }).of_get_rand_coin(), 0);
    EXPECT_EQ(std::rand(), next);
}

TEST(CellTests, SecondColourSwap) {
    Cell two = make([](Cell& c) { c.symbol = 2; c.color2 = 5; });
    // The two colours trade places and neither is lost: symbol 2 with color2 5 becomes 5 with 2,
    // so a second call would swap them back.
    EXPECT_TRUE(two.do_color2());
    EXPECT_EQ(two.symbol, 5);
    EXPECT_EQ(two.color2, 2);
    Cell one = piece(2);
    EXPECT_FALSE(one.do_color2());
    EXPECT_EQ(one.symbol, 2);
    // Having a second colour isn't sufficient. The holder's symbol is no colour, so there is
    // nothing to trade and the call reports false.
    Cell holder = make([](Cell& c) { c.symbol = SYMBOL_HOLDER; c.color2 = 1; });
    EXPECT_FALSE(holder.do_color2());
}

TEST(CellCopies, ClearContentLeavesThePlace) {
    Cell cell = make([](Cell& c) {
        c.symbol = 3;
        c.tool = TOOL_TIMER_BOMB;
        c.timer_count = 5;
        c.lock = 1;
        c.wind = WIND_SPINNING;
        c.havetool = TOOL_BOMB;
        c.haveobstacle = "K";
        c.collect_type = 2;
        c.jelly = 2;
        c.color2 = 4;
        c.spawner = true;
    });
    // Clearing empties what sits on the square but is no reset to a default cell: jelly, the
    // second colour and the spawner flag belong to what stays behind.
    EXPECT_TRUE(cell.of_clear_content());
    EXPECT_EQ(cell.symbol, SYMBOL_SPACE);
    // The tool becomes TOOL_CLEARED and not TOOL_NONE, and timer_hold ends up false although a new
    // cell starts with true. Code that compares a cleared cell with a default one has to allow for
    // both.
    EXPECT_EQ(cell.tool, TOOL_CLEARED);
    EXPECT_FALSE(cell.timer_hold);
    EXPECT_EQ(cell.timer_count + cell.lock + cell.wind + cell.havetool + cell.collect_type, 0);
    EXPECT_EQ(cell.haveobstacle, "0");
    EXPECT_EQ(cell.jelly, 2);
    EXPECT_EQ(cell.color2, 4);
    EXPECT_TRUE(cell.spawner);
}

TEST(CellCopies, CopyDynamicMovesOnlyTheContent) {
    const Cell from = make([](Cell& c) {
        c.symbol = SYMBOL_STONE;
        c.stone_type = STONE_CHARGE;
        c.hp = 50;
        c.stone_color = 3;
        c.charge_special = TOOL_COL;
        c.haveobstacle = "B";
        c.bigstone = 2;
        c.bigstone_anchor = 1;
        c.clearable = false;
        c.jelly = 3;
        c.spawner = true;
        c.covered = 1;
        c.last_drop_color = 2;
    });
    Cell to;
    // The target starts at its defaults, so a field still at its default afterwards was not
    // copied. The stone with its charge, letter and block data travels; jelly, spawner, cover and
    // last drop colour stay with the square.
    Cell::of_copy_dynamic(&from, &to);
    EXPECT_EQ(to.symbol, SYMBOL_STONE);
    EXPECT_EQ(to.stone_type, STONE_CHARGE);
    EXPECT_EQ(to.hp, 50);
    EXPECT_EQ(to.charge_special, TOOL_COL);
    EXPECT_EQ(to.haveobstacle, "B");
    EXPECT_EQ(to.bigstone, 2);
    EXPECT_EQ(to.bigstone_anchor, 1);
    EXPECT_FALSE(to.clearable);
    EXPECT_EQ(to.jelly, 0);
    EXPECT_FALSE(to.spawner);
    EXPECT_EQ(to.covered, 0);
    EXPECT_EQ(to.last_drop_color, -1);
    // There is nothing to assert here: the calls pass by returning, which fixes that either
    // pointer may be null.
    Cell::of_copy_dynamic(nullptr, &to);
    Cell::of_copy_dynamic(&from, nullptr);
}

TEST(CellCopies, CloneOfACoveredCellIsUncoveredAndUnlinked) {
    const Cell covered = make([](Cell& c) {
        c.symbol = SYMBOL_STONE;
        c.stone_type = STONE_COVERING;
        c.hp = 1;
        c.covered = 1;
        c.covering_anchor = 1;
        c.covering_need = 10;
        c.covering_row = 2;
        c.from_cells = {{4, 4}};
        c.to_cells = {{5, 5}};
        c.in_motion = true;
        c.jelly = 2;
        c.spawner = true;
    });
    // The caller owns the clone. It keeps the stone and the square's own features, such as jelly
    // and spawner, but loses the cover data, the cell lists and the motion flag, which tie the
    // original to its place on the board.
    const std::unique_ptr<Cell> clone = covered.of_clone();
    EXPECT_EQ(clone->covered, 0);
    EXPECT_EQ(clone->covering_anchor, 0);
    EXPECT_EQ(clone->covering_need, 0);
    EXPECT_EQ(clone->covering_row, -1);
    EXPECT_TRUE(clone->from_cells.empty());
    EXPECT_TRUE(clone->to_cells.empty());
    EXPECT_FALSE(clone->in_motion);
    EXPECT_EQ(clone->jelly, 2);
    EXPECT_TRUE(clone->spawner);
    EXPECT_EQ(clone->stone_type, STONE_COVERING);

    Cell target = covered;
    const Cell three = piece(3);
    // Copying onto an existing cell protects the target's own cover, lists and motion flag, while
    // the remaining state is replaced. Jelly therefore drops from 2 to 0 here, whereas
    // of_copy_dynamic would have left it at 2.
    Cell::of_copy_all(&three, &target);
    EXPECT_EQ(target.symbol, 3);
    EXPECT_EQ(target.covered, 1);
    EXPECT_EQ(target.from_cells.size(), 1u);
    EXPECT_TRUE(target.in_motion);
    EXPECT_EQ(target.jelly, 0);
}

TEST(CellCopies, ExchangeSwapsPiecesAndKeepsThePlaces) {
    Cell a = make([](Cell& c) { c.symbol = 1; c.tool = TOOL_ROW; c.jelly = 2; });
    Cell b = make([](Cell& c) { c.symbol = 4; c.lock = 1; c.exit = true; });
    // Works like two content copies in opposite directions: the row tool and the lock travel with
    // their pieces, while jelly stays on the first square and the exit on the second. A null cell
    // makes the call return false.
    EXPECT_TRUE(Cell::do_exchange(&a, &b));
    EXPECT_EQ(a.symbol, 4);
    EXPECT_EQ(a.lock, 1);
    EXPECT_EQ(a.tool, TOOL_NONE);
    EXPECT_EQ(a.jelly, 2);
    EXPECT_FALSE(a.exit);
    EXPECT_EQ(b.symbol, 1);
    EXPECT_EQ(b.tool, TOOL_ROW);
    EXPECT_EQ(b.jelly, 0);
    EXPECT_TRUE(b.exit);
    EXPECT_FALSE(Cell::do_exchange(&a, nullptr));
}

// ---- picture names

struct PictureCase {
    Cell cell;
    // Expected name when the argument is false; plain_face is the one for true. The two differ for
    // the row and column specials, where true yields the plain piece, as in row3.png against
    // f3.png.
    std::string normal;
    std::string plain_face;
};

TEST(CellPictures, SymbolPictureOfEveryKind) {
    // Names are a stem plus the numbers that select the picture. A plain stone of colour 2 with hp
    // 3 gives stone_color2_3.png, and without a colour it is stone3.png. For a bottle the number
    // is its colour and not its strength, so colour 4 gives bottle4.png. Several kinds share
    // batch_back_128.png whatever their hp or colour, so that name can't be used to tell them
    // apart.
    const std::vector<PictureCase> cases = {
        {piece(3), "f3.png", "f3.png"},
        {piece(3, TOOL_ROW), "row3.png", "f3.png"},
        {piece(3, TOOL_COL), "col3.png", "f3.png"},
        {piece(0, TOOL_BOMB), "bomb0.png", "bomb0.png"},
        {piece(5, TOOL_FISH), "fish5.png", "fish5.png"},
        {piece(1, TOOL_ADD_SECONDS), "f1.png", "f1.png"},
        {piece(1, TOOL_ADD_MOVES), "f1.png", "f1.png"},
        {piece(2, TOOL_TIMER_BOMB), "timer_bomb2.png", "timer_bomb2.png"},
        {piece(2, TOOL_EGG), "egg2.png", "egg2.png"},
        {piece(7, TOOL_LUCK), "luck7.png", "luck7.png"},
        {piece(2, TOOL_CLEARED), "f2.png", "f2.png"},
        {piece(2, TOOL_ROW_OLD), "", ""},
        {piece(2, TOOL_SAME), "", ""},
        {piece(2, TOOL_WHEEL), "", ""},
        {piece(SYMBOL_HOLDER, TOOL_SAME), "same.png", "same.png"},
        {piece(SYMBOL_HOLDER, TOOL_WHEEL), "wheel.png", "wheel.png"},
        {piece(SYMBOL_HOLDER, TOOL_NONE), "", ""},
        {stone(STONE_PLAIN, 3, 2), "stone_color2_3.png", "stone_color2_3.png"},
        {stone(STONE_PLAIN, 3), "stone3.png", "stone3.png"},
        {stone(STONE_PLAIN, 0), "", ""},
        {stone(STONE_OIL, 1), "stone_oil.png", "stone_oil.png"},
        {stone(STONE_10_UPPER_RIGHT, 2), "batch_back_128.png", "batch_back_128.png"},
        {stone(STONE_20_LOWER_LEFT, 5), "batch_back_128.png", "batch_back_128.png"},
        {stone(STONE_FACTORY, 4, 1), "batch_back_128.png", "batch_back_128.png"},
        {stone(STONE_CHARGE, 9, 1), "batch_back_128.png", "batch_back_128.png"},
        {stone(STONE_FIREFLY, 9), "batch_back_128.png", "batch_back_128.png"},
        {stone(STONE_COVERING, 1), "batch_back_128.png", "batch_back_128.png"},
        {stone(STONE_BIG, 1), "batch_back_128.png", "batch_back_128.png"},
        {stone(STONE_HARD, 4), "hardstone4.png", "hardstone4.png"},
        {stone(STONE_HARD, 0), "", ""},
        {stone(STONE_MUSHROOM, 2), "mushroom2.png", "mushroom2.png"},
        {stone(STONE_LOTUS, 1), "lotus1.png", "lotus1.png"},
        {stone(STONE_DESTROYED, 0), "", ""},
        {make([](Cell& c) { c.symbol = SYMBOL_CHOCOLATE; c.chocolate = 2; }), "batch_back_128.png",
         "batch_back_128.png"},
        {make([](Cell& c) { c.symbol = SYMBOL_GOODS_12; }), "batch_back_128.png", "batch_back_128.png"},
        {make([](Cell& c) { c.symbol = SYMBOL_GOODS_13; }), "batch_back_128.png", "batch_back_128.png"},
        {moveStone(MOVE_STONE, 2), "move_stone2.png", "move_stone2.png"},
        {moveStone(MOVE_STATIC, 5), "move_static_stone5.png", "move_static_stone5.png"},
        {moveStone(MOVE_HARD, 1), "hard_move_stone1.png", "hard_move_stone1.png"},
        {moveStone(MOVE_GHOST, 1), "batch_back_128.png", "batch_back_128.png"},
        {moveStone(MOVE_BOTTLE, 2), "bottle_empty.png", "bottle_empty.png"},
        {moveStone(MOVE_BOTTLE, 1, 4), "bottle4.png", "bottle4.png"},
        {Cell(), "", ""},
        {make([](Cell& c) { c.symbol = 2; c.map = 0; }), "", ""},
    };
    for (const PictureCase& picture : cases) {
        // Rows carry no name, so a failure is labelled with symbol and tool, as in 3/ followed by
        // the tool's value.
        const std::string what = std::to_string(picture.cell.symbol) + "/" + std::to_string(picture.cell.tool);
        EXPECT_EQ(picture.cell.of_get_tex_file_symbol(false), picture.normal) << what;
        EXPECT_EQ(picture.cell.of_get_tex_file_symbol(true), picture.plain_face) << what;
    }
}

struct SpecialNames {
    Cell cell;
    // Expected results of three separate queries on the same cell: the special's own picture, the
    // picture laid over the piece, and the name used for its effect.
    const char* tool_picture;
    const char* overlay;
    const char* tool_name;
};

TEST(CellPictures, SpecialPicturesOverlaysAndEffectNames) {
    // The effect name has no colour limit, so a row special of colour 7 still answers row7.
    // Overlays leave the piece's colour out: the two bonus specials have fixed names, and a timer
    // bomb shows its remaining count, so timer_count 12 gives num12.png.
    const std::vector<SpecialNames> cases = {
        {piece(4, TOOL_ROW), "row4.png", "", "row4"},
        {piece(4, TOOL_COL), "col4.png", "", "col4"},
        {piece(4, TOOL_BOMB), "bomb4.png", "", "bomb4"},
        {piece(4, TOOL_FISH), "fish4.png", "", ""},
        {piece(7, TOOL_ROW), "", "", "row7"},  // swap pictures exist for colours 0..5 only
        {piece(SYMBOL_HOLDER, TOOL_SAME), "same.png", "", "same"},
        {piece(SYMBOL_HOLDER, TOOL_WHEEL), "wheel.png", "", "wheel"},
        {piece(1, TOOL_ADD_SECONDS), "", "add5seconds.png", ""},
        {piece(1, TOOL_ADD_MOVES), "", "add5moves.png", ""},
        {make([](Cell& c) { c.symbol = 1; c.tool = TOOL_TIMER_BOMB; c.timer_count = 12; }), "", "num12.png", ""},
        {piece(1, TOOL_EGG), "", "", ""},
        {piece(1), "", "", ""},
        {make([](Cell& c) { c.symbol = 1; c.tool = TOOL_ROW; c.map = 0; }), "", "", ""},
    };
    for (const SpecialNames& names : cases) {
        const std::string what = std::to_string(names.cell.symbol) + "/" + std::to_string(names.cell.tool);
        EXPECT_EQ(names.cell.of_get_tex_file_tool(), names.tool_picture) << what;
        EXPECT_EQ(names.cell.of_get_tex_file_overlay(), names.overlay) << what;
        EXPECT_EQ(names.cell.of_get_tool_name(), names.tool_name) << what;
    }
}

}  // namespace
