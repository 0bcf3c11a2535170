/*
 * Checks how the help block of a level text becomes tutorial data on LevelScreen. The fixture
 * first writes picture files into a temporary asset root, because whether a level has a tutorial
 * depends on its picture being found during loading. Each test then passes named sections to
 * level() and reads the picture name, the open cells, the points and the taught tool. Invalid
 * points are dropped one by one, whereas a missing picture or an unknown tool switches the
 * tutorial off.
 */
#include "level/LevelLoader.h"

#include "common/PF.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempAssetRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with the same two picture
// files.
class LevelLoaderHelp : public ::testing::Test {
protected:
    // The file abcd exists so that the test with a four-character name fails on the length of the
    // name and not on a missing file.
    LevelLoaderHelp() {
        assets.write("pic/help/help_page_1.png", "png");
        assets.write("pic/help/abcd", "png");
    }

    // A 9 x 9 level whose help block holds the given sections.
    static LevelScreen level(const std::vector<std::pair<std::string, std::string>>& sections) {
        LevelText text(9, 9);
        for (const auto& entry : sections) {
            text.help(entry.first, entry.second);
        }
        return LevelScreen(text.text());
    }

    // Must stay alive while level() runs, although that function is static and does not mention
    // it: the pictures are looked up during loading.
    TempAssetRoot assets;
};

// The point list mixes valid lines with ones to drop: columns and rows end at 8 on this board, and
// "7" has no column.
TEST_F(LevelLoaderHelp, TutorialWithPictureScreenAndPoints) {
    const LevelScreen screen = level({{"help_png_begin", "help_page_1.png"},
                                      {"help_screen", "\n" + LevelText::grid_with(9, 9, "0", "", {{{4, 4}, "1"}, {{5, 4}, "1"}})},
                                      {"help_points", "\n4,4\n5,4\n3,9\n9,1\n7\n"}});
    EXPECT_TRUE(screen.has_help);
    EXPECT_EQ(screen.help_png_begin, "help_page_1.png");
    EXPECT_EQ(screen.help_screen[4][4], 1);
    EXPECT_EQ(screen.help_screen[5][4], 1);
    EXPECT_EQ(screen.help_screen[0][0], 0) << "cells the text writes as 0 are closed";
    EXPECT_EQ(screen.help_points, (std::vector<CellPos>{{4, 4}, {5, 4}})) << "(3, 9) and (9, 1) lie outside";
    EXPECT_TRUE(screen.helping_magic_gaming.empty());
}

// Three ways to end without a tutorial: no picture named, a picture that does not exist, and a
// name that is too short. The first two leave help_png_begin empty, but the short name is kept
// while has_help stays false, so the two fields cannot stand in for each other.
TEST_F(LevelLoaderHelp, NoPictureMeansNoTutorial) {
    const LevelScreen screen = level({{"help_screen", "\n" + LevelText::grid(9, 9, "0")},
                                      {"help_points", "3,8"},
                                      {"helping_magic_gaming", "hammer"},
                                      {"helping_magic_gaming_points", "1,1"}});
    EXPECT_FALSE(screen.has_help);
    EXPECT_TRUE(screen.help_png_begin.empty());
    EXPECT_TRUE(screen.helping_magic_gaming.empty());
    EXPECT_EQ(screen.help_screen[8][8], 0) << "the sections are still read";
    EXPECT_EQ(screen.help_points, (std::vector<CellPos>{{3, 8}}));

    const LevelScreen missing = level({{"help_png_begin", "help_page_9.png"}});
    EXPECT_FALSE(missing.has_help);
    EXPECT_TRUE(missing.help_png_begin.empty());

    const LevelScreen four = level({{"help_png_begin", "abcd"}});
    EXPECT_EQ(four.help_png_begin, "abcd");
    EXPECT_FALSE(four.has_help) << "a name of 4 characters";
}

// The text has 9 digits where the board needs 81. It is dropped as a whole, so even the cells its
// zeros would close stay at 1.
TEST_F(LevelLoaderHelp, ShortHelpScreenLeavesEveryCellOpen) {
    const LevelScreen screen = level({{"help_png_begin", "help_page_1.png"}, {"help_screen", "000000000"}});
    EXPECT_EQ(screen.help_screen[0][0], 1);
    EXPECT_EQ(screen.help_screen[8][8], 1);
}

TEST_F(LevelLoaderHelp, TaughtTools) {
    // An empty want_picture also means that has_help must be false; an empty want_tool alone
    // leaves the tutorial on.
    struct Case {
        const char* tool;
        const char* points;
        const char* want_tool;
        const char* want_picture;
    };
    // In the last row both points are outside the 9 x 9 board, which must count the same as an
    // empty list.
    const Case cases[] = {
        {"hammer", "2,4\n3,3", "hammer", "help_page_1.png"},
        {"bomb", "2,4", "bomb", "help_page_1.png"},
        {"ham", "2,4", "ham", "help_page_1.png"},  // any piece of "hammer,bomb"
        {"same", "2,4", "", ""},                  // an unknown tool turns the whole tutorial off
        // A tool step without cells to use it on would accept no touch at all: it restricts nothing.
        {"hammer", "", "", "help_page_1.png"},
        {"hammer", "9,9\n-1,0", "", "help_page_1.png"},
    };
    for (const Case& c : cases) {
        const LevelScreen screen = level({{"help_png_begin", "help_page_1.png"},
                                          {"helping_magic_gaming", c.tool},
                                          {"helping_magic_gaming_points", c.points}});
        SCOPED_TRACE(std::string(c.tool) + " / " + c.points);
        EXPECT_EQ(screen.helping_magic_gaming, c.want_tool);
        EXPECT_EQ(screen.help_png_begin, c.want_picture);
        EXPECT_EQ(screen.has_help, !std::string(c.want_picture).empty());
    }
    // Extra fields after row and column are ignored, so "3,3,9" gives (3, 3), while the lone "4"
    // is dropped without ending the list.
    const LevelScreen screen = level({{"help_png_begin", "help_page_1.png"},
                                      {"helping_magic_gaming", "hammer"},
                                      {"helping_magic_gaming_points", "2,4\n3,3,9\n4\n8,8"}});
    EXPECT_EQ(screen.helping_magic_gaming_points, (std::vector<CellPos>{{2, 4}, {3, 3}, {8, 8}}));
}

// On a tiny screen the manager renames the block's tag, and the level has no tutorial.
TEST_F(LevelLoaderHelp, RenamedBlockIsNotRead) {
    // The tag is changed in the finished text, so the sections themselves are intact and only the
    // name of their block differs.
    std::string text = LevelText(9, 9).help("help_png_begin", "help_page_1.png").help("help_points", "4,4").text();
    PF::replaceall(text, "[help]", "[--help]");
    const LevelScreen screen(text);
    EXPECT_FALSE(screen.has_help);
    EXPECT_TRUE(screen.help_points.empty());
}

}  // namespace
