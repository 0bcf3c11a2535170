/*
 * Tests clearing on a board cell at two levels: do_hit applies one cause to the cell's layers, and
 * do_clear works through the causes of a whole round, of which some layers take only a part. Both
 * answer whether the hit counted. The tables give that answer and the expected text of changes,
 * which compares the cell before and after, so a listed field that changes unexpectedly also fails
 * a case. Another test makes sure that each family of the hit table meets each of the causes 0 to
 * 12 once. The last tests ask which cause gets through a lock and place tools on a cell.
 */
#include "level/Cell.h"

#include "board/ClearRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The fields a hit can change, written "name before>after" for each one that changed.
std::string changes(const Cell& before, const Cell& after) {
    // The getters are lambdas without captures, which convert to this plain function pointer. The
    // flags are turned into int, so they show as 0 and 1.
    struct Field {
        const char* name;
        int (*get)(const Cell&);
    };
    // The order here is the order in the text, so expected texts must name their fields in the
    // same order: a stone that goes reads "symbol 9>-1, stone_type 0>-1, hp 1>0". A field that is
    // not listed, such as group_marked, can change without showing.
    static const Field fields[] = {
        {"jelly", [](const Cell& c) { return c.jelly; }},
        {"symbol", [](const Cell& c) { return c.symbol; }},
        {"stone_type", [](const Cell& c) { return c.stone_type; }},
        {"lotus_open", [](const Cell& c) { return c.lotus_open; }},
        {"hp", [](const Cell& c) { return c.hp; }},
        {"stone_color", [](const Cell& c) { return c.stone_color; }},
        {"move_hp", [](const Cell& c) { return c.move_hp; }},
        {"bottle_color", [](const Cell& c) { return c.bottle_color; }},
        {"chocolate", [](const Cell& c) { return c.chocolate; }},
        {"tool", [](const Cell& c) { return c.tool; }},
        {"tool_state", [](const Cell& c) { return c.tool_state; }},
        {"color2", [](const Cell& c) { return c.color2; }},
        {"lock", [](const Cell& c) { return c.lock; }},
        {"oil", [](const Cell& c) { return c.oil; }},
        {"wind", [](const Cell& c) { return c.wind; }},
        {"moveoil", [](const Cell& c) { return c.moveoil; }},
        {"collect_type", [](const Cell& c) { return c.collect_type; }},
        {"bigstone_hp", [](const Cell& c) { return c.bigstone_hp; }},
        {"clearable", [](const Cell& c) { return int{c.clearable}; }},
        {"big_blast_done", [](const Cell& c) { return int{c.big_blast_done}; }},
        {"blasted_once", [](const Cell& c) { return int{c.blasted_once}; }},
    };
    std::string text;
    for (const Field& field : fields) {
        const int was = field.get(before);
        const int is = field.get(after);
        // Only differences are written, so two cells that agree in all listed fields give an empty
        // text.
        if (was != is) {
            text += (text.empty() ? "" : ", ") + std::string(field.name) + " " + std::to_string(was) + ">" +
                    std::to_string(is);
        }
    }
    return text;
}

Cell piece(int color) {
    Cell cell;
    cell.symbol = color;
    return cell;
}

// The stone is not sent through of_format, so type and hit points are taken as given.
Cell stone(int type, int hp) {
    Cell cell;
    cell.symbol = SYMBOL_STONE;
    cell.stone_type = type;
    cell.hp = hp;
    return cell;
}

Cell moveStone(int type, int hp) {
    Cell cell;
    cell.symbol = SYMBOL_MOVE_STONE;
    cell.move_type = type;
    cell.move_hp = hp;
    return cell;
}

// Takes the cell by value and returns the changed copy, so the cell passed in stays as it was and
// can serve for further variants, as bomb does for consumedBomb.
template <typename Change>
Cell with(Cell cell, Change change) {
    change(cell);
    return cell;
}

// Causes are held as plain numbers and cast to ClearCause at the call. A cause added later needs
// its number here too, or the coverage test below will not ask for it.
const std::set<int> ALL = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The causes not named: allBut({0, 12}) gives 1 to 11.
std::set<int> allBut(std::set<int> excluded) {
    std::set<int> rest;
    for (const int cause : ALL) {
        if (excluded.count(cause) == 0) {
            rest.insert(cause);
        }
    }
    return rest;
}

// One family of cells against a group of causes that it takes the same way.
struct HitCase {
    const char* family;
    Cell cell;
    std::set<int> causes;
    // The answer expected from do_hit. It is separate from the change: a plain stone going from hp
    // 2 to 1 changes but does not count, and counts only when its last point goes.
    bool counted;
    const char* change;
};

// Cause 0 changes nothing in any row. Cause 12 often takes the whole content at once: a piece
// under lock 2 and oil 1 loses all three together, where another cause would take one lock layer.
std::vector<HitCase> hitCases() {
    const Cell jellyOnEmpty = with(Cell(), [](Cell& c) { c.jelly = 2; });
    const Cell pieceOnJelly = with(piece(2), [](Cell& c) { c.jelly = 1; });
    const Cell locked = with(piece(1), [](Cell& c) { c.lock = 2; c.oil = 1; });
    const Cell oily = with(piece(1), [](Cell& c) { c.oil = 2; });
    // Moving oil lies above the lock: the first hit takes only the oil, and that holds for cause
    // 12 too.
    const Cell movingOil = with(piece(3), [](Cell& c) { c.moveoil = 1; c.lock = 1; });
    const Cell stone10 = stone(STONE_10_UPPER_LEFT, 3);
    // The last point of a stone_10 part goes to cause 8 alone, and only if group_marked is set.
    // Without the mark a part with hp 1 ignores all causes.
    const Cell stone10Last = with(stone(STONE_10_LOWER_LEFT, 1), [](Cell& c) { c.group_marked = true; });
    const Cell stone20 = stone(STONE_20_UPPER_RIGHT, 3);
    // A mark lets one particular cause remove the whole stone whatever points are left: cause 10
    // takes this one from hp 2 to 0, and cause 11 does the same to the marked mushroom. Other
    // causes still take a single point.
    const Cell stone20Marked = with(stone(STONE_20_LOWER_LEFT, 2), [](Cell& c) { c.group_marked = true; });
    const Cell mushroomMarked = with(stone(STONE_MUSHROOM, 2), [](Cell& c) { c.group_marked = true; });
    // A lotus can be hit only while it is open, and the hit closes it, so a second hit finds it
    // closed and does nothing.
    const Cell lotusOpen = with(stone(STONE_LOTUS, 2), [](Cell& c) { c.lotus_open = 1; });
    const Cell lotusLast = with(stone(STONE_LOTUS, 1), [](Cell& c) { c.lotus_open = 1; });
    // The points of a big stone are held in bigstone_hp of its anchor cell, while hp stays at 1.
    // The part below, which is no anchor, ignores all causes.
    const Cell bigAnchor = with(stone(STONE_BIG, 1), [](Cell& c) {
        c.bigstone = 1;
        c.bigstone_anchor = 1;
        c.bigstone_hp = 9;
    });
    const Cell bigPart = with(stone(STONE_BIG, 1), [](Cell& c) { c.bigstone = 1; c.bigstone_hp = 9; });
    const Cell chocolate2 = with(Cell(), [](Cell& c) { c.symbol = SYMBOL_CHOCOLATE; c.chocolate = 2; });
    // An empty bottle reacts to cause 1 alone, which takes a point and gives it a colour. Once it
    // has a colour, any cause but 0 takes its last point.
    const Cell emptyBottle = moveStone(MOVE_BOTTLE, 2);
    const Cell fullBottle = with(moveStone(MOVE_BOTTLE, 1), [](Cell& c) { c.bottle_color = 3; });
    // Causes 3, 4 and 8 wear the spinning wind down and leave the jelly, causes 1 and 6 pass
    // through to the jelly, and the rest do nothing.
    const Cell spinning = with(Cell(), [](Cell& c) { c.wind = WIND_SPINNING; c.jelly = 1; });
    const Cell goods12 = with(Cell(), [](Cell& c) { c.symbol = SYMBOL_GOODS_12; });
    const Cell goods13 = with(Cell(), [](Cell& c) { c.symbol = SYMBOL_GOODS_13; });
    const Cell broken = with(piece(1), [](Cell& c) { c.wind = WIND_BROKEN; });
    const Cell covered = with(stone(STONE_COVERING, 1), [](Cell& c) { c.covered = 1; });
    // An armed bomb outlasts its first hit: tool_state goes from 1 to 2, blasted_once is set and
    // clearable is taken away, and the jelly below loses a layer. Cause 12 removes it without a
    // blast.
    const Cell bomb = with(piece(2), [](Cell& c) { c.tool = TOOL_BOMB; c.tool_state = BOMB_ARMED; c.jelly = 1; });
    const Cell bigBomb = with(piece(2), [](Cell& c) { c.tool = TOOL_BOMB; c.tool_state = BOMB_BIG_ARMED; });
    // With no_second_blast set, the bomb goes at the first hit like a plain piece, together with a
    // layer of jelly.
    const Cell consumedBomb = with(bomb, [](Cell& c) { c.no_second_blast = true; });
    // After the first blast a lock no longer holds the bomb: lock and piece go in the same hit.
    const Cell waitingBomb = with(piece(2), [](Cell& c) {
        c.tool = TOOL_BOMB;
        c.tool_state = BOMB_BLASTED;
        c.blasted_once = true;
        c.lock = 1;
    });
    // A special that has already been set off also goes through its lock, but leaves its jelly
    // untouched, unlike a plain piece.
    const Cell convertedLine = with(piece(4), [](Cell& c) {
        c.tool = TOOL_ROW;
        c.blasted_once = true;
        c.lock = 1;
        c.jelly = 1;
    });

    // Each row holds the family, the cell, the causes, the answer of do_hit and the changes. The
    // rows of one cell must together name each cause from 0 to 12 once, so a new family needs a
    // row for the causes that do nothing as well.
    return {
        {"jelly on an empty cell", jellyOnEmpty, {1, 3, 4, 6, 8}, false, "jelly 2>1"},
        {"jelly on an empty cell", jellyOnEmpty, {0, 2, 5, 7, 9, 10, 11, 12}, false, ""},
        {"piece on jelly", pieceOnJelly, allBut({0, 12}), true, "jelly 1>0, symbol 2>-1"},
        {"piece on jelly", pieceOnJelly, {12}, true, "symbol 2>-1"},
        {"piece on jelly", pieceOnJelly, {0}, false, ""},
        {"lock over oil", locked, allBut({0, 12}), true, "lock 2>1"},
        {"lock over oil", locked, {12}, true, "symbol 1>-1, lock 2>0, oil 1>0"},
        {"lock over oil", locked, {0}, false, ""},
        {"oil", oily, allBut({0, 12}), true, "oil 2>1"},
        {"oil", oily, {12}, true, "symbol 1>-1, oil 2>0"},
        {"oil", oily, {0}, false, ""},
        {"moving oil goes first", movingOil, allBut({0}), true, "moveoil 1>0"},
        {"moving oil goes first", movingOil, {0}, false, ""},
        {"stone", stone(STONE_PLAIN, 2), allBut({0}), false, "hp 2>1"},
        {"stone", stone(STONE_PLAIN, 2), {0}, false, ""},
        {"stone", stone(STONE_PLAIN, 1), allBut({0}), true, "symbol 9>-1, stone_type 0>-1, hp 1>0"},
        {"stone", stone(STONE_PLAIN, 1), {0}, false, ""},
        {"oil stone", stone(STONE_OIL, 1), allBut({0}), true, "symbol 9>-1, stone_type 1>-1, hp 1>0"},
        {"oil stone", stone(STONE_OIL, 1), {0}, false, ""},
        {"stone_10 part", stone10, allBut({0, 8}), true, "hp 3>2"},
        {"stone_10 part", stone10, {0, 8}, false, ""},
        {"stone_10 last point, marked", stone10Last, {8}, true, "symbol 9>-1, stone_type 10>-1, hp 1>0"},
        {"stone_10 last point, marked", stone10Last, allBut({8}), false, ""},
        {"stone_10 last point, unmarked", stone(STONE_10_LOWER_LEFT, 1), ALL, false, ""},
        {"stone_20 part", stone20, allBut({0}), false, "hp 3>2"},
        {"stone_20 part", stone20, {0}, false, ""},
        {"stone_20 marked", stone20Marked, {10}, true, "symbol 9>-1, stone_type 20>-1, hp 2>0"},
        {"stone_20 marked", stone20Marked, allBut({0, 10}), false, "hp 2>1"},
        {"stone_20 marked", stone20Marked, {0}, false, ""},
        {"factory", stone(STONE_FACTORY, 2), allBut({0}), false, "hp 2>1"},
        {"factory", stone(STONE_FACTORY, 2), {0}, false, ""},
        {"factory", stone(STONE_FACTORY, 1), ALL, false, ""},
        {"charge stone", stone(STONE_CHARGE, 5), ALL, false, ""},
        {"empty charge stone", stone(STONE_CHARGE, 0), ALL, false, ""},
        {"firefly", stone(STONE_FIREFLY, 1), allBut({0}), true, "symbol 9>-1, stone_type 50>-1, hp 1>0"},
        {"firefly", stone(STONE_FIREFLY, 1), {0}, false, ""},
        {"hard stone", stone(STONE_HARD, 2), allBut({0}), false, "hp 2>1"},
        {"hard stone", stone(STONE_HARD, 2), {0}, false, ""},
        {"mushroom marked", mushroomMarked, {11}, true, "symbol 9>-1, stone_type 70>-1, hp 2>0"},
        {"mushroom marked", mushroomMarked, allBut({0, 11}), false, "hp 2>1"},
        {"mushroom marked", mushroomMarked, {0}, false, ""},
        {"covering part", stone(STONE_COVERING, 1), ALL, false, ""},
        {"lotus open", lotusOpen, allBut({0}), false, "lotus_open 1>0, hp 2>1"},
        {"lotus open", lotusOpen, {0}, false, ""},
        {"lotus last point", lotusLast, allBut({0}), true, "symbol 9>-1, stone_type 90>-1, lotus_open 1>0, hp 1>0"},
        {"lotus last point", lotusLast, {0}, false, ""},
        {"lotus closed", stone(STONE_LOTUS, 2), ALL, false, ""},
        {"big stone anchor", bigAnchor, allBut({0}), true, "bigstone_hp 9>8"},
        {"big stone anchor", bigAnchor, {0}, false, ""},
        {"big stone part", bigPart, ALL, false, ""},
        {"chocolate", chocolate2, allBut({0, 12}), true, "chocolate 2>1"},
        {"chocolate", chocolate2, {12}, true, "symbol 10>-1, chocolate 2>0"},
        {"chocolate", chocolate2, {0}, false, ""},
        {"move stone", moveStone(MOVE_STONE, 2), allBut({0, 12}), true, "move_hp 2>1"},
        {"move stone", moveStone(MOVE_STONE, 1), allBut({0, 12}), true, "symbol 11>-1, move_hp 1>0"},
        {"move stone", moveStone(MOVE_STONE, 1), {12}, false, "symbol 11>-1, move_hp 1>0"},
        {"move stone", moveStone(MOVE_STONE, 1), {0}, false, ""},
        {"move stone", moveStone(MOVE_STONE, 2), {12}, false, "symbol 11>-1, move_hp 2>0"},
        {"move stone", moveStone(MOVE_STONE, 2), {0}, false, ""},
        {"static move stone", moveStone(MOVE_STATIC, 2), allBut({0, 12}), true, "move_hp 2>1"},
        {"static move stone", moveStone(MOVE_STATIC, 2), {12}, false, "symbol 11>-1, move_hp 2>0"},
        {"static move stone", moveStone(MOVE_STATIC, 2), {0}, false, ""},
        {"hard move stone", moveStone(MOVE_HARD, 3), allBut({0, 12}), true, "move_hp 3>2"},
        {"hard move stone", moveStone(MOVE_HARD, 3), {12}, false, "symbol 11>-1, move_hp 3>0"},
        {"hard move stone", moveStone(MOVE_HARD, 3), {0}, false, ""},
        {"ghost", moveStone(MOVE_GHOST, 1), ALL, false, ""},
        {"empty bottle", emptyBottle, {1}, true, "move_hp 2>1, bottle_color -1>0"},
        {"empty bottle", emptyBottle, allBut({1}), false, ""},
        {"filled bottle", fullBottle, allBut({0}), true, "symbol 11>-1, move_hp 1>0"},
        {"filled bottle", fullBottle, {0}, false, ""},
        {"goods", goods12, {1}, true, "symbol 12>-1"},
        {"goods", goods12, allBut({1}), false, ""},
        {"goods", goods13, {1}, true, "symbol 13>-1"},
        {"goods", goods13, allBut({1}), false, ""},
        {"spinning wind", spinning, {3, 4, 8}, true, "wind 2>1"},
        {"spinning wind", spinning, {1, 6}, false, "jelly 1>0"},
        {"spinning wind", spinning, {0, 2, 5, 7, 9, 10, 11, 12}, false, ""},
        {"broken wind", broken, ALL, false, ""},
        {"covered", covered, ALL, false, ""},
        {"armed bomb", bomb, allBut({0, 12}), true, "jelly 1>0, tool_state 1>2, clearable 1>0, blasted_once 0>1"},
        {"armed bomb", bomb, {12}, true, "symbol 2>-1"},
        {"armed bomb", bomb, {0}, false, ""},
        {"armed big bomb", bigBomb, allBut({0, 12}), true,
         "tool_state 3>4, clearable 1>0, big_blast_done 0>1, blasted_once 0>1"},
        {"armed big bomb", bigBomb, {12}, true, "symbol 2>-1"},
        {"armed big bomb", bigBomb, {0}, false, ""},
        {"bomb of a combination", consumedBomb, allBut({0, 12}), true, "jelly 1>0, symbol 2>-1"},
        {"bomb of a combination", consumedBomb, {12}, true, "symbol 2>-1"},
        {"bomb of a combination", consumedBomb, {0}, false, ""},
        {"bomb after its first blast", waitingBomb, allBut({0, 12}), true, "symbol 2>-1, lock 1>0"},
        {"bomb after its first blast", waitingBomb, {12}, true, "symbol 2>-1, lock 1>0"},
        {"bomb after its first blast", waitingBomb, {0}, false, ""},
        {"special set off", convertedLine, allBut({0, 12}), true, "symbol 4>-1, lock 1>0"},
        {"special set off", convertedLine, {12}, true, "symbol 4>-1, lock 1>0"},
        {"special set off", convertedLine, {0}, false, ""},
    };
}

TEST(CellHit, EachCauseOnEachLayerFamily) {
    for (const HitCase& hit : hitCases()) {
        for (const int cause : hit.causes) {
            // A new copy for each cause, as do_hit changes the cell and the hits would otherwise
            // add up.
            Cell cell = hit.cell;
            const bool counted = cell.do_hit(static_cast<ClearCause>(cause));
            EXPECT_EQ(counted, hit.counted) << hit.family << ", cause " << cause;
            EXPECT_EQ(changes(hit.cell, cell), hit.change) << hit.family << ", cause " << cause;
        }
    }
}

TEST(CellHit, TableCoversEveryCauseOfEveryFamilyOnce) {
    std::vector<std::pair<std::string, std::multiset<int>>> seen;
    for (const HitCase& hit : hitCases()) {
        // Some families appear with more than one cell, as "stone" does with hp 2 and hp 1, so the
        // key adds the cell's difference from a default cell. Cells that differ only in a field
        // changes doesn't list need different family names, or their causes would be counted
        // together.
        const std::string key = hit.family + std::string("/") + changes(Cell(), hit.cell);
        auto found = std::find_if(seen.begin(), seen.end(), [&](const auto& entry) { return entry.first == key; });
        if (found == seen.end()) {
            seen.push_back({key, {}});
            // push_back may move the entries and make found invalid, so it is taken again from the
            // end, where the new entry is.
            found = seen.end() - 1;
        }
        // A multiset keeps repeated values, so a cause named in two rows fails the comparison just
        // as a forgotten one does.
        found->second.insert(hit.causes.begin(), hit.causes.end());
    }
    const std::multiset<int> once(ALL.begin(), ALL.end());
    for (const auto& [family, causes] : seen) {
        EXPECT_EQ(causes, once) << family;
    }
}

ClearRecord record(std::vector<ClearCause> causes) {
    ClearRecord result;
    result.causes = std::move(causes);
    return result;
}

struct RoundCase {
    const char* name;
    Cell cell;
    // In the order in which do_clear is given them; for layers that react to only some causes,
    // this order can decide the result.
    std::vector<ClearCause> causes;
    bool counted;
    const char* change;
};

TEST(CellClear, OneRoundTakesTheCausesTheLayersAllow) {
    const Cell lotus = with(stone(STONE_LOTUS, 2), [](Cell& c) { c.lotus_open = 1; });
    // Six causes are sent but four count, so 16 points become 12 and not 10.
    const Cell bigAnchor = with(stone(STONE_BIG, 1), [](Cell& c) {
        c.bigstone = 5;
        c.bigstone_anchor = 1;
        c.bigstone_hp = 16;
    });
    // Two causes make one blast: the first clears the clearable flag, and a bomb without that flag
    // ignores the rest of the round, as the "bomb waiting in this round" case shows by itself.
    const Cell bomb = with(piece(2), [](Cell& c) {
        c.tool = TOOL_BOMB;
        c.tool_state = BOMB_ARMED;
        c.color2 = 4;
    });
    // Two hits are enough for both layers of jelly and the bomb. do_clear also sets blasted_once
    // back to 0 on the emptied cell, which do_hit in the table above leaves at 1.
    const Cell waitingBomb = with(piece(2), [](Cell& c) {
        c.tool = TOOL_BOMB;
        c.tool_state = BOMB_BLASTED;
        c.blasted_once = true;
        c.jelly = 2;
    });
    // The emptied cell loses its second colour and its collect_type along with the piece, so that
    // a later piece in this cell does not inherit them.
    const Cell setOff = with(piece(4), [](Cell& c) {
        c.tool = TOOL_ROW;
        c.blasted_once = true;
        c.jelly = 2;
        c.color2 = 1;
        c.collect_type = 3;
    });
    const Cell locked = with(piece(1), [](Cell& c) { c.lock = 2; c.oil = 1; });
    // The line turns the spinning wind into a broken one, which lets nothing through. The hit and
    // the bomb that follow change nothing, and the jelly stays.
    const Cell spinning = with(Cell(), [](Cell& c) { c.wind = WIND_SPINNING; c.jelly = 1; });
    // The line does nothing to an empty bottle, the first hit fills it, and the second is not
    // applied in the same round; otherwise the filled bottle would lose its last point at once.
    const Cell bottle = moveStone(MOVE_BOTTLE, 2);

    const std::vector<RoundCase> cases = {
        {"lock 2 and oil 1 lose one lock layer", locked, {CAUSE_HIT, CAUSE_HIT, CAUSE_HIT}, true, "lock 2>1"},
        {"stone 0 hp 3 goes in one round", stone(STONE_PLAIN, 3), {CAUSE_HIT, CAUSE_LINE, CAUSE_BOMB}, true,
         "symbol 9>-1, stone_type 0>-1, hp 3>0"},
        {"stone 0 hp 3 with two causes", stone(STONE_PLAIN, 3), {CAUSE_HIT, CAUSE_HIT}, false, "hp 3>1"},
        {"stone_10 loses one point per round", stone(STONE_10_LOWER_RIGHT, 3), {CAUSE_HIT, CAUSE_HIT, CAUSE_HIT},
         true, "hp 3>2"},
        {"stone_20 takes every cause", stone(STONE_20_LOWER_LEFT, 6), {CAUSE_HIT, CAUSE_HIT, CAUSE_HIT}, false,
         "hp 6>3"},
        {"factory stays at hp 1", stone(STONE_FACTORY, 1), {CAUSE_HIT, CAUSE_BOMB, CAUSE_LINE}, false, ""},
        {"lotus takes only the first cause", lotus, {CAUSE_HIT, CAUSE_HIT}, false, "lotus_open 1>0, hp 2>1"},
        {"big stone takes four hits a round", bigAnchor, std::vector<ClearCause>(6, CAUSE_HIT), true,
         "bigstone_hp 16>12"},
        {"empty bottle waits for an ordinary hit", bottle, {CAUSE_LINE, CAUSE_HIT, CAUSE_HIT}, true,
         "move_hp 2>1, bottle_color -1>0"},
        {"bomb makes one blast and loses its second colour", bomb, {CAUSE_HIT, CAUSE_HIT}, true,
         "tool_state 1>2, color2 4>-1, clearable 1>0, blasted_once 0>1"},
        {"waiting bomb goes on the next round", waitingBomb, {CAUSE_HIT, CAUSE_HIT}, true,
         "jelly 2>0, symbol 2>-1, blasted_once 1>0"},
        // The special goes without its jelly; the later causes find it already gone.
        {"set-off special takes the remaining causes", setOff, {CAUSE_HIT, CAUSE_HIT}, true,
         "symbol 4>-1, color2 1>-1, collect_type 3>0, blasted_once 1>0"},
        {"spinning wind absorbs one line", spinning, {CAUSE_LINE, CAUSE_HIT, CAUSE_BOMB}, true, "wind 2>1"},
        {"jelly of an empty cell goes once", with(Cell(), [](Cell& c) { c.jelly = 3; }), {CAUSE_HIT, CAUSE_LINE},
         false, "jelly 3>1"},
        {"ghost ignores the round", moveStone(MOVE_GHOST, 1), {CAUSE_HIT}, false, ""},
        {"covered cell ignores the round", with(piece(1), [](Cell& c) { c.covered = 1; }), {CAUSE_HIT}, false, ""},
        {"broken wind ignores the round", with(Cell(), [](Cell& c) { c.wind = WIND_BROKEN; c.jelly = 1; }),
         {CAUSE_HIT}, false, ""},
        {"bomb waiting in this round", with(bomb, [](Cell& c) { c.clearable = false; }), {CAUSE_HIT}, false, ""},
        {"no cell", with(piece(1), [](Cell& c) { c.map = 0; }), {CAUSE_HIT}, false, ""},
        {"empty record", piece(1), {}, false, ""},
    };
    for (const RoundCase& round : cases) {
        // Works on a copy, so that round.cell is still there to compare with.
        Cell cell = round.cell;
        EXPECT_EQ(cell.do_clear(record(round.causes)), round.counted) << round.name;
        EXPECT_EQ(changes(round.cell, cell), round.change) << round.name;
    }
}

TEST(CellClear, CausesReachingLockAndPiece) {
    // Two lock layers and one of oil stand for three causes, so of three none reaches the piece,
    // and of four the last one, CAUSE_FISH, does. For the lock the first cause is the answer.
    // These queries only look and take no layer off.
    Cell locked = with(piece(1), [](Cell& c) { c.lock = 2; c.oil = 1; });
    const ClearRecord three = record({CAUSE_HIT, CAUSE_LINE, CAUSE_BOMB});
    const ClearRecord four = record({CAUSE_HIT, CAUSE_LINE, CAUSE_BOMB, CAUSE_FISH});
    EXPECT_EQ(locked.of_get_hit_on_symbol(three), CAUSE_NONE);
    EXPECT_EQ(locked.of_get_hit_on_symbol(four), CAUSE_FISH);
    EXPECT_EQ(locked.of_get_hit_on_lock(three), CAUSE_HIT);

    // Without lock or oil the first cause reaches the piece, and there is none for the lock. A
    // stone, or a piece under spinning wind, gives CAUSE_NONE for the symbol even when it is hit.
    const Cell plain = piece(3);
    EXPECT_EQ(plain.of_get_hit_on_symbol(record({CAUSE_LINE})), CAUSE_LINE);
    EXPECT_EQ(plain.of_get_hit_on_lock(record({CAUSE_LINE})), CAUSE_NONE);
    EXPECT_EQ(plain.of_get_hit_on_symbol(record({})), CAUSE_NONE);
    EXPECT_EQ(stone(STONE_PLAIN, 1).of_get_hit_on_symbol(record({CAUSE_HIT})), CAUSE_NONE);
    EXPECT_EQ(with(piece(3), [](Cell& c) { c.wind = WIND_SPINNING; }).of_get_hit_on_symbol(record({CAUSE_HIT})),
              CAUSE_NONE);
}

TEST(CellClear, SetToolPutsSpecialsOnTheRightSymbol) {
    Cell cell;
    EXPECT_TRUE(cell.of_set_tool(3, TOOL_BOMB));
    EXPECT_EQ(cell.symbol, 3);
    EXPECT_EQ(cell.tool, TOOL_BOMB);
    EXPECT_EQ(cell.tool_state, BOMB_ARMED);

    // These two kinds ignore the colour passed in and go onto SYMBOL_HOLDER, the same pairing that
    // of_format keeps.
    EXPECT_TRUE(cell.of_set_tool(2, TOOL_SAME));
    EXPECT_EQ(cell.symbol, SYMBOL_HOLDER);
    EXPECT_TRUE(cell.of_set_tool(0, TOOL_WHEEL));
    EXPECT_EQ(cell.symbol, SYMBOL_HOLDER);

    // A refused call must leave the cell as it was. Colours 9 and -1 are out of range, TOOL_NONE
    // and TOOL_CLEARED are not tools to place, and with map 0 there is no cell to put one on.
    const Cell before = cell;
    EXPECT_FALSE(cell.of_set_tool(9, TOOL_ROW));
    EXPECT_FALSE(cell.of_set_tool(-1, TOOL_ROW));
    EXPECT_FALSE(cell.of_set_tool(1, TOOL_NONE));
    EXPECT_FALSE(cell.of_set_tool(1, TOOL_CLEARED));
    cell.map = 0;
    EXPECT_FALSE(cell.of_set_tool(1, TOOL_ROW));
    cell.map = 1;
    EXPECT_EQ(changes(before, cell), "");
}

}  // namespace
