/*
 * Checks which move of_get_hint_move proposes and which winds of_clear_broken_winds removes. Each
 * test builds a LevelScreen from a text picture, changes cells or tutorial fields where it needs
 * to, and then asks the screen's own match_rule. Pictures list the top row first while positions
 * count row 0 from the bottom, so the last string of a picture is row 0. When the answer comes
 * from searching the board, an empty list means no move, one position a tap and two positions a
 * swap.
 */
#include "board/MatchRule.h"

#include "level/LevelScreen.h"
#include "tests/support/BoardText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Picture = std::vector<std::string>;
using Positions = std::vector<CellPos>;

// The picture is taken by value, so the caller's copy stays as it was. Tokens go in one after the
// other in list order.
Picture withTokens(Picture picture, const std::vector<std::pair<CellPos, std::string>>& tokens) {
    for (const auto& [pos, token] : tokens) {
        picture = BoardText::with(picture, pos, token);
    }
    return picture;
}

TEST(HintTest, DeadBoardHasNoMove) {
    for (const int size : {5, 9, 21}) {
        LevelScreen screen(BoardText(BoardText::dead(size, size)).text());
        EXPECT_TRUE(screen.match_rule->of_get_hint_move().empty()) << size;
    }
}

// A line piece at (2, 2) of a dead board; blocking neighbours with stones shows the order of the search.
TEST(HintTest, FirstUsefulMoveFromTheBottomLeft) {
    struct Case {
        const char* name;
        std::vector<std::pair<CellPos, std::string>> tokens;
        // The lower or left cell of a swap comes first, whichever of the two holds the special:
        // (2, 2) with the cell above it is {2, 2}, {3, 2}, but with the cell below it is {1, 2},
        // {2, 2}.
        Positions expected;
    };
    const CellPos line(2, 2);
    const Case cases[] = {
        {"the swap with the cell below comes first", {{line, "2r"}}, {{1, 2}, {2, 2}}},
        {"then the one with the left neighbour", {{line, "2r"}, {{1, 2}, "a"}}, {{2, 1}, {2, 2}}},
        {"then the right-hand one", {{line, "2r"}, {{1, 2}, "a"}, {{2, 1}, "a"}}, {{2, 2}, {2, 3}}},
        {"then the one above", {{line, "2r"}, {{1, 2}, "a"}, {{2, 1}, "a"}, {{2, 3}, "a"}}, {{2, 2}, {3, 2}}},
        {"a tap when no neighbour can move",
         {{line, "2r"}, {{1, 2}, "a"}, {{2, 1}, "a"}, {{2, 3}, "a"}, {{3, 2}, "a"}}, {{2, 2}}},
        {"of two moves the lower row wins", {{{3, 1}, "4f"}, {{1, 3}, "0b"}}, {{0, 3}, {1, 3}}},
        {"in one row the left one wins", {{{2, 3}, "3c"}, {{2, 1}, "1r"}}, {{1, 1}, {2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScreen screen(BoardText(withTokens(BoardText::dead(5, 5), c.tokens)).text());
        EXPECT_EQ(screen.match_rule->of_get_hint_move(), c.expected);
    }
}

TEST(HintTest, WallOnTheFirstCellRefusesThePair) {
    LevelScreen screen(BoardText(BoardText::with(BoardText::dead(5, 5), {2, 2}, "2r")).text());
    // The wall belongs to the lower cell of the pair, as the upper edge of (1, 2). It bars the
    // swap that would otherwise come first, so the search goes on to the left neighbour.
    screen.cell_at(1, 2).bar_up = true;
    EXPECT_EQ(screen.match_rule->of_get_hint_move(), (Positions{{2, 1}, {2, 2}}));
}

TEST(HintTest, MatchAfterASwapFarFromTheOrigin) {
    // A 0 at (7, 7) between the 0s at (6, 6) and (8, 6) of column 6: moving it left lines up three.
    LevelScreen screen(BoardText(BoardText::with(BoardText::dead(9, 9), {7, 7}, "0")).text());
    EXPECT_EQ(screen.match_rule->of_get_hint_move(), (Positions{{7, 6}, {7, 7}}));
}

TEST(HintTest, LessonPointsComeFirst) {
    LevelScreen screen(BoardText(BoardText::with(BoardText::dead(5, 5), {2, 2}, "2r")).text());
    screen.helping_magic_gaming = "hammer";
    // A single lesson point comes back twice, which gives the answer two positions like a swap.
    // The three points set below come back unchanged.
    screen.helping_magic_gaming_points = {{4, 4}};
    EXPECT_EQ(screen.match_rule->of_get_hint_move(), (Positions{{4, 4}, {4, 4}}));
    screen.helping_magic_gaming_points = {{4, 4}, {3, 3}, {2, 3}};
    EXPECT_EQ(screen.match_rule->of_get_hint_move(), screen.helping_magic_gaming_points);
    // The tutorial's points win, move or not.
    screen.has_help = true;
    // The lesson points are still set here, so this also shows that the tutorial's points outrank
    // them.
    screen.help_points = {{0, 0}, {0, 1}};
    EXPECT_EQ(screen.match_rule->of_get_hint_move(), (Positions{{0, 0}, {0, 1}}));
    LevelScreen dead(BoardText(BoardText::dead(5, 5)).text());
    dead.has_help = true;
    // A lone tutorial point is not doubled, unlike a lone lesson point.
    dead.help_points = {{3, 3}};
    EXPECT_EQ(dead.match_rule->of_get_hint_move(), (Positions{{3, 3}}));
}

TEST(HintTest, BrokenWindsGo) {
    // A 1 in the wind layer is a broken wind and a 2 a spinning one. The third string puts them at
    // (2, 1) and (2, 2), the last one puts a broken wind at (0, 0).
    LevelScreen screen(BoardText(BoardText::dead(5, 5)).layer("wind", {"00000", "00000", "01200", "00000", "10000"}).text());
    screen.match_rule->of_clear_broken_winds();
    EXPECT_EQ(screen.cell_at(2, 1).wind, WIND_NONE);
    EXPECT_EQ(screen.cell_at(0, 0).wind, WIND_NONE);
    EXPECT_EQ(screen.cell_at(2, 2).wind, WIND_SPINNING);
}

}  // namespace
